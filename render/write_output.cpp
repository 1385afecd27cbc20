// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/write_output.h"

#include <QBuffer>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "render/quote.h"
#include "writers/board_writer.h"
#include "writers/game_board_writer.h"
#include "writers/workbook.h"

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

// The name as given, escaped: it may hold any byte but NUL.
TCliExit CannotWrite(const std::string& output, const QString& reason) {
    return {1, kPrefix + "cannot write " + Quote(output) + ": " + reason.toStdString()};
}

TCliExit WriteWorkbook(const TWorkbookJob& job, const std::string& output) {
    const QByteArray path = QByteArray::fromStdString(output);
    if (!job.code.empty()) {
        if (const auto error = WriteFileWhole(path, [&](QIODevice& device) { return WriteCodeBook(job, device); }))
            return CannotWrite(output, *error);
        return {0, ""};
    }
    // The puzzles come first: a level the range cannot reach is a bad argument, and nothing is written.
    const auto book = MakeBook(job.book);
    if (const auto* reason = std::get_if<std::string>(&book))
        return {2, kPrefix + "--level " + std::string(LevelName(job.book.level)) + ": " + *reason};
    const auto& puzzles = std::get<std::vector<TMagicPuzzle>>(book);
    if (const auto error =
            WriteFileWhole(path, [&](QIODevice& device) { return WriteWorkbookTo(job, puzzles, device); }))
        return CannotWrite(output, *error);
    return {0, ""};
}

}  // namespace

std::optional<TCliExit> RefuseTerminal(const TRenderOptions& options, bool standardOutputIsTerminal) {
    if (!options.output.empty() || !standardOutputIsTerminal) return std::nullopt;
    return TCliExit{2, kPrefix +
                           "-o - writes binary PNG, and standard output is a terminal: redirect it to a file "
                           "or a pipe, or name a file with -o"};
}

TFontNeeds TextNeeded(const TRenderOptions& options) {
    if (options.game) return {options.game->format != TGameFormat::Dxf && !options.game->cut, false};
    if (options.workbook) return {false, options.workbook->format != TWorkbookFormat::Json};
    return {options.settings.hintMode, false};
}

TCliExit WriteBoard(const TRenderOptions& options) {
    if (options.workbook) return WriteWorkbook(*options.workbook, options.output);
    if (options.output.empty()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (const auto error = options.game ? WriteGameBoard(*options.game, buffer) : WritePng(options, buffer))
            return {1, kPrefix + "cannot draw: " + error->toStdString()};
        if (const auto error = WriteStandardOutput(bytes))
            return {1, kPrefix + "cannot write standard output: " + *error};
        return {0, ""};
    }

    const QByteArray path = QByteArray::fromStdString(options.output);
    if (const auto error = options.game ? WriteGameBoardFile(*options.game, path) : WriteBoardFile(options, path))
        return CannotWrite(options.output, *error);
    return {0, ""};
}

}  // namespace tessaly
