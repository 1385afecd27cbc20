// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/compact_pdf.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextItem>
#include <QTextLayout>
#include <QTimeZone>
#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <deque>
#include <map>
#include <unordered_map>
#include <new>
#include <string>
#include <vector>

#include "formats/device_write.h"
#include "formats/fixed_pdf.h"
#include "formats/font_subset.h"

namespace tessaly {

namespace {

// Writes vector drawings as a PDF through a QPaintEngine that turns painter calls into
// content-stream operators. Pages and forms are kept as finished streams until Finish lays out the
// objects, the font subsets and the cross-reference table. Painter calls pass through Ready, which
// refuses unsupported state and puts the clip in place, and settings are written where they differ
// from those tracked in graphics_. The first thing that cannot be drawn is kept as an error.
// WriteCompactPdf then runs the same drawing callback a second time through QPdfWriter, so the
// callback must be repeatable.
constexpr double kKappa = 0.5522847498307936;  // a quarter circle's Bézier handles, per radius
constexpr int kKernTolerance = 10;  // 1/1000 em a glyph may stray from where Qt set it
constexpr int kBfCharsPerBlock = 100;  // the most entries a ToUnicode block may hold
constexpr std::int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59 UTC

// v rounded to `decimals` places, without trailing zeros.
void Num(std::string& out, double v, int decimals = 3) {
    // The value is handled as a whole number of steps of 1/power, and decimals indexes this table,
    // so it must lie in 0 to 6.
    static constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const std::int64_t power = kPowers[decimals];
    const double scaled = std::round(v * static_cast<double>(power));
    // The test is written negated because a comparison with NaN is false. The bound also keeps the
    // conversion to a 64-bit integer within range.
    if (!(std::abs(scaled) < 9e15)) {  // NaN and the infinite: checked before they get here
        out += '0';
        return;
    }
    std::int64_t n = static_cast<std::int64_t>(scaled);
    if (n < 0) {
        out += '-';
        n = -n;
    }
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, n / power).ptr;
    out.append(digits, end);
    std::int64_t fraction = n % power;
    if (fraction == 0) {
        if (out.size() >= 2 && out[out.size() - 2] == '-' && out.back() == '0') out.erase(out.size() - 2, 1);
        return;
    }
    // At three decimals 2.5 has the fraction 500, which is cut to 5 with one place left and needs
    // no padding. For 1.063 the fraction is 63 with three places left, so one zero goes before it.
    int places = decimals;
    while (fraction % 10 == 0) fraction /= 10, --places;
    out += '.';
    end = std::to_chars(digits, digits + sizeof digits, fraction).ptr;
    out.append(static_cast<std::size_t>(places - (end - digits)), '0');
    out.append(digits, end);
}

// Writes the low 16 bits, so a character above 0xFFFF has to be passed as its two surrogates.
void Hex4(std::string& out, unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[value >> 12 & 15];
    out += kDigits[value >> 8 & 15];
    out += kDigits[value >> 4 & 15];
    out += kDigits[value & 15];
}

// Streams in the zlib format that FlateDecode reads, packed by libdeflate: on the solutions
// book two thirds of zlib's time at the same level, 2% smaller. Level 0 leaves them as they are.
class TPacker {
public:
    explicit TPacker(int level) : level_(level) {}
    ~TPacker() {
        if (compressor_) libdeflate_free_compressor(compressor_);
    }
    TPacker(const TPacker&) = delete;
    TPacker& operator=(const TPacker&) = delete;

    // Finish names the FlateDecode filter by this answer, so it must agree with what the call
    // operator does to the data.
    bool Packs() const { return level_ > 0; }
    QByteArray operator()(const char* data, std::size_t size) {
        if (!Packs()) return QByteArray(data, static_cast<qsizetype>(size));
        // The compressor is made for the first stream that is packed and reused for the later
        // ones, until the destructor frees it.
        if (!compressor_ && !(compressor_ = libdeflate_alloc_compressor(level_))) throw std::bad_alloc();
        // libdeflate returns 0 where the result does not fit, so the buffer first takes the worst
        // case and is cut to the real length afterwards.
        const std::size_t bound = libdeflate_zlib_compress_bound(compressor_, size);
        QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
        const std::size_t length = libdeflate_zlib_compress(compressor_, data, size, out.data(), bound);
        if (length == 0) throw std::bad_alloc();
        out.resize(static_cast<qsizetype>(length));
        return out;
    }

private:
    int level_;
    libdeflate_compressor* compressor_ = nullptr;
};

// A text string of the document information: literal where it is ASCII, else UTF-16.
QByteArray TextString(const QString& text) {
    // Control characters count as not ASCII here, so a title with a line break is written in hex
    // too.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; });
    if (ascii) {
        QByteArray out = "(";
        for (const QChar c : text) {
            // Parentheses delimit a literal string and the backslash escapes, so these three need
            // a backslash of their own.
            if (c == '(' || c == ')' || c == '\\') out += '\\';
            out += static_cast<char>(c.unicode());
        }
        return out + ")";
    }
    // FEFF is the byte-order mark that tells a reader the string is UTF-16. The code units follow
    // as they are, surrogate pairs included, so é gives <FEFF00E9>.
    std::string hex = "<FEFF";
    for (const QChar c : text) Hex4(hex, c.unicode());
    return QByteArray::fromStdString(hex + ">");
}

// A face that text is drawn in, and what of it the file uses.
struct TFace {
    QByteArray key;  // family and style
    QRawFont raw;
    std::optional<TFontProgram> program;
    TFontFace metrics;
    std::vector<std::int32_t> bmp;  // glyph per code point below 0x10000, -1 until looked up
    std::map<char32_t, TGlyphId> astral;
    // 0 stands for a glyph without a character, which is left out of the ToUnicode map.
    std::vector<char32_t> drawn;  // per glyph: the character it was first drawn for
    std::vector<bool> used;
    std::vector<int> widths;  // per glyph, 1/1000 em

    // Answers from the cache or else asks the font. Glyph 0, the missing glyph, is cached like any
    // other result, so a character the font lacks is looked up once.
    TGlyphId Glyph(char32_t c) {
        if (c < 0x10000 && bmp[c] >= 0) return static_cast<TGlyphId>(bmp[c]);
        if (c >= 0x10000) {
            if (const auto it = astral.find(c); it != astral.end()) return it->second;
        }
        const QString text = QString::fromUcs4(&c, 1);
        // Two slots, since a character above 0xFFFF is two UTF-16 units.
        quint32 glyphs[2] = {0, 0};
        int count = 2;
        raw.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), glyphs, &count);
        // A glyph id past the advances table counts as missing, because the result indexes used,
        // drawn and widths, which have that table's length.
        const TGlyphId g = count > 0 && glyphs[0] < metrics.advances.size() ? static_cast<TGlyphId>(glyphs[0]) : 0;
        if (c < 0x10000)
            bmp[c] = g;
        else
            astral.emplace(c, g);
        return g;
    }
};

}  // namespace

// content_ is the stream being written and graphics_ mirrors the settings in force at its end.
// Code that writes a q or Q, or swaps content_ for another stream, must save and restore graphics_
// with it. Otherwise a setting would be taken as already made and its operator left out.
class TCompactPdfEngine final : public QPaintEngine {
public:
    TCompactPdfEngine(QSizeF page, TPdfInfo info, int level)
        : QPaintEngine(AllFeatures), page_(page), info_(std::move(info)), pack_(level) {}

