// SPDX-License-Identifier: GPL-3.0-or-later
// tessaly-render's PDFs on a machine whose only fonts are OpenType/CFF faces (.otf), on one whose
// only fonts are Liberation's TrueType faces and on one with only Type 1 faces, read back with
// pdffonts and pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ostream>
#include <set>
#include <vector>

namespace tessaly {
namespace {

struct TRun {
    int status = -1;
    QString out, err;
};

TRun Program(const QString& program, const QStringList& args, const QProcessEnvironment& env = {}) {
    QProcess process;
    if (!env.isEmpty()) process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, QStringLiteral("did not finish")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// A machine with only these font files: a fontconfig file whose one font folder holds links to
// them, with the system's rules (aliases such as Liberation Sans for Nimbus Sans) kept.
class TFontMachine {
public:
    // pattern as fc-list takes it, on the system's own configuration; without rules, fontconfig
    // matches any request with whatever face comes first.
    explicit TFontMachine(const QString& pattern, bool rules = true) {
        const TRun list = Program(QStringLiteral("fc-list"), {pattern, QStringLiteral("file")});
        const QDir fonts(folder_.filePath(QStringLiteral("fonts")));
        fonts.mkpath(QStringLiteral("."));
        for (QString line : list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            line = line.trimmed();
            if (line.endsWith(QLatin1Char(':'))) line.chop(1);
            if (QFile::link(line, fonts.filePath(QFileInfo(line).fileName()))) ++faces_;
        }
        QFile conf(folder_.filePath(QStringLiteral("fonts.conf")));
        if (!conf.open(QIODevice::WriteOnly)) return;
        conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                  "<fontconfig>\n<dir>%1</dir>\n<cachedir>%2</cachedir>\n%3</fontconfig>\n")
                       .arg(fonts.absolutePath(), folder_.filePath(QStringLiteral("cache")),
                            rules ? QStringLiteral("<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n")
                                  : QString())
                       .toUtf8());
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    int Faces() const { return faces_; }
    const QProcessEnvironment& Env() const { return env_; }
    QString Path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    int faces_ = 0;
    QProcessEnvironment env_;
};

struct TPdfFont {
    QString name, type;
    bool embedded = false, subset = false, unicode = false;
    friend std::ostream& operator<<(std::ostream& out, const TPdfFont& f) {
        return out << f.name.toStdString() << " (" << f.type.toStdString() << (f.embedded ? ", embedded" : "")
                   << (f.subset ? ", subset" : "") << (f.unicode ? ", ToUnicode" : "") << ")";
    }
};

std::vector<TPdfFont> PdfFonts(const QString& pdf) {
    const TRun run = Program(QStringLiteral("pdffonts"), {pdf});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    static const QRegularExpression row(
        QStringLiteral(R"(^(\S+)\s+(.+?)\s+(\S+)\s+(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)"));
    std::vector<TPdfFont> fonts;
    for (const QString& line : run.out.split(QLatin1Char('\n')).mid(2))
        if (const auto m = row.match(line); m.hasMatch())
            fonts.push_back({m.captured(1), m.captured(2), m.captured(4) == QLatin1String("yes"),
                             m.captured(5) == QLatin1String("yes"), m.captured(6) == QLatin1String("yes")});
    return fonts;
}

// The words of the whole file as pdftotext reads them, in their order.
QStringList PdfWords(const QString& pdf) {
    const TRun run = Program(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString()) << pdf.toStdString();
    return run.out.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

struct TDocument {
    const char* what;
    QStringList args;
    QStringList words;  // each somewhere in the text
};

const std::vector<TDocument>& Documents() {
    static const std::vector<TDocument> documents = {
        {"puzzle sheet", {QStringLiteral("--puzzle")}, {QStringLiteral("16"), QStringLiteral("18")}},
        {"workbook",
         {QStringLiteral("--puzzles"), QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("7"),
          QStringLiteral("--solutions")},
         {QStringLiteral("Magic"), QStringLiteral("hexagons"), QStringLiteral("Answers")}},
        {"game board",
         {QStringLiteral("--board"), QStringLiteral("hex11")},
         {QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("11")}},
        {"tiled game board",
         {QStringLiteral("--board"), QStringLiteral("havannah8"), QStringLiteral("--cell-mm"), QStringLiteral("30"),
          QStringLiteral("--tile-pages")},
         {QStringLiteral("a"), QStringLiteral("8")}},
    };
    return documents;
}

struct TFontKind {
    const char* what;
    QString pattern;  // for fc-list
    QString type;  // as pdffonts names the fonts embedded
    bool subset = true;  // false: Qt's PDF writer embeds the outlines it turns into TrueType whole
    friend std::ostream& operator<<(std::ostream& out, const TFontKind& kind) { return out << kind.what; }
};

class PdfFontsTest : public testing::TestWithParam<TFontKind> {};

// Each document is written; every font in it is embedded as a subset of its outlines, of the
// type its outlines make, with a ToUnicode map; and its words read back.
TEST_P(PdfFontsTest, EveryDocumentEmbedsItsFontsAndReadsBack) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("fc-list")).isEmpty())
        GTEST_SKIP() << "pdffonts (poppler-utils) or fc-list (fontconfig) is missing";
    const TFontKind& kind = GetParam();
    const TFontMachine machine(kind.pattern);
    if (machine.Faces() == 0) GTEST_SKIP() << "no " << kind.what << " fonts installed";
    const TRun installed =
        Program(QStringLiteral("fc-list"), {QStringLiteral("-f"), QStringLiteral("%{fontformat}\\n")}, machine.Env());
    const QStringList formats = installed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(formats.size(), machine.Faces()) << installed.out.toStdString();
    for (const QString& format : formats) EXPECT_EQ(format, kind.pattern.section(QLatin1Char('='), -1));

