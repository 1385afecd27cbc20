// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "ui/board_export.h"

class QAction;
class QMenu;
class QPrinter;
class QWidget;
namespace Ui {
class TForm1;
}

namespace tessaly {

class TBoardView;

// Copy, save and print of the board the drawing area shows: its context menu (whose actions the
// window's menu bar shows as well) and the window's shortcuts. A child of the window.
class TBoardActions : public QObject {
    Q_OBJECT
public:
    TBoardActions(QWidget& window, Ui::TForm1& form);
    ~TBoardActions() override;

    // The drawing area's context menu, in its order: copy, save, print, preview, game board.
    QMenu& menu() const { return *menu_; }
    QAction& copyAction() const { return *copy_; }
    QAction& saveAction() const { return *save_; }
    QAction& printAction() const { return *print_; }
    QAction& previewAction() const { return *preview_; }
    QAction& solveAction() const { return *solve_; }
    QAction& gameBoardAction() const { return *gameBoard_; }

    TShownBoard ShownBoard() const;

    void CopyBoard();
    // The file dialog, a question before replacing a file the dialog did not ask about, then SaveBoard.
    void SaveBoardAs();
    // Writes the board without asking, shows the reason in a message box on failure and
    // remembers folder and filter. The name is SaveTarget's.
    bool SaveBoard(const QString& path, const QString& filter);
    // path with filter's extension added unless it ends in one of ours.
    static QString SaveTarget(const QString& path, const QString& filter);
    void PrintBoard();
    // Qt's preview with a Plain paper switch; its print button runs PrintWithDialog.
    void PrintPreview();
    // The print dialog with its Plain paper tab over parent, then PrintTo. True once printed.
    bool PrintWithDialog(QWidget& parent, bool plainDefault);
    // What the print dialog's OK runs; plain: tiles on white paper. Shows any error in a
    // message box over parent (the window by default).
    bool PrintTo(QPrinter& printer, bool plain, QWidget* parent = nullptr);
    // The solving window, with the sheet's puzzle while the sheet is shown.
    void OpenSolve();
    // The game-board dialog over the window, until it is closed.
    void OpenGameBoard();

    // The save dialog's starting file and filter, from the settings last saved.
    QString DefaultSavePath() const;
    QString DefaultSaveFilter() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMenu(const QPoint& globalPos);
    bool ConfirmReplace(const QString& target);
    QPrinter& Printer();

    QWidget& window_;
    TBoardView& view_;
    QMenu* menu_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
    QAction* preview_;
    QAction* solve_;
    QAction* gameBoard_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace tessaly