    bool begin(QPaintDevice*) override {
        if (!pageOpen_) StartPage();
        return true;
    }
    // A painter ends as it is destroyed, also while an allocation failure unwinds the stack.
    bool end() override {
        // An exception that left a destructor would end the program, so the failure is noted here
        // and thrown again by Finish.
        try {
            if (pageOpen_) EndPage();
        } catch (const std::bad_alloc&) {
            outOfMemory_ = true;
            pageOpen_ = false;
        }
        return true;
    }
    Type type() const override { return User; }

    // True when the form must be drawn now, between this and EndForm; otherwise it is shown.
    bool BeginForm(int key) {
        if (!pageOpen_ || recording_) {
            Fail(QStringLiteral("a form outside a page or inside another"));
            return false;
        }
        // The page's clip is closed before its stream is set aside. With clipOpen_ still true, the
        // form's own stream would get a Q whose q stands in the page.
        CloseClip();
        if (const auto known = formByKey_.find(key); known != formByKey_.end()) {
            ShowForm(known->second);
            return false;
        }
        recording_ = true;
        formKey_ = key;
        pageContent_ = std::move(content_);
        // A string that was moved from has no specified content, so it is cleared before the form
        // is written into it.
        content_.clear();
        pageGraphics_ = graphics_;
        // Unknown holds values that no opaque colour, pen or font in use gives. Its fill is 0,
        // with alpha 0, while QColor::rgb() has alpha 255. So the form writes a setting at its
        // first use even where the page happens to have the same one.
        graphics_ = Unknown();
        return true;
    }
    void EndForm() {
        if (!recording_) return;
        // Closed while content_ is still the form's, so that q and Q balance within the form.
        CloseClip();
        recording_ = false;
        forms_.push_back(pack_(content_.data(), content_.size()));
        const int index = static_cast<int>(forms_.size()) - 1;
        formByKey_.emplace(formKey_, index);
        content_ = std::move(pageContent_);
        // Showing a form leaves the page's graphics state as it was, so what was tracked before
        // the recording still holds.
        graphics_ = pageGraphics_;
        ShowForm(index);
    }

    void NewPage() {
        if (recording_) Fail(QStringLiteral("a page inside a form"));
        if (!pageOpen_) return;
        EndPage();
        StartPage();
    }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen) pen_ = state.pen();
        if (flags & DirtyBrush) brush_ = state.brush();
        // The transform is taken over before the clips further down, because Clip maps a path by
        // transform_ as soon as it gets it.
        if (flags & DirtyTransform) transform_ = state.transform();
        if (flags & DirtyOpacity) opacity_ = state.opacity();
        if (flags & DirtyCompositionMode) composition_ = state.compositionMode();
        if (flags & DirtyBackgroundMode) opaqueBackground_ = state.backgroundMode() == Qt::OpaqueMode;
        if (flags & DirtyClipEnabled) {
            clipEnabled_ = state.isClipEnabled();
            clipDirty_ = true;
        }
        if (flags & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            Clip(state.clipOperation(), path);
        }
        if (flags & DirtyClipPath) Clip(state.clipOperation(), state.clipPath());
    }

    void drawPath(const QPainterPath& path) override {
        Draw([&](const QTransform& m) { WritePath(path, m); }, true, path.fillRule() == Qt::OddEvenFill, true);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 2) return;
        // A polyline is left open and gets no fill, even where a brush is set.
        const bool closed = mode != PolylineMode;
        Draw(
            [&](const QTransform& m) {
                for (int i = 0; i < count; ++i) {
                    Point(m.map(points[i]));
                    content_ += i == 0 ? "m\n" : "l\n";
                }
                if (closed) content_ += "h\n";
            },
            closed, mode == OddEvenMode, true);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        // A negative count must not form a pointer range, so the copy is empty then and the call
        // below returns at once.
        std::vector<QPointF> real(points, points + std::max(count, 0));
        drawPolygon(real.data(), count, mode);
    }

    void drawRects(const QRectF* rects, int count) override {
        Draw(
            [&](const QTransform& m) {
                // Without rotation or shear a rectangle stays parallel to the axes and fits PDF's
                // re operator. Otherwise its four mapped corners are written as a closed path.
                const bool upright = m.type() <= QTransform::TxScale;
                for (int i = 0; i < count; ++i) {
                    const QRectF& r = rects[i];
                    if (upright) {
                        Point(m.map(r.topLeft()));
                        Num(content_, r.width() * m.m11());
                        content_ += ' ';
                        // The height changes sign with the y axis. On a page 800 high, a rectangle
                        // at y 100 with height 50 starts at 700 and has height -50, so it ends at
                        // 650.
                        Num(content_, r.height() * m.m22() * (flip_ ? -1 : 1));
                        content_ += " re\n";
                        continue;
                    }
                    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
                    for (int k = 0; k < 4; ++k) {
                        Point(m.map(corners[k]));
                        content_ += k == 0 ? "m\n" : "l\n";
                    }
                    content_ += "h\n";
                }
            },
            true, false, true);
    }
    void drawRects(const QRect* rects, int count) override {
        std::vector<QRectF> real(rects, rects + std::max(count, 0));
        drawRects(real.data(), count);
    }

    void drawLines(const QLineF* lines, int count) override {
        Draw(
            [&](const QTransform& m) {
                for (int i = 0; i < count; ++i) {
                    Point(m.map(lines[i].p1()));
                    content_ += "m\n";
                    Point(m.map(lines[i].p2()));
                    content_ += "l\n";
                }
            },
            false, false, true);
    }
    void drawLines(const QLine* lines, int count) override {
        std::vector<QLineF> real(lines, lines + std::max(count, 0));
        drawLines(real.data(), count);
    }

    void drawEllipse(const QRectF& r) override {
        Draw(
            [&](const QTransform& m) {
                // Four cubic curves, one per quarter. An affine transform maps a Bézier curve by
                // its control points, so the same points serve for rotated and sheared ellipses. A
                // radius of 10 has handles 5.523 long.
                const QPointF c = r.center();
                const double a = r.width() / 2, b = r.height() / 2, ka = kKappa * a, kb = kKappa * b;
                Point(m.map(QPointF(c.x() + a, c.y())));
                content_ += "m\n";
                const QPointF curves[4][3] = {
                    {{c.x() + a, c.y() + kb}, {c.x() + ka, c.y() + b}, {c.x(), c.y() + b}},
                    {{c.x() - ka, c.y() + b}, {c.x() - a, c.y() + kb}, {c.x() - a, c.y()}},
                    {{c.x() - a, c.y() - kb}, {c.x() - ka, c.y() - b}, {c.x(), c.y() - b}},
                    {{c.x() + ka, c.y() - b}, {c.x() + a, c.y() - kb}, {c.x() + a, c.y()}},
                };
                for (const auto& curve : curves) {
                    for (const QPointF& p : curve) Point(m.map(p));
                    content_ += "c\n";
                }
                content_ += "h\n";
            },
            true, false, true);
    }
    void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }

    // Unsupported drawing records an error and writes nothing. Finish returns that error, which
    // sends WriteCompactPdf on to QPdfWriter.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { Fail(QStringLiteral("pictures")); }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        Fail(QStringLiteral("pictures"));
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { Fail(QStringLiteral("pictures")); }

    void drawTextItem(const QPointF& at, const QTextItem& item) override;
    void DrawLine(const QTransform& m, QPointF at, const QFont& font, QStringView text, QColor colour);

    std::variant<QByteArray, QString> Finish();

