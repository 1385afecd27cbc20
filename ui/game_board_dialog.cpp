// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_board_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <limits>

#include "drawing/game_drawer.h"
#include "drawing/qimage_surface.h"
#include "ui/app_identity.h"
#include "ui/game_board_output.h"

namespace tessaly {

namespace {

// Runs the dialog in which a game board is chosen, previewed, saved and printed. The widgets hold
// the current state: Choice() reads them into a TGameBoardChoice and SetChoice() writes one back,
// so preview, paper note, saving and printing start from the same values. A change of preset or
// size goes through PresetChanged(), which refills the list of starts and then calls
// ChoiceChanged(); other choices go straight to ChoiceChanged(). The flag filling_ silences both
// while code fills the widgets. The constructor loads the remembered choice as its last big step,
// and done() stores it when the dialog closes.
const QString kSide = QStringLiteral("side");
const QString kRhombus = QStringLiteral("rhombus");

// Pairs an identifier, as used in settings and item data, with the English source text of its
// caption. QT_TRANSLATE_NOOP only marks the text for translators, so the tables can be constexpr
// and the translation happens at each lookup.
struct TCaption {
    const char* name;
    const char* caption;
};

// The names must equal those from GamePresetNames(); a preset without an entry here is still
// offered, but shows its bare identifier as caption.
constexpr std::array kPresetCaptions = {
    TCaption{"abalone", QT_TRANSLATE_NOOP("TGameBoardDialog", "Abalone")},
    TCaption{"glinski", QT_TRANSLATE_NOOP("TGameBoardDialog", "Gliński's hexagonal chess")},
    TCaption{"havannah8", QT_TRANSLATE_NOOP("TGameBoardDialog", "Havannah, side 8")},
    TCaption{"havannah10", QT_TRANSLATE_NOOP("TGameBoardDialog", "Havannah, side 10")},
    TCaption{"hex11", QT_TRANSLATE_NOOP("TGameBoardDialog", "Hex 11 × 11")},
    TCaption{"hex13", QT_TRANSLATE_NOOP("TGameBoardDialog", "Hex 13 × 13")},
    TCaption{"hex19", QT_TRANSLATE_NOOP("TGameBoardDialog", "Hex 19 × 19")},
};

constexpr std::array kStartCaptions = {
    TCaption{"standard", QT_TRANSLATE_NOOP("TGameBoardDialog", "Standard opening")},
    TCaption{"belgian-daisy", QT_TRANSLATE_NOOP("TGameBoardDialog", "Belgian daisy")},
    TCaption{"german-daisy", QT_TRANSLATE_NOOP("TGameBoardDialog", "German daisy")},
    TCaption{"empty", QT_TRANSLATE_NOOP("TGameBoardDialog", "Empty")},
};

// Puts the dialog's settings under one group: Key("side") gives "gameBoard/side".
QString Key(const char* name) { return QStringLiteral("gameBoard/") + QLatin1String(name); }

// The order here is the order of the filters in the save dialog. The lookups by filter and by file
// name walk this array too, so a format left out would be neither offered nor recognised.
constexpr std::array kFormats = {TGameFormat::Png, TGameFormat::Svg, TGameFormat::Pdf, TGameFormat::Dxf};

// Gives the extension without its dot and in lower case, which GameFormatOfName() relies on when
// it compares it with a lowered suffix.
const char* FormatExtension(TGameFormat format) {
    switch (format) {
        case TGameFormat::Png:
            return "png";
        case TGameFormat::Svg:
            return "svg";
        case TGameFormat::Pdf:
            return "pdf";
        case TGameFormat::Dxf:
            return "dxf";
    }
    return "png";
}

// The largest cell diameter, px, at which the board and its labels fit width × height.
std::int32_t FittingDiameter(const TGameBoardChoice& choice, int width, int height) {
    // The board is planned once with cells of 100 px and the result scaled in proportion. If that
    // plan measures 1000 × 800 and the area is 400 × 400, the factors are 0.4 and 0.5, the smaller
    // wins, and the cells become 40 px.
    constexpr std::int32_t kProbe = 100;
    TGameBoardJob job = GameJob(choice, TGameFormat::Png);
    // The size in millimetres is cleared so that the probe in pixels is the only cell size in the
    // job.
    job.cellMm.reset();
    job.cellPx = kProbe;
    const auto plan = PlanGameBoard(job);
    const auto* planned = std::get_if<TGamePlan>(&plan);
    // Without a plan, or with an empty one, there is nothing to scale and the divisions below
    // would have a zero divisor.
    if (!planned || planned->widthPx <= 0 || planned->heightPx <= 0) return kMinCellPx;
    const double fit = std::min(double(width) / planned->widthPx, double(height) / planned->heightPx);
    // The cast cuts off the fraction, 43.7 becoming 43, so rounding never makes the board larger
    // than the area.
    return std::clamp(std::int32_t(kProbe * fit), std::int32_t(2), kMaxCellPx);
}

}  // namespace

// Builds the name that FindGameBoard() and GameBoardStarts() take. The two free shapes carry their
// size, as in "side:5" or "rhombus:11x13"; a named preset is its own name, and the size boxes do
// not count for it.
QString TGameBoardChoice::BoardName() const {
    if (preset == kSide) return QStringLiteral("side:%1").arg(side);
    if (preset == kRhombus) return QStringLiteral("rhombus:%1x%2").arg(rhombusN).arg(rhombusM);
    return preset;
}

// Looks in the table first, then at the two free shapes. An unknown name comes back unchanged,
// which GameBoardDescription() makes use of for names that carry a size.
QString PresetCaption(const QString& name) {
    for (const TCaption& c : kPresetCaptions)
        if (name == QLatin1String(c.name)) return QCoreApplication::translate("TGameBoardDialog", c.caption);
    if (name == kSide) return QCoreApplication::translate("TGameBoardDialog", "Hexagon of side N");
    if (name == kRhombus) return QCoreApplication::translate("TGameBoardDialog", "Rhombus N × M");
    return name;
}

// A start that is not in the table is returned as it is, so a new one stays selectable before it
// has a caption.
QString StartCaption(const QString& start) {
    for (const TCaption& c : kStartCaptions)
        if (start == QLatin1String(c.name)) return QCoreApplication::translate("TGameBoardDialog", c.caption);
    return start;
}

// Describes a board in one line, which the preview uses as tooltip and accessible description. A
// board named "side:5" with 61 cells and an empty start reads "Hexagon of side 5: 61 cells,
// empty".
QString GameBoardDescription(const TGameBoard& board) {
    const QString name = QString::fromStdString(board.name);
    QString caption = PresetCaption(name);
    // A name with a size matches no table entry, so its caption is made from the grid. The prefix
    // is tested along with the kind because a named preset may have the same kind of grid and must
    // keep its own caption.
    if (board.grid.kind == TGridKind::Hexagon && name.startsWith(kSide + QLatin1Char(':')))
        caption = QCoreApplication::translate("TGameBoardDialog", "Hexagon of side %1").arg(board.grid.n);
    else if (board.grid.kind == TGridKind::Rhombus && name.startsWith(kRhombus + QLatin1Char(':')))
        caption =
            QCoreApplication::translate("TGameBoardDialog", "Rhombus %1 × %2").arg(board.grid.n).arg(board.grid.m);
    const QString start = QString::fromStdString(board.start);
    QString how = StartCaption(start);
    // Proper names keep their capital.
    if (start == QLatin1String("standard") || start == QLatin1String("empty")) how = how.toLower();
    return QCoreApplication::translate("TGameBoardDialog", "%1: %2 cells, %3")
        .arg(caption)
        .arg(board.cells.size())
        .arg(how);
}

// Starts from the defaults and replaces a field only where the stored value is usable, so missing
// or damaged settings still give a choice the dialog can show. The words compared here must match
// those RememberGameChoice() writes.
TGameBoardChoice RememberedGameChoice() {
    TGameBoardChoice choice;
    const auto settings = OpenSettings();
    if (!settings) return choice;
    const auto& names = GamePresetNames();
    const QString preset = settings->value(Key("preset"), choice.preset).toString();
    // Only the two free shapes and the presets known now are accepted; a stored name that no
    // longer exists leaves the default preset.
    if (preset == kSide || preset == kRhombus ||
        std::find(names.begin(), names.end(), preset.toStdString()) != names.end())
        choice.preset = preset;
    // Accepts whole numbers from 1 to kMaxGridSide, both included. A missing entry, "abc" or 0
    // gives the fallback, which is the field's default.
    const auto count = [&](const char* key, int fallback) {
        bool ok = false;
        const int value = settings->value(Key(key)).toInt(&ok);
        return ok && value >= 1 && value <= kMaxGridSide ? value : fallback;
    };
    choice.side = count("side", choice.side);
    choice.rhombusN = count("rhombusN", choice.rhombusN);
    choice.rhombusM = count("rhombusM", choice.rhombusM);
    // The start is taken unchecked, since which starts exist depends on the board. FillStarts()
    // later falls back to the first one if this is empty or unknown.
    choice.start = settings->value(Key("start")).toString();
    // Words other than these two, "outside" among them, leave the default place.
    const QString labels = settings->value(Key("labels")).toString();
    if (labels == QLatin1String("none"))
        choice.labels = TLabelPlace::None;
    else if (labels == QLatin1String("inside"))
        choice.labels = TLabelPlace::Inside;
    choice.circles = settings->value(Key("shape")).toString() == QLatin1String("circles");
    // For "usual", as for a missing entry, the optional is not touched.
    const QString orientation = settings->value(Key("orientation")).toString();
    if (orientation == QLatin1String("row"))
        choice.orientation = TOrientation::LongRow;
    else if (orientation == QLatin1String("column"))
        choice.orientation = TOrientation::LongColumn;
    bool ok = false;
    const double mm = settings->value(Key("cellMm")).toDouble(&ok);
    // Both limits are allowed, and they are the same ones the spin box has, so the value is not
    // clamped again when shown.
    if (ok && mm >= kMinCellMm && mm <= kMaxCellMm) choice.cellMm = mm;
    choice.plain = settings->value(Key("plain")).toBool();
    if (settings->value(Key("paper")).toString() == QLatin1String("letter")) choice.paper = TPaper::Letter;
    // Upright and turned map to false and true; "larger" matches neither and leaves the default.
    const QString direction = settings->value(Key("page")).toString();
    if (direction == QLatin1String("upright")) choice.landscape = false;
    if (direction == QLatin1String("turned")) choice.landscape = true;
    choice.poster = settings->value(Key("poster")).toBool();
    choice.cut = settings->value(Key("laserLines")).toBool();
    const QString inner = settings->value(Key("inner")).toString();
    if (inner == QLatin1String("cut")) choice.inner = TInnerEdges::Cut;
    if (inner == QLatin1String("none")) choice.inner = TInnerEdges::None;
    // The flag ok is set anew by this conversion, so the result for the cell size does not leak
    // into this test. A kerf of 0 is valid.
    const double kerf = settings->value(Key("kerfMm")).toDouble(&ok);
    if (ok && kerf >= 0 && kerf <= kMaxKerfMm) choice.kerfMm = kerf;
    return choice;
}

// Writes the choice under the keys and words that RememberedGameChoice() reads; a word changed
// here has to change there as well. Without writable settings nothing is stored and the dialog
// works on.
void RememberGameChoice(const TGameBoardChoice& choice) {
    const auto settings = OpenSettings(TSettingsAccess::Write);
    if (!settings) return;
    const QString labels = choice.labels == TLabelPlace::None     ? QStringLiteral("none")
                           : choice.labels == TLabelPlace::Inside ? QStringLiteral("inside")
                                                                  : QStringLiteral("outside");
    // An unset optional gets a word of its own and is tested first, because reading its value
    // while empty would be undefined.
    const QString orientation = !choice.orientation                            ? QStringLiteral("usual")
                                : *choice.orientation == TOrientation::LongRow ? QStringLiteral("row")
                                                                               : QStringLiteral("column");
    const QString direction = !choice.landscape   ? QStringLiteral("larger")
                              : *choice.landscape ? QStringLiteral("turned")
                                                  : QStringLiteral("upright");
    const QString inner = choice.inner == TInnerEdges::Cut    ? QStringLiteral("cut")
                          : choice.inner == TInnerEdges::None ? QStringLiteral("none")
                                                              : QStringLiteral("score");
    // The size is spelled out and must follow the entries: too many do not compile, while too few
    // would leave a null key at the end. The values are compared below as text, so a stored "true"
    // counts as equal to a boolean true.
    const std::array<std::pair<const char*, QVariant>, 16> values = {{
        {"preset", choice.preset},
        {"side", choice.side},
        {"rhombusN", choice.rhombusN},
        {"rhombusM", choice.rhombusM},
        {"start", choice.start},
        {"labels", labels},
        {"shape", choice.circles ? QStringLiteral("circles") : QStringLiteral("hexagons")},
        {"orientation", orientation},
        {"cellMm", choice.cellMm},
        {"plain", choice.plain},
        {"paper", choice.paper == TPaper::Letter ? QStringLiteral("letter") : QStringLiteral("a4")},
        {"page", direction},
        {"poster", choice.poster},
        {"laserLines", choice.cut},
        {"inner", inner},
        {"kerfMm", choice.kerfMm},
    }};
    // Written only when changed: each write rewrites the settings file under a lock.
    for (const auto& [key, value] : values)
        if (settings->value(Key(key)).toString() != value.toString()) settings->setValue(Key(key), value);
}

// The translated text is also the key by which GameFormatOfFilter() finds the format again, so the
// texts must differ from one another in each language.
QString GameFileFilter(TGameFormat format) {
    switch (format) {
        case TGameFormat::Png:
            return QCoreApplication::translate("TGameBoardDialog", "PNG image (*.png)");
        case TGameFormat::Svg:
            return QCoreApplication::translate("TGameBoardDialog", "SVG drawing (*.svg)");
        case TGameFormat::Pdf:
            return QCoreApplication::translate("TGameBoardDialog", "PDF document (*.pdf)");
        case TGameFormat::Dxf:
            return QCoreApplication::translate("TGameBoardDialog", "DXF drawing (*.dxf)");
    }
    return {};
}

// Compares the whole text in the current language. A filter remembered under another language may
// therefore match nothing, and the callers supply their own fallback with value_or().
std::optional<TGameFormat> GameFormatOfFilter(const QString& filter) {
    for (const TGameFormat format : kFormats)
        if (filter == GameFileFilter(format)) return format;
    return std::nullopt;
}

// Looks at the part after the last dot, whatever its case: "board.PDF" is a PDF, while "board.v2"
// and "board" give no format.
std::optional<TGameFormat> GameFormatOfName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const TGameFormat format : kFormats)
        if (suffix == QLatin1String(FormatExtension(format))) return format;
    return std::nullopt;
}

