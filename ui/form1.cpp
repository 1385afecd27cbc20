// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QResource>
#include <QShortcut>
#include <QStringList>
#include <QUrl>
#include <algorithm>

#include "ui/accessibility.h"
#include "ui/app_identity.h"
#include "ui/board_actions.h"
#include "ui/caption_fit.h"
#include "ui/dialog_focus.h"
#include "ui/jpeg_decode.h"
#include "ui_TForm1.h"

// The resource lives in a static library, so nothing would pull its initializer in otherwise.
static void InitResources() { Q_INIT_RESOURCE(tessaly); }

namespace tessaly {

namespace {

// The .ui format stores point sizes only; the design is in pixels.
QFont ArialFont(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

// Qt sets "Tile pixel diameter:" a few pixels wider than the designed 164 px box, which
// would clip the colon: the letters close up just enough instead. The label keeps
// inheriting face and size.
void FitLabelText(QLabel& label) {
    const QString text = label.text();
    const int excess = QFontMetrics(label.font()).tightBoundingRect(text).right() + 1 - label.contentsRect().width();
    if (excess <= 0 || text.size() < 2) return;
    QFont spacing;
    spacing.setLetterSpacing(QFont::AbsoluteSpacing, -static_cast<qreal>(excess) / static_cast<qreal>(text.size() - 1));
    label.setFont(spacing);
}

TDesktopLinkOpener& DesktopLinkOpener() {
    static TDesktopLinkOpener opener;
    return opener;
}

constexpr QSize kDesignedPicture(137, 137);  // px, the resource's ready-made copy

// Stretched once to the label's device pixels: given the decoded picture, QLabel would
// keep it, a converted copy and the stretched copy besides. At the designed size the
// resource holds the stretched pixels already, and nothing is decoded.
QPixmap BoardPicture(QSize size, qreal ratio) {
    const QSize pixels = size * ratio;
    QImage image;
    const QResource ready(QStringLiteral(":/board19-137.rgb32"));
    if (pixels == kDesignedPicture && ready.isValid()) {
        const QByteArray bytes = ready.uncompressedData();
        if (bytes.size() == qsizetype(pixels.width()) * pixels.height() * 4)
            image = QImage(reinterpret_cast<const uchar*>(bytes.constData()), pixels.width(), pixels.height(),
                           QImage::Format_RGB32)
                        .copy();
    }
    if (image.isNull()) {
        QFile file(QStringLiteral(":/board19.jpg"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = file.readAll();
        const QImage decoded = DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size()));
        if (decoded.isNull()) return {};
        image = StretchedPicture(decoded, pixels);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The height the window's layout gives its menu bar at a width.
int MenuBarHeight(QMenuBar& bar, int width) {
    const int height = bar.heightForWidth(std::max(width, bar.minimumWidth()));
    return height >= 0 ? height : bar.sizeHint().height();
}

QString NativeKeys(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(DesktopLinkOpener(), parent) {}

TForm1::TForm1(TLinkOpener& linkOpener, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), linkOpener_(&linkOpener) {
    InitResources();
    // Set before the controls exist, so that they are built and laid out in the window's
    // face from the start, never first in the application's default one.
    setFont(ArialFont(20));
    ui_->setupUi(this);

    ui_->Memo1->setFont(ArialFont(18));
    QFont footer = ArialFont(17);
    footer.setBold(true);
    footer.setUnderline(true);
    ui_->StaticText1->setFont(footer);
    FitLabelText(*ui_->Label1);
    FitCaptions(*this, *ui_);

    ui_->Image2->setPixmap(BoardPicture(ui_->Image2->size(), ui_->Image2->devicePixelRatioF()));

    // The drawing area as the receiver: assistive technology reads it as what the buttons control.
    connect(ui_->GoBtn, &QPushButton::clicked, ui_->Image1, [this] { GoBtnClick(ui_->GoBtn); });
    connect(ui_->PuzzleBtn, &QPushButton::clicked, ui_->Image1, [this] { PuzzleBtnClick(ui_->PuzzleBtn); });
    connect(ui_->StaticText1, &TClickLabel::clicked, this, [this] { StaticText1Click(ui_->StaticText1); });

    actions_ = new TBoardActions(*this, *ui_);
    MakeMenuBar();
    MakeAccessible(*this, *ui_, *actions_);

    ui_->GoBtn->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::MakeMenuBar() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    // The desktop's menu face, as in the menus that drop from it: Arial 20 px is the client area's.
    menuBar_->setFont(QApplication::font(menuBar_));

    QMenu* board = menuBar_->addMenu(tr("&Board"));
    board->setObjectName(QStringLiteral("BoardMenu"));
    board->addActions(
        {&actions_->copyAction(), &actions_->saveAction(), &actions_->printAction(), &actions_->previewAction()});

    QMenu* puzzles = menuBar_->addMenu(tr("&Puzzles"));
    puzzles->setObjectName(QStringLiteral("PuzzlesMenu"));
    puzzles->addAction(&actions_->solveAction());
    sheet_ = puzzles->addAction(tr("&Make the puzzle sheet"));
    sheet_->setObjectName(QStringLiteral("SheetAction"));

    QMenu* games = menuBar_->addMenu(tr("&Game boards"));
    games->setObjectName(QStringLiteral("GameBoardsMenu"));
    games->addAction(&actions_->gameBoardAction());

    QMenu* help = menuBar_->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    keys_ = help->addAction(tr("&Keys"));
    keys_->setObjectName(QStringLiteral("KeysAction"));
    keys_->setShortcut(QKeySequence::HelpContents);
    keys_->setShortcutContext(Qt::WindowShortcut);
    addAction(keys_);
    about_ = help->addAction(tr("&About Tessaly"));
    about_->setObjectName(QStringLiteral("AboutAction"));

    connect(sheet_, &QAction::triggered, this, [this] { SheetActionExecute(sheet_); });
    connect(keys_, &QAction::triggered, this, [this] { KeysActionExecute(keys_); });
    connect(about_, &QAction::triggered, this, [this] { AboutActionExecute(about_); });
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, [this, f10] { MenuBarKey(f10); });
    for (QMenu* menu : {board, puzzles, games, help}) KeepFocusAcrossMenu(*menu, *this);

    // Above the client area, which keeps its designed size: the window grows by the bar.
    ui_->Form1Layout->setMenuBar(menuBar_);
    // First among the window's children, as a screen reader lists them; nothing overlaps it.
    menuBar_->lower();
    resize(width(), height() + MenuBarHeight(*menuBar_, width()));
}

QRect TForm1::ClientArea() const {
    const int top = menuBar_->isHidden() ? 0 : menuBar_->geometry().bottom() + 1;
    return QRect(0, top, width(), std::max(0, height() - top));
}

bool TForm1::event(QEvent* event) {
    // Without a window manager the window may never become active; the first show comes
    // before any paint either way.
    if (!activated_ && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
        activated_ = true;
        FormActivate();
    }
    return QWidget::event(event);
}

TBoardSettings TForm1::Settings() const {
    TBoardSettings settings;
    settings.shape = ui_->FigureGrp->itemIndex() == 0 ? TTileShape::Circles : TTileShape::Hexagons;
    settings.sizeIndex = ui_->countGrp->itemIndex();
    settings.diameter = ui_->DiameterEdt->value();
    settings.orientation = ui_->OrientationGrp->itemIndex() == 0 ? TOrientation::LongRow : TOrientation::LongColumn;
    return settings;
}

void TForm1::FormActivate() { ui_->Image1->ClearBoard(); }

void TForm1::GoBtnClick(QObject* sender) {
    TBoardSettings settings = Settings();
    settings.hintMode = sender == ui_->PuzzleBtn;
    ui_->Image1->DrawBoard(settings);
}

void TForm1::PuzzleBtnClick(QObject* sender) {
    ui_->countGrp->setItemIndex(2);
    GoBtnClick(sender);
}

void TForm1::StaticText1Click(QObject*) { linkOpener_->Open(QUrl(QStringLiteral(TESSALY_HOMEPAGE_URL))); }

void TForm1::SheetActionExecute(QObject*) { PuzzleBtnClick(ui_->PuzzleBtn); }

QString TForm1::KeysText() const {
    const QStringList lines{
        tr("Tab, Shift+Tab: the next or the previous control"),
        tr("Space, Enter: press the button that has the focus"),
        tr("Arrow keys: choose in a group; Up and Down change the diameter"),
        tr("%1: copy the board (in a text field, its selected text)")
            .arg(NativeKeys(actions_->copyAction().shortcut())),
        tr("%1: save the board").arg(NativeKeys(actions_->saveAction().shortcut())),
        tr("%1: print the board").arg(NativeKeys(actions_->printAction().shortcut())),
        tr("Menu key, %1: the board's menu").arg(NativeKeys(QKeySequence(Qt::SHIFT | Qt::Key_F10))),
        tr("%1, Alt: the menu bar; Alt and an underlined letter open a menu")
            .arg(NativeKeys(QKeySequence(Qt::Key_F10))),
        tr("%1: the project's web page").arg(NativeKeys(QKeySequence(QString::fromLatin1(kFooterShortcut)))),
        tr("%1: this list of keys").arg(NativeKeys(keys_->shortcut())),
    };
    return lines.join(QLatin1Char('\n'));
}

QString TForm1::AboutTessalyText() {
    return tr("Tessaly %1\n"
              "Hexagonal boards, the 19 tile puzzle sheet to print, puzzles to solve on screen and game boards.\n"
              "Copyright (C) 2026 The Tessaly authors\n"
              "Licence: GPL-3.0-or-later\n"
              "Web page: %2")
        .arg(QString::fromLatin1(kVersion), QStringLiteral(TESSALY_HOMEPAGE_URL));
}

void TForm1::KeysActionExecute(QObject*) {
    QMessageBox box(QMessageBox::Information, tr("Keys"), KeysText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("KeysDialog"));
    box.exec();
}

void TForm1::AboutActionExecute(QObject*) {
    QMessageBox box(QMessageBox::NoIcon, tr("About Tessaly"), AboutTessalyText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("AboutDialog"));
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) box.setIconPixmap(icon.pixmap(64));
    // The address can be copied from it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

void TForm1::MenuBarKey(QObject*) {
    if (!menuBar_->actions().isEmpty()) menuBar_->setActiveAction(menuBar_->actions().constFirst());
}

}  // namespace tessaly