private:
    struct TGraphics {  // what the content stream has set, as PDF starts it
        QRgb fill = qRgb(0, 0, 0), stroke = qRgb(0, 0, 0);
        double width = 1, miter = 10;
        int cap = 0, join = 0;
        std::string dash = "[] 0";
        int font = -1;  // none until set
        double size = 0;
    };
    // Where a form is shown the page's state is unknown: a form sets all it uses.
    static TGraphics Unknown() { return {0, 0, -1, -1, -1, -1, {}, -1, 0}; }

    // A Q gives back the state of its q, which the page may have changed from PDF's defaults.
    void CloseClip() {
        if (!clipOpen_) return;
        content_ += "Q\n";
        graphics_ = beforeClip_;
        clipOpen_ = false;
        // The clip is forgotten and marked for another look, so that the next drawing call puts it
        // back if the painter still asks for one.
        emittedClips_.clear();
        clipDirty_ = true;
    }

    void Fail(const QString& what) {
        // The first error is the one reported. From then on Ready turns drawing calls away.
        if (error_.isEmpty()) error_ = QStringLiteral("cannot draw %1 into the PDF").arg(what);
    }

    void StartPage() {
        content_.clear();
        // PDF starts each page with its default graphics state, so nothing set on the page before
        // may be relied on.
        graphics_ = {};
        clipOpen_ = false;
        emittedClips_.clear();
        clipDirty_ = true;
        pageOpen_ = true;
    }

    void EndPage() {
        if (clipOpen_) content_ += "Q\n";
        clipOpen_ = false;
        // Packed as soon as the page ends, so just one page's unpacked operators are held at a
        // time. content_ itself is cleared by StartPage.
        pages_.push_back(pack_(content_.data(), content_.size()));
        pageOpen_ = false;
    }

    void Clip(Qt::ClipOperation operation, const QPainterPath& path) {
        switch (operation) {
            case Qt::NoClip:
                clips_.clear();
                break;
            case Qt::ReplaceClip:
                // Clips are kept in device units, mapped by the transform in force when they were
                // set, so a later change of transform does not move them.
                clips_ = {transform_.map(path)};
                break;
            case Qt::IntersectClip:
                // The paths are kept as a list and not intersected here, since consecutive W
                // operators in a PDF intersect by themselves.
                clips_.push_back(transform_.map(path));
                break;
        }
        clipDirty_ = true;
    }

    // The clip the painter asks for, in place before drawing.
    void EnsureClip() {
        if (!clipDirty_) return;
        clipDirty_ = false;
        const std::vector<QPainterPath> wanted = clipEnabled_ ? clips_ : std::vector<QPainterPath>{};
        // A clip that was set anew but is the same as the one already open costs no operators.
        if (wanted == emittedClips_) return;
        // A PDF clip can only be narrowed, so any change goes back to the state before the clip
        // and builds the new one from there.
        if (clipOpen_) {
            content_ += "Q\n";
            graphics_ = beforeClip_;
            clipOpen_ = false;
        }
        emittedClips_ = wanted;
        if (wanted.empty()) return;
        content_ += "q\n";
        // Saved at the q, because the matching Q will undo every setting made while the clip is
        // open.
        beforeClip_ = graphics_;
        for (const QPainterPath& path : wanted) {
            // An empty clip path must hide everything, so it is written as a rectangle without
            // area.
            if (path.isEmpty())
                content_ += "0 0 0 0 re\n";
            else
                WritePath(path, QTransform());
            content_ += path.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
        }
        clipOpen_ = true;
    }

    bool Ready() {
        if (!error_.isEmpty()) return false;
        if (opacity_ < 1) Fail(QStringLiteral("transparency"));
        if (composition_ != QPainter::CompositionMode_SourceOver) Fail(QStringLiteral("composition modes"));
        if (transform_.type() == QTransform::TxProject) Fail(QStringLiteral("perspective"));
        if (!error_.isEmpty()) return false;
        // The clip comes before the caller's colours and line settings. A Q written here would
        // undo those made earlier in the same call.
        EnsureClip();
        return true;
    }

    bool Solid(const QBrush& brush, const char* what) {
        if (brush.style() != Qt::SolidPattern) {
            Fail(QStringLiteral("%1 other than solid colours").arg(QLatin1String(what)));
            return false;
        }
        if (brush.color().alpha() != 255) {
            Fail(QStringLiteral("transparency"));
            return false;
        }
        return true;
    }

    void Point(QPointF p) {
        // The limit also keeps coordinates within what Num can write: 1e9 at three decimals is
        // 1e12 steps, well under its bound of 9e15. A refused point becomes the origin, which
        // keeps the stream well formed.
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::abs(p.x()) > 1e9 || std::abs(p.y()) > 1e9) {
            Fail(QStringLiteral("coordinates that are not finite or far off the page"));
            p = {};
        }
        Num(content_, p.x());
        content_ += ' ';
        // PDF's y runs upward from the bottom of the page, so y 100 on a page 800 high becomes
        // 700.
        Num(content_, flip_ ? page_.height() - p.y() : p.y());
        content_ += ' ';
    }

    void Colour(QRgb colour, bool stroke) {
        const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
        // Equal channels need one number instead of three: a grey of 128 is written as 0.502 g.
        if (r == g && g == b) {
            Num(content_, r / 255.0, 4);
            content_ += stroke ? " G\n" : " g\n";
            return;
        }
        for (const int c : {r, g, b}) {
            Num(content_, c / 255.0, 4);
            content_ += ' ';
        }
        content_ += stroke ? "RG\n" : "rg\n";
    }

    void SetFill(const QColor& colour) {
        const QRgb rgb = colour.rgb();
        // Shapes and text share this colour, since PDF paints glyphs with the fill colour.
        if (graphics_.fill == rgb) return;
        graphics_.fill = rgb;
        Colour(rgb, false);
    }

    // The pen's outline with width and dashes in units `scale` times the pen's own.
    void SetStroke(double scale) {
        const QRgb rgb = pen_.color().rgb();
        if (graphics_.stroke != rgb) {
            graphics_.stroke = rgb;
            Colour(rgb, true);
        }
        // A width of 0 stays 0, which in a PDF is the thinnest line the output device can draw,
        // much like Qt's hairline.
        const double width = pen_.widthF() * scale;
        if (graphics_.width != width) {
            graphics_.width = width;
            Num(content_, width);
            content_ += " w\n";
        }
        // PDF numbers the caps 0 for flat, 1 for round and 2 for square. The joins below follow
        // the same scheme with mitre, round and bevel.
        const int cap = pen_.capStyle() == Qt::RoundCap ? 1 : pen_.capStyle() == Qt::SquareCap ? 2 : 0;
        if (graphics_.cap != cap) {
            graphics_.cap = cap;
            content_ += std::to_string(cap) + " J\n";
        }
        const int join = pen_.joinStyle() == Qt::RoundJoin ? 1 : pen_.joinStyle() == Qt::BevelJoin ? 2 : 0;
        if (graphics_.join != join) {
            graphics_.join = join;
            content_ += std::to_string(join) + " j\n";
        }
        // Qt limits the tip's reach from the corner in widths; a PDF the whole miter's length.
        const double miter = std::max(1.0, 2 * pen_.miterLimit());
        // A pen limit of 2 becomes 4 here. Other joins have no tip to limit, so they leave the
        // value alone.
        if (join == 0 && graphics_.miter != miter) {
            graphics_.miter = miter;
            Num(content_, miter);
            content_ += " M\n";
        }
        std::string dash = "[";
        if (pen_.style() != Qt::SolidLine) {
            // Qt gives dashes in pen widths and PDF wants lengths, so a pattern of 3 and 1 under a
            // width of 2 becomes [6 2].
            const double unit = width > 0 ? width : 1;  // a hairline's dashes in device units
            const QList<qreal> pattern = pen_.dashPattern();
            for (qsizetype i = 0; i < pattern.size(); ++i) {
                if (i > 0) dash += ' ';
                Num(dash, std::max(pattern[i], 1e-3) * unit);
            }
            dash += "] ";
            Num(dash, pen_.dashOffset() * unit);
        } else {
            dash += "] 0";
        }
        if (graphics_.dash != dash) {
            graphics_.dash = dash;
            content_ += dash + " d\n";
        }
    }

    // Draws the geometry that write gives, mapped by the matrix it is handed: in device units
    // where the outline allows, otherwise in the painter's own units under a cm.
    template <typename TWrite>
    void Draw(const TWrite& write, bool fill, bool evenOdd, bool stroke) {
        fill = fill && brush_.style() != Qt::NoBrush;
        stroke = stroke && pen_.style() != Qt::NoPen;
        if ((!fill && !stroke) || !Ready()) return;
        // Both colours are checked before the first operator is written, so a refused shape leaves
        // no half of itself in the stream.
        if ((fill && !Solid(brush_, "brushes")) || (stroke && !Solid(pen_.brush(), "pens"))) return;
        // With an opaque background Qt also paints the gaps between the dashes, for which no
        // operator is written here.
        if (stroke && opaqueBackground_ && pen_.style() != Qt::SolidLine) {
            Fail(QStringLiteral("dashes over an opaque background"));
            return;
        }
        const char* op = fill && stroke ? (evenOdd ? "B*\n" : "B\n") : fill ? (evenOdd ? "f*\n" : "f\n") : "S\n";
        // Set ahead of the q further down, so that the colour outlasts the matching Q and
        // graphics_.fill stays true.
        if (fill) SetFill(brush_.color());
        const QTransform& m = transform_;
        // The lengths of the two mapped axes. If they are equal and the axes are still
        // perpendicular, the transform scales the pen evenly and a single width describes it. A
        // turn with scale 2 passes, and a width of 3 becomes 6. A scale of 2 by 1 does not.
        const double stretchX = std::hypot(m.m11(), m.m12()), stretchY = std::hypot(m.m21(), m.m22());
        const bool similar = std::abs(stretchX - stretchY) <= 1e-9 * std::max(stretchX, stretchY) &&
                             std::abs(m.m11() * m.m21() + m.m12() * m.m22()) <= 1e-9 * stretchX * stretchY;
        if (!stroke || pen_.isCosmetic() || similar) {
            if (stroke) SetStroke(pen_.isCosmetic() ? 1 : std::sqrt(std::abs(m.determinant())));
            write(m);
            content_ += op;
            return;
        }
        // An uneven transform stretches the pen with the shape, which a single width cannot
        // express. So the path is written in the painter's units and the matrix is left to the PDF
        // reader, until the Q takes it back.
        content_ += "q\n";
        Matrix(m);
        content_ += "cm\n";
        // Copied after the q and before the pen is set, because the Q below takes the pen settings
        // back.
        const TGraphics outside = graphics_;
        SetStroke(1);
        flip_ = false;  // the cm turns the page over
        write(QTransform());
        flip_ = true;
        content_ += op;
        content_ += "Q\n";
        graphics_ = outside;
    }

    // The painter's matrix onto PDF's page, whose y runs upward.
    void Matrix(const QTransform& m) {
        // The entries that yield y change sign. An identity transform on a page 800 high gives 1 0
        // 0 -1 0 800.
        for (const double v : {m.m11(), -m.m12(), m.m21(), -m.m22()}) {
            Num(content_, v, 6);
            content_ += ' ';
        }
        // Point turns y over here, so this must run while flip_ is still true.
        Point({m.dx(), m.dy()});
    }

    void WritePath(const QPainterPath& path, const QTransform& m) {
        QPointF start, last;
        int inSubpath = 0;
        // A QPainterPath closes a subpath by returning to its start. The h makes PDF draw a join
        // at that corner instead of two line ends. A lone move also ends where it starts, but it
        // is not closed.
        const auto close = [&] {
            if (inSubpath > 1 && start == last) content_ += "h\n";
        };
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF p(e.x, e.y);
            switch (e.type) {
                case QPainterPath::MoveToElement:
                    close();
                    Point(m.map(p));
                    content_ += "m\n";
                    start = p;
                    inSubpath = 1;
                    break;
                case QPainterPath::LineToElement:
                    Point(m.map(p));
                    content_ += "l\n";
                    ++inSubpath;
                    break;
                case QPainterPath::CurveToElement:
                    if (i + 2 >= path.elementCount()) return;
                    Point(m.map(p));
                    for (int k = 1; k <= 2; ++k) {
                        const QPainterPath::Element d = path.elementAt(i + k);
                        Point(m.map(QPointF(d.x, d.y)));
                    }
                    content_ += "c\n";
                    // The curve ends at its third point and not at e, so last is set here and the
                    // continue below passes over the common assignment.
                    last = QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
                    i += 2;
                    ++inSubpath;
                    continue;
                case QPainterPath::CurveToDataElement:
                    break;
            }
            last = p;
        }
        close();
    }

    // A font as text is drawn in it: its face and its size in device px, which Qt's font
    // engines round to whole px.
    struct TFontUse {
        QFont font;
        QRawFont raw;  // at the size drawn
        // An index into faces_, or -1 with size 0 where text in this font is left out.
        int face = -1;
        double size = 0;
        // Qt's advances at this size (px, in 1/64 steps) per glyph, NaN until asked, and its
        // kerning per pair of glyphs: Qt kerns each glyph by the one after it alone.
        std::vector<double> advance;
        std::vector<std::vector<double>> kernAfter;  // [glyph][next glyph below kDenseGlyphs]
        std::unordered_map<std::uint64_t, double> kern;  // the other pairs
        double Advance(quint32 glyph);
        double Kern(quint32 glyph, quint32 next);
    };
    struct TPlaced {
        int face;
        TGlyphId glyph;
        double width, cut;  // 1/1000 em: its advance, and as Qt's layout sets it
    };
    // The face's index; -1 where it has no size or cannot be embedded, which fails the
    // drawing unless `quiet`.
    int FaceOf(const QRawFont& raw, bool quiet = false);
    TFontUse& FaceOf(const QFont& font);
    void Run(const QTransform& m, QPointF at, const QFont& font, QStringView text, QColor colour, double laidOut,
             TFontUse* known = nullptr);
    std::pair<int, TGlyphId> GlyphFor(int face, const QFont& font, char32_t c);

    QSizeF page_;
    TPdfInfo info_;
    TPacker pack_;
    QString error_;
    std::vector<QByteArray> pages_;
    std::string content_;
    bool pageOpen_ = false, outOfMemory_ = false;
    bool flip_ = true;  // points are the painter's device's, y downward
    TGraphics graphics_, beforeClip_;
    void ShowForm(int index) { content_ += "/X" + std::to_string(index) + " Do\n"; }
    std::vector<QByteArray> forms_;
    std::map<int, int> formByKey_;
    bool recording_ = false;
    int formKey_ = 0;
    std::string pageContent_;
    TGraphics pageGraphics_;

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    double opacity_ = 1;
    QPainter::CompositionMode composition_ = QPainter::CompositionMode_SourceOver;
    bool opaqueBackground_ = false;
    // clips_ is what the painter asks for and emittedClips_ what the stream has in force.
    // clipDirty_ asks EnsureClip to compare the two at the next drawing call.
    std::vector<QPainterPath> clips_, emittedClips_;
    bool clipEnabled_ = false, clipDirty_ = true, clipOpen_ = false;

    // An index here is also the number in the /F names already written into streams, so entries
    // must keep their places.
    std::vector<TFace> faces_;  // in the order first drawn with
    std::map<QByteArray, int> faceByKey_;
    std::deque<TFontUse> faceByFont_;  // never moved: DrawLine keeps its last one
    TFontUse* lineUse_ = nullptr;
    std::vector<TPlaced> placed_;
    QFont lineFont_, lineFontHere_;  // the last font DrawLine was given, and as on this device
    // Keyed by the font's own face and the character, with the face and glyph that draw it
    // instead. A fruitless search is stored too.
    std::map<std::pair<int, char32_t>, std::pair<int, TGlyphId>> fallback_;
};

