// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "geometry/cell_style.h"
#include "geometry/game_presets.h"
#include "geometry/general_board.h"
#include "documents/game_board_writer.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace tessaly {

// What the game-board dialog shows; also what it remembers.
struct TGameBoardChoice {
    QString preset = QStringLiteral("glinski");  // a GamePresetNames() name, "side" or "rhombus"
    int side = 5;
    int rhombusN = 11, rhombusM = 11;
    QString start;  // empty: the preset's first
    TLabelPlace labels = TLabelPlace::Outside;
    bool circles = false;
    std::optional<TOrientation> orientation;  // none: as the game is usually drawn
    double cellMm = 10;
    bool plain = false;
    TPaper paper = TPaper::A4;  // Save as PDF; a printer uses its own
    std::optional<bool> landscape;  // none: the page direction with the larger cells
    bool poster = false;  // PDF and printing: the true size over several sheets
    bool cut = false;  // SVG: lines for a laser cutter instead of the picture
    TInnerEdges inner = TInnerEdges::Score;  // cutting files
    double kerfMm = 0;

    // The name FindGameBoard takes: "glinski", "side:5", "rhombus:11x11".
    QString BoardName() const;
    friend bool operator==(const TGameBoardChoice&, const TGameBoardChoice&) = default;
};

// The caption a preset name is listed under: "Gliński's hexagonal chess".
QString PresetCaption(const QString& name);
QString StartCaption(const QString& start);
// "Gliński's hexagonal chess: 91 cells, standard opening".
QString GameBoardDescription(const TGameBoard& board);

// The last choices, or the defaults; those of a settings file that cannot be opened are the defaults.
TGameBoardChoice RememberedGameChoice();
void RememberGameChoice(const TGameBoardChoice& choice);

// "PNG image (*.png)" ... "DXF drawing (*.dxf)", in the save dialog's order.
QString GameFileFilter(TGameFormat format);
std::optional<TGameFormat> GameFormatOfFilter(const QString& filter);
std::optional<TGameFormat> GameFormatOfName(const QString& path);
// path with the format's extension appended unless its extension names one of ours.
QString GameSaveTarget(const QString& path, TGameFormat format);

// The drawing area's menu item "Game board…": presets and their options, a preview, and
// Save and Print through the writers.
class TGameBoardDialog : public QDialog {
    Q_OBJECT
public:
    explicit TGameBoardDialog(QWidget& parent);
    ~TGameBoardDialog() override;

    TGameBoardChoice Choice() const;
    void SetChoice(const TGameBoardChoice& choice);
    // The board the choices make; none only for a choice FindGameBoard refuses.
    std::optional<TGameBoard> Board() const;
    const QImage& PreviewImage() const { return preview_; }

    // The file dialog, a question before replacing a file it did not ask about, then SaveTo.
    void SaveAs();
    // Writes the board whole or not at all; shows the reason in a message box on failure.
    bool SaveTo(const QString& path, TGameFormat format);
    void Print();
    // What the print dialog's OK runs. Shows any error in a message box.
    bool PrintTo(QPrinter& printer);

    QPushButton& saveButton() const { return *saveButton_; }
    // What the dialog says about the cells on paper, and its offer of a poster.
    QString PaperNoteText() const;
    QPushButton& posterButton() const { return *posterInstead_; }
    QPushButton& printButton() const { return *printButton_; }

protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PresetChanged();
    void ChoiceChanged();
    void UpdatePreview();
    void UpdatePaperNote();
    void UsePoster();
    void FillStarts(const QString& keep);
    bool ConfirmReplace(const QString& target);
    QString DefaultSavePath() const;
    QPrinter& Printer();

    QComboBox* preset_;
    QSpinBox* side_;
    QSpinBox* rhombusN_;
    QSpinBox* rhombusM_;
    QComboBox* start_;
    QComboBox* labels_;
    QComboBox* shape_;
    QComboBox* orientation_;
    QDoubleSpinBox* cellMm_;
    QCheckBox* plain_;
    QComboBox* paper_;
    QComboBox* direction_;
    QCheckBox* poster_;
    QCheckBox* cut_;
    QComboBox* inner_;
    QDoubleSpinBox* kerf_;
    QLabel* paperNote_;
    QPushButton* posterInstead_;
    QLabel* previewLabel_;
    QDialogButtonBox* buttons_;
    QPushButton* saveButton_;
    QPushButton* printButton_;
    QAction* saveAction_;
    QAction* printAction_;
    QImage preview_;
    std::unique_ptr<QPrinter> printer_;
    bool filling_ = false;
};

}  // namespace tessaly
