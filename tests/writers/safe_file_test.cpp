// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "formats/safe_file.h"

namespace tessaly {
namespace {

// Runs WriteFileWhole on real files in temporary folders and checks that a target either receives
// the whole new contents or stays as it was, with a reason returned and no stray name beside it. A
// table of targets drives the first test; the others cover mode, ownership and hard links, failing
// writers, planted links and a full disk. The helpers inspect the disk through POSIX calls,
// independently of the code under test. Several expectations depend on kRoot, because root passes
// permission checks and can make devices, change owners and mount.
const QByteArray kNew = "new contents";
// As long as kNew, 12 bytes each, so a size cannot tell them apart; the tests compare the bytes.
const QByteArray kOld = "old contents";

// The writer handed to WriteFileWhole: nullopt means success, and a short write counts as a
// failure with the device's reason.
std::optional<QString> WriteNew(QIODevice& device) {
    return device.write(kNew) == kNew.size() ? std::nullopt : std::optional<QString>(device.errorString());
}

// File names through POSIX alone: Qt's decoding would turn a byte that is not UTF-8 into U+FFFD.
QByteArray Read(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // Differs from both kOld and kNew, so a file that cannot be opened fails the comparison
    // visibly.
    if (fd < 0) return "(unreadable)";
    QByteArray bytes;
    char block[4096];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;) bytes.append(block, n);
    ::close(fd);
    return bytes;
}

void Put(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A fatal assertion leaves only this helper; the calling test goes on.
    ASSERT_GE(fd, 0) << path.toStdString();
    EXPECT_EQ(::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

// Does not follow links: a symbolic link reports itself, which lets a test see that it is still a
// link.
struct stat Stat(const QByteArray& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.constData(), &st), 0) << path.toStdString();
    return st;
}

// A dangling link exists too, since lstat looks at the name and not at what it leads to.
bool Exists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// Every name in the folder, sorted.
QByteArrayList Names(const QByteArray& folder) {
    QByteArrayList names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names << entry->d_name;
        ::closedir(dir);
    }
    // readdir promises no order, and the lists are compared element by element.
    std::sort(names.begin(), names.end());
    return names;
}

const bool kRoot = ::geteuid() == 0;

// One row of the table: make prepares the folder, name is then written, and check looks at the
// result.
struct TTarget {
    const char* what;
    std::function<void(const QByteArray& folder)> make;  // may plant what the name leads to
    QByteArray name;
    std::optional<QString> error;  // nullopt: written
    std::function<void(const QByteArray& folder)> check;  // what is left on disk
};