// Finds the face by its key or loads and registers it. The drawn size is kept in TFontUse, not
// here. A face that cannot be embedded is not remembered, so a quiet attempt can be repeated aloud
// to record its error.
int TCompactPdfEngine::FaceOf(const QRawFont& raw, bool quiet) {
    // Text below a pixel gets Qt's box face, valid but with no family and no tables.
    if (!raw.isValid() || raw.pixelSize() <= 0 || raw.fontTable("head").isEmpty()) return -1;
    const QByteArray key = TFontProgram::FaceKey(raw);
    if (const auto it = faceByKey_.find(key); it != faceByKey_.end()) return it->second;
    TFace face;
    face.key = key;
    face.raw = raw;
    auto program = TFontProgram::Of(raw);
    if (const auto* error = std::get_if<QString>(&program)) {
        if (!quiet) Fail(QStringLiteral("the font %1 (%2)").arg(raw.familyName(), *error));
        return -1;
    }
    face.program = std::get<TFontProgram>(std::move(program));
    face.metrics = face.program->Face();
    // One entry per code point below 0x10000, so that Glyph can index by character without a range
    // check.
    face.bmp.assign(0x10000, -1);
    const std::size_t glyphs = face.metrics.advances.size();
    face.drawn.assign(glyphs, 0);
    face.used.assign(glyphs, false);
    face.widths.resize(glyphs);
    // Font units to thousandths of an em, rounded: an advance of 1229 in an em of 2048 becomes
    // 600.
    for (std::size_t g = 0; g < glyphs; ++g)
        face.widths[g] = static_cast<int>(std::lround(face.metrics.advances[g] * 1000.0 / face.metrics.unitsPerEm));
    faces_.push_back(std::move(face));
    const int index = static_cast<int>(faces_.size()) - 1;
    faceByKey_.emplace(key, index);
    return index;
}

