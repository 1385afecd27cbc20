// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>

#include "geometry/board.h"
#include "ui/link_opener.h"

class QAction;
class QMenu;
class QMenuBar;
namespace Ui {
class TForm1;
}

namespace tessaly {

class TBoardActions;

// The program's window: the menu bar, and under it the client area with the introduction,
// the board choices, the two commands and the drawing area they draw into.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    // The footer's link goes to linkOpener, which must outlive the window.
    explicit TForm1(TLinkOpener& linkOpener, QWidget* parent = nullptr);
    ~TForm1() override;

    const Ui::TForm1& form() const { return *ui_; }
    // Board, Puzzles, Game boards and Help, above the client area.
    QMenuBar& menuBar() const { return *menuBar_; }
    TBoardActions& boardActions() const { return *actions_; }
    QAction& sheetAction() const { return *sheet_; }
    QAction& keysAction() const { return *keys_; }
    QAction& aboutAction() const { return *about_; }
    // The window less its menu bar: where the controls keep their designed places.
    QRect ClientArea() const;

    // The choices as the controls show them now; hintMode is always false.
    TBoardSettings Settings() const;

    // What Help ▸ Keys shows: the window's keys, one a line, with the shortcuts the actions have now.
    QString KeysText() const;
    // What Help ▸ About Tessaly shows: name, version, copyright, licence and web page.
    static QString AboutTessalyText();

    void FormActivate();
    void GoBtnClick(QObject* sender);
    void PuzzleBtnClick(QObject* sender);
    void StaticText1Click(QObject* sender);
    void SheetActionExecute(QObject* sender);
    void KeysActionExecute(QObject* sender);
    void AboutActionExecute(QObject* sender);
    void MenuBarKey(QObject* sender);

protected:
    bool event(QEvent* event) override;

private:
    void MakeMenuBar();

    std::unique_ptr<Ui::TForm1> ui_;
    TLinkOpener* linkOpener_;
    TBoardActions* actions_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QAction* sheet_ = nullptr;
    QAction* keys_ = nullptr;
    QAction* about_ = nullptr;
    bool activated_ = false;
};

}  // namespace tessaly
