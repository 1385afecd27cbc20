// SPDX-License-Identifier: GPL-3.0-or-later
// tessaly-render against what its surroundings may do to it: odd targets, signals, resource
// limits, a closed descriptor, a platform without a display, no fonts. It must end with a
// status and one line, never a signal, never a hang, never a file it did not name.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "drawing/board_drawer.h"
#include "geometry/board.h"

namespace tessaly {
namespace {

// Starts the built renderer as a child process in awkward surroundings and judges it by its exit
// status, the last line on standard error and the files it leaves. A test describes a run in a
// TRun, RunRender forks, prepares and execs it, and a TEnd brings the outcome back. TFolder
// supplies a scratch directory whose work subfolder becomes the program's current directory.
// Captured messages and font settings go beside that subfolder, so Names lists what the case made
// or the program wrote and nothing else. kRoot changes some expectations, because root passes file
// permission checks and may create device nodes.
const bool kRoot = ::geteuid() == 0;

// Closed leaves the program without descriptor 1, so a write there fails with EBADF. BrokenPipe
// gives it a pipe that has no reader, so a write raises SIGPIPE or fails with EPIPE.
enum class TStdout { File, Closed, BrokenPipe };

// Every member has a default, so a test names just what it changes; designated initializers must
// keep the order of declaration.
struct TRun {
    std::vector<std::string> args = {};
    std::string folder = {};
    std::vector<std::pair<std::string, std::optional<std::string>>> environment = {};  // set, or unset
    TStdout out = TStdout::File;
    // Used with TStdout::File alone, and truncated on opening. A relative path lands in the run's
    // folder, since the child has changed directory by then.
    std::string outFile = "/dev/null";
    std::optional<std::pair<int, rlim_t>> limit = std::nullopt;
};

// A run that had to be killed for taking too long keeps status -1 and signal 0, and is told apart
// by its err text.
struct TEnd {
    int status = -1;  // the exit status; -1 when ended by a signal or not at all
    int signal = 0;
    std::string err;  // standard error's last line, without its newline
    int errLines = 0;
};

// A file that cannot be opened yields a text instead of an empty string, so a comparison with the
// expected bytes fails and shows why. A read error ends the loop like the end of the file.
std::string ReadAll(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "(unreadable)";
    char block[4096];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;) bytes.append(block, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

// The ASSERT returns from Put alone; the calling test goes on after a failure here.
void Put(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Fontconfig caches a font folder it could not read as empty, and that cache outlives the run:
// a program starved of memory or file size would take the machine's fonts away from every
// later program. A limited run writes its caches into its own folder instead.
std::string PrivateFontCacheConfig(const std::string& base) {
    const std::string path = base + "/fonts.conf";
    Put(path, "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + base +
                  "/fontconfig</cachedir>"
                  "<include ignore_missing=\"no\">/etc/fonts/fonts.conf</include></fontconfig>\n");
    return path;
}

struct TStarted {
    pid_t pid = -1;
    std::string errPath;
    int pipeWrite = -1;
};

// Forks and execs the built program with its signals at their defaults, as a shell starts it.
TStarted StartRender(const TRun& run) {
    TStarted started;
    started.errPath = run.folder + "/../err-" + std::to_string(::getpid()) + ".txt";
    const std::string fontConfig = run.limit ? PrivateFontCacheConfig(run.folder + "/..") : std::string();
    int pipeEnds[2] = {-1, -1};
    if (run.out == TStdout::BrokenPipe) {
        EXPECT_EQ(::pipe(pipeEnds), 0);
        ::close(pipeEnds[0]);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const int s : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
        if (::chdir(run.folder.c_str()) != 0) ::_exit(121);
        const int err = ::open(started.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(err, STDERR_FILENO);
        if (run.out == TStdout::Closed) ::close(STDOUT_FILENO);
        if (run.out == TStdout::BrokenPipe) ::dup2(pipeEnds[1], STDOUT_FILENO);
        if (run.out == TStdout::File) {
            const int out = ::open(run.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, STDOUT_FILENO);
        }
        for (const auto& [name, value] : run.environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        if (run.limit) {
            ::setenv("FONTCONFIG_FILE", fontConfig.c_str(), 1);
            const rlimit limit{run.limit->second, run.limit->second};
            ::setrlimit(run.limit->first, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(TESSALY_RENDER_EXE)};
        for (const std::string& arg : run.args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(TESSALY_RENDER_EXE, argv.data());
        ::_exit(122);
    }
    started.pid = pid;
    started.pipeWrite = pipeEnds[1];
    return started;
}

TEnd WaitRender(const TStarted& started) {
    if (started.pipeWrite >= 0) ::close(started.pipeWrite);
    TEnd end;
    int status = 0;
    // A target that blocks the program (a pipe without a reader) must not block the suite.
    for (int waited = 0; waited < 1200 && ::waitpid(started.pid, &status, WNOHANG) == 0; ++waited) ::usleep(100000);
    if (::waitpid(started.pid, &status, WNOHANG) == 0) {
        ::kill(started.pid, SIGKILL);
        ::waitpid(started.pid, &status, 0);
        end.err = "(did not finish)";
        return end;
    }
    if (WIFEXITED(status)) end.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    std::string err = ReadAll(started.errPath);
    ::unlink(started.errPath.c_str());
    end.errLines = static_cast<int>(std::count(err.begin(), err.end(), '\n'));
    if (!err.empty() && err.back() == '\n') err.pop_back();
    end.err = err.substr(err.rfind('\n') == std::string::npos ? 0 : err.rfind('\n') + 1);
    return end;
}

TEnd RunRender(const TRun& run) { return WaitRender(StartRender(run)); }

// Owns a fresh directory for as long as it lives; the destructor removes the work folder and all
// that RunRender or a test put beside it.
class TFolder {
public:
    TFolder() {
        // mkdtemp replaces the X's in place, so it needs a writable array and not a literal.
        char name[] = "/tmp/tessaly-limits-XXXXXX";
        base_ = ::mkdtemp(name);
        path_ = base_ + "/work";
        ::mkdir(path_.c_str(), 0755);
    }
    ~TFolder() {
        // rm removes links themselves rather than their targets, and -f takes read-only files
        // without asking.
        const std::string command = "rm -rf '" + base_ + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    const std::string& Path() const { return path_; }

private:
    std::string base_, path_;
};

std::string What(const TEnd& end) {
    return "status " + std::to_string(end.status) + ", signal " + std::to_string(end.signal) + ": " + end.err;
}

// make prepares the folder before the run and check examines it afterwards. name serves both as
// the argument of -o and as the entry expected in the folder.
struct TTargetCase {
    const char* what;
    std::function<void(const std::string& folder)> make;
    std::string name;
    int status;
    std::string err;  // the last line of standard error, whole; empty when written
    std::function<void(const std::string& folder)> check;
};

TEST(RenderLimits, TargetsAreWrittenOrRefusedWithTheirReason) {
    const std::string longName = std::string(251, 'n') + ".png";
    const std::vector<TTargetCase> cases = {
        {"a named pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo((f + "/pipe.png").c_str(), 0644), 0); },
         "pipe.png", 1, "tessaly-render: cannot write \"pipe.png\": it is a named pipe, not a regular file",
         [](const std::string& f) {
             struct stat st {};
             EXPECT_EQ(::lstat((f + "/pipe.png").c_str(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         }},
        // Root links to a null device of its own: a fault must not turn the system's into a PNG.
        {"a link to a device",
         [](const std::string& f) {
             if (kRoot) {
                 ASSERT_EQ(::mknod((f + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
             }
             ASSERT_EQ(::symlink(kRoot ? (f + "/null").c_str() : "/dev/null", (f + "/null.png").c_str()), 0);
         },
         "null.png", 1, "tessaly-render: cannot write \"null.png\": it is a character device, not a regular file",
         [](const std::string& f) {
             struct stat st {};
             EXPECT_EQ(::stat(kRoot ? (f + "/null").c_str() : "/dev/null", &st), 0);
             EXPECT_TRUE(S_ISCHR(st.st_mode));
         }},
        {"a link to nothing",
         [](const std::string& f) { ASSERT_EQ(::symlink("gone.png", (f + "/dangling.png").c_str()), 0); },
         "dangling.png", 1,
         "tessaly-render: cannot write \"dangling.png\": it is a symbolic link to a file that does not exist",
         [](const std::string&) {}},
        {"a directory", [](const std::string& f) { ASSERT_EQ(::mkdir((f + "/dir.png").c_str(), 0755), 0); }, "dir.png",
         1, "tessaly-render: cannot write \"dir.png\": Is a directory", [](const std::string&) {}},
        {"a name of 255 bytes, replaced", [&](const std::string& f) { Put(f + "/" + longName, "old"); }, longName, 0,
         "", [&](const std::string& f) { EXPECT_EQ(ReadAll(f + "/" + longName).substr(1, 3), "PNG"); }},
        {"a name that is not UTF-8", [](const std::string&) {}, "caf\xe9.svg", 0, "",
         [](const std::string& f) { EXPECT_EQ(Names(f), std::vector<std::string>{"caf\xe9.svg"}); }},
        {"a name with a newline and an escape, in a missing folder", [](const std::string&) {},
         "no\nsuch/\x1b[31mred\xe9.png", 1,
         "tessaly-render: cannot write \"no\\x0asuch/\\x1b[31mred\\xe9.png\": No such file or directory",
         [](const std::string&) {}},
        {"a read-only file",
         [](const std::string& f) {
             Put(f + "/ro.png", "old");
             ASSERT_EQ(::chmod((f + "/ro.png").c_str(), 0444), 0);
         },
         "ro.png", kRoot ? 0 : 1, kRoot ? "" : "tessaly-render: cannot write \"ro.png\": Permission denied",
         [](const std::string& f) {
             EXPECT_EQ(ReadAll(f + "/ro.png") == "old", !kRoot);
             struct stat st {};
             EXPECT_EQ(::stat((f + "/ro.png").c_str(), &st), 0);
             EXPECT_EQ(st.st_mode & 07777, 0444u);
         }},
    };
    for (const TTargetCase& c : cases) {
        const TFolder folder;
        c.make(folder.Path());
        std::vector<std::string> expected = Names(folder.Path());
        const TEnd end = RunRender({.args = {"--puzzle", "-o", c.name}, .folder = folder.Path()});
        EXPECT_EQ(end.status, c.status) << c.what << ": " << What(end);
        if (c.status != 0) {
            EXPECT_EQ(end.err, c.err) << c.what;
        }
        c.check(folder.Path());
        if (c.status == 0 && std::find(expected.begin(), expected.end(), c.name) == expected.end())
            expected.push_back(c.name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Names(folder.Path()), expected) << c.what << ": nothing but the target may appear";
    }
}

TEST(RenderLimits, SignalsAndLimitsBecomeMessages) {
    const TFolder folder;
    const TEnd pipe =
        RunRender({.args = {"--tiles", "91", "-o", "-"}, .folder = folder.Path(), .out = TStdout::BrokenPipe});
    EXPECT_EQ(pipe.status, 1) << What(pipe);
    EXPECT_EQ(pipe.err, "tessaly-render: cannot write standard output: Broken pipe");

    const TEnd closed = RunRender({.args = {"--puzzle", "-o", "-"}, .folder = folder.Path(), .out = TStdout::Closed});
    EXPECT_EQ(closed.status, 1) << What(closed);
    EXPECT_EQ(closed.err, "tessaly-render: cannot write standard output: Bad file descriptor");

    Put(folder.Path() + "/big.png", "old");
    const TEnd large = RunRender({.args = {"--tiles", "91", "-o", "big.png"},
                                  .folder = folder.Path(),
                                  .limit = std::pair{RLIMIT_FSIZE, rlim_t{4096}}});
    EXPECT_EQ(large.status, 1) << What(large);
    EXPECT_EQ(large.err, "tessaly-render: cannot write \"big.png\": File too large");
    EXPECT_EQ(ReadAll(folder.Path() + "/big.png"), "old");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"big.png"});
}

#if !defined(__SANITIZE_ADDRESS__)
// Address space below what the drawing needs: each run writes the file, or says it is out of
// memory and leaves the old one. The program's libraries take most of the first 100 MB. A PNG
// is drawn and encoded a band at a time, and a sheet's PDF is small, so that even the largest
// drawing area and sheet fit in all of these limits; the books, drawn whole, must meet one they
// do not fit in.
TEST(RenderLimits, OutOfMemoryIsAMessageAndLeavesTheOldFile) {
    struct TJob {
        std::vector<std::string> args;
        std::string name;
        bool banded;
    };
    const std::vector<TJob> jobs = {
        {{"--size", "16384x4096", "--tiles", "91", "--diameter", "400"}, "big.png", true},
        {{"--puzzles", "500", "--sets", "4", "--solutions", "--seed", "1"}, "book.pdf", false},
        {{"--tiles", "91"}, "sheet.pdf", true},
    };
    for (const TJob& job : jobs) {
        const TFolder folder;
        int refused = 0;
        for (rlim_t megabytes = 100; megabytes <= 460; megabytes += 40) {
            Put(folder.Path() + "/" + job.name, "old");
            std::vector<std::string> line = job.args;
            line.insert(line.end(), {"-o", job.name});
            const TEnd end =
                RunRender({.args = line, .folder = folder.Path(), .limit = std::pair{RLIMIT_AS, megabytes << 20}});
            const std::string what = job.name + " in " + std::to_string(megabytes) + " MB: " + What(end);
            ASSERT_TRUE(end.status == 0 || end.status == 1) << what;
            EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{job.name}) << what;
            if (job.banded) {
                EXPECT_EQ(end.status, 0) << what;
            }
            if (end.status == 0) continue;
            ++refused;
            EXPECT_EQ(end.err.rfind("tessaly-render: cannot write \"" + job.name + "\": out of memory", 0), 0u) << what;
            EXPECT_EQ(ReadAll(folder.Path() + "/" + job.name), "old") << what;
        }
        if (!job.banded) {
            EXPECT_GT(refused, 0) << job.name << ": no limit was tight enough";
        }
    }
}
#endif

#if !defined(__SANITIZE_ADDRESS__)
// Every limit from where the program's libraries just load up to where the drawing fits: a
// drawing whose text needs an image of its own, a book and a game board. Each run writes its
// file, or says "out of memory" in its one line, with nothing of Qt's before it, and leaves the
// old file and no temporary.
TEST(RenderLimits, EveryMemoryLimitFrom70To130MbEndsInOneLine) {
    constexpr rlim_t kLoaderNeedsMb = 80;  // MB: from here on every run must get past the loader
    const std::vector<std::vector<std::string>> jobs = {
        {"--puzzle", "--diameter", "3000", "--size", "16384x4096", "-o", "out.png"},
        {"--puzzles", "500", "--solutions", "--seed", "1", "-o", "out.pdf"},
        {"--board", "hex19", "--diameter", "300", "-o", "out.png"},
    };
    for (const std::vector<std::string>& job : jobs) {
        const std::string name = job.back();
        int refused = 0;
        for (rlim_t megabytes = 70; megabytes <= 130; megabytes += 10) {
            const TFolder folder;
            Put(folder.Path() + "/" + name, "old");
            const TEnd end =
                RunRender({.args = job, .folder = folder.Path(), .limit = std::pair{RLIMIT_AS, megabytes << 20}});
            const std::string what =
                job.front() + " " + job[1] + " in " + std::to_string(megabytes) + " MB: " + What(end);
            ASSERT_EQ(end.signal, 0) << what;
            EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{name}) << what;
            // The libraries take about 71 MB of address space before main: below that the
            // dynamic loader refuses to start the program, and none of its code runs.
            if (megabytes < kLoaderNeedsMb && end.status == 127 &&
                end.err.find("error while loading shared libraries") != std::string::npos) {
                EXPECT_EQ(ReadAll(folder.Path() + "/" + name), "old") << what;
                continue;
            }
            ASSERT_TRUE(end.status == 0 || end.status == 1) << what;
            if (end.status == 0) {
                EXPECT_EQ(end.errLines, 0) << what;
                EXPECT_NE(ReadAll(folder.Path() + "/" + name), "old") << what;
                continue;
            }
            ++refused;
            EXPECT_EQ(end.errLines, 1) << what;
            EXPECT_TRUE(end.err == "tessaly-render: out of memory" ||
                        end.err.starts_with("tessaly-render: cannot write \"" + name + "\": out of memory"))
                << what;
            EXPECT_EQ(ReadAll(folder.Path() + "/" + name), "old") << what;
        }
        EXPECT_GT(refused, 0) << job.front() << ": no limit was tight enough";
    }
}
#endif

// The program's name for a file it writes: ".tessaly-" and random hex, beside the target.
bool IsTemporary(const std::string& name) { return name.rfind(".tessaly-", 0) == 0; }

// Waits until the folder gets a temporary, then sends the signal.
bool SignalOnceWriting(int watch, pid_t pid, int signal) {
    alignas(inotify_event) char events[4096];
    for (int polls = 0; polls < 3000; ++polls) {
        const ssize_t n = ::read(watch, events, sizeof events);
        if (n <= 0) {
            siginfo_t ended{};
            if (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
                return false;
            ::usleep(1000);
            continue;
        }
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && IsTemporary(event->name)) return ::kill(pid, signal) == 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

TEST(RenderLimits, SignalsDuringAWriteRemoveTheTemporaryAndKeepTheOldFile) {
    for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
        const std::string what = std::string("signal ") + ::strsignal(signal);
        const TFolder folder;
        Put(folder.Path() + "/p.png", "old");
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, folder.Path().c_str(), IN_CREATE), 0);
        const TStarted started =
            StartRender({.args = {"--puzzle", "--diameter", "3000", "--size", "16384x4096", "-o", "p.png"},
                         .folder = folder.Path()});
        const bool sent = SignalOnceWriting(watch, started.pid, signal);
        ::close(watch);
        const TEnd end = WaitRender(started);
        ASSERT_TRUE(sent) << what << ": no temporary seen while it ran; " << What(end);
        EXPECT_EQ(end.signal, 0) << what;
        EXPECT_EQ(end.status, status) << what << ": " << What(end);
        EXPECT_EQ(end.errLines, 0) << what << ": " << What(end);
        EXPECT_EQ(ReadAll(folder.Path() + "/p.png"), "old") << what;
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"p.png"}) << what;
    }
}

// The pupils' book and the teacher's file: both written, or, when either fails, neither changed.
TEST(RenderLimits, AnAnswersFileIsWrittenWithTheBookOrNeitherChanges) {
    const std::vector<std::string> args = {"--puzzles", "3", "--seed", "1", "--answers-file", "t.pdf", "-o", "p.pdf"};
    {
        const TFolder folder;
        const TEnd end = RunRender({.args = args, .folder = folder.Path()});
        ASSERT_EQ(end.status, 0) << What(end);
        EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"p.pdf", "t.pdf"}));
        EXPECT_EQ(ReadAll(folder.Path() + "/p.pdf").substr(0, 5), "%PDF-");
        EXPECT_EQ(ReadAll(folder.Path() + "/t.pdf").substr(0, 5), "%PDF-");
    }
    {
        const TFolder folder;
        Put(folder.Path() + "/p.pdf", "old");
        ASSERT_EQ(::mkdir((folder.Path() + "/t.pdf").c_str(), 0755), 0);
        const TEnd end = RunRender({.args = args, .folder = folder.Path()});
        EXPECT_EQ(end.status, 1) << What(end);
        EXPECT_EQ(end.err, "tessaly-render: cannot write \"t.pdf\": Is a directory");
        EXPECT_EQ(ReadAll(folder.Path() + "/p.pdf"), "old");
        EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"p.pdf", "t.pdf"}));
    }
    {
        const TFolder folder;
        Put(folder.Path() + "/p.pdf", "old");
        ASSERT_EQ(::symlink("p.pdf", (folder.Path() + "/link.pdf").c_str()), 0);
        const TEnd end = RunRender(
            {.args = {"--puzzles", "3", "--answers-file", "link.pdf", "-o", "./p.pdf"}, .folder = folder.Path()});
        EXPECT_EQ(end.status, 2) << What(end);
        EXPECT_NE(end.err.find("is the file -o writes"), std::string::npos) << end.err;
        EXPECT_EQ(ReadAll(folder.Path() + "/p.pdf"), "old");
    }
}

std::vector<std::pair<std::string, std::optional<std::string>>> Platform(const char* platform, bool display) {
    std::vector<std::pair<std::string, std::optional<std::string>>> environment = {{"QT_QPA_PLATFORM", platform}};
    // The nullopt entries make RunRender unset both variables, so the platform plugins find no
    // display server named in the environment.
    if (!display) environment.insert(environment.end(), {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    return environment;
}

TEST(RenderLimits, ThePlatformAskedForChangesNothing) {
    const TFolder folder;
    const TEnd reference = RunRender({.args = {"--puzzle", "-o", "offscreen.png"},
                                      .folder = folder.Path(),
                                      .environment = Platform("offscreen", true)});
    ASSERT_EQ(reference.status, 0) << What(reference);
    const std::string png = ReadAll(folder.Path() + "/offscreen.png");
    for (const char* platform : {"xcb", "minimal", "wayland", "nonexistent"}) {
        const TEnd end = RunRender({.args = {"--puzzle", "-o", "other.png"},
                                    .folder = folder.Path(),
                                    .environment = Platform(platform, false)});
        EXPECT_EQ(end.status, 0) << platform << ": " << What(end);
        EXPECT_TRUE(ReadAll(folder.Path() + "/other.png") == png) << platform << ": another picture";
    }
}

// The ink of the hint in tile `letter`'s middle, as a picture of its own.
QImage HintInk(const QImage& image, const TTilePlacement& tile, int radius) {
    QImage ink(2 * radius, 2 * radius, QImage::Format_Mono);
    // A new QImage holds uninitialised pixels, and its padding bits would disturb the byte count
    // made by the caller.
    ink.fill(0);
    for (int y = 0; y < 2 * radius; ++y)
        for (int x = 0; x < 2 * radius; ++x) {
            // The square starts radius pixels left of and above the truncated centre: with radius
            // 14 and a centre at 100 it covers 86 to 113.
            const QRgb p = image.pixel(static_cast<int>(tile.x) - radius + x, static_cast<int>(tile.y) - radius + y);
            // The brightest channel must be below 128, so a strong colour such as (255, 0, 0) is
            // not ink, while black and dark grey are.
            ink.setPixel(x, y, std::max({qRed(p), qGreen(p), qBlue(p)}) < 128 ? 1 : 0);
        }
    return ink;
}

TEST(RenderLimits, WithoutConfiguredFontsTextIsStillGlyphs) {
    const TFolder folder;
    Put(folder.Path() + "/../empty.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    const std::vector<std::pair<std::string, std::optional<std::string>>> noFonts = {
        {"FONTCONFIG_FILE", folder.Path() + "/../empty.conf"}, {"QT_QPA_PLATFORM", "offscreen"}};

    // Boxes look alike whatever the digits: each hint must have ink, and hints of two digits
    // must differ from each other ("16", "10", "18", "15").
    const TEnd sheet =
        RunRender({.args = {"--puzzle", "-o", "p.png"}, .folder = folder.Path(), .environment = noFonts});
    ASSERT_EQ(sheet.status, 0) << What(sheet);
    const QImage image(QString::fromStdString(folder.Path() + "/p.png"));
    ASSERT_FALSE(image.isNull());
    const TBoardSettings settings{TTileShape::Circles, 2, 36, TOrientation::LongRow, true};
    std::vector<std::pair<std::string, QImage>> twoDigits;
    for (const TTilePlacement& tile : LayoutBoard(settings, image.width(), image.height())) {
        const std::string& label = HintLabel(tile.letter);
        if (label == " ") continue;
        const QImage ink = HintInk(image, tile, 14);
        EXPECT_GT(std::count_if(ink.constBits(), ink.constBits() + ink.sizeInBytes(), [](uchar b) { return b != 0; }),
                  0)
            << "no ink for " << label;
        if (label.size() == 2) twoDigits.emplace_back(label, ink);
    }
    ASSERT_EQ(twoDigits.size(), 4u);
    for (std::size_t i = 0; i < twoDigits.size(); ++i)
        for (std::size_t j = i + 1; j < twoDigits.size(); ++j)
            EXPECT_NE(twoDigits[i].second, twoDigits[j].second) << twoDigits[i].first << " and " << twoDigits[j].first;

    // The workbook's texts are in Liberation Sans, embedded (as a subset: "/FontName /ABCDEF+LiberationSans").
    const TEnd book = RunRender(
        {.args = {"--puzzles", "2", "--seed", "1", "-o", "book.pdf"}, .folder = folder.Path(), .environment = noFonts});
    ASSERT_EQ(book.status, 0) << What(book);
    EXPECT_NE(ReadAll(folder.Path() + "/book.pdf").find("+LiberationSans"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