// Adds the extension only where the name does not already have a known one. With PDF, "board" and
// "board." both become "board.pdf" and "board.v2" becomes "board.v2.pdf", but "board.png" stays,
// since the name outranks the filter. A path without a file name is returned untouched.
QString GameSaveTarget(const QString& path, TGameFormat format) {
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || GameFormatOfName(path)) return path;
    const QString dot = name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return path + dot + QLatin1String(FormatExtension(format));
}

// The order matters: first the widgets, then the form, the tab order and the connections, and last
// SetChoice(), which needs all of them.
TGameBoardDialog::TGameBoardDialog(QWidget& parent) : QDialog(&parent) {
    setObjectName(QStringLiteral("GameBoardDialog"));
    // Qt appends " — Tessaly" to titles that do not end in the display name.
    setWindowTitle(tr("Tessaly — Game board"));
    setAccessibleName(tr("Game board"));

    preset_ = new QComboBox(this);
    // The caption is for show and the identifier is kept as item data. Choice() and SetChoice()
    // work with the data, so translating or reordering the items changes nothing else.
    for (const std::string& name : GamePresetNames()) {
        const QString id = QString::fromStdString(name);
        preset_->addItem(PresetCaption(id), id);
    }
    preset_->addItem(PresetCaption(kSide), kSide);
    preset_->addItem(PresetCaption(kRhombus), kRhombus);

    // The three size boxes share their limits, which agree with those in RememberedGameChoice().
    const auto sideBox = [this](const char* object) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(object));
        box->setRange(1, kMaxGridSide);
        box->setSuffix(tr(" cells"));
        return box;
    };
    side_ = sideBox("Side");
    rhombusN_ = sideBox("RhombusN");
    rhombusM_ = sideBox("RhombusM");
    start_ = new QComboBox(this);
    labels_ = new QComboBox(this);
    labels_->addItem(tr("None"), int(TLabelPlace::None));
    labels_->addItem(tr("Inside each cell"), int(TLabelPlace::Inside));
    labels_->addItem(tr("Around the board"), int(TLabelPlace::Outside));
    // SetChoice() selects here by index, 0 for hexagons and 1 for circles, so these two items must
    // keep their order.
    shape_ = new QComboBox(this);
    shape_->addItem(tr("Hexagons"), false);
    shape_->addItem(tr("Circles"), true);
    orientation_ = new QComboBox(this);
    // The value -1 stands for an unset optional. Choice() takes values from 0 up as a real
    // orientation, so no enumerator may be negative.
    orientation_->addItem(tr("As the game is drawn"), -1);
    orientation_->addItem(tr("Long row across"), int(TOrientation::LongRow));
    orientation_->addItem(tr("Long column down"), int(TOrientation::LongColumn));
    cellMm_ = new QDoubleSpinBox(this);
    cellMm_->setRange(kMinCellMm, kMaxCellMm);
    cellMm_->setDecimals(1);
    cellMm_->setSingleStep(0.5);
    cellMm_->setSuffix(tr(" mm"));
    plain_ = new QCheckBox(tr("Pl&ain paper"), this);
    plain_->setToolTip(tr("Cells on white paper, without the field, to save ink"));
    paper_ = new QComboBox(this);
    paper_->addItem(tr("A4"), int(TPaper::A4));
    paper_->addItem(tr("Letter"), int(TPaper::Letter));
    direction_ = new QComboBox(this);
    // Again -1 means unset; 0 and 1 are the landscape flag as a number, which is how SetChoice()
    // searches for it.
    direction_->addItem(tr("The way with larger cells"), -1);
    direction_->addItem(tr("Upright"), 0);
    direction_->addItem(tr("Turned on its side"), 1);
    poster_ = new QCheckBox(tr("Post&er: true size over several sheets"), this);
    poster_->setToolTip(
        tr("Saving as PDF and printing: the cells as large as asked, the board cut into sheets "
           "that you glue together; the first page shows how"));
    cut_ = new QCheckBox(tr("Laser &cutting lines (SVG)"), this);
    cut_->setToolTip(
        tr("Saving as SVG: the rim to cut in red, the lines between cells in blue, the names to "
           "engrave in black, each shade a layer of its own, as a DXF file has them"));
    inner_ = new QComboBox(this);
    inner_->addItem(tr("Scored (blue)"), int(TInnerEdges::Score));
    inner_->addItem(tr("Cut through (red)"), int(TInnerEdges::Cut));
    inner_->addItem(tr("Left out"), int(TInnerEdges::None));
    kerf_ = new QDoubleSpinBox(this);
    kerf_->setRange(0, kMaxKerfMm);
    kerf_->setDecimals(2);
    kerf_->setSingleStep(0.05);
    kerf_->setSuffix(tr(" mm"));
    kerf_->setToolTip(tr("How wide the laser burns: the rim moves out by half of it, so the board keeps its size"));
    // The note can be selected and takes focus by Tab, so that it can be read and copied without a
    // mouse.
    paperNote_ = new QLabel(this);
    paperNote_->setObjectName(QStringLiteral("PaperNote"));
    paperNote_->setWordWrap(true);
    paperNote_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    paperNote_->setFocusPolicy(Qt::TabFocus);
    posterInstead_ = new QPushButton(tr("Make a poster &instead"), this);
    posterInstead_->setObjectName(QStringLiteral("PosterInstead"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
    // then press this one. The save and print buttons are set the same way.
    posterInstead_->setAutoDefault(false);

    previewLabel_ = new QLabel(this);
    previewLabel_->setObjectName(QStringLiteral("Preview"));
    previewLabel_->setAccessibleName(tr("Preview"));
    previewLabel_->setMinimumSize(360, 360);
    previewLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    previewLabel_->setAlignment(Qt::AlignCenter);

    buttons_ = new QDialogButtonBox(this);
    // The action role neither accepts nor rejects the dialog, so it stays open after saving or
    // printing.
    saveButton_ = buttons_->addButton(tr("&Save…"), QDialogButtonBox::ActionRole);
    printButton_ = buttons_->addButton(tr("&Print…"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons_->addButton(QDialogButtonBox::Close);
    saveButton_->setObjectName(QStringLiteral("SaveGameBoard"));
    printButton_->setObjectName(QStringLiteral("PrintGameBoard"));
    close->setObjectName(QStringLiteral("CloseGameBoard"));
    saveButton_->setAutoDefault(false);
    printButton_->setAutoDefault(false);
    // The actions exist for their standard shortcuts. They work without a menu because they are
    // added to the dialog itself, and they lead to the same slots as the buttons.
    saveAction_ = new QAction(tr("Save…"), this);
    saveAction_->setShortcut(QKeySequence::Save);
    printAction_ = new QAction(tr("Print…"), this);
    printAction_->setShortcut(QKeySequence::Print);
    addAction(saveAction_);
    addAction(printAction_);

    auto* form = new QFormLayout;
    // Adds a labelled field to the form. The label is the field's buddy, so its mnemonic moves the
    // focus there. The accessible name is the label without "&" and without its last character:
    // "Cell si&ze:" gives "Cell size". A text passed here must therefore end in a colon.
    const auto row = [form](const QString& text, QWidget* field, const char* object) {
        // A name given earlier, as the size boxes have, is kept.
        field->setObjectName(field->objectName().isEmpty() ? QLatin1String(object) : field->objectName());
        auto* label = new QLabel(text);
        label->setBuddy(field);
        QString name = text;
        name.remove(QLatin1Char('&'));
        name.chop(1);
        field->setAccessibleName(name);
        form->addRow(label, field);
    };
    row(tr("&Board:"), preset_, "Preset");
    row(tr("Si&de:"), side_, "Side");
    row(tr("Rhombus &N:"), rhombusN_, "RhombusN");
    row(tr("Rhombus &M:"), rhombusM_, "RhombusM");
    row(tr("S&tart:"), start_, "Start");
    row(tr("&Labels:"), labels_, "Labels");
    row(tr("Cell s&hape:"), shape_, "Shape");
    row(tr("&Orientation:"), orientation_, "Orientation");
    row(tr("Cell si&ze:"), cellMm_, "CellSize");
    // A check box brings its own caption, so it does not go through row() and its names are set by
    // hand.
    plain_->setObjectName(QStringLiteral("PlainPaper"));
    plain_->setAccessibleName(tr("Plain paper"));
    form->addRow(plain_);
    row(tr("Pape&r:"), paper_, "Paper");
    row(tr("Pa&ge:"), direction_, "PageDirection");
    poster_->setObjectName(QStringLiteral("Poster"));
    poster_->setAccessibleName(tr("Poster"));
    form->addRow(poster_);
    form->addRow(paperNote_);
    paperNote_->setAccessibleName(tr("Cells on paper"));
    form->addRow(posterInstead_);
    cut_->setObjectName(QStringLiteral("LaserLines"));
    cut_->setAccessibleName(tr("Laser cutting lines"));
    form->addRow(cut_);
    row(tr("Lines bet&ween cells:"), inner_, "InnerEdges");
    row(tr("Laser &kerf:"), kerf_, "Kerf");

    auto* body = new QHBoxLayout;
    body->addLayout(form);
    body->addWidget(previewLabel_, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body, 1);
    outer->addWidget(buttons_);

    // Lists the widgets in the order they are seen; the loop links each to the one before. A new
    // field has to be added here, and the array's size raised, or Tab reaches it out of turn.
    const std::array<QWidget*, 21> order = {preset_,     side_,        rhombusN_,      rhombusM_, start_, labels_,
                                            shape_,      orientation_, cellMm_,        plain_,    paper_, direction_,
                                            poster_,     paperNote_,   posterInstead_, cut_,      inner_, kerf_,
                                            saveButton_, printButton_, close};
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    connect(preset_, &QComboBox::currentIndexChanged, this, &TGameBoardDialog::PresetChanged);
    // A new size makes a different board, whose starts may differ, so these go to PresetChanged()
    // and not just to ChoiceChanged().
    for (QSpinBox* box : {side_, rhombusN_, rhombusM_})
        connect(box, &QSpinBox::valueChanged, this, &TGameBoardDialog::PresetChanged);
    for (QComboBox* box : {start_, labels_, shape_, orientation_, paper_, direction_, inner_})
        connect(box, &QComboBox::currentIndexChanged, this, &TGameBoardDialog::ChoiceChanged);
    for (QDoubleSpinBox* box : {cellMm_, kerf_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TGameBoardDialog::ChoiceChanged);
    for (QCheckBox* box : {plain_, poster_, cut_})
        connect(box, &QCheckBox::toggled, this, &TGameBoardDialog::ChoiceChanged);
    connect(posterInstead_, &QPushButton::clicked, this, &TGameBoardDialog::UsePoster);
    connect(saveButton_, &QPushButton::clicked, this, &TGameBoardDialog::SaveAs);
    connect(printButton_, &QPushButton::clicked, this, &TGameBoardDialog::Print);
    connect(saveAction_, &QAction::triggered, this, &TGameBoardDialog::SaveAs);
    connect(printAction_, &QAction::triggered, this, &TGameBoardDialog::Print);
    // The Close button has the reject role, so it ends in done(), where the choice is remembered.
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The handlers are already connected here; filling_ keeps them quiet until the widgets agree
    // with each other, and then the first preview and note are made.
    SetChoice(RememberedGameChoice());
    preset_->setFocus();
}

TGameBoardDialog::~TGameBoardDialog() = default;

// Reads the widgets afresh at each call and stores nothing. While the list of starts is empty, the
// start is an empty string.
TGameBoardChoice TGameBoardDialog::Choice() const {
    TGameBoardChoice choice;
    choice.preset = preset_->currentData().toString();
    choice.side = side_->value();
    choice.rhombusN = rhombusN_->value();
    choice.rhombusM = rhombusM_->value();
    choice.start = start_->currentData().toString();
    choice.labels = TLabelPlace(labels_->currentData().toInt());
    choice.circles = shape_->currentData().toBool();
    // For -1 the optional stays unset, and Board() then keeps the orientation the board came with.
    const int orientation = orientation_->currentData().toInt();
    if (orientation >= 0) choice.orientation = TOrientation(orientation);
    choice.cellMm = cellMm_->value();
    choice.plain = plain_->isChecked();
    choice.paper = TPaper(paper_->currentData().toInt());
    if (const int direction = direction_->currentData().toInt(); direction >= 0) choice.landscape = direction == 1;
    choice.poster = poster_->isChecked();
    choice.cut = cut_->isChecked();
    choice.inner = TInnerEdges(inner_->currentData().toInt());
    choice.kerfMm = kerf_->value();
    return choice;
}

// Shows a choice in the widgets. findData() gives -1 for a value that is not in the list, and
// std::max turns that into the first item.
void TGameBoardDialog::SetChoice(const TGameBoardChoice& choice) {
    // Each setter below may emit a change signal; without the flag the preview would be drawn from
    // a half-filled choice.
    filling_ = true;
    preset_->setCurrentIndex(std::max(0, preset_->findData(choice.preset)));
    side_->setValue(choice.side);
    rhombusN_->setValue(choice.rhombusN);
    rhombusM_->setValue(choice.rhombusM);
    labels_->setCurrentIndex(std::max(0, labels_->findData(int(choice.labels))));
    shape_->setCurrentIndex(choice.circles ? 1 : 0);
    orientation_->setCurrentIndex(
        std::max(0, orientation_->findData(choice.orientation ? int(*choice.orientation) : -1)));
    cellMm_->setValue(choice.cellMm);
    plain_->setChecked(choice.plain);
    paper_->setCurrentIndex(std::max(0, paper_->findData(int(choice.paper))));
    direction_->setCurrentIndex(std::max(0, direction_->findData(choice.landscape ? int(*choice.landscape) : -1)));
    poster_->setChecked(choice.poster);
    cut_->setChecked(choice.cut);
    inner_->setCurrentIndex(std::max(0, inner_->findData(int(choice.inner))));
    kerf_->setValue(choice.kerfMm);
    // The flag must be cleared before PresetChanged(), which would otherwise return at once.
    // FillStarts() comes after the preset and sizes, as it reads the board's name from them, and
    // before PresetChanged(), which keeps whichever start is selected by then.
    filling_ = false;
    FillStarts(choice.start);
    PresetChanged();
}

// Looks up the board for the current name and start, and gives nothing if there is none. The
// orientation is replaced only when one was picked.
std::optional<TGameBoard> TGameBoardDialog::Board() const {
    const TGameBoardChoice choice = Choice();
    auto found = FindGameBoard(choice.BoardName().toStdString(), choice.start.toStdString()).board;
    if (found && choice.orientation) found->orientation = *choice.orientation;
    return found;
}

// Lists the starts the current board has and selects keep again if it is among them, otherwise the
// first.
void TGameBoardDialog::FillStarts(const QString& keep) {
    // Clearing and filling the list emits index changes, which would come back through
    // ChoiceChanged(). The old value is restored rather than set to false, so a caller that is
    // itself filling stays silenced.
    const bool was = filling_;
    filling_ = true;
    start_->clear();
    for (const std::string& start : GameBoardStarts(Choice().BoardName().toStdString())) {
        const QString id = QString::fromStdString(start);
        start_->addItem(StartCaption(id), id);
    }
    start_->setCurrentIndex(std::max(0, start_->findData(keep)));
    filling_ = was;
}

// Enables only the size boxes that the preset uses and refreshes the starts, keeping the selected
// one where possible. FillStarts() silences its own signals, so ChoiceChanged() has to be called
// here.
void TGameBoardDialog::PresetChanged() {
    if (filling_) return;
    const QString preset = preset_->currentData().toString();
    side_->setEnabled(preset == kSide);
    rhombusN_->setEnabled(preset == kRhombus);
    rhombusM_->setEnabled(preset == kRhombus);
    FillStarts(start_->currentData().toString());
    ChoiceChanged();
}

void TGameBoardDialog::ChoiceChanged() {
    if (filling_) return;
    UpdatePreview();
    UpdatePaperNote();
}

QString TGameBoardDialog::PaperNoteText() const { return paperNote_->text(); }

// The button that offers a poster is shown only while the note reports that the cells shrink.
void TGameBoardDialog::UpdatePaperNote() {
    const TPaperNote note = PaperNote(Choice());
    paperNote_->setText(note.text);
    paperNote_->setAccessibleDescription(note.text);
    posterInstead_->setVisible(note.shrinks);
}

// Checking the box emits toggled, which updates preview and note and may hide the button just
// pressed. The focus goes to the check box so that it rests on the setting that changed.
void TGameBoardDialog::UsePoster() {
    poster_->setChecked(true);
    poster_->setFocus();
}

// The preview is drawn for the exact size of its label, so a new size needs a new drawing rather
// than a stretched one.
void TGameBoardDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    UpdatePreview();
}

void TGameBoardDialog::UpdatePreview() {
    const auto board = Board();
    const QSize size = previewLabel_->contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    // Without a board, or before the label has any area, the previous picture and description
    // stay.
    if (!board || size.isEmpty()) return;
    // The image is made in device pixels to stay sharp on scaled screens: a 360 × 360 label at a
    // ratio of 1.5 gets 540 × 540. The ratio set on it makes it show at the label's size again.
    preview_ = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    preview_.setDevicePixelRatio(ratio);
    const TGameBoardChoice choice = Choice();
    TGameDrawing drawing;
    drawing.labels = choice.labels;
    drawing.plain = choice.plain;
    drawing.shape = choice.circles ? TTileShape::Circles : TTileShape::Hexagons;
    // The cells are sized to fill the label, not from the chosen millimetres; the paper note is
    // what answers to those.
    drawing.diameter = FittingDiameter(choice, size.width(), size.height());
    {
        // The block ends the surface's life, and with it its hold on the image, before the image
        // is turned into a pixmap.
        TQImageSurface surface(preview_);
        DrawGameBoard(surface, *board, drawing);
    }
    previewLabel_->setPixmap(QPixmap::fromImage(preview_));
    previewLabel_->setAccessibleDescription(GameBoardDescription(*board));
    previewLabel_->setToolTip(GameBoardDescription(*board));
}

// Accepting and rejecting both pass through here, so the choice is remembered however the dialog
// is closed.
void TGameBoardDialog::done(int result) {
    RememberGameChoice(Choice());
    QDialog::done(result);
}

// Suggests the folder last saved to if it still exists, then the pictures folder, then the home
// folder. The remembered filter decides the extension, with PDF when there is none.
QString TGameBoardDialog::DefaultSavePath() const {
    const auto settings = OpenSettings();
    QString folder = settings ? settings->value(Key("folder")).toString() : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    const QString filter = settings ? settings->value(Key("filter")).toString() : QString();
    const auto format = GameFormatOfFilter(filter).value_or(TGameFormat::Pdf);
    QString base = Choice().BoardName();
    // Windows does not allow a colon in a file name, so "side:5" is suggested as
    // "tessaly-side-5.pdf".
    base.replace(QLatin1Char(':'), QLatin1Char('-'));
    return QDir(folder).filePath(QStringLiteral("tessaly-%1.%2").arg(base, QLatin1String(FormatExtension(format))));
}

void TGameBoardDialog::SaveAs() {
    QFileDialog dialog(this, tr("Save game board as"));
    dialog.setObjectName(QStringLiteral("SaveGameBoardDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const TGameFormat format : kFormats) filters << GameFileFilter(format);
    dialog.setNameFilters(filters);
    // Keeps the suffix the dialog adds to a bare name in step with the selected filter.
    const auto followFilter = [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(QLatin1String(FormatExtension(GameFormatOfFilter(filter).value_or(TGameFormat::Png))));
    };
    connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    const QFileInfo start(DefaultSavePath());
    dialog.selectNameFilter(GameFileFilter(GameFormatOfName(start.fileName()).value_or(TGameFormat::Pdf)));
    // The signal reports a filter picked by the user, so the suffix for the initial one is set by
    // hand.
    followFilter(dialog.selectedNameFilter());
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
    // Declining to replace a file opens the dialog again instead of giving up; cancelling it
    // leaves without saving.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        const QString chosen = dialog.selectedFiles().constFirst();
        const auto filterFormat = GameFormatOfFilter(dialog.selectedNameFilter()).value_or(TGameFormat::Png);
        const QString target = GameSaveTarget(chosen, filterFormat);
        // The file dialog asks about replacing the name it returns. If an extension was added
        // afterwards, the target is a file it never asked about, so the question is put here.
        if (target == chosen || !QFileInfo::exists(target) || ConfirmReplace(target)) {
            // The name's extension decides before the filter: "board.svg" is saved as SVG even
            // with the PNG filter selected.
            SaveTo(target, GameFormatOfName(target).value_or(filterFormat));
            return;
        }
    }
}

// "No" is the default button, so pressing Enter does not replace the file.
bool TGameBoardDialog::ConfirmReplace(const QString& target) {
    QMessageBox box(QMessageBox::Question, tr("Save game board as"),
                    tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(target).fileName()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ReplaceGameBoardFile"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Returns whether the board was saved. An error is shown to the user first, while settings that
// cannot be opened afterwards do not count as a failure.
bool TGameBoardDialog::SaveTo(const QString& path, TGameFormat format) {
    const auto error = SaveGameBoardFile(Choice(), format, path);
    if (error) {
        QMessageBox box(QMessageBox::Warning, tr("Save game board as"),
                        tr("The board could not be saved as \"%1\".").arg(QDir::toNativeSeparators(path)),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("SaveGameBoardError"));
        box.setInformativeText(*error);
        box.exec();
        return false;
    }
    // Folder and filter are remembered only after a successful save, so DefaultSavePath() does not
    // suggest a place that just failed.
    const auto settings = OpenSettings(TSettingsAccess::Write);
    if (!settings) return true;
    const QString folder = QFileInfo(path).absolutePath(), used = GameFileFilter(format);
    if (settings->value(Key("folder")).toString() != folder) settings->setValue(Key("folder"), folder);
    if (settings->value(Key("filter")).toString() != used) settings->setValue(Key("filter"), used);
    return true;
}

// The printer is made on first use and then kept, so what the user sets in the print dialog is
// still there for the next print from this dialog.
QPrinter& TGameBoardDialog::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TGameBoardDialog::Print() {
    QPrintDialog dialog(&Printer(), this);
    dialog.setObjectName(QStringLiteral("PrintGameBoardDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(*dialog.printer());
}

// Prints the current choice on the given printer and returns false after showing the reason if
// that fails. Print() comes here once its dialog is accepted.
bool TGameBoardDialog::PrintTo(QPrinter& printer) {
    const auto error = PrintGameBoardTo(printer, Choice());
    if (error) {
        QMessageBox box(QMessageBox::Warning, tr("Print game board"), *error, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("PrintGameBoardError"));
        box.exec();
        return false;
    }
    return true;
}

}  // namespace tessaly