double TCompactPdfEngine::TFontUse::Advance(quint32 glyph) {
    // NaN marks a glyph not asked about yet, since 0 is a real advance. A font that gives no
    // answer is stored as 0.
    if (glyph >= advance.size()) advance.resize(glyph + 1, std::nan(""));
    if (std::isnan(advance[glyph])) {
        QPointF one;
        advance[glyph] = raw.advancesForGlyphIndexes(&glyph, &one, 1, QRawFont::UseDesignMetrics) ? one.x() : 0;
    }
    return advance[glyph];
}

double TCompactPdfEngine::TFontUse::Kern(quint32 glyph, quint32 next) {
    constexpr quint32 kDenseGlyphs = 512;  // the Latin glyphs of the usual faces lie below
    const auto ask = [&] {
        // The kerning is the first glyph's advance within the pair less its advance alone: 9.5 px
        // against 10 gives -0.5.
        const quint32 glyphs[2] = {glyph, next};
        QPointF kerned[2];
        return raw.advancesForGlyphIndexes(glyphs, kerned, 2, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics)
                   ? kerned[0].x() - Advance(glyph)
                   : 0;
    };
    if (glyph < kDenseGlyphs && next < kDenseGlyphs) {
        // The dense table gets its rows as their first glyph is met, and a row then answers by
        // index alone. Pairs with a higher glyph id go to the hash map below.
        if (kernAfter.empty()) kernAfter.resize(kDenseGlyphs);
        std::vector<double>& row = kernAfter[glyph];
        if (row.empty()) row.assign(kDenseGlyphs, std::nan(""));
        if (std::isnan(row[next])) row[next] = ask();
        return row[next];
    }
    // The first glyph fills the upper 32 bits. It is widened before the shift, which would
    // otherwise exceed its type.
    const std::uint64_t pair = std::uint64_t{glyph} << 32 | next;
    if (const auto known = kern.find(pair); known != kern.end()) return known->second;
    return kern.emplace(pair, ask()).first->second;
}

TCompactPdfEngine::TFontUse& TCompactPdfEngine::FaceOf(const QFont& font) {
    // Fonts without a usable face are kept here as well, so their raw font is looked up once.
    for (TFontUse& known : faceByFont_)
        if (known.font == font) return known;
    const QRawFont raw = QRawFont::fromFont(font);
    // Text set smaller than a pixel has no size to show and is left out; any other face that
    // gives no outlines cannot be embedded.
    const int face = FaceOf(raw);
    if (face < 0 && error_.isEmpty() && QFontInfo(font).pixelSize() >= 1)
        Fail(QStringLiteral("the font %1 cannot be embedded").arg(font.family()));
    faceByFont_.push_back({font, raw, face, face < 0 ? 0 : raw.pixelSize(), {}, {}, {}});
    return faceByFont_.back();
}

// The face and glyph that draw c: the font's own, else the face Qt's layout falls back to,
// else the first of the font's other families, their substitutes and then every installed
// family (in the font database's order) that has it and can be embedded. Where only faces that
// cannot be embedded have it, the drawing fails; where none has it, the font's empty box.
std::pair<int, TGlyphId> TCompactPdfEngine::GlyphFor(int face, const QFont& font, char32_t c) {
    const TGlyphId own = faces_[static_cast<std::size_t>(face)].Glyph(c);
    if (own != 0) return {face, own};
    const auto known = fallback_.find({face, c});
    if (known != fallback_.end()) return known->second;
    std::pair<int, TGlyphId> found{face, 0};
    QRawFont unembeddable;  // the first face that has c but cannot be embedded
    const auto tryFace = [&](const QRawFont& raw) {
        // The character is checked before FaceOf, which would register the face and so put it into
        // the file even if it drew nothing.
        if (!raw.isValid() || !raw.supportsCharacter(c)) return false;
        const int other = FaceOf(raw, true);
        if (other < 0) {
            if (!unembeddable.isValid()) unembeddable = raw;
            return false;
        }
        // Looked up by index after FaceOf, which may have enlarged faces_ and moved its elements.
        const TGlyphId g = faces_[static_cast<std::size_t>(other)].Glyph(c);
        if (g != 0) found = {other, g};
        return g != 0;
    };
    // A layout of this one character shows which face Qt itself falls back to. The line is made
    // very wide so that its width does not matter.
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1e6);
    layout.endLayout();
    bool done = false;
    for (const QGlyphRun& run : layout.glyphRuns())
        if (!run.glyphIndexes().isEmpty() && run.glyphIndexes().front() != 0) done = tryFace(run.rawFont());
    // The first family is left out, as the font's own face has already been tried.
    QStringList families = font.families().mid(1);
    for (const QString& family : font.families()) families += QFont::substitutes(family);
    families += QFontDatabase::families();
    for (qsizetype i = 0; !done && error_.isEmpty() && i < families.size(); ++i) {
        QFont other = font;
        other.setFamilies({families[i]});
        done = tryFace(QRawFont::fromFont(other));
    }
    // The same call as in tryFace but not quiet, so that the reason the face cannot be embedded
    // becomes the error.
    if (!done && unembeddable.isValid()) FaceOf(unembeddable);
    fallback_.emplace(std::pair{face, c}, found);
    return found;
}

