// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/safe_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <signal.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessaly {

namespace {

class TFd {
public:
    explicit TFd(int fd = -1) : fd_(fd) {}
    ~TFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    TFd(TFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    TFd& operator=(TFd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // The descriptor's own close, whose error a caller must see: delayed write errors come here.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) return Reason(EISDIR);
    const char* what = S_ISFIFO(mode)   ? "a named pipe"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(what));
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Where a file the kernel reached through links lives: its folder, opened without following
// any link on the way, and its name there. Empty when that folder no longer holds it.
std::optional<std::pair<TFd, QByteArray>> LocateFile(int file, const struct stat& seen) {
    std::error_code error;
    const std::string where = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error).native();
    if (error || where.empty() || where[0] != '/') return std::nullopt;
    const QByteArray path = QByteArray::fromStdString(where);
    const qsizetype slash = path.lastIndexOf('/');
    TFd folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const QByteArray& part : path.left(slash).split('/')) {
        if (part.isEmpty() || !folder.ok()) continue;
        folder = TFd(::openat(folder.get(), part.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    const QByteArray name = path.mid(slash + 1);
    struct stat there {};
    if (!folder.ok() || ::fstatat(folder.get(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
        !SameFile(there, seen))
        return std::nullopt;
    return std::pair{std::move(folder), name};
}

// The temporaries being written, for a signal handler to remove: a fixed table it can read
// without allocating. Slots are filled and emptied with the signals held back in this thread,
// so that its handler never sees a file without its slot; `used` is stored last and atomic,
// so that a handler in another thread never reads a slot half written.
struct TPending {
    std::atomic<int> used = 0;  // lock-free, and so safe in a signal handler
    int folder = -1;
    std::array<char, 32> name{};
};
std::array<TPending, 4> gPending;  // a file and the one written inside its write, with room to spare
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::array<int, 3> kCleanSignals{SIGINT, SIGTERM, SIGHUP};

// Holds the signals back while it lives.
class THoldSignals {
public:
    THoldSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (const int s : kCleanSignals) sigaddset(&held, s);
        ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~THoldSignals() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    THoldSignals(const THoldSignals&) = delete;
    THoldSignals& operator=(const THoldSignals&) = delete;

private:
    sigset_t previous_;
};

int Register(int folder, const QByteArray& name) {
    for (std::size_t i = 0; i < gPending.size(); ++i) {
        TPending& slot = gPending[i];
        if (slot.used.load() || static_cast<std::size_t>(name.size()) >= slot.name.size()) continue;
        slot.folder = folder;
        std::memcpy(slot.name.data(), name.constData(), static_cast<std::size_t>(name.size()) + 1);
        slot.used.store(1);
        return static_cast<int>(i);
    }
    return -1;  // more files at once than slots: written as before, not cleaned on a signal
}

void Unregister(int slot) {
    if (slot >= 0) gPending[static_cast<std::size_t>(slot)].used.store(0);
}

void RemoveAndDie(int signal) {
    for (TPending& slot : gPending)
        if (slot.used.load()) ::unlinkat(slot.folder, slot.name.data(), 0);
    ::_exit(128 + signal);
}

// A fresh file in folder whose name fits any file system's limit, whatever the target's
// length, registered in slot for the signal handler.
std::optional<std::pair<TFd, QByteArray>> CreateTemporary(int folder, mode_t mode, QString& reason, int& slot) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = ".tessaly-" + QByteArray::number(QRandomGenerator::system()->generate(), 16);
        const THoldSignals hold;
        TFd fd(::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.ok()) {
            slot = Register(folder, name);
            return std::pair{std::move(fd), name};
        }
        if (errno != EEXIST) {
            reason = Reason(errno);
            return std::nullopt;
        }
    }
    reason = Reason(EEXIST);
    return std::nullopt;
}

std::optional<QString> WriteAll(int fd, const TDeviceWrite& write) {
    QFile file;
    // Unbuffered, each write reaches the system at once and fails with its reason there.
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return file.errorString();
    std::optional<QString> error;
    try {
        error = write(file);
    } catch (const std::bad_alloc&) {
        error = QStringLiteral("out of memory");
    }
    if (file.error() != QFileDevice::NoError) return file.errorString();
    return error;
}

// Writes a temporary in folder and renames it over name; old is the file it replaces, if any.
std::optional<QString> Replace(int folder, const QByteArray& name, const std::optional<struct stat>& old,
                               const TDeviceWrite& write) {
    // As the kernel would let the file be opened for writing; root may replace a read-only file.
    if (old && ::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0) return Reason(errno);
    QString reason;
    int slot = -1;
    auto temporary = CreateTemporary(folder, old ? 0600 : 0666, reason, slot);
    if (!temporary) return reason;
    auto& [fd, temporaryName] = *temporary;
    std::optional<QString> error;
    if (old) {
        // Owner first: a change of owner clears the set-id bits that the mode then restores.
        if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
            if (::fchown(fd.get(), old->st_uid, old->st_gid) != 0)
                (void)!::fchown(fd.get(), static_cast<uid_t>(-1), old->st_gid);
        }
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0) error = Reason(errno);
    }
    if (!error) error = WriteAll(fd.get(), write);
    if (!error && ::fsync(fd.get()) != 0) error = Reason(errno);
    if (::close(fd.release()) != 0 && !error) error = Reason(errno);
    const THoldSignals hold;
    if (!error && ::renameat(folder, temporaryName.constData(), folder, name.constData()) != 0) error = Reason(errno);
    if (error) ::unlinkat(folder, temporaryName.constData(), 0);
    Unregister(slot);
    return error;
}

}  // namespace

std::optional<QString> WriteFileWhole(const QByteArray& path, const TDeviceWrite& write) {
    if (path.isEmpty()) return Reason(ENOENT);
    if (path.contains('\0')) return Reason(EINVAL);
    // The kernel's own walk, links and their protections included; O_PATH opens no device and
    // waits for no pipe.
    TFd target(::open(path.constData(), O_PATH | O_CLOEXEC));
    struct stat seen {};
    if (target.ok()) {
        if (::fstat(target.get(), &seen) != 0) return Reason(errno);
        if (!S_ISREG(seen.st_mode)) return NotRegular(seen.st_mode);
    } else if (errno != ENOENT) {
        return Reason(errno);
    }

    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray name = path.mid(slash + 1);
    TFd folder(::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.ok()) return Reason(errno);
    if (name.isEmpty()) return Reason(ENOENT);
    struct stat entry {};
    const bool named = ::fstatat(folder.get(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0;

    if (!target.ok()) {
        if (named && S_ISLNK(entry.st_mode))
            return QCoreApplication::translate("Formats", "it is a symbolic link to a file that does not exist");
        if (named) return Reason(ENOENT);
        return Replace(folder.get(), name, std::nullopt, write);
    }
    if (named && SameFile(entry, seen)) return Replace(folder.get(), name, seen, write);
    auto located = LocateFile(target.get(), seen);
    if (!located)
        return QCoreApplication::translate("Formats", "the file its link leads to moved while it was being written");
    return Replace(located->first.get(), located->second, seen, write);
}

std::optional<QString> WriteFileWhole(const QString& path, const TDeviceWrite& write) {
    return WriteFileWhole(QFile::encodeName(path), write);
}

void RemoveTemporariesOnSignals() {
    for (const int s : kCleanSignals) {
        struct sigaction now {};
        if (::sigaction(s, nullptr, &now) == 0 && now.sa_handler == SIG_IGN) continue;
        struct sigaction clean {};
        clean.sa_handler = RemoveAndDie;
        sigemptyset(&clean.sa_mask);
        for (const int other : kCleanSignals) sigaddset(&clean.sa_mask, other);
        ::sigaction(s, &clean, nullptr);
    }
}

}  // namespace tessaly
