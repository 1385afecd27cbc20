// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "render/render_options.h"
#include "render/write_output.h"
#include "programs/command_text.h"
#include "formats/fonts.h"
#include "language/language.h"
#include "programs/runtime_folder.h"
#include "formats/safe_file.h"

namespace {

const std::string kPrefix = "tessaly-render: ";

// Straight to the descriptor, every byte: the usage into a full disk is a failure to report.
bool WriteWhole(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

int Finish(const tessaly::TCliExit& exit) {
    if (exit.message.empty()) return exit.status;
    std::string text = exit.message;
    if (text.back() != '\n') text += '\n';
    if (exit.status != 0) {
        (void)WriteWhole(STDERR_FILENO, text);
        return exit.status;
    }
    if (WriteWhole(STDOUT_FILENO, text)) return 0;
    (void)WriteWhole(STDERR_FILENO, kPrefix + "cannot write standard output: " + std::strerror(errno) + "\n");
    return 1;
}

// A closed standard descriptor would be taken by the next file opened (Qt's own, or the
// output): each gets /dev/null read-only, so that writing to it still fails, with EBADF.
void KeepStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int placeholder = ::open("/dev/null", O_RDONLY);
        if (placeholder >= 0 && placeholder != fd) {
            ::dup2(placeholder, fd);
            ::close(placeholder);
        }
    }
}

// Qt's own warnings ("QImage: out of memory, returning null image", fontconfig's, the
// platform's) would stand before the one line that says what went wrong: they are dropped.
// A fatal one still ends the program, as one line; as "out of memory" when a warning before it
// said the system had no memory to give, or the address space is all but used up (a platform
// plugin that cannot be mapped then fails without a word).
bool gMemoryRefused = false;
int gStderr = STDERR_FILENO;  // the real standard error, also while TQuietStderr hides it

bool NearAddressSpaceLimit() {
    constexpr unsigned long long kMargin = 64ULL << 20;  // bytes: more than a plugin and its libraries take
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    // Without stdio, which would want memory of its own.
    char text[64] = {};
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd >= 0 ? ::read(fd, text, sizeof text - 1) : -1;
    if (fd >= 0) ::close(fd);
    unsigned long long pages = 0;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
        pages = pages * 10 + static_cast<unsigned long long>(text[i] - '0');
    const auto used = pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
    return n > 0 && used + kMargin > limit.rlim_cur;
}

void QtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        gMemoryRefused = gMemoryRefused || text.contains(QString::fromLocal8Bit(std::strerror(ENOMEM))) ||
                         text.contains(QLatin1String("out of memory"));
        return;
    }
    const std::string reason = gMemoryRefused || NearAddressSpaceLimit()
                                   ? "out of memory"
                                   : tessaly::OneLine(text.section(QLatin1Char('\n'), 0, 0).toStdString());
    (void)WriteWhole(gStderr, kPrefix + reason + "\n");
    ::_exit(1);
}

// Standard error sent to /dev/null while it lives, unless Restore() gives it back first.
class TQuietStderr {
public:
    TQuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0 && ::dup2(null, STDERR_FILENO) >= 0) gStderr = saved_;
        if (null >= 0) ::close(null);
    }
    ~TQuietStderr() { Restore(); }
    TQuietStderr(const TQuietStderr&) = delete;
    TQuietStderr& operator=(const TQuietStderr&) = delete;
    void Restore() const {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        gStderr = STDERR_FILENO;
        ::close(saved_);
        saved_ = -1;
    }

private:
    mutable int saved_;
};

}  // namespace

int main(int argc, char** argv) {
    KeepStandardDescriptors();
    // A closed pipe and a file size limit are write errors to report, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    tessaly::RemoveTemporariesOnSignals();
    try {
        // The help, and the refusal of a language, speak the language chosen.
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        tessaly::UseLanguageBeforeApplication(
            tessaly::LanguageOfArguments(arguments).value_or(tessaly::LanguageFromEnvironment()));
        const auto parsed = tessaly::ParseRenderOptions(arguments);
        if (const auto* exit = std::get_if<tessaly::TCliExit>(&parsed)) return Finish(*exit);
        const auto& options = std::get<tessaly::TRenderOptions>(parsed);
        if (const auto refused = tessaly::RefuseTerminal(options, isatty(STDOUT_FILENO) == 1)) return Finish(*refused);

        qInstallMessageHandler(QtMessage);
        tessaly::EnsureRuntimeFolder();
        // No display is needed, and none is asked for: the files do not depend on the desktop.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;  // Qt is not to read our options as its own
        std::optional<QString> missing;
        {
            // Fontconfig reads its configuration here and, short of memory, prints a line for
            // every file it cannot parse straight to the descriptor, past Qt's handler.
            const TQuietStderr quiet;
            QGuiApplication app(qtArgc, argv);
            tessaly::UseLanguage(tessaly::ChosenLanguage(options.language));
            missing = tessaly::EnsureFonts(tessaly::TextNeeded(options));
            if (!missing) {
                quiet.Restore();
                return Finish(tessaly::WriteBoard(options));
            }
        }
        const bool memory = gMemoryRefused || NearAddressSpaceLimit();
        return Finish(
            {1, kPrefix + (memory ? std::string("out of memory") : tessaly::OneLine(missing->toStdString()))});
    } catch (const std::bad_alloc&) {
        return Finish({1, kPrefix + "out of memory"});
    }
}