void TCompactPdfEngine::drawTextItem(const QPointF& at, const QTextItem& item) {
    if (pen_.style() == Qt::NoPen || !Ready()) return;
    const QFont font = item.font();
    // Run places glyphs from left to right in the order of the characters, which does not suit
    // such text.
    if (item.renderFlags() & QTextItem::RightToLeft) return Fail(QStringLiteral("right-to-left text"));
    if (!Solid(pen_.brush(), "text")) return;
    Run(transform_, at, font, item.text(), pen_.color(), item.width());
}

void TCompactPdfEngine::DrawLine(const QTransform& m, QPointF at, const QFont& font, QStringView text, QColor colour) {
    if (!Ready()) return;
    if (colour.alpha() != 255) return Fail(QStringLiteral("transparency"));
    if (m.type() == QTransform::TxProject) return Fail(QStringLiteral("perspective"));
    // A line is drawn outside the painter's clip, so the clip that Ready may just have opened is
    // closed again.
    CloseClip();
    // Compared with the font as the caller gave it, so a run of lines in one font skips both the
    // adaptation to the device and the search in FaceOf.
    if (!lineUse_ || !(lineFont_ == font)) {
        lineFont_ = font;
        lineFontHere_ = QFont(font, paintDevice());
        lineUse_ = &FaceOf(lineFontHere_);
    }
    // There is no layout behind such a line, so -1 is passed as its width and the positions are
    // not stretched.
    Run(m, at, lineFontHere_, text, colour, -1, lineUse_);
}

// Qt sets each glyph at its design advance cut to 1/64 px, and kerns. The glyphs are written at
// their own advances and moved only where they stray further than the tolerance from where
// Qt's layout puts them; laidOut, where known, is the width that layout gave the text (px),
// which the positions are stretched to fill.
void TCompactPdfEngine::Run(const QTransform& m, QPointF at, const QFont& font, QStringView text, QColor colour,
                            double laidOut, TFontUse* known) {
    if (text.isEmpty()) return;
    // Forced capitals change which glyphs Qt draws, while the loop below looks up the characters
    // as they stand.
    if (font.capitalization() != QFont::MixedCase) return Fail(QStringLiteral("capitalised text"));
    TFontUse& use = known ? *known : FaceOf(font);
    const int main = use.face;
    const double size = use.size;
    if (main < 0 || !(size > 0)) return;

    placed_.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Two surrogates become one character, so D83D DE00 is looked up as 1F600. A surrogate
        // without its partner is looked up as it is.
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const auto [face, glyph] = GlyphFor(main, font, c);
        if (face < 0) return;
        // Taken after GlyphFor, which may add a fallback face and so move the elements of faces_.
        TFace& f = faces_[static_cast<std::size_t>(face)];
        // A glyph can serve several characters, but the ToUnicode map gives it one, which is the
        // first it was drawn for.
        if (!f.used[glyph]) {
            f.used[glyph] = true;
            f.drawn[glyph] = c;
        }
        // For a fallback face the advance is cut down to 1/64 px as Qt does it. 1229 units of 2048
        // at 11 px are 422.47 steps, cut to 422, which is 6.59375 px or about 599.4 thousandths of
        // an em. The font's own glyphs get their value in the next loop, where the following glyph
        // is known.
        const double qt =
            face == main ? 0
                         : std::floor(f.metrics.advances[glyph] * size * 64 / f.metrics.unitsPerEm) / 64 * 1000 / size;
        placed_.push_back({face, glyph, static_cast<double>(f.widths[glyph]), qt});
    }
    // Qt's layout kerns the font's own glyphs with the next one, glyph 0 where that is another face's.
    for (std::size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i].face == main) {
            double advance = use.Advance(placed_[i].glyph);
            if (i + 1 < placed_.size())
                advance += use.Kern(placed_[i].glyph, placed_[i + 1].face == main ? placed_[i + 1].glyph : 0);
            // From px at this size to thousandths of an em: 6.5 px at size 10 is 650.
            placed_[i].cut = advance * 1000 / size;
        }
    double cut = 0;  // 1/1000 em
    for (const TPlaced& g : placed_) cut += g.cut;
    // If the layout took 51 px at size 10, that is 5100 units. Against a sum of 5000 the wanted
    // positions are stretched by 1.02.
    const double stretch = laidOut > 0 && cut > 0 ? laidOut * 1000 / size / cut : 1;

    SetFill(colour);
    content_.reserve(content_.size() + 3 * placed_.size() + 96);
    content_ += "BT\n";
    int face = -1;
    double actual = 0, wanted = 0;  // 1/1000 em from the start
    for (const TPlaced& g : placed_) {
        // A new face ends the open array and starts another, and PDF's text position carries on
        // from where it was. No shift is written at that point. The drift stays in actual and
        // wanted and is judged at the next glyph of the same face.
        if (g.face != face) {
            if (face >= 0) content_ += ")] TJ\n";
            // PDF keeps the font across text objects, so a later line in the same face and size
            // needs no Tf.
            if (graphics_.font != g.face || graphics_.size != size) {
                graphics_.font = g.face;
                graphics_.size = size;
                content_ += "/F";
                content_ += std::to_string(g.face);
                content_ += ' ';
                Num(content_, size);
                content_ += " Tf\n";
            }
            // The position is set for the first face alone. A plain shift needs no more than Td,
            // since BT starts from the identity matrix.
            if (face < 0 && m.type() <= QTransform::TxTranslate) {
                Point(m.map(at));
                content_ += "Td\n";
            } else if (face < 0) {
                // Glyph space runs upward like the page, while the painter's y runs downward, so
                // the y axis is turned over on both sides and just the mixed terms change sign. A
                // plain scale by 2 gives 2 0 0 2.
                for (const double v : {m.m11(), -m.m12(), -m.m21(), m.m22()}) {
                    Num(content_, v, 5);
                    content_ += ' ';
                }
                Point(m.map(at));
                content_ += "Tm\n";
            }
            content_ += "[(";
            face = g.face;
        } else if (const double off = actual - wanted; std::abs(off) > kKernTolerance) {
            // A positive number in a TJ array moves the next glyph back. A drift of 12.4 writes 12
            // and leaves 0.4, which counts towards the next check.
            const double kern = std::round(off);
            content_ += ')';
            Num(content_, kern, 0);
            content_ += '(';
            actual -= kern;
        }
        // Two bytes a glyph id, in a literal string: a reader turns a bare CR into LF.
        for (const unsigned byte : {unsigned(g.glyph >> 8), unsigned(g.glyph & 0xff)}) {
            if (byte == '(' || byte == ')' || byte == '\\') {
                content_ += '\\';
                content_ += static_cast<char>(byte);
            } else if (byte == '\r') {
                content_ += "\\r";
            } else {
                content_ += static_cast<char>(byte);
            }
        }
        actual += g.width;
        wanted += g.cut * stretch;
    }
    content_ += ")] TJ\nET\n";
}

