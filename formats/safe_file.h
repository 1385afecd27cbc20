// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace tessaly {

using TDeviceWrite = std::function<std::optional<QString>(QIODevice&)>;

// Runs write on a temporary file beside the target that replaces it only once complete and
// on disk; on any failure the target is left as it was and the temporary removed. The
// kernel walks the path, links included, with its own protections; a target that exists and
// is not a regular file (a pipe, a device, a directory, a link to nothing) is refused. A
// replaced file keeps its mode, and its owner and group where the process may set them;
// other hard links to it keep the old contents. On failure, the reason, as the system gives it.
// path is the file name's bytes, as the system takes them.
std::optional<QString> WriteFileWhole(const QByteArray& path, const TDeviceWrite& write);
std::optional<QString> WriteFileWhole(const QString& path, const TDeviceWrite& write);

// From here on SIGINT, SIGTERM and SIGHUP remove the temporaries being written and end the
// process with status 128 + the signal (130, 143, 129), as a shell reports a death by it; the
// targets keep their old contents. A signal the process was started ignoring stays ignored.
void RemoveTemporariesOnSignals();

}  // namespace tessaly
