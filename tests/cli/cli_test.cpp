// SPDX-License-Identifier: GPL-3.0-or-later
// --help, --version and bad arguments of both programs, run as real processes: what they
// print, their exit status, that they write no file and that they open no window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "version/version.h"

namespace {

constexpr int kFinishMs = 60000;  // a hang guard, not a speed goal

struct TRun {
    int status = -1;  // -1: it crashed or did not finish
    QString out;
    QString err;
};

// Runs in an empty folder with an empty configuration folder of its own; QT_DEBUG_PLUGINS
// makes Qt name on standard error every plugin folder it looks in.
TRun RunProgram(const QString& program, const QStringList& args, const QTemporaryDir& scratch, bool tracePlugins) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    if (tracePlugins) environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    QDir(scratch.path()).mkpath(QStringLiteral("work"));
    QDir(scratch.path()).mkpath(QStringLiteral("config"));
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    process.setWorkingDirectory(scratch.filePath(QStringLiteral("work")));
    process.setProcessEnvironment(environment);
    process.start();
    TRun run;
    if (!process.waitForFinished(kFinishMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit) run.status = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Every window needs a platform plugin, so a run that never looked for one showed none.
bool LookedForPlatform(const TRun& traced) { return traced.err.contains(QStringLiteral("/platforms")); }

enum class TExpect { Version, Help, Refused };

struct TCase {
    const char* program;  // "tessaly" or "tessaly-render"
    std::vector<std::string> args;
    TExpect expect;
};

std::ostream& operator<<(std::ostream& out, const TCase& c) {
    out << c.program;
    for (const std::string& a : c.args) out << " [" << a << "]";
    return out;
}

QString Program(const TCase& c) {
#ifdef TESSALY_EXE
    if (std::string(c.program) == "tessaly") return QStringLiteral(TESSALY_EXE);
#endif
#ifdef TESSALY_RENDER_EXE
    if (std::string(c.program) == "tessaly-render") return QStringLiteral(TESSALY_RENDER_EXE);
#endif
    return {};
}

class TCommandLineTest : public testing::TestWithParam<TCase> {};

TEST_P(TCommandLineTest, PrintsExitsAndOpensNothing) {
    const TCase& c = GetParam();
    const QString program = Program(c);
    if (program.isEmpty()) GTEST_SKIP() << c.program << " is not built";
    QStringList args;
    for (const std::string& a : c.args) args << QString::fromStdString(a);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());

    const TRun run = RunProgram(program, args, scratch, false);
    const QString name = QString::fromLatin1(c.program);
    switch (c.expect) {
        case TExpect::Version:
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out.section(u'\n', 0, 0).toStdString(), c.program + std::string(" ") + tessaly::kVersion);
            EXPECT_TRUE(run.out.contains(QStringLiteral("GPL-3.0-or-later"))) << run.out.toStdString();
            EXPECT_EQ(run.err.toStdString(), "");
            break;
        case TExpect::Help:
            EXPECT_EQ(run.status, 0);
            EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: ") + name + u' ')) << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("--version"))) << run.out.toStdString();
            EXPECT_EQ(run.err.toStdString(), "");
            break;
        case TExpect::Refused:
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out.toStdString(), "");
            EXPECT_TRUE(run.err.startsWith(name + QStringLiteral(": "))) << run.err.toStdString();
            EXPECT_TRUE(run.err.endsWith(u'\n')) << run.err.toStdString();
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            break;
    }
    EXPECT_EQ(Entries(scratch.filePath(QStringLiteral("work"))), QStringList{});
    EXPECT_EQ(Entries(scratch.filePath(QStringLiteral("config"))), QStringList{});

    if (run.status == -1) return;  // it hung or crashed: the window question is moot
    const TRun traced = RunProgram(program, args, scratch, true);
    EXPECT_EQ(traced.status, run.status);
    EXPECT_FALSE(LookedForPlatform(traced)) << traced.err.toStdString();
}

const TCase kCases[] = {
    {"tessaly", {"--version"}, TExpect::Version},
    {"tessaly", {"-v"}, TExpect::Version},
    // Qt's own options are left for Qt and do not stop --version.
    {"tessaly", {"-platform", "offscreen", "-style=Fusion", "-reverse", "--version"}, TExpect::Version},
    {"tessaly", {"--help"}, TExpect::Help},
    {"tessaly", {"-h"}, TExpect::Help},
    {"tessaly", {"--bogus"}, TExpect::Refused},
    {"tessaly", {"-x"}, TExpect::Refused},
    {"tessaly", {"board.png"}, TExpect::Refused},
    {"tessaly", {""}, TExpect::Refused},
    {"tessaly", {"-"}, TExpect::Refused},
    {"tessaly", {"--help=yes"}, TExpect::Refused},
    {"tessaly", {"-platform"}, TExpect::Refused},
    {"tessaly", {"--version", "--bogus"}, TExpect::Refused},
    {"tessaly", {"--help", "extra"}, TExpect::Refused},
    {"tessaly", {"--a\nb"}, TExpect::Refused},
    {"tessaly-render", {"--version"}, TExpect::Version},
    {"tessaly-render", {"--help"}, TExpect::Help},
    {"tessaly-render", {"--bogus"}, TExpect::Refused},
    {"tessaly-render", {"--tiles", "8", "-o", "board.png"}, TExpect::Refused},
};

