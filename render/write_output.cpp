// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/write_output.h"

#include <QBuffer>
#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "documents/board_writer.h"
#include "programs/command_text.h"
#include "documents/game_board_writer.h"
#include "documents/workbook.h"
#include "language/refusal_words.h"

namespace tessaly {

namespace {

// Begins each message returned here with a nonzero status, trailing space included.
const std::string kPrefix = "tessaly-render: ";

std::string Words(const QString& text) { return text.toStdString(); }

// Straight to the descriptor, past stdio's buffer, so that every failure comes with its errno.
std::optional<std::string> WriteStandardOutput(const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    // A single write may take fewer bytes than asked, as a pipe often does: of 100000 bytes with
    // 65536 taken, the next round offers the remaining 34464. Empty input never enters the loop
    // and counts as success.
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, left);
        // A signal arrived before anything was taken, so the same bytes are offered again.
        if (written < 0 && errno == EINTR) continue;
        // Zero must end the loop too, or it could spin for ever. errno is meaningful only after a
        // negative result, so zero gets its own words.
        if (written <= 0)
            return written < 0 ? std::strerror(errno)
                               : Words(QCoreApplication::translate("RenderOutput", "nothing was written"));
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

// The name as given, escaped: it may hold any byte but NUL.
TCliExit CannotWrite(const std::string& output, const QString& reason) {
    // Both values go in with one arg call: a file name that itself contains "%2" is then not
    // mistaken for the place of the reason.
    return {1, kPrefix + OneLine(Words(QCoreApplication::translate("RenderOutput", "cannot write %1: %2")
                                           .arg(QString::fromStdString(Quote(output)), reason)))};
}

TCliExit WriteWorkbook(const TWorkbookJob& job, const std::string& output, const std::string& answersFile) {
    const QByteArray path = QByteArray::fromStdString(output);
    // A job with a code is a code book: it returns here, before puzzles are made and without a
    // look at answersFile.
    if (!job.code.empty()) {
        if (const auto error = WriteFileWhole(path, [&](QIODevice& device) { return WriteCodeBook(job, device); }))
            return CannotWrite(output, *error);
        return {0, ""};
    }
    // The puzzles come first: a level the range cannot reach is a bad argument, and nothing is written.
    const auto book = MakeBookOrRefusal(job.book);
    if (const auto* refusal = std::get_if<TRefusal>(&book))
        return {2, kPrefix + "--level " + std::string(LevelName(job.book.level)) + ": " +
                       OneLine(RefusalText(*refusal).toStdString())};
    // std::get throws if the variant holds something else, so the refusal has to be returned
    // first.
    const auto& puzzles = std::get<std::vector<TMagicPuzzle>>(book);
    // The teacher's file is written while the pupils' book is still a temporary: should it fail,
    // neither file changes.
    std::optional<TCliExit> answersFailed;
    const auto error = WriteFileWhole(path, [&](QIODevice& device) -> std::optional<QString> {
        // If the pupils' book fails, the teacher's file is not even begun.
        if (const auto pupils = WriteWorkbookTo(job, puzzles, device)) return pupils;
        if (answersFile.empty()) return std::nullopt;
        // The copy differs only in its part and is written from the same puzzles, so the answers
        // match the pupils' book.
        TWorkbookJob teacher = job;
        teacher.part = TBookPart::Teacher;
        const auto answers = WriteFileWhole(QByteArray::fromStdString(answersFile),
                                            [&](QIODevice& file) { return WriteWorkbookTo(teacher, puzzles, file); });
        // The outer call will hand back this same reason, but it belongs to answersFile; the ready
        // exit keeps the right name with it.
        if (answers) answersFailed = CannotWrite(answersFile, *answers);
        return answers;
    });
    // When the teacher's file fails, both variables are set, so this one is looked at first.
    if (answersFailed) return *answersFailed;
    if (error) return CannotWrite(output, *error);
    return {0, ""};
}

}  // namespace

std::optional<TCliExit> RefuseTerminal(const TRenderOptions& options, bool standardOutputIsTerminal) {
    if (!options.output.empty() || !standardOutputIsTerminal) return std::nullopt;
    return TCliExit{2, kPrefix +
                           "-o - writes binary PNG, and standard output is a terminal: redirect it to a file "
                           "or a pipe, or name a file with -o"};
}

// The first flag is for a board's own text, the second for a workbook. A game board that is DXF or
// cut, a JSON workbook and a plain board without hints ask for neither.
TFontNeeds TextNeeded(const TRenderOptions& options) {
    if (options.game) return {options.game->format != TGameFormat::Dxf && !options.game->cut, false};
    if (options.workbook) return {false, options.workbook->format != TWorkbookFormat::Json};
    return {options.settings.hintMode, false};
}

TCliExit WriteBoard(const TRenderOptions& options) {
    if (options.workbook) return WriteWorkbook(*options.workbook, options.output, options.answersFile);
    if (options.output.empty()) {
        // Drawn whole in memory first: a drawing that fails leaves standard output without a
        // single byte.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (const auto error = options.game ? WriteGameBoard(*options.game, buffer) : WritePng(options, buffer))
            return {1, kPrefix +
                           OneLine(Words(QCoreApplication::translate("RenderOutput", "cannot draw: %1").arg(*error)))};
        if (const auto error = WriteStandardOutput(bytes))
            return {1, kPrefix + Words(QCoreApplication::translate("RenderOutput", "cannot write standard output: %1")
                                           .arg(QString::fromStdString(*error)))};
        return {0, ""};
    }

    const QByteArray path = QByteArray::fromStdString(options.output);
    if (const auto error = options.game ? WriteGameBoardFile(*options.game, path) : WriteBoardFile(options, path))
        return CannotWrite(options.output, *error);
    return {0, ""};
}

}  // namespace tessaly