// The longest name is 251 + 4 = 255 bytes, the usual limit for one name, so a temporary name made
// by lengthening it would not fit.
TEST(SafeFile, EachKindOfTargetIsWrittenOrRefusedWithItsReason) {
    const std::vector<TTarget> targets = {
        {"a new file", [](const QByteArray&) {}, "new.png", std::nullopt,
         [](const QByteArray& f) { EXPECT_EQ(Read(f + "/new.png"), kNew); }},
        {"a named pipe", [](const QByteArray& f) { ASSERT_EQ(::mkfifo(f + "/pipe.png", 0644), 0); }, "pipe.png",
         "it is a named pipe, not a regular file",
         [](const QByteArray& f) { EXPECT_TRUE(S_ISFIFO(Stat(f + "/pipe.png").st_mode)); }},
        // Root links to a null device of its own: a fault must not turn the system's into a PNG.
        {"a link to a device",
         [](const QByteArray& f) {
             if (kRoot) {
                 ASSERT_EQ(::mknod(f + "/null", S_IFCHR | 0666, makedev(1, 3)), 0);
             }
             ASSERT_EQ(::symlink(kRoot ? f + "/null" : QByteArray("/dev/null"), f + "/null.png"), 0);
         },
         "null.png", "it is a character device, not a regular file",
         [](const QByteArray& f) {
             // A replacement by renaming would have left a regular file here.
             EXPECT_TRUE(S_ISCHR(Stat(kRoot ? f + "/null" : QByteArray("/dev/null")).st_mode));
         }},
        {"a directory", [](const QByteArray& f) { ASSERT_EQ(::mkdir(f + "/dir.png", 0755), 0); }, "dir.png",
         "Is a directory", [](const QByteArray& f) { EXPECT_TRUE(QDir(QFile::decodeName(f + "/dir.png")).isEmpty()); }},
        {"a link to nothing", [](const QByteArray& f) { ASSERT_EQ(::symlink("nowhere.png", f + "/dangling.png"), 0); },
         "dangling.png", "it is a symbolic link to a file that does not exist",
         [](const QByteArray& f) { EXPECT_FALSE(Exists(f + "/nowhere.png")); }},
        {"a missing folder", [](const QByteArray&) {}, "missing/new.png", "No such file or directory",
         [](const QByteArray&) {}},
        {"a link to a file elsewhere",
         [](const QByteArray& f) {
             ASSERT_EQ(::mkdir(f + "/elsewhere", 0755), 0);
             Put(f + "/elsewhere/real.png", kOld);
             ASSERT_EQ(::symlink("elsewhere/real.png", f + "/link.png"), 0);
         },
         "link.png", std::nullopt,
         [](const QByteArray& f) {
             EXPECT_TRUE(S_ISLNK(Stat(f + "/link.png").st_mode));  // the link stays a link
             EXPECT_EQ(Read(f + "/elsewhere/real.png"), kNew);
             // The loop below lists only the top folder, so a temporary left beside the link's
             // real target has to be looked for here.
             EXPECT_EQ(Names(f + "/elsewhere"), QByteArrayList{"real.png"});
         }},
        {"a name of 255 bytes", [](const QByteArray& f) { Put(f + "/" + QByteArray(251, 'n') + ".png", kOld); },
         QByteArray(251, 'n') + ".png", std::nullopt,
         [](const QByteArray& f) { EXPECT_EQ(Read(f + "/" + QByteArray(251, 'n') + ".png"), kNew); }},
        {"a name that is not UTF-8", [](const QByteArray& f) { Put(f + "/caf\xef\xbf\xbd.svg", kOld); }, "caf\xe9.svg",
         std::nullopt,
         [](const QByteArray& f) {
             // The lone byte E9 is invalid UTF-8. Decoded and encoded again it would become EF BF
             // BD, the name of the other file.
             EXPECT_EQ(Read(f + "/caf\xe9.svg"), kNew);
             EXPECT_EQ(Read(f + "/caf\xef\xbf\xbd.svg"), kOld);  // the name it used to collapse into
         }},
        {"a read-only file",
         [](const QByteArray& f) {
             Put(f + "/ro.png", kOld);
             // Renaming over a file needs write access to the folder alone, so the refusal shows
             // that the file's own mode counts as well.
             ASSERT_EQ(::chmod(f + "/ro.png", 0444), 0);
         },
         "ro.png", kRoot ? std::nullopt : std::optional<QString>("Permission denied"),
         [](const QByteArray& f) {
             EXPECT_EQ(Read(f + "/ro.png"), kRoot ? kNew : kOld);
             // The mask drops the file type and keeps the permission, set-id and sticky bits.
             EXPECT_EQ(Stat(f + "/ro.png").st_mode & 07777, 0444u);
         }},
    };
    for (const TTarget& t : targets) {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        t.make(folder);
        // Taken after make, so that planted files count as already present, and before the write.
        const QByteArrayList before = Names(folder);
        const auto error = WriteFileWhole(folder + "/" + t.name, WriteNew);
        EXPECT_EQ(error, t.error) << t.what;
        t.check(folder);
        // No temporary is left, and nothing but the target appears.
        const QByteArrayList after = Names(folder);
        QByteArrayList expected = before;
        // Only a successful write to a new name adds an entry: "new.png" is added, while
        // "link.png" is already in the list.
        if (!t.error && !expected.contains(t.name)) expected << t.name;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(after, expected) << t.what;
    }
}

TEST(SafeFile, AReplacedFileKeepsModeAndOwnerAndHardLinksKeepTheOldContents) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray path = folder + "/board.png";
    Put(path, kOld);
    // Unlike the 0644 that Put asks for, so the mode checked below must come from the old file.
    ASSERT_EQ(::chmod(path, 0640), 0);
    if (kRoot) {
        ASSERT_EQ(::chown(path, 65534, 65534), 0);
    }
    ASSERT_EQ(::link(path, folder + "/hard.png"), 0);
    ASSERT_EQ(WriteFileWhole(path, WriteNew), std::nullopt);
    const struct stat st = Stat(path);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, kRoot ? 65534u : ::geteuid());
    EXPECT_EQ(st.st_gid, kRoot ? 65534u : ::getegid());
    EXPECT_EQ(Read(path), kNew);
    EXPECT_EQ(Read(folder + "/hard.png"), kOld);
    // The link count falls from 2 to 1 because the path now names a new file, while hard.png keeps
    // the old one.
    EXPECT_EQ(st.st_nlink, 1u);
}