// Closes a page still open and reports failures before it builds any bytes. The result is the
// whole file or a message, and running out of memory is thrown.
std::variant<QByteArray, QString> TCompactPdfEngine::Finish() {
    if (pageOpen_) EndPage();
    if (outOfMemory_) throw std::bad_alloc();
    if (!error_.isEmpty()) return error_;
    if (pages_.empty()) return QCoreApplication::translate("Formats", "a PDF without pages");

    QByteArray out;
    std::vector<qsizetype> offsets;  // per object, from 1
    const auto object = [&](int number) {
        if (static_cast<int>(offsets.size()) < number) offsets.resize(static_cast<std::size_t>(number), 0);
        // Filed by object number and not by the order of writing, because the cross-reference
        // table lists the objects by number.
        offsets[static_cast<std::size_t>(number) - 1] = out.size();
        out += QByteArray::number(number) + " 0 obj\n";
    };
    const auto stream = [&](int number, const QByteArray& dictionary, const QByteArray& data, bool packed) {
        object(number);
        // /Length counts the data as stored, so the data must be packed before this call. The
        // newline ahead of endstream does not count.
        out += "<< /Length " + QByteArray::number(data.size()) + dictionary + (packed ? " /Filter /FlateDecode" : "") +
               " >>\nstream\n";
        out += data;
        out += "\nendstream\nendobj\n";
    };
    const auto ref = [](int number) { return QByteArray::number(number) + " 0 R"; };

    // CFF outlines go in as OpenType font files, which PDF 1.6 brought.
    const bool openType =
        std::any_of(faces_.begin(), faces_.end(), [](const TFace& f) { return f.metrics.outlines == TOutlines::Cff; });
    // The four bytes above 127 in the second line mark the file as binary for programs that would
    // otherwise treat it as text.
    out += openType ? "%PDF-1.6\n%\xE2\xE3\xCF\xD3\n" : "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // Object numbers are planned ahead so that references can precede their targets. After the
    // four fixed objects a page takes two numbers, a form one and a face five. With two pages and
    // one form, the pages hold 5 to 8, the form 9 and the first face 10 to 14.
    constexpr int kCatalog = 1, kPages = 2, kInfo = 3, kResources = 4, kFirstPage = 5;
    const int pageCount = static_cast<int>(pages_.size());
    const int firstForm = kFirstPage + 2 * pageCount, formCount = static_cast<int>(forms_.size());
    const int firstFont = firstForm + formCount;
    std::vector<int> fontObjects;  // the Type0 font of each face drawn with
    int next = firstFont;
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        fontObjects.push_back(next);
        next += 5;
    }

    object(kCatalog);
    out += "<< /Type /Catalog /Pages " + ref(kPages) +
           (info_.actualSize ? " /ViewerPreferences << /PrintScaling /None >>" : "") + " >>\nendobj\n";
    object(kPages);
    out += "<< /Type /Pages /Count " + QByteArray::number(pageCount) + " /Kids [";
    for (int p = 0; p < pageCount; ++p) out += (p > 0 ? " " : "") + ref(kFirstPage + 2 * p);
    out += "] >>\nendobj\n";
    object(kInfo);
    // The clamp keeps the year to four digits, as the date format needs, and UTC matches the Z
    // written after it.
    const QDateTime date =
        QDateTime::fromSecsSinceEpoch(std::clamp<std::int64_t>(info_.date, 0, kLastSecond), QTimeZone::utc());
    out += "<< /Title " + TextString(info_.title) + " /Creator " + TextString(info_.creator) +
           " /CreationDate (D:" + date.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z) >>\nendobj\n";
    object(kResources);
    // Pages and forms share this one dictionary, so an /F or /X name means the same thing in all
    // their streams.
    out += "<< /Font <<";
    for (std::size_t f = 0; f < faces_.size(); ++f)
        out += " /F" + QByteArray::number(static_cast<int>(f)) + " " + ref(fontObjects[f]);
    out += " >>";
    if (formCount > 0) {
        out += " /XObject <<";
        for (int x = 0; x < formCount; ++x) out += " /X" + QByteArray::number(x) + " " + ref(firstForm + x);
        out += " >>";
    }
    out += " >>\nendobj\n";

    std::string box;
    Num(box, page_.width());
    box += ' ';
    Num(box, page_.height());
    for (int p = 0; p < pageCount; ++p) {
        const int number = kFirstPage + 2 * p;
        object(number);
        out += "<< /Type /Page /Parent " + ref(kPages) + " /MediaBox [0 0 " + QByteArray::fromStdString(box) +
               "] /Resources " + ref(kResources) + " /Contents " + ref(number + 1) + " >>\nendobj\n";
        stream(number + 1, {}, pages_[static_cast<std::size_t>(p)], pack_.Packs());
    }
    // The pages are in out by now, so their own copies are released before the fonts are built.
    // Finish can therefore deliver the file just once.
    pages_.clear();
    // Forms are recorded in page coordinates, so their box is the whole page. A reader cuts a form
    // at its box.
    for (int x = 0; x < formCount; ++x)
        stream(firstForm + x,
               " /Type /XObject /Subtype /Form /BBox [0 0 " + QByteArray::fromStdString(box) + "] /Resources " +
                   ref(kResources),
               forms_[static_cast<std::size_t>(x)], pack_.Packs());

    for (std::size_t f = 0; f < faces_.size(); ++f) {
        const TFace& face = faces_[f];
        // A set gives the glyphs in ascending order, which the width groups below rely on and
        // which keeps the hash independent of the drawing order.
        std::set<TGlyphId> used;
        for (std::size_t g = 0; g < face.used.size(); ++g)
            if (face.used[g]) used.insert(static_cast<TGlyphId>(g));
        const auto subset = face.program->Subset(used);
        if (const auto* error = std::get_if<QString>(&subset))
            return QStringLiteral("cannot draw the font %1 (%2) into the PDF").arg(face.raw.familyName(), *error);
        const QByteArray& file = std::get<QByteArray>(subset);

        // A subset's name starts with six capitals that tell it from other subsets of the face.
        std::uint64_t hash = 1469598103934665603u;
        // The name depends on the face and the glyphs used, so the same drawing gives the same
        // name each time.
        for (const char c : face.key) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
        for (const TGlyphId g : used) hash = (hash ^ g) * 1099511628211u;
        QByteArray name;
        // The hash is read as digits in base 26, lowest first: 27 would give BBAAAA.
        for (int i = 0; i < 6; ++i, hash /= 26) name += static_cast<char>('A' + hash % 26);
        QByteArray base = face.metrics.postScriptName;
        if (base.isEmpty()) {
            base = (face.raw.familyName() + QLatin1Char('-') + face.raw.styleName()).toLatin1();
            // Spaces and these delimiters would end or alter a PDF name, so they are dropped from
            // a name put together from family and style.
            base.removeIf([](char c) { return c <= ' ' || c > '~' || QByteArray("()<>[]{}/%#").contains(c); });
        }
        name += "+" + (base.isEmpty() ? QByteArray("Font") : base);

        const int type0 = fontObjects[f], cid = type0 + 1, descriptor = type0 + 2, fontFile = type0 + 3,
                  toUnicode = type0 + 4;
        object(type0);
        out += "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
               ref(cid) + "] /ToUnicode " + ref(toUnicode) + " >>\nendobj\n";

        std::string widths;
        // Consecutive glyph ids share a bracket behind the first id. Glyphs 3, 4 and 7 with widths
        // 500, 600 and 250 give 3 [500 600] 7 [250].
        for (auto it = used.begin(); it != used.end();) {
            widths += std::to_string(*it) + " [";
            TGlyphId last = *it;
            for (bool first = true; it != used.end() && (first || *it == last + 1); first = false, last = *it++)
                widths += (first ? "" : " ") + std::to_string(face.widths[*it]);
            widths += "] ";
        }
        // A name-keyed CFF font's CIDs are its glyph ids, as the CIDToGIDMap makes a TrueType font's.
        const bool cff = face.metrics.outlines == TOutlines::Cff;
        object(cid);
        out += "<< /Type /Font /Subtype " + QByteArray(cff ? "/CIDFontType0" : "/CIDFontType2") + " /BaseFont /" +
               name + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
               ref(descriptor) + (cff ? "" : " /CIDToGIDMap /Identity") + " /W [" + QByteArray::fromStdString(widths) +
               "] >>\nendobj\n";

        const TFontFace& mt = face.metrics;
        const TGlyphBox bbox = face.program->Box(used);
        const auto units = [&](int v) {
            return QByteArray::number(static_cast<int>(std::lround(v * 1000.0 / mt.unitsPerEm)));
        };
        std::string angle;
        Num(angle, mt.italicAngle);
        object(descriptor);
        // Flag 32 declares the font nonsymbolic, and 96 adds the 64 for italic.
        out += "<< /Type /FontDescriptor /FontName /" + name + " /Flags " +
               QByteArray(mt.italicAngle != 0 ? "96" : "32") + " /FontBBox [" + units(bbox.xMin) + " " +
               units(bbox.yMin) + " " + units(bbox.xMax) + " " + units(bbox.yMax) + "] /ItalicAngle " +
               QByteArray::fromStdString(angle) + " /Ascent " + units(mt.ascent) + " /Descent " + units(mt.descent) +
               " /CapHeight " + units(mt.capHeight) + " /StemV 80 " + (cff ? "/FontFile3 " : "/FontFile2 ") +
               ref(fontFile) + " >>\nendobj\n";
        // /Length1 is the size of the font file before packing, while the /Length that stream
        // writes is the size after it.
        stream(fontFile, cff ? QByteArray(" /Subtype /OpenType") : " /Length1 " + QByteArray::number(file.size()),
               pack_(file.constData(), static_cast<std::size_t>(file.size())), pack_.Packs());

        // This map lets a reader turn glyph ids back into characters for searching and copying.
        std::vector<std::pair<TGlyphId, char32_t>> chars;
        for (const TGlyphId g : used)
            if (face.drawn[g] != 0) chars.emplace_back(g, face.drawn[g]);
        std::string cmap =
            "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) "
            "/Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        // 250 characters become blocks of 100, 100 and 50, with the count written ahead of each.
        for (std::size_t i = 0; i < chars.size(); i += kBfCharsPerBlock) {
            const std::size_t end = std::min(chars.size(), i + kBfCharsPerBlock);
            cmap += std::to_string(end - i) + " beginbfchar\n";
            for (std::size_t k = i; k < end; ++k) {
                cmap += '<';
                Hex4(cmap, chars[k].first);
                cmap += "> <";
                const char32_t c = chars[k].second;
                // The target is UTF-16, so U+1F600 is written as D83DDE00.
                if (c >= 0x10000) {
                    Hex4(cmap, QChar::highSurrogate(c));
                    Hex4(cmap, QChar::lowSurrogate(c));
                } else {
                    Hex4(cmap, static_cast<unsigned>(c));
                }
                cmap += ">\n";
            }
            cmap += "endbfchar\n";
        }
        cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        stream(toUnicode, {}, pack_(cmap.data(), cmap.size()), pack_.Packs());
    }

    const qsizetype xref = out.size();
    // Entry 0 heads the list of free objects, so the table and /Size count one more than the
    // objects written.
    out += "xref\n0 " + QByteArray::number(static_cast<qsizetype>(offsets.size()) + 1) + "\n0000000000 65535 f \n";
    // An entry must be exactly 20 bytes, because readers find it by its number. Hence the padding
    // to ten digits and the space before the newline.
    for (const qsizetype at : offsets) out += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(static_cast<qsizetype>(offsets.size()) + 1) + " /Root " +
           ref(kCatalog) + " /Info " + ref(kInfo) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

