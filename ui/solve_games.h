// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/solve_session.h"

namespace tessaly {

// The solving window's games, kept between runs: one file per puzzle code in
// SettingsFolder()/games, the session's JSON, its modification time the time of the game's
// last change. The newest kKeptGames stay.
inline constexpr int kKeptGames = 100;
inline constexpr int kGamesLockWaitMs = 200;  // ms a save waits for another window's save
inline constexpr qint64 kMaxGameBytes = 256 << 20;  // bytes; a game at the history's bound is far smaller

struct TKeptGame {
    TSolveSession session;
    qint64 changedMs = 0;  // ms since the epoch

    friend bool operator==(const TKeptGame&, const TKeptGame&) = default;
};

enum class TSaveProblem {
    None,
    Busy,  // another window held the lock for all of the wait; tried again later
    NotAFolder,  // `where` is in the way of the folder
    NotAFile,  // `where`, the game's file or the lock, is a FIFO, a folder, a device
    ReadOnly,  // the folder `where` may not be written to
    Full,  // no room left on the disk of `where`
    Failed,  // anything else, in the system's words
};

struct TSaveOutcome {
    TSaveProblem problem = TSaveProblem::None;
    QString where;  // the path in question
    QString error;  // Failed: the system's words
    // Another window's game of the same puzzle, changed later than this one: kept, and not written over.
    std::optional<TKeptGame> newer;

    friend bool operator==(const TSaveOutcome&, const TSaveOutcome&) = default;
};

QString GamesFolder();
// The file of a puzzle's game: its code with ':' as '_', then ".json".
QString GameFilePath(const std::string& code);

// The kept game of a code (canonical, as TSolveSession::Code() gives it); none when there is
// none, or it cannot be read or is refused.
std::optional<TKeptGame> LoadKeptGame(const std::string& code);
// The time of a code's kept game, without reading it.
std::optional<qint64> KeptGameMs(const std::string& code);
// The newest `count` games that can be read, newest first.
std::vector<TKeptGame> KeptGames(int count);

// Writes `session`, last changed at `changedMs`, unless the kept game of its code was changed
// after both `seenMs` (that game's time when the caller last read or wrote it; 0 for never) and
// `changedMs`: then the kept one is left and given back in `newer`. The oldest games beyond
// kKeptGames go.
TSaveOutcome KeepGame(const TSolveSession& session, qint64 changedMs, qint64 seenMs);

// One line for the window: "This game cannot be saved: the disk is full."; empty for None.
QString SaveProblemText(const TSaveOutcome& outcome);

std::ostream& operator<<(std::ostream&, TSaveProblem);
std::ostream& operator<<(std::ostream&, const TSaveOutcome&);

}  // namespace tessaly
