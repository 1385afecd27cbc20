// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QResource>
#include <QUrl>

#include "ui/accessibility.h"
#include "ui/board_actions.h"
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

    ui_->Image2->setPixmap(BoardPicture(ui_->Image2->size(), ui_->Image2->devicePixelRatioF()));

    // The drawing area as the receiver: assistive technology reads it as what the buttons control.
    connect(ui_->GoBtn, &QPushButton::clicked, ui_->Image1, [this] { GoBtnClick(ui_->GoBtn); });
    connect(ui_->PuzzleBtn, &QPushButton::clicked, ui_->Image1, [this] { PuzzleBtnClick(ui_->PuzzleBtn); });
    connect(ui_->StaticText1, &TClickLabel::clicked, this, [this] { StaticText1Click(ui_->StaticText1); });

    MakeAccessible(*this, *ui_, *new TBoardActions(*this, *ui_));

    ui_->GoBtn->setFocus();
}

TForm1::~TForm1() = default;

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

}  // namespace tessaly