TCompactPdf::TCompactPdf(QSizeF pagePt, TPdfInfo info, int packLevel)
    : page_(pagePt), engine_(std::make_unique<TCompactPdfEngine>(pagePt, std::move(info), packLevel)) {}

TCompactPdf::~TCompactPdf() = default;

QPaintEngine* TCompactPdf::paintEngine() const { return engine_.get(); }

void TCompactPdf::NewPage() {
    // WriteCompactPdf sets writer_ for its second attempt. Pages are then begun in QPdfWriter, and
    // the engine of this object is not drawn with.
    if (writer_)
        writer_->newPage();
    else
        engine_->NewPage();
}

std::variant<QByteArray, QString> TCompactPdf::Finish() { return engine_->Finish(); }

void TCompactPdf::DrawLine(const QTransform& transform, QPointF at, const QFont& font, QStringView text,
                           QColor colour) {
    if (!painter_) return engine_->DrawLine(transform, at, font, text, colour);
    // The given transform replaces the painter's own, as in the engine, and save and restore keep
    // that from the caller.
    painter_->save();
    painter_->setTransform(transform);
    painter_->setFont(font);
    painter_->setPen(colour);
    painter_->drawText(at, text.toString());
    painter_->restore();
}

// In the engine the first call with a key records the drawing as a form, and later calls just show
// it without running draw. So one key must stand for one drawing. On a plain painter, draw runs at
// every call.
void TCompactPdf::Repeat(int key, const std::function<void()>& draw) {
    if (painter_) return draw();
    if (!engine_->BeginForm(key)) return;
    draw();
    engine_->EndForm();
}

// The first attempt goes through the compact engine. If Finish reports something it could not
// draw, that message is dropped and draw runs again on QPdfWriter. An error from draw itself is
// returned at once, as a second attempt is meant for the engine's limits.
std::optional<QString> WriteCompactPdf(QSizeF pagePt, TPdfInfo info, int packLevel, QIODevice& device,
                                       const std::function<std::optional<QString>(QPainter&, TCompactPdf&)>& draw) {
    try {
        {
            TCompactPdf pdf(pagePt, info, packLevel);
            {
                QPainter painter;
                if (!painter.begin(&pdf)) return QCoreApplication::translate("Formats", "cannot start drawing");
                const auto error = draw(painter, pdf);
                // The painter is ended before Finish, since that closes the last page, and before
                // draw's own error is looked at.
                if (!painter.end()) return QCoreApplication::translate("Formats", "cannot finish drawing");
                if (error) return error;
            }
            const auto file = pdf.Finish();
            if (const auto* bytes = std::get_if<QByteArray>(&file)) return WriteBytes(device, *bytes);
        }
        // The file is built in memory because its date is still to be replaced before anything
        // reaches the device.
        QByteArray bytes;
        {
            // Qt's writer orders its fonts by a hash and dates the file by the clock.
            const TFixedHashOrder order;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            // At 72 dots per inch a unit is one point, as in the compact engine, so the same
            // drawing code fits both.
            writer.setResolution(72);
            writer.setPageSize(QPageSize(pagePt, QPageSize::Point, {}, QPageSize::ExactMatch));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setTitle(info.title);
            writer.setCreator(info.creator);
            TCompactPdf pdf(pagePt, info, packLevel);
            pdf.writer_ = &writer;
            std::optional<QString> drawn;
            // The callback gives nothing back to Paint, so draw's own error travels through drawn
            // and is looked at after the painting's.
            const auto painted = Paint(writer, buffer, [&](QPainter& painter) {
                pdf.painter_ = &painter;
                drawn = draw(painter, pdf);
                pdf.painter_ = nullptr;
            });
            if (painted) return painted;
            if (drawn) return drawn;
        }
        // Runs after the scope above has closed the writer and the buffer, when bytes holds the
        // finished file.
        StampPdfDate(bytes, info.date);
        return WriteBytes(device, bytes);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("out of memory");
    }
}

int TCompactPdf::metric(PaintDeviceMetric metric) const {
    // One unit is one point, so a font of 12 pt comes out at 12 px. A width of 595 is reported as
    // 210 mm.
    constexpr int kDpi = 72;
    switch (metric) {
        case PdmWidth:
            return qRound(page_.width());
        case PdmHeight:
            return qRound(page_.height());
        case PdmWidthMM:
            return qRound(page_.width() * 25.4 / kDpi);
        case PdmHeightMM:
            return qRound(page_.height() * 25.4 / kDpi);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
    }
}

}  // namespace tessaly
