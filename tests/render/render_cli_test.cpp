// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <climits>
#include <cmath>
#include <fcntl.h>
#include <optional>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bad_arguments.h"
#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"
#include "geometry/outline.h"
#include "image_match.h"

namespace tessaly {
namespace {

// Runs the tessaly-render executable as a child process in throwaway folders and checks what comes
// back: the exit status, both output streams and the files left behind. Most tests go through
// RunRender, while the terminal test spawns the program itself because it needs a pseudo-terminal
// as standard output. The expected picture is drawn in this process by DrawBoard, from settings
// written next to the arguments that should produce them. PNG output is compared pixel for pixel,
// SVG only inside areas of one colour, and PDF pages by measurements taken on a 72 dpi raster.
// Checks that depend on poppler tools, root or a mount are skipped when those are unavailable.
struct TRun {
    int status;  // -1 when it crashed
    QByteArray out;
    QString err;
};

// Runs the program to its end with `folder` as working directory, so relative -o targets land
// there. With a non-empty stdoutFile the child writes straight into that file and `out` comes back
// empty.
TRun RunRender(const QStringList& args, const QString& folder, const QString& stdoutFile = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProgram(QStringLiteral(TESSALY_RENDER_EXE));
    process.setArguments(args);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    // The redirection has to be set before start(). The child then holds the file as its own
    // standard output, so a device or disk that refuses data fails the child's write rather than
    // one made here.
    if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
    process.start();
    // waitForFinished also returns false when the program could not be started, so that case ends
    // up as -1 and "did not finish" too, just like a run longer than two minutes.
    if (!process.waitForFinished(120000)) {
        process.kill();
        // kill() only sends the signal; this second wait lets the child end before its QProcess is
        // destroyed.
        process.waitForFinished();
        return {-1, {}, QStringLiteral("did not finish")};
    }
    // An exit code means something only after a normal exit. Mapping a crash to -1 keeps it apart
    // from the 0, 1 and 2 that the tests expect.
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Standard output stays raw bytes because it may be a PNG. The messages are decoded as UTF-8,
    // since the translated ones hold letters outside ASCII.
    return {status, process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

QStringList ToQt(const std::vector<std::string>& args) {
    QStringList out;
    for (const std::string& a : args) out << QString::fromStdString(a);
    return out;
}

// Hidden and system entries are included so that a leftover temporary file with a dotted name is
// noticed as well. Sorting by name lets two listings be compared directly.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The reference picture, drawn without the program. A new QImage has undefined contents, so an
// exact comparison with it relies on DrawBoard painting every pixel of the w by h area.
QImage Raster(const TBoardSettings& settings, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    TQImageSurface surface(image);
    DrawBoard(surface, settings);
    return image;
}

// One command line and the settings it should be parsed into. The arguments go to the program and
// the settings to Raster, so a parsing mistake shows up as a difference between pictures.
struct TBoardCase {
    QStringList args;
    TBoardSettings settings;
    // The size expected when no --size is given; a case that passes --size must repeat its numbers
    // here.
    int w = 473, h = 481;
};

// The second setting is n where --tiles is 1 + 3n(n + 1): 1 gives 0, 7 gives 1, 37 gives 3 and 91
// gives 5. With --puzzle it is 2 even when --tiles 91 is passed, as the hexagon puzzle case shows.
// The empty first case ties a run without options to a default-constructed TBoardSettings.
const std::vector<TBoardCase>& BoardCases() {
    using S = TTileShape;
    using O = TOrientation;
    // Besides ordinary boards the list covers zero and negative diameters, both ends of the int
    // range, an image of one pixel and very flat or narrow ones. Both the PNG and the SVG test
    // walk it, so a case added here is checked in both formats.
    static const std::vector<TBoardCase> kCases = {
        {{}, {}},
        {{"--tiles", "1"}, {S::Circles, 0, 36, O::LongRow, false}},
        {{"--tiles", "7", "--shape", "hexagons"}, {S::Hexagons, 1, 36, O::LongRow, false}},
        {{"--tiles", "37", "--orientation", "column"}, {S::Circles, 3, 36, O::LongColumn, false}},
        {{"--tiles", "61", "--shape", "hexagons", "--diameter", "30"}, {S::Hexagons, 4, 30, O::LongRow, false}},
        {{"--tiles", "91", "--diameter", "20", "--orientation", "column"}, {S::Circles, 5, 20, O::LongColumn, false}},
        {{"--puzzle"}, {S::Circles, 2, 36, O::LongRow, true}},
        {{"--puzzle", "--tiles", "91", "--shape", "hexagons", "--orientation", "column"},
         {S::Hexagons, 2, 36, O::LongColumn, true}},
        {{"--diameter", "-36", "--puzzle"}, {S::Circles, 2, -36, O::LongRow, true}},
        {{"--diameter", "0", "--puzzle"}, {S::Circles, 2, 0, O::LongRow, true}},
        {{"--diameter", "-1", "--shape", "hexagons", "--tiles", "91"}, {S::Hexagons, 5, -1, O::LongRow, false}},
        {{"--diameter", "2147483647", "--puzzle", "--shape", "hexagons"}, {S::Hexagons, 2, INT_MAX, O::LongRow, true}},
        {{"--diameter=-2147483648", "--tiles", "91"}, {S::Circles, 5, INT_MIN, O::LongRow, false}},
        {{"--size", "1x1"}, {}, 1, 1},
        {{"--size", "2000x3", "--tiles", "91", "--diameter", "10"}, {S::Circles, 5, 10, O::LongRow, false}, 2000, 3},
        {{"--size", "3x2000", "--puzzle", "--orientation", "column"},
         {S::Circles, 2, 36, O::LongColumn, true},
         3,
         2000},
        {{"--size", "640x480", "--puzzle", "--diameter", "100"}, {S::Circles, 2, 100, O::LongRow, true}, 640, 480},
    };
    return kCases;
}

TEST(RenderCli, PngHoldsExactlyTheWindowsPixels) {
    for (const TBoardCase& c : BoardCases()) {
        QTemporaryDir folder;
        const TRun run = RunRender(c.args + QStringList{"-o", "board.png"}, folder.path());
        // A failed run ends the whole test, since there would be no picture worth comparing.
        ASSERT_EQ(run.status, 0) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(Entries(folder.path()), QStringList{"board.png"});  // no temporary file left over
        const QImage written(folder.filePath("board.png"));
        ASSERT_FALSE(written.isNull()) << c.args.join(' ').toStdString();
        // QImage equality also compares the pixel format, and the PNG reader picks its own.
        // Converting to RGB32 leaves only size and colours to differ.
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), Raster(c.settings, c.w, c.h))
            << c.args.join(' ').toStdString();
    }
}

// The same arguments must give the same bytes through a file and through a pipe, so the encoded
// output may not depend on where it goes.
TEST(RenderCli, PngOnStandardOutputIsTheFile) {
    QTemporaryDir folder;
    const QStringList args{"--puzzle", "--shape", "hexagons"};
    const TRun file = RunRender(args + QStringList{"-o", "board.png"}, folder.path());
    const TRun piped = RunRender(args + QStringList{"-o", "-"}, folder.path());
    ASSERT_EQ(file.status, 0) << file.err.toStdString();
    ASSERT_EQ(piped.status, 0) << piped.err.toStdString();
    QFile written(folder.filePath("board.png"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(piped.out, written.readAll());
    EXPECT_FALSE(QImage::fromData(piped.out, "PNG").isNull());
    // Also shows that "-" was taken as standard output and did not create a file of that name.
    EXPECT_EQ(Entries(folder.path()), QStringList{"board.png"});
}

TEST(RenderCli, SvgMatchesThePng) {
    for (const TBoardCase& c : BoardCases()) {
        QTemporaryDir folder;
        // The upper-case ending checks that the format is chosen without regard to case.
        const TRun run = RunRender(c.args + QStringList{"-o", "board.SVG"}, folder.path());
        ASSERT_EQ(run.status, 0) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        QFile file(folder.filePath("board.SVG"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        EXPECT_TRUE(QSvgRenderer(svg).isValid()) << c.args.join(' ').toStdString();
        const QImage drawn = RasteriseSvg(svg, c.w, c.h);
        // The default radius of 2 skips pixels near a colour change, where a blended edge may
        // differ. The window is clipped at the borders, so small images are still tested: at 1x1
        // the only pixel is compared with itself, counts as uniform and must match exactly.
        EXPECT_EQ(MismatchWhereUniform(Raster(c.settings, c.w, c.h), drawn), "") << c.args.join(' ').toStdString();
    }
}

TEST(RenderCli, RunsWithoutAnyDisplay) {
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed along with the display variables because the child would
    // otherwise inherit a platform set for the test run itself, and the test would prove nothing
    // about a bare environment.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) bare.remove(QString::fromLatin1(name));
    QTemporaryDir folder;
    const TRun run = RunRender({"--puzzle", "-o", "board.png"}, folder.path(), {}, bare);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(folder.filePath("board.png")).convertToFormat(QImage::Format_RGB32),
              Raster({TTileShape::Circles, 2, 36, TOrientation::LongRow, true}, 473, 481));
}

TEST(RenderCli, BadArgumentsExitTwoWithOneLineAndWriteNothing) {
    // One folder serves every case, as none of them may write anything. The listing below is
    // therefore an ASSERT: a file left by one case would make all later ones fail too.
    QTemporaryDir folder;
    for (const TBadArguments& bad : BadArguments()) {
        const QStringList args = ToQt(bad.args);
        const TRun run = RunRender(args, folder.path());
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("tessaly-render: ")) << run.err.toStdString();
        // Exactly one line break, together with the check that the text ends in one, means exactly
        // one complete line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith('\n')) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromStdString(bad.blamed))) << run.err.toStdString();
        ASSERT_EQ(Entries(folder.path()), QStringList{}) << args.join(' ').toStdString();
    }
}

// A poppler tool's standard output; nullopt when the tool is missing or fails.
std::optional<QString> Poppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    // The order matters: the exit status and code are read only after the process has finished. A
    // tool that is not installed never starts, so the wait returns false and the result is
    // nullopt.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The poster's words and its measures, the sheet's title, in the language --language or the
// environment names; English stays the source's.
TEST(RenderCli, PagesSpeakTheLanguageChosen) {
    // Each case fixes the language by argument, by LANG or by neither, and lists texts from three
    // outputs: a poster, a puzzle sheet and an error message.
    struct TCase {
        QStringList language;  // arguments
        QString lang;  // LANG
        QStringList poster;  // words on the poster's first page
        QString title;  // the puzzle sheet's
        QString refusal;  // of --tiles 3, before the program reaches Qt
    };
    // The texts also pin the number format: 45.5 appears with a comma in German and French and
    // with a point for es_MX. In the es_MX case LANG names German, so the argument has to win over
    // the environment.
    const std::vector<TCase> cases = {
        {{"--language", "de"},
         "C.UTF-8",
         {"So klebst du dieses Poster zusammen", "Felder 45,5 mm", "Blatt 2 liegt über dem rechten Rand von Blatt 1."},
         "Tessaly-Rätselblatt",
         "--tiles nimmt 1, 7, 19, 37, 61 oder 91"},
        {{},
         "fr_FR.UTF-8",
         {"Comment assembler cette affiche", "cases de 45,5 mm",
          "La feuille 2 se pose sur le bord droit de la feuille 1."},
         "Feuille de casse-tête Tessaly",
         "--tiles prend 1, 7, 19, 37, 61 ou 91"},
        // Mexico writes a decimal point: the region named is kept.
        {{"--language", "es_MX"},
         "de_DE.UTF-8",
         {"Cómo montar este póster", "casillas de 45.5 mm", "La hoja 2 va sobre el borde derecho de la hoja 1."},
         "Hoja de rompecabezas de Tessaly",
         "--tiles lleva 1, 7, 19, 37, 61 o 91"},
        {{},
         "C.UTF-8",
         {"How to join this poster", "cells 45.5 mm across", "Sheet 2 lies over the right edge of sheet 1."},
         "Tessaly puzzle sheet",
         "--tiles takes 1, 7, 19, 37, 61 or 91"},
    };
    for (const TCase& c : cases) {
        const QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These three take precedence over LANG in the usual locale lookup. If one were inherited
        // from the machine running the tests, the LANG of the case would have no effect.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), c.lang);
        const TRun poster = RunRender(
            c.language + QStringList{"--board", "abalone", "--tile-pages", "--cell-mm", "45.5", "-o", "poster.pdf"},
            folder.path(), {}, environment);
        ASSERT_EQ(poster.status, 0) << poster.err.toStdString();
        const TRun sheet =
            RunRender(c.language + QStringList{"--puzzle", "-o", "sheet.pdf"}, folder.path(), {}, environment);
        ASSERT_EQ(sheet.status, 0) << sheet.err.toStdString();
        // Three tiles is not an accepted count, so this run must stop with the translated message.
        // It is checked before poppler is needed, which keeps the check alive for the first case
        // where the tools are missing.
        const TRun refused =
            RunRender(c.language + QStringList{"--tiles", "3", "-o", "x.png"}, folder.path(), {}, environment);
        EXPECT_EQ(refused.status, 2);
        EXPECT_TRUE(refused.err.contains(c.refusal)) << refused.err.toStdString();
        const auto words =
            Poppler(QStringLiteral("pdftotext"), {folder.filePath(QStringLiteral("poster.pdf")), QStringLiteral("-")});
        const auto info = Poppler(QStringLiteral("pdfinfo"), {folder.filePath(QStringLiteral("sheet.pdf"))});
        // The skip leaves the whole test, not just this case, so without the tools the later
        // languages are not run.
        if (!words || !info) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed";
        // simplified() turns line breaks and runs of spaces into single spaces, so a sentence that
        // the page wraps over two lines is still found.
        for (const QString& expected : c.poster)
            EXPECT_TRUE(words->simplified().contains(expected))
                << c.lang.toStdString() << ": " << expected.toStdString();
        // pdfinfo aligns its values in a column: "Title:" has 6 characters and 11 spaces follow,
        // so the title starts after 17. Matching the padding as well rules out a title with
        // something in front of the expected words.
        EXPECT_TRUE(info->contains(QStringLiteral("Title:") + QString(11, u' ') + c.title)) << info->toStdString();
    }
}

// 20 is not an accepted tile count, yet --help in the same command line wins: the status is 0 and
// nothing is reported as an error.
TEST(RenderCli, HelpGoesToStandardOutput) {
    QTemporaryDir folder;
    const TRun run = RunRender({"--tiles", "20", "--help"}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("Usage: tessaly-render")) << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(Entries(folder.path()), QStringList{});
}

// The targets fail in four ways: a folder that does not exist, a target that is itself a folder, a
// parent that is a plain file, and a folder without write permission.
TEST(RenderCli, UnwritableTargetsExitOneAndLeaveNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.svg"));
    QFile plain(folder.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    // Read and execute permission still let the folder be entered and listed, so creating a file
    // in it is the step that fails and the listing below keeps working.
    QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const bool permissionsHold = geteuid() != 0;  // root writes anywhere

    for (const QString target : {"missing/board.png", "taken.svg", "plain.txt/board.pdf", "locked/board.png"}) {
        if (target.startsWith("locked") && !permissionsHold) continue;
        // Taken anew for each target, so the comparison after the run shows what that run alone
        // added or removed.
        const QStringList before = Entries(folder.path());
        const TRun run = RunRender({"--puzzle", "-o", target}, folder.path());
        EXPECT_EQ(run.status, 1) << target.toStdString();
        const QString last = run.err.trimmed().section('\n', -1);  // Qt may warn on lines before it
        EXPECT_TRUE(last.startsWith("tessaly-render: cannot write \"" + target + "\": ")) << run.err.toStdString();
        // The message has to be longer than its fixed beginning, which means some reason follows
        // the colon. The wording is left open because it differs by target.
        EXPECT_GT(last.size(), QString("tessaly-render: cannot write \"" + target + "\": ").size());
        EXPECT_EQ(Entries(folder.path()), before) << target.toStdString();
        // The listing of `folder` does not look inside subfolders, so a temporary file left in one
        // of these two has to be looked for separately.
        EXPECT_TRUE(QDir(folder.filePath("taken.svg")).isEmpty());
        EXPECT_TRUE(QDir(folder.filePath("locked")).isEmpty());
    }
    // Deleting an entry needs write permission on its folder, so this is given back before the
    // temporary folder is cleared.
    QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Linux's /dev/full accepts being opened but fails every write with ENOSPC, which gives the
    // full-disk message without a full disk or root.
    const TRun full = RunRender({"-o", "-"}, folder.path(), QStringLiteral("/dev/full"));
    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(full.err.endsWith("tessaly-render: cannot write standard output: No space left on device\n"))
        << full.err.toStdString();
}

// A 64 KiB tmpfs under folder/t, filled to the last byte; unmounted when done.
class TFullDisk {
public:
    // When mount exits with an error, the test is not failed here: mounted_ stays false, the
    // tool's own message goes to reason_ for the caller to report, and the destructor leaves the
    // path alone.
    explicit TFullDisk(const QString& folder) : path_(folder + "/t") {
        QDir().mkpath(path_);
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", path_});
        mount.waitForFinished(30000);
        mounted_ = mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
        if (!mounted_) reason_ = QString::fromUtf8(mount.readAllStandardError()).trimmed();
    }
    ~TFullDisk() {
        // execute() waits for umount to end, so the folder is free to be deleted once this object
        // is gone.
        if (mounted_) QProcess::execute(QStringLiteral("umount"), {path_});
    }
    bool Mounted() const { return mounted_; }
    const QString& Reason() const { return reason_; }
    const QString& Path() const { return path_; }

    // Fills what is left; true when the disk then refuses even one more byte.
    bool Fill() const {
        const int fd = ::open(QFile::encodeName(path_ + "/filler").constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0) return false;
        const std::vector<char> block(4096, 'f');
        // A write near the end may be accepted only in part, which still counts as progress. The
        // loop goes on until a write takes nothing.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // errno is read straight after the write that ended the loop, before another call can
        // change it. The one-byte attempt then confirms that no remainder smaller than a block is
        // left. The result is stored before close(), which may set errno itself.
        const bool full = errno == ENOSPC && ::write(fd, block.data(), 1) < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QString path_;
    bool mounted_ = false;
    QString reason_;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST(RenderCli, AFullDiskLeavesTheOldFileAndGivesTheSystemsReason) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root; CI runs as root";
    QTemporaryDir folder;
    // Declared after `folder` so that it is destroyed first: the tmpfs must be unmounted before
    // the temporary folder is removed.
    const TFullDisk disk(folder.path());
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.Reason().toStdString();
    const QStringList targets{"sheet.pdf", "board.svg", "board.png", "book.pdf", "book.json"};
    for (const QString& name : targets) {
        QFile old(disk.Path() + "/" + name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The QFile is closed at the end of each pass, which flushes this text to the disk. The
        // old files therefore have their space before Fill takes what is left.
        old.write("the old " + name.toUtf8());
    }
    ASSERT_TRUE(disk.Fill());
    // Includes the filler and the five old files. A temporary file left beside a target would show
    // as an extra name.
    const QStringList before = Entries(disk.Path());

    // Every name here must also be in `targets`, because each run is expected to find an old file
    // and leave it as it was.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"--puzzle"}, "sheet.pdf"},
        {{"--tiles", "91"}, "board.svg"},
        {{"--tiles", "91"}, "board.png"},
        {{"--puzzle", "--shape", "hexagons", "--paper", "letter"}, "sheet.pdf"},
        {{"--puzzles", "30", "--seed", "1"}, "book.pdf"},
        {{"--puzzles", "30", "--seed", "1"}, "book.json"},
    };
    for (const auto& [args, name] : cases) {
        const TRun run = RunRender(args + QStringList{"-o", "t/" + name}, folder.path());
        EXPECT_EQ(run.status, 1) << name.toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith("tessaly-render: cannot write \"t/" + name + "\": No space left on device\n"))
            << run.err.toStdString();
        // The old text must survive whole, so a failed run may neither truncate the target nor
        // replace it.
        EXPECT_EQ(Contents(disk.Path() + "/" + name), "the old " + name.toUtf8());
        EXPECT_EQ(Entries(disk.Path()), before) << name.toStdString();
    }

    // Runs after the loop because the redirection adds piped.png to the disk, which would upset
    // the comparison with `before`. Creating the empty file needs no data space; the program's
    // writes into it are what fail.
    const TRun piped = RunRender({"--tiles", "91", "-o", "-"}, folder.path(), disk.Path() + "/piped.png");
    EXPECT_EQ(piped.status, 1) << piped.err.toStdString();
    EXPECT_TRUE(piped.err.endsWith("tessaly-render: cannot write standard output: No space left on device\n"))
        << piped.err.toStdString();
}

TEST(RenderCli, PngRefusesATerminalOnStandardOutput) {
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0) << std::strerror(errno);
    QTemporaryDir folder;
    const QByteArray errPath = QFile::encodeName(folder.filePath("err.txt"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the terminal end of the pair, while its errors go to a
    // file, so anything read from the master came through standard output. The child also closes
    // its copy of the master, leaving this process as the only reader.
    posix_spawn_file_actions_adddup2(&actions, slave, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.constData(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_addclose(&actions, master);
    char program[] = TESSALY_RENDER_EXE;
    // posix_spawn takes argv as pointers to non-const char, so the arguments live in writable
    // buffers that outlast the call.
    std::string o = "-o", dash = "-";
    char* argv[] = {program, o.data(), dash.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(slave);
    int status = 0;
    // Waiting first means that everything the child could write is already in the terminal when it
    // is read. WEXITSTATUS below is valid only once WIFEXITED has confirmed a normal exit.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // With no writer left, a terminal that got nothing reads as hung up (EIO), or as empty.
    fcntl(master, F_SETFL, O_NONBLOCK);
    char byte = 0;
    EXPECT_LE(::read(master, &byte, 1), 0) << "something reached the terminal";
    ::close(master);
    const QString err = QString::fromUtf8(Contents(folder.filePath("err.txt")));
    EXPECT_TRUE(err.startsWith("tessaly-render: -o - writes binary PNG, and standard output is a terminal"))
        << err.toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
}

// Runs the program for an SVG and returns it rasterised at w by h. It returns a value, so ASSERT
// macros cannot be used inside; failures give a null image, which callers must test before reading
// pixels.
QImage SvgRun(const QStringList& args, int w, int h) {
    QTemporaryDir folder;
    const TRun run = RunRender(args + QStringList{"-o", "b.svg"}, folder.path());
    if (run.status != 0) {
        ADD_FAILURE() << args.join(' ').toStdString() << ": " << run.err.toStdString();
        return {};
    }
    QFile file(folder.filePath("b.svg"));
    return file.open(QIODevice::ReadOnly) ? RasteriseSvg(file.readAll(), w, h) : QImage();
}

// Along the segment between two tile centres: whether the field shows, and the ink runs crossed.
struct TCrossing {
    bool field = false;
    std::vector<std::pair<int, int>> ink;  // first and last step of each run
};

// Samples 401 evenly spaced points from a to b, rounded to the nearest pixel. A run opens at the
// first ink sample after a lighter one and grows until the ink stops: ink at steps 198 to 202
// becomes the single pair {198, 202}.
TCrossing Cross(const QImage& image, const TTilePlacement& a, const TTilePlacement& b) {
    TCrossing crossing;
    constexpr int kSteps = 400;
    bool inInk = false;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const QRgb pixel = image.pixel(static_cast<int>(std::lround(a.x + (b.x - a.x) * t)),
                                       static_cast<int>(std::lround(a.y + (b.y - a.y) * t)));
        // Once seen, the field stays recorded. The margin of 12 per channel allows for slightly
        // blended pixels.
        crossing.field = crossing.field || (std::abs(qRed(pixel) - clMoneyGreen.r) < 12 &&
                                            std::abs(qGreen(pixel) - clMoneyGreen.g) < 12 &&
                                            std::abs(qBlue(pixel) - clMoneyGreen.b) < 12);
        if (IsInk(pixel) && !inInk) crossing.ink.push_back({i, i});
        if (IsInk(pixel)) crossing.ink.back().second = i;
        inInk = IsInk(pixel);
    }
    return crossing;
}

TEST(RenderCli, PlainAndTouchingReachTheDrawing) {
    const QImage plain = SvgRun({"--plain", "--shape", "hexagons"}, 473, 481);
    ASSERT_FALSE(plain.isNull());
    // Only greys, from white paper to black ink: neither the field's green nor the tiles' cream.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = plain.pixel(x, y);
            // A grey has equal channels, so the spread between the largest and smallest is 0; a
            // small spread is allowed for rounding and blending.
            ASSERT_LT(std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}), 10)
                << "colour at " << x << "," << y;
        }
    // The layout settings must describe the same board as the arguments above, 36 px hexagons
    // without hints, or the sampled points would not be tile centres.
    for (const TTilePlacement& t : LayoutBoard({TTileShape::Hexagons, 2, 36, TOrientation::LongRow, false}, 473, 481))
        EXPECT_EQ(plain.pixel(static_cast<int>(t.x), static_cast<int>(t.y)), qRgb(255, 255, 255)) << t;

    // Screen hexagons of r = 100 have an inradius of 104·√3/2 ≈ 90 px and leave field between
    // neighbours 200 px apart; touching ones share one edge halfway.
    const TBoardSettings big{TTileShape::Hexagons, 1, 200, TOrientation::LongColumn, false};
    // These arguments have to agree with `big`, whose layout supplies the centres between which
    // both pictures are sampled.
    const QStringList args{"--tiles",       "7",      "--shape", "hexagons", "--diameter", "200",
                           "--orientation", "column", "--size",  "700x700"};
    const QImage screen = SvgRun(args, 700, 700);
    const QImage touching = SvgRun(args + QStringList{"--touching"}, 700, 700);
    ASSERT_FALSE(screen.isNull());
    ASSERT_FALSE(touching.isNull());
    const auto tiles = LayoutBoard(big, 700, 700);
    int pairs = 0;
    for (const TTilePlacement& a : tiles)
        for (const TTilePlacement& b : tiles) {
            // Requiring a.letter < b.letter takes each pair once and never a tile with itself. The
            // 2 px allowance covers centres that were rounded to whole pixels.
            if (a.letter >= b.letter || std::abs(std::hypot(a.x - b.x, a.y - b.y) - 200) > 2) continue;
            ++pairs;
            EXPECT_TRUE(Cross(screen, a, b).field) << a << " " << b;
            const TCrossing shared = Cross(touching, a, b);
            EXPECT_FALSE(shared.field) << a << " " << b;
            // An ASSERT, because the next checks read ink[0]. Two separate outlines with a gap
            // between them would give two runs.
            ASSERT_EQ(shared.ink.size(), 1u) << a << " " << b;
            // One outline of at most 2 px (a step is half a px) at the midpoint.
            EXPECT_LE(shared.ink[0].second - shared.ink[0].first, 4) << a << " " << b;
            // 200 px in 400 steps makes half a pixel a step, so the midpoint is step 200 and the
            // tolerance of 3 steps is 1.5 px.
            EXPECT_NEAR((shared.ink[0].first + shared.ink[0].second) / 2.0, 200, 3) << a << " " << b;
        }
    // Seven tiles have 6 pairs between the centre and the ring and 6 more around the ring. The
    // count also shows that the loop above did not pass by finding no neighbours.
    EXPECT_EQ(pairs, 12);
}

// The PDF's page as pdftoppm draws it at 72 dpi, one pixel a point; null if it cannot.
QImage PdfPage(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) return {};
    QProcess process;
    // With -singlefile no page number is added to the name, so the picture is exactly the given
    // prefix plus ".png".
    process.start(tool, {"-png", "-r", "72", "-singlefile", pdf, pdf + ".page"});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    const QImage page(pdf + ".page.png");
    // The image is already loaded into memory by now, so its file can go and the folder keeps only
    // what the program wrote.
    QFile::remove(pdf + ".page.png");
    return page.convertToFormat(QImage::Format_RGB32);
}

QString PdfPageSize(const QString& pdf) {
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    process.waitForFinished(60000);
    // Everything after the first colon is returned without padding, for example "595 x 842 pts
    // (A4)". Without a matching line the result is empty and the caller's comparison fails.
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Page size:")) return line.section(':', 1).trimmed();
    return {};
}

bool Near(QRgb pixel, TColor colour, int tolerance = 8) {
    return std::abs(qRed(pixel) - colour.r) <= tolerance && std::abs(qGreen(pixel) - colour.g) <= tolerance &&
           std::abs(qBlue(pixel) - colour.b) <= tolerance;
}

// About 2.835 pt to a millimetre, so a 15 mm margin is 42.5 pt and rounds to 43 pixels on a 72 dpi
// page.
constexpr double kPtPerMm = 72 / 25.4;

// Measured on the page: pt per board px, from how far the long line through the page's
// middle reaches before the field, or the margin past the frame, shows. Its tiles must touch
// or overlap, as circles always do and hexagons of positive diameter do.
double MeasuredScale(const QImage& page, const TBoardSettings& settings) {
    // The settings must have a tile size: circles of diameter 0 all lie at the origin, `along`
    // stays 0 and the final division has no meaning. The sheet test uses a scale of 1 for tiles of
    // radius 0 instead of calling this.
    const bool row = settings.orientation == TOrientation::LongRow;
    const int cx = page.width() / 2, cy = page.height() / 2;
    // Counts pixels from the middle of the page outwards in one direction and stops at the first
    // green or white one. A gap between tiles would show the field and end the count too early.
    // The limits on d keep the walk on the page.
    auto reachOnPage = [&](int step) {
        int d = 0;
        auto beyond = [&](QRgb pixel) { return Near(pixel, clMoneyGreen) || Near(pixel, TColor{255, 255, 255}); };
        while (d < cx && d < cy && !beyond(page.pixel(row ? cx + step * d : cx, row ? cy : cy + step * d))) ++d;
        return d;
    };
    // The same reach in board px: the farthest shape point along the line.
    const std::int64_t r = TileRadius(settings.diameter);
    double along = 0;
    TPolygon hexagon;
    // Laying the board out in an area of 0 by 0 puts its middle at the origin, so coordinates are
    // distances from the middle.
    for (const TTilePlacement& t : LayoutBoard(settings, 0, 0)) {
        // For circles the reach is the farthest centre plus the radius. With diameter 36 and two
        // rings that is 2 · 36 + 18 = 90 board px; if the page shows 226 pt both ways, the scale
        // is (226 − 1.5) / 90 ≈ 2.49 pt a px.
        if (settings.shape == TTileShape::Circles) {
            along = std::max(along, static_cast<double>(std::abs(row ? t.x : t.y) + std::abs(r)));
            continue;
        }
        // The corners are built with the same enlarged radius that screen hexagons have, and all
        // of them are tried because the turn of the tile decides which one reaches farthest along
        // the line.
        MakeHexagon(t.x, t.y, r + kHexagonExtra, t.angle, hexagon);
        for (const TPoint& p : hexagon) along = std::max(along, static_cast<double>(std::abs(row ? p.x : p.y)));
    }
    // Half an outline and a blended pixel lie beyond the shape's edge, and the frame when it touches it.
    return ((reachOnPage(1) + reachOnPage(-1)) / 2.0 - 1.5) / along;
}

// ExpectSheet draws nothing from args; they only label its failures, and the settings say where
// tiles and hints should be.
struct TSheetCase {
    QStringList args;
    TBoardSettings settings;
    QString pageSize;  // as pdfinfo names it
};

// How far the ink near (cx, cy), within `half` pt on each side, reaches up and down; empty if none.
std::optional<std::pair<int, int>> InkRows(const QImage& page, double cx, double cy, double half) {
    // Stays empty until the first ink pixel, then only widens. Ink found in rows 410 to 432 gives
    // {410, 432}, which is 23 rows high, so callers add 1 to the difference.
    std::optional<std::pair<int, int>> rows;
    for (int y = static_cast<int>(cy - half); y <= cy + half; ++y)
        for (int x = static_cast<int>(cx - half); x <= cx + half; ++x)
            if (IsInk(page.pixel(x, y)))
                rows = {std::min(rows ? rows->first : y, y), std::max(rows ? rows->second : y, y)};
    return rows;
}

// The em of the window's default font, in its raster's px; hints take it on tiles of radius 0.
double DefaultEm() {
    const QFont font = QGuiApplication::font();
    // pixelSize() is -1 for a font given in points. Those are converted at 96 dpi: 9 pt becomes 12
    // px.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
}

// Checks a page raster against the layout, with `scale` in pt per board px. A failed ASSERT leaves
// only this function, so the calling test goes on.
void ExpectSheet(const QImage& page, const TSheetCase& c, double scale) {
    const std::string what = c.args.join(' ').toStdString();
    // Half of this lies in the middle of the margin, far from both the paper's edge and the field,
    // so blending at either does not disturb the samples.
    const int margin = static_cast<int>(std::lround(15 * kPtPerMm));
    // The margins stay white; the field's corners are money green.
    for (int x = 0; x < page.width(); x += 7)
        for (int y : {margin / 2, page.height() - margin / 2}) ASSERT_GE(qGray(page.pixel(x, y)), 250) << what;
    for (int y = 0; y < page.height(); y += 7)
        for (int x : {margin / 2, page.width() - margin / 2}) ASSERT_GE(qGray(page.pixel(x, y)), 250) << what;
    // 43 + 8 = 51 px from the paper's edge, about 3 mm inside the field, which clears the frame.
    // The tiles do not reach into the corners, so the field must show there.
    const int inset = margin + static_cast<int>(3 * kPtPerMm);
    for (int x : {inset, page.width() - 1 - inset})
        for (int y : {inset, page.height() - 1 - inset}) EXPECT_TRUE(Near(page.pixel(x, y), clMoneyGreen)) << what;

    // A negative diameter gives a negative radius but tiles of the same size, so only the amount
    // counts. Converting to double first avoids taking the absolute value of an extreme integer.
    const double r = std::abs(static_cast<double>(TileRadius(c.settings.diameter))) * scale;  // pt
    const double em = r > 0 ? r : DefaultEm() * scale;  // pt
    if (r == 0) {  // every tile at the middle, and every hint drawn over the ones before
        if (!c.settings.hintMode) return;
        const auto ink = InkRows(page, page.width() / 2.0, page.height() / 2.0, 2 * em);
        ASSERT_TRUE(ink) << what;
        // Digits are expected to be 0.73 em high. With an em of 44.8 pt that is 32.7 rows, and the
        // tolerance is about 4.5.
        EXPECT_NEAR(ink->second - ink->first + 1, 0.73 * em, 0.1 * em) << what;
        return;
    }
    for (const TTilePlacement& t : LayoutBoard(c.settings, 0, 0)) {
        // The layout is centred on the origin and the board on the page, so scaling a centre and
        // adding half the page gives its place in points.
        const double cx = page.width() / 2.0 + t.x * scale, cy = page.height() / 2.0 + t.y * scale;
        // Each tile is cream where the layout puts it, below its hint's cell.
        EXPECT_TRUE(Near(page.pixel(static_cast<int>(cx), static_cast<int>(cy + 0.75 * r)), clTileFill))
            << what << " tile " << t;
        if (!c.settings.hintMode) continue;
        // Its hint's digits, of an em of r, stand at its middle; blank tiles show no ink.
        const auto ink = InkRows(page, cx, cy, 0.6 * r);
        // HintLabel gives a single space for a tile without a hint. Ink on such a tile is as wrong
        // as a missing digit on another.
        ASSERT_EQ(ink.has_value(), HintLabel(t.letter) != " ") << what << " tile " << t;
        if (!ink) continue;
        EXPECT_NEAR(ink->second - ink->first + 1, 0.73 * em, 0.1 * em) << what << " tile " << t;
        // A row covers the stretch from y to y + 1, so the middle of rows 410 to 432 is (410 + 432
        // + 1) / 2 = 421.5.
        EXPECT_NEAR((ink->first + ink->second + 1) / 2.0, cy, 0.15 * em) << what << " tile " << t;
    }
}

TEST(RenderCli, PdfSheetsPutTheBoardOnThePage) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    using S = TTileShape;
    using O = TOrientation;
    const std::vector<TSheetCase> cases = {
        {{"--puzzle"}, {S::Circles, 2, 36, O::LongRow, true}, "595 x 842 pts (A4)"},
        {{"--puzzle", "--shape", "hexagons", "--orientation", "column", "--paper", "A4"},
         {S::Hexagons, 2, 36, O::LongColumn, true},
         "595 x 842 pts (A4)"},
        {{"--paper", "letter", "--tiles", "37", "--diameter", "-50"},
         {S::Circles, 3, -50, O::LongRow, false},
         "612 x 792 pts (letter)"},
        {{"--puzzle", "--diameter", "0"}, {S::Circles, 2, 0, O::LongRow, true}, "595 x 842 pts (A4)"},
        {{"--diameter", "1", "--shape", "hexagons"}, {S::Hexagons, 2, 1, O::LongRow, false}, "595 x 842 pts (A4)"},
        {{"--tiles", "91", "--diameter", "-2147483648"},
         {S::Circles, 5, INT_MIN, O::LongRow, false},
         "595 x 842 pts (A4)"},
    };
    for (const TSheetCase& c : cases) {
        const std::string what = c.args.join(' ').toStdString();
        QTemporaryDir folder;
        const TRun run = RunRender(c.args + QStringList{"-o", "sheet.pdf"}, folder.path());
        ASSERT_EQ(run.status, 0) << what << ": " << run.err.toStdString();
        // Read from the PDF itself, so the paper is confirmed apart from the raster that the
        // measurements use.
        EXPECT_EQ(PdfPageSize(folder.filePath("sheet.pdf")), c.pageSize) << what;
        const QImage page = PdfPage(folder.filePath("sheet.pdf"));
        ASSERT_FALSE(page.isNull()) << what;
        // Tiles of no size are drawn at 1 board px = 1 pt.
        const double scale = TileRadius(c.settings.diameter) == 0 ? 1 : MeasuredScale(page, c.settings);
        ExpectSheet(page, c, scale);
        // Puzzle tiles must come out at least 25 mm across when no size is asked for. At 2.49 pt a
        // px a diameter of 36 is 89.6 pt, or 31.6 mm. Tiles of radius 0 have no width to check.
        if (c.settings.hintMode && TileRadius(c.settings.diameter) != 0) {
            EXPECT_GE(2 * std::abs(TileRadius(c.settings.diameter)) * scale / kPtPerMm, 25) << what;
        }
    }
}

TEST(RenderCli, TileMmTooLargeNamesTheLargestThatFits) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    QTemporaryDir folder;
    // The long line of a puzzle has five tiles: at 60 mm they need 300 mm, while A4 leaves 210 − 2
    // · 15 = 180 mm between the margins.
    const TRun refused = RunRender({"--puzzle", "--tile-mm", "60", "-o", "sheet.pdf"}, folder.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(Entries(folder.path()), QStringList{});
    const QString key = "the largest that fits is ";
    ASSERT_TRUE(refused.err.contains("--tile-mm 60 does not fit on a4 within 15 mm margins; " + key))
        << refused.err.toStdString();
    // The number is passed back exactly as printed, so a value rounded up past the real limit
    // would be refused in the next run.
    const QString largest = refused.err.section(key, 1).trimmed();

    const TRun accepted = RunRender({"--puzzle", "--tile-mm", largest, "-o", "sheet.pdf"}, folder.path());
    ASSERT_EQ(accepted.status, 0) << largest.toStdString() << ": " << accepted.err.toStdString();
    // --tile-mm changes how large the board is printed, not its settings, so the diameter here is
    // still 36 board px.
    const TSheetCase sheet{
        {"--puzzle", "--tile-mm", largest}, {TTileShape::Circles, 2, 36, TOrientation::LongRow, true}, {}};
    const QImage page = PdfPage(folder.filePath("sheet.pdf"));
    ASSERT_FALSE(page.isNull());
    const double scale = MeasuredScale(page, sheet.settings);
    // Board px times pt per px gives points, and the division turns them into millimetres.
    EXPECT_NEAR(36 * scale / kPtPerMm, largest.toDouble(), 0.5);
    ExpectSheet(page, sheet, scale);

    const TRun smaller = RunRender({"--puzzle", "--tile-mm", "20", "-o", "small.pdf"}, folder.path());
    ASSERT_EQ(smaller.status, 0) << smaller.err.toStdString();
    const QImage small = PdfPage(folder.filePath("small.pdf"));
    ASSERT_FALSE(small.isNull());
    // A size below the limit must be honoured and not stretched to fill the page. For 20 mm the
    // scale has to be about 1.57 pt a px, since 36 · 1.575 = 56.7 pt.
    EXPECT_NEAR(36 * MeasuredScale(small, sheet.settings) / kPtPerMm, 20, 0.5);
}

}  // namespace
}  // namespace tessaly
