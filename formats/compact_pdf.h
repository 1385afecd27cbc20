// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>
#include <QColor>
#include <QFont>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <variant>

class QIODevice;
class QPainter;
class QPdfWriter;

namespace tessaly {

// The document information of a PDF.
struct TPdfInfo {
    QString title, creator;
    std::int64_t date = 0;  // s since 1970, UTC: the creation date
    bool actualSize = false;  // the print dialog starts at 100 %, not fitted to the paper
    friend bool operator==(const TPdfInfo&, const TPdfInfo&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TPdfInfo& info) {
        return out << info.title.toStdString() << " by " << info.creator.toStdString() << " at " << info.date;
    }
};

// Streams are packed at this libdeflate level: on the 100-puzzle book at six a page with
// solutions, 1 takes 5% less time for a file 5% larger (480 KB against 456 KB); 6 packs 3%
// tighter for a tenth more time.
inline constexpr int kPdfPackLevel = 4;

class TCompactPdfEngine;

// A PDF drawn through QPainter that writes each text item as one run of glyph ids, its fonts
// embedded as subsets of their outlines (TrueType or CFF, see font_subset.h), so that a book of
// many words stays small and quick to write. The device's units are pt (72 dpi), y downward
// from the page's top left. It draws solid pens and brushes, paths, polygons, rectangles,
// ellipses, lines and text, under any affine transform and clip; anything else a painter asks
// of it (pictures, gradient or pattern brushes, transparency, other composition modes,
// underlined text, faces it cannot embed) makes Finish fail with the reason instead of being
// left out, and WriteCompactPdf draw through Qt's PDF writer instead.
class TCompactPdf final : public QPaintDevice {
public:
    // packLevel 0 leaves every stream as it is drawn, for reading back.
    TCompactPdf(QSizeF pagePt, TPdfInfo info, int packLevel = kPdfPackLevel);
    ~TCompactPdf() override;
    TCompactPdf(const TCompactPdf&) = delete;
    TCompactPdf& operator=(const TCompactPdf&) = delete;

    QPaintEngine* paintEngine() const override;
    // Ends the page being drawn and starts the next; only while a painter is active on it.
    void NewPage();
    // Text along a baseline from `at` (the painter's units, mapped by transform) in the face and
    // whole px size Qt draws font with here, its glyphs where Qt's layout would set them: lines
    // of many words without the cost of that layout. Never clipped.
    void DrawLine(const QTransform& transform, QPointF at, const QFont& font, QStringView text, QColor colour);
    // What draw paints is written once, as a form under key, and every later call with that key
    // shows the form again, where it was first drawn, without drawing: the same drawing on many
    // pages. Both only while a painter is active on the device.
    void Repeat(int key, const std::function<void()>& draw);
    // Once the painter has ended: the whole file, or why it could not be drawn.
    std::variant<QByteArray, QString> Finish();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend std::optional<QString> WriteCompactPdf(
        QSizeF, TPdfInfo, int, QIODevice&, const std::function<std::optional<QString>(QPainter&, TCompactPdf&)>&);
    QSizeF page_;
    std::unique_ptr<TCompactPdfEngine> engine_;
    // Where Qt's PDF writer draws instead, the painter on it: pages, forms and lines go there.
    QPdfWriter* writer_ = nullptr;
    QPainter* painter_ = nullptr;
};

// Draws a whole PDF on a compact device with one painter and writes it to device: the reason
// draw gives, or the device's, or "out of memory", when it cannot. Where the compact device
// cannot draw something (Finish gives the reason), draw runs again on Qt's PDF writer, with
// a TCompactPdf whose NewPage, Repeat and DrawLine go to it, at 72 dpi on the same page: a
// larger file of the same drawing, dated, titled and byte for byte the same from run to run.
std::optional<QString> WriteCompactPdf(QSizeF pagePt, TPdfInfo info, int packLevel, QIODevice& device,
                                       const std::function<std::optional<QString>(QPainter&, TCompactPdf&)>& draw);

}  // namespace tessaly
