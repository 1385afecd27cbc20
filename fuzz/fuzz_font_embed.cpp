// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a font file, the way a PDF embeds one:
//  - read and subset as HarfBuzz does for the PDF (TFontProgram): a subset keeps the glyph ids
//    and the advances of the glyphs kept, and reads back itself;
//  - loaded into Qt as an application font and drawn with on the compact PDF device, through
//    the painter and through DrawLine: the device writes a PDF or says why not, and
//    WriteCompactPdf always writes one (through Qt's writer where the device cannot).
// Only this font is installed: fontconfig is given a configuration without fonts, so that the
// search for a face with a missing character stays short. The writer keeps each face's
// program for later documents, known by its weight, style and small tables: an input whose
// head, hhea, maxp and OS/2 are those of an earlier one may reuse its program, and then replays
// alone otherwise.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <variant>

#include "formats/compact_pdf.h"
#include "formats/font_subset.h"

namespace {

using tessaly::TFontProgram;
using tessaly::TGlyphId;

constexpr std::size_t kMaxFont = 1 << 20;  // bytes: larger inputs only slow the run down
constexpr TGlyphId kSomeGlyphs = 40;  // the first glyphs kept in a subset, then every seventh

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fuzz_font_embed: %s\n", what);
    std::abort();
}

void CheckSubset(const QByteArray& file) {
    const auto read = TFontProgram::Read(file);
    if (!std::holds_alternative<TFontProgram>(read)) return;
    const TFontProgram& program = std::get<TFontProgram>(read);
    const auto& advances = program.Face().advances;
    std::set<TGlyphId> keep;
    for (std::size_t g = 0; g < advances.size() && g < 0x10000; g += g < kSomeGlyphs ? 1 : 7)
        keep.insert(static_cast<TGlyphId>(g));
    (void)program.Box(keep);
    const auto subset = program.Subset(keep);
    if (!std::holds_alternative<QByteArray>(subset)) return;
    const auto again = TFontProgram::Read(std::get<QByteArray>(subset));
    if (!std::holds_alternative<TFontProgram>(again)) return;  // a subset of a broken font may be broken too
    const auto& kept = std::get<TFontProgram>(again).Face();
    if (kept.outlines != program.Face().outlines) Fault("the subset's outlines changed kind");
    if (kept.advances.size() <= *keep.rbegin()) Fault("the subset lost glyph ids");
    for (const TGlyphId g : keep)
        if (kept.advances[g] != advances[g]) Fault("a kept glyph's advance changed: glyph ids moved");
}

void DrawWith(const QString& family) {
    QFont font(family);
    font.setPixelSize(14);
    const QString text = QStringLiteral("Ab 9\u00e9\u2605");
    const auto draw = [&](QPainter& painter, tessaly::TCompactPdf& pdf) -> std::optional<QString> {
        painter.setFont(font);
        painter.drawText(QPointF(20, 40), text);
        pdf.DrawLine(painter.transform(), QPointF(20, 80), font, text, Qt::black);
        return std::nullopt;
    };
    {
        tessaly::TCompactPdf pdf(QSizeF(200, 200), {}, 0);
        QPainter painter;
        if (!painter.begin(&pdf)) Fault("cannot start drawing");
        draw(painter, pdf);
        painter.end();
        const auto file = pdf.Finish();
        if (const auto* bytes = std::get_if<QByteArray>(&file); bytes && !bytes->startsWith("%PDF-"))
            Fault("not a PDF");
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (const auto error = tessaly::WriteCompactPdf(QSizeF(200, 200), {}, 1, buffer, draw))
        if (*error != QStringLiteral("out of memory")) Fault(error->toUtf8().constData());
    if (!buffer.data().startsWith("%PDF-")) Fault("no PDF written");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static const QString conf = QDir::temp().filePath(QStringLiteral("fuzz_font_embed.conf"));
    QFile file(conf);
    if (file.open(QIODevice::WriteOnly)) file.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    setenv("FONTCONFIG_FILE", conf.toLocal8Bit().constData(), 1);
    static int argc = 1;
    static char name[] = "fuzz_font_embed";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxFont) return -1;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckSubset(bytes);
    const QRawFont raw(bytes, 14);
    if (raw.isValid()) CheckSubset(TFontProgram::FileOf(raw));
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id < 0) return 0;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) DrawWith(families.front());
    QFontDatabase::removeApplicationFont(id);
    return 0;
}