    for (const TDocument& document : Documents()) {
        SCOPED_TRACE(document.what);
        const QString pdf = machine.Path(QStringLiteral("%1.pdf").arg(QString::fromLatin1(document.what)));
        const TRun render = Program(QStringLiteral(TESSALY_RENDER_EXE),
                                    QStringList(document.args) << QStringLiteral("-o") << pdf, machine.Env());
        ASSERT_EQ(render.status, 0) << render.err.toStdString();
        const std::vector<TPdfFont> fonts = PdfFonts(pdf);
        EXPECT_FALSE(fonts.empty());
        std::set<QString> faces;  // Qt knows one face by several names: the compact writer embeds it once
        for (const TPdfFont& font : fonts) {
            EXPECT_TRUE(font.embedded && font.unicode) << font;
            EXPECT_EQ(font.subset, kind.subset) << font;
            EXPECT_EQ(font.type.toStdString(), kind.type.toStdString()) << font;
            EXPECT_TRUE(!kind.subset || faces.insert(font.name.section(QLatin1Char('+'), -1)).second)
                << font << " twice";
        }
        const QStringList words = PdfWords(pdf);
        for (const QString& word : document.words)
            EXPECT_TRUE(words.contains(word)) << word.toStdString() << " in " << words.join(' ').toStdString();
    }
}

// Without fontconfig's rules, Liberation Sans "matches" URW's dingbats (D050000L), which map
// ASCII to their symbols: the workbook takes Liberation Sans from the system's configuration.
TEST(PdfFonts, AWorkbookIsNeverSetInALastResortFace) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("fc-list")).isEmpty())
        GTEST_SKIP() << "pdffonts (poppler-utils) or fc-list (fontconfig) is missing";
    const TFontMachine machine(QStringLiteral(":fontformat=CFF"), false);
    if (machine.Faces() == 0) GTEST_SKIP() << "no OpenType/CFF fonts installed";
    const QString pdf = machine.Path(QStringLiteral("book.pdf"));
    const TRun render =
        Program(QStringLiteral(TESSALY_RENDER_EXE),
                {QStringLiteral("--puzzles"), QStringLiteral("1"), QStringLiteral("-o"), pdf}, machine.Env());
    ASSERT_EQ(render.status, 0) << render.err.toStdString();
    const std::vector<TPdfFont> fonts = PdfFonts(pdf);
    ASSERT_FALSE(fonts.empty());
    for (const TPdfFont& font : fonts)
        EXPECT_TRUE(font.name.endsWith(QLatin1String("+LiberationSans")) ||
                    font.name.endsWith(QLatin1String("+LiberationSans-Bold")))
            << font;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, PdfFontsTest,
    testing::Values(TFontKind{"OpenType/CFF", QStringLiteral(":fontformat=CFF"), QStringLiteral("CID Type 0C (OT)")},
                    TFontKind{"Liberation TrueType", QStringLiteral(":family=Liberation Sans:fontformat=TrueType"),
                              QStringLiteral("CID TrueType")},
                    // Faces the compact writer cannot embed: every document goes through Qt's writer.
                    TFontKind{"Type 1", QStringLiteral(":fontformat=Type 1"), QStringLiteral("CID TrueType"), false}),
    [](const testing::TestParamInfo<TFontKind>& info) {
        return info.param.pattern.section(QLatin1Char('='), -1).remove(QLatin1Char(' ')).toStdString();
    });

}  // namespace
}  // namespace tessaly
