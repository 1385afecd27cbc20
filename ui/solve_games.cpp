// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/solve_games.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStorageInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

#include "ui/app_identity.h"

namespace tessaly {

namespace {

// Stores solving sessions as JSON files in one folder and reads them back, with a file's
// modification time standing for the game's last change. A save checks the folder, takes a lock,
// compares times with the file already there, writes a replacement, and then prunes old files.
// Reading refuses whatever is not a regular file of bounded size that holds a session. Failures
// travel back as a TSaveOutcome, which SaveProblemText turns into one sentence for the window.
// Only saving takes the lock: a reader sees either the old file or the new one, because the
// replacement appears at once on commit.
constexpr qint64 kSpareBytes = 4096;  // bytes: less room than a game and this is a full disk

QString Path(const QString& path) { return QDir::toNativeSeparators(path); }

// Cuts the nanoseconds down to whole milliseconds: 12 s and 345678901 ns give 12345. KeptMs and
// ReadGame both use it, so their times can be compared.
qint64 ChangedMs(const struct stat& info) {
    return qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

// The file's modification time, when it is a regular file (links followed).
std::optional<qint64> KeptMs(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return ChangedMs(info);
}

// Opens first and then examines the descriptor, so that type, size and time belong to the very
// file that is read, even if the path is replaced meanwhile.
std::optional<TKeptGame> ReadGame(const QString& path) {
    // Not blocking on a FIFO put in a game's place between listing and opening.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // QFile takes over the descriptor in the last of the three tests and closes it from then on;
    // until then a refusal has to close it by hand.
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxGameBytes ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    auto read = ReadSessionJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    auto* session = std::get_if<TSolveSession>(&read);
    if (!session) return std::nullopt;
    return TKeptGame{std::move(*session), ChangedMs(info)};
}

// Why writing `bytes` into `folder` (or the nearest folder above it that is there) failed.
TSaveOutcome Diagnose(QString folder, qint64 bytes, const QString& error) {
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder) folder = QFileInfo(folder).path();
    // The loop has climbed to a folder that exists: with /a/b there but /a/b/games missing, it is
    // /a/b. At the root path() gives the same path again, which ends the climb.
    QStorageInfo storage(folder);
    storage.refresh();
    // A game of 1000 bytes counts as too large when fewer than 5096 bytes are free.
    if (storage.isValid() && storage.bytesAvailable() < bytes + kSpareBytes)
        return {TSaveProblem::Full, Path(folder), {}, {}};
    if (!QFileInfo(folder).isWritable()) return {TSaveProblem::ReadOnly, Path(folder), {}, {}};
    return {TSaveProblem::Failed, Path(folder), error, {}};
}

// QDir::Time lists the newest first, so what lies from index kKeptGames on is oldest. The file
// just saved is spared even there: it carries its game's time, which may be old.
void Prune(const QString& folder, const QString& kept) {
    const QFileInfoList games =
        QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Time);
    for (qsizetype i = kKeptGames; i < games.size(); ++i)
        if (games[i].absoluteFilePath() != QFileInfo(kept).absoluteFilePath()) QFile::remove(games[i].filePath());
}

// Free functions have no tr() of their own, so the window's translation context is named here.
QString Tr(const char* text) { return QCoreApplication::translate("tessaly::TSolveWindow", text); }

}  // namespace

QString GamesFolder() { return SettingsFolder() + QStringLiteral("/games"); }

QString GameFilePath(const std::string& code) {
    return GamesFolder() + QLatin1Char('/') + QString::fromStdString(code).replace(QLatin1Char(':'), QLatin1Char('_')) +
           QStringLiteral(".json");
}

std::optional<TKeptGame> LoadKeptGame(const std::string& code) {
    auto game = ReadGame(GameFilePath(code));
    // The name alone proves nothing: the file may have been renamed, and codes that differ only in
    // ':' and '_' share one name.
    if (game && game->session.Code() != code) return std::nullopt;
    return game;
}

std::optional<qint64> KeptGameMs(const std::string& code) { return KeptMs(GameFilePath(code)); }

std::vector<TKeptGame> KeptGames(int count) {
    std::vector<TKeptGame> out;
    const QFileInfoList files =
        QDir(GamesFolder()).entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfo& file : files) {
        // Only games that could be read count, so an older one fills the place of an unreadable
        // one.
        if (static_cast<int>(out.size()) >= count) break;
        auto game = ReadGame(file.filePath());
        // A file renamed by hand is not the game its name says.
        if (game && GameFilePath(game->session.Code()) == file.filePath()) out.push_back(std::move(*game));
    }
    return out;
}

