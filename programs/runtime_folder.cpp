// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/runtime_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessaly {

namespace {

// Gives the process a per-user runtime folder when the environment names none, reusing the one
// from earlier runs if it passes the ownership and mode check, and otherwise making a randomly
// named one.
constexpr mode_t kPrivate = 0700;

// A folder that is ours alone: no link, owned by us, and no one else's way in.
bool Private(const std::string& path) {
    // The checks and the mode change go through this descriptor, so they all concern the same
    // folder even if the path is replaced meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    // The mask includes the setuid, setgid and sticky bits, so 01700 is reset as 0755 is.
    if (ok && (st.st_mode & 07777) != kPrivate) ok = ::fchmod(fd, kPrivate) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::optional<std::string> EnsureRuntimeFolder() {
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set) return std::nullopt;
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string path = base + "/tessaly-runtime-" + std::to_string(::geteuid());
    // An existing entry may be anything, so Private judges it next.
    if (::mkdir(path.c_str(), kPrivate) != 0 && errno != EEXIST) return std::nullopt;
    if (!Private(path)) {
        std::string pattern = base + "/tessaly-runtime-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!::mkdtemp(name.data())) return std::nullopt;
        path = name.data();
        if (!Private(path)) return std::nullopt;
    }
    // Overwriting matters because the variable may exist but be empty.
    if (::setenv("XDG_RUNTIME_DIR", path.c_str(), 1) != 0) return std::nullopt;
    return path;
}

}  // namespace tessaly