// Both writers fail after some bytes have gone out, one by returning a reason and one by throwing;
// the exception must come back as a reason too.
TEST(SafeFile, AFailedOrExhaustedWriteLeavesTheOldFileAndNoTemporary) {
    const std::vector<std::pair<TDeviceWrite, QString>> failures = {
        {[](QIODevice& device) -> std::optional<QString> {
             device.write("partial");
             return QStringLiteral("drawing failed");
         },
         "drawing failed"},
        {[](QIODevice& device) -> std::optional<QString> {
             device.write("partial");
             throw std::bad_alloc();
         },
         "out of memory"},
    };
    for (const auto& [write, reason] : failures) {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        Put(folder + "/board.png", kOld);
        EXPECT_EQ(WriteFileWhole(folder + "/board.png", write), reason);
        EXPECT_EQ(Read(folder + "/board.png"), kOld);
        EXPECT_EQ(Names(folder), QByteArrayList{"board.png"});
    }
}

// A link in a shared sticky folder, planted by another user: root must not follow it
// (fs.protected_symlinks), neither to replace a file nor to create one.
TEST(SafeFile, ALinkPlantedInAStickyFolderIsNotFollowedByRoot) {
    if (!kRoot) GTEST_SKIP() << "the link must be followed by root and owned by another user";
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    if (!setting.open(QIODevice::ReadOnly) || setting.readAll().trimmed() != "1")
        GTEST_SKIP() << "fs.protected_symlinks is off";
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray shared = folder + "/shared";
    ASSERT_EQ(::mkdir(shared, 0777), 0);
    // mkdir's mode is cut by the umask, so the sticky and world-writable bits are set separately.
    ASSERT_EQ(::chmod(shared, 01777), 0);
    Put(folder + "/victim", kOld);
    for (const QByteArray& link : {QByteArray("/to-victim.png"), QByteArray("/to-new.png")}) {
        const QByteArray target = link == "/to-victim.png" ? folder + "/victim" : folder + "/created";
        ASSERT_EQ(::symlink(target, shared + link), 0);
        // lchown changes the link itself. The kernel follows a link in such a folder if it belongs
        // to the follower or to the folder's owner, both root here, so it needs another owner.
        ASSERT_EQ(::lchown(shared + link, 65534, 65534), 0);
        EXPECT_TRUE(WriteFileWhole(shared + link, WriteNew).has_value()) << link.toStdString();
    }
    EXPECT_EQ(Read(folder + "/victim"), kOld);
    // No "created" in the list: the second link did not bring its missing target into being.
    EXPECT_EQ(Names(folder), (QByteArrayList{"shared", "victim"}));
}

// A 64 KiB tmpfs, filled: the write fails with the system's reason and leaves the old file.
TEST(SafeFile, AFullDiskGivesTheSystemsReason) {
    if (!kRoot) GTEST_SKIP() << "mounting a small tmpfs needs root; CI runs as root";
    QTemporaryDir dir;
    const QByteArray disk = QFile::encodeName(dir.path()) + "/t";
    ASSERT_EQ(::mkdir(disk, 0755), 0);
    if (QProcess::execute(QStringLiteral("mount"),
                          {"-t", "tmpfs", "-o", "size=64k", "tmpfs", QFile::decodeName(disk)}) != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    // Must come before the filler, while there is still room for the old file.
    Put(disk + "/board.png", kOld);
    const int filler = ::open(disk + "/filler", O_WRONLY | O_CREAT, 0644);
    const std::vector<char> block(4096, 'f');
    // Ends when a write fails for lack of space.
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
    // 1 MiB is sixteen times the size of the whole disk.
    const auto error = WriteFileWhole(disk + "/board.png", [](QIODevice& device) -> std::optional<QString> {
        const QByteArray big(1 << 20, 'x');
        return device.write(big) == big.size() ? std::nullopt : std::optional<QString>(device.errorString());
    });
    EXPECT_EQ(error, QStringLiteral("No space left on device"));
    EXPECT_EQ(Read(disk + "/board.png"), kOld);
    EXPECT_EQ(Names(disk), (QByteArrayList{"board.png", "filler"}));
    // Must run before dir is destroyed, since a mounted folder cannot be removed. The checks above
    // are EXPECTs, so a failed one still reaches this line.
    QProcess::execute(QStringLiteral("umount"), {QFile::decodeName(disk)});
}

}  // namespace
}  // namespace tessaly