TSaveOutcome KeepGame(const TSolveSession& session, qint64 changedMs, qint64 seenMs) {
    const QString folder = GamesFolder();
    for (const QString& dir : {SettingsFolder(), folder}) {
        const QFileInfo info(dir);
        if (info.exists() && !info.isDir()) return {TSaveProblem::NotAFolder, Path(dir), {}, {}};
    }
    if (!QDir().mkpath(folder)) return Diagnose(folder, kSpareBytes, QString());

    // Two windows saving the same game in turn: each reads the other's time before writing.
    const QString lockPath = folder + QStringLiteral("/.lock");
    if (const QFileInfo info(lockPath); info.isSymLink() || (info.exists() && !info.isFile()))
        return {TSaveProblem::NotAFile, Path(lockPath), {}, {}};
    // Held until the function returns, so that comparing times, writing and pruning are one step
    // for other savers.
    QLockFile lock(lockPath);
    if (!lock.tryLock(kGamesLockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError) return {TSaveProblem::Busy, Path(lockPath), {}, {}};
        return Diagnose(folder, kSpareBytes, QStringLiteral("the lock %1 cannot be made").arg(Path(lockPath)));
    }

    const QString path = GameFilePath(session.Code());
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return {TSaveProblem::NotAFile, Path(path), {}, {}};
    // Seen at 300 and changed at 400, a file of time 500 wins; had this game changed at 600, it
    // would be written. A later file that ReadGame refuses does not stop the save.
    if (const auto keptMs = KeptMs(path); keptMs && *keptMs > seenMs && *keptMs > changedMs) {
        if (auto newer = ReadGame(path)) return {TSaveProblem::None, {}, {}, std::move(newer)};
    }
    const std::string json = SessionJson(session);
    const auto size = static_cast<qint64>(json.size());
    // QSaveFile writes beside the target and replaces it on commit, so a failed save leaves the
    // earlier game whole.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly) && file.write(json.data(), size) == size && file.flush();
    // The time is the game's, not the write's; set once the bytes are down, since a write moves it.
    if (written)
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(changedMs, Qt::UTC), QFileDevice::FileModificationTime);
    written = written && file.commit();
    if (!written) {
        // Taken before cancelWriting, while it still tells of the step that failed.
        const QString error = file.errorString();
        file.cancelWriting();
        return Diagnose(folder, size, error);
    }
    Prune(folder, path);
    return {};
}

QString SaveProblemText(const TSaveOutcome& outcome) {
    switch (outcome.problem) {
        case TSaveProblem::None:
            return {};
        case TSaveProblem::Busy:
            return Tr("This game is saved in a moment: another Tessaly window is saving a game.");
        case TSaveProblem::NotAFolder:
            return Tr("This game cannot be saved: %1 is not a folder.").arg(outcome.where);
        case TSaveProblem::NotAFile:
            return Tr("This game cannot be saved: %1 is not a file.").arg(outcome.where);
        case TSaveProblem::ReadOnly:
            return Tr("This game cannot be saved: the folder %1 is read-only.").arg(outcome.where);
        case TSaveProblem::Full:
            return Tr("This game cannot be saved: the disk is full.");
        case TSaveProblem::Failed: {
            // "Permission denied." becomes "permission denied", to fit inside a sentence that
            // brings its own full stop.
            QString error = outcome.error.simplified();
            if (!error.isEmpty()) error[0] = error[0].toLower();
            if (error.endsWith(QLatin1Char('.'))) error.chop(1);
            return Tr("This game cannot be saved: %1.").arg(error.isEmpty() ? Tr("the system gives no reason") : error);
        }
    }
    return {};
}

std::ostream& operator<<(std::ostream& out, TSaveProblem problem) {
    switch (problem) {
        case TSaveProblem::None:
            return out << "none";
        case TSaveProblem::Busy:
            return out << "busy";
        case TSaveProblem::NotAFolder:
            return out << "not a folder";
        case TSaveProblem::NotAFile:
            return out << "not a file";
        case TSaveProblem::ReadOnly:
            return out << "read-only";
        case TSaveProblem::Full:
            return out << "full";
        case TSaveProblem::Failed:
            return out << "failed";
    }
    return out << "?";
}

std::ostream& operator<<(std::ostream& out, const TSaveOutcome& outcome) {
    out << outcome.problem;
    if (!outcome.where.isEmpty()) out << " " << outcome.where.toStdString();
    if (!outcome.error.isEmpty()) out << ": " << outcome.error.toStdString();
    if (outcome.newer) out << "; newer kept: " << outcome.newer->session;
    return out;
}

}  // namespace tessaly