INSTANTIATE_TEST_SUITE_P(Both, TCommandLineTest, testing::ValuesIn(kCases));

// The check above sees a window when there is one: without arguments, or with Qt's options
// only, the program looks for its platform and stays open until it is closed.
TEST(TCommandLineWindow, OpensWithoutArgumentsOrWithQtOptionsOnly) {
#ifndef TESSALY_EXE
    GTEST_SKIP() << "tessaly is not built";
#else
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                               QStringLiteral("-reverse")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(TESSALY_EXE), args);
        QByteArray seen;
        while (!seen.contains("/platforms") && process.waitForReadyRead(kFinishMs)) seen += process.readAll();
        EXPECT_TRUE(seen.contains("/platforms")) << seen.toStdString();
        EXPECT_EQ(process.state(), QProcess::Running);
        process.kill();
        process.waitForFinished();
    }
#endif
}

// A platform that cannot start (no such plugin, no display for xcb) is one line and status 2,
// where Qt alone aborts.
TEST(TCommandLineWindow, APlatformThatCannotStartIsOneLine) {
#ifndef TESSALY_EXE
    GTEST_SKIP() << "tessaly is not built";
#else
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{QStringLiteral("-platform"), QStringLiteral("nonexist")}, QStringLiteral("\"nonexist\"")},
        // Qt reads the name as Latin-1; whatever it makes of it comes back escaped.
        {{QStringLiteral("-platform"), QStringLiteral("non\u202eexist")}, QStringLiteral("\\u0080")},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-display"), QStringLiteral(":4242")},
         QStringLiteral("display")},
    };
    for (const auto& [args, named] : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const TRun run = RunProgram(QStringLiteral(TESSALY_EXE), args, scratch, false);
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tessaly: cannot start: "))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(named)) << run.err.toStdString();
    }
#endif
}

}  // namespace

namespace {

// --help and --version into a full device: the output is lost, so the run fails with the reason.
TEST(TCommandLineOutput, HelpAndVersionIntoAFullDeviceFailWithTheReason) {
    for (const char* name : {"tessaly", "tessaly-render"}) {
        const QString program = Program({name, {}, TExpect::Help});
        if (program.isEmpty()) continue;
        for (const char* option : {"--help", "--version"}) {
            SCOPED_TRACE(std::string(name) + " " + option);
            QProcess process;
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
            process.start(program, {QString::fromLatin1(option)});
            ASSERT_TRUE(process.waitForFinished(kFinishMs));
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 1);
            EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()).toStdString(),
                      std::string(name) + ": cannot write standard output: No space left on device\n");
        }
    }
}

// A successful run says nothing on standard error, with or without XDG_RUNTIME_DIR; without
// it the programs name a private runtime folder of their own for Qt.
TEST(TCommandLineOutput, SuccessfulRunsAreQuiet) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    const QString folder = scratch.filePath(QStringLiteral("tessaly-runtime-") + QString::number(::geteuid()));
#ifdef TESSALY_RENDER_EXE
    for (const QStringList& args :
         {QStringList{QStringLiteral("--puzzle"), QStringLiteral("-o"), QStringLiteral("p.png")},
          QStringList{QStringLiteral("--puzzles"), QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("1"),
                      QStringLiteral("-o"), QStringLiteral("b.pdf")},
          QStringList{QStringLiteral("--board"), QStringLiteral("hex11"), QStringLiteral("-o"),
                      QStringLiteral("g.svg")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(scratch.path());
        process.start(QStringLiteral(TESSALY_RENDER_EXE), args);
        ASSERT_TRUE(process.waitForFinished(kFinishMs));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    }
    const QFileInfo runtime(folder);
    EXPECT_TRUE(runtime.isDir() && !runtime.isSymLink()) << folder.toStdString();
    EXPECT_EQ(runtime.permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                                  QFile::WriteUser | QFile::ExeUser);
#endif
#ifdef TESSALY_EXE
    // The window runs until it is ended; what it said by then is all it says in a quiet run.
    QProcess window;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(TESSALY_EXE), QStringList{});
    ASSERT_TRUE(window.waitForStarted(kFinishMs));
    EXPECT_FALSE(window.waitForFinished(3000)) << "the window ended by itself";
    window.kill();
    window.waitForFinished();
    EXPECT_EQ(window.readAllStandardError().toStdString(), "");
#endif
}

}  // namespace
