// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/write_output.h"

#include <QBuffer>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "writers/board_writer.h"

namespace tessaly {

namespace {

const std::string kPrefix = "tessaly-render: ";

// Straight to the descriptor, past stdio's buffer, so that every failure comes with its errno.
std::optional<std::string> WriteStandardOutput(const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? std::strerror(errno) : "nothing was written";
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

}  // namespace

std::optional<TCliExit> RefuseTerminal(const TRenderOptions& options, bool standardOutputIsTerminal) {
    if (!options.output.empty() || !standardOutputIsTerminal) return std::nullopt;
    return TCliExit{2, kPrefix + "-o - writes binary PNG, and standard output is a terminal: redirect it to a file "
                                 "or a pipe, or name a file with -o"};
}

TCliExit WriteBoard(const TRenderOptions& options) {
    if (options.output.empty()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (const auto error = WritePng(options, buffer)) return {1, kPrefix + "cannot draw: " + error->toStdString()};
        if (const auto error = WriteStandardOutput(bytes)) return {1, kPrefix + "cannot write standard output: " + *error};
        return {0, ""};
    }

    const QString path = QFile::decodeName(QByteArray::fromStdString(options.output));
    if (const auto error = WriteBoardFile(options, path))
        return {1, kPrefix + "cannot write \"" + options.output + "\": " + error->toStdString()};
    return {0, ""};
}

}  // namespace tessaly
