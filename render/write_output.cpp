// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/write_output.h"

#include <QBuffer>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "writers/board_writer.h"

namespace tessaly {

TCliExit WriteBoard(const TRenderOptions& options) {
    const std::string prefix = "tessaly-render: ";
    if (options.output.empty()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (const auto error = WritePng(options, buffer)) return {1, prefix + "cannot draw: " + error->toStdString()};
        const QByteArray& bytes = buffer.data();
        errno = 0;
        const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                                 static_cast<std::size_t>(bytes.size()) &&
                             std::fflush(stdout) == 0;
        if (!written)
            return {1, prefix + "cannot write standard output: " + (errno ? std::strerror(errno) : "write failed")};
        return {0, ""};
    }

    const QString path = QFile::decodeName(QByteArray::fromStdString(options.output));
    if (const auto error = WriteBoardFile(options, path))
        return {1, prefix + "cannot write \"" + options.output + "\": " + error->toStdString()};
    return {0, ""};
}

}  // namespace tessaly
