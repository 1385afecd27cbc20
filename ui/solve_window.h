// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/solve_session.h"
#include "ui/solve_board.h"
#include "ui/solve_games.h"

class QPrinter;

namespace tessaly {

inline constexpr char kSolveTitle[] = "Tessaly \u2014 Solve";

// The window in which one magic-hexagon puzzle is played: the board, a button per number, the
// commands and a timer. Every puzzle's game is kept (ui/solve_games.h) and resumed when its code
// is opened again; two windows on one puzzle take each other's game when it is the newer.
class TSolveWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TSolveWindow(QWidget* parent = nullptr);
    ~TSolveWindow() override;

    // code: that puzzle, its kept game resumed; nullopt: the game played last, or a new puzzle.
    void Open(const std::optional<std::string>& code);
    // A code's puzzle, its kept game resumed; on a bad code, its reason and nothing changes.
    std::optional<QString> StartCode(std::string_view code);

    const TSolveSession& session() const { return *session_; }
    TSolveBoard& board() { return board_; }
    QPushButton& numberButton(int number) { return numbers_[static_cast<std::size_t>(number - session_->Lowest())]; }
    QAction& newAction() { return new_; }
    QAction& codeAction() { return code_; }
    QAction& copyAction() { return copy_; }
    QAction& recentAction() { return recent_; }
    QMenu& recentMenu() { return recentMenu_; }
    QAction& hintAction() { return hint_; }
    QAction& checkAction() { return check_; }
    QAction& revealAction() { return reveal_; }
    QAction& solveAction() { return solve_; }
    QAction& restartAction() { return restart_; }
    QAction& undoAction() { return undo_; }
    QAction& redoAction() { return redo_; }
    QAction& pencilAction() { return pencil_; }
    QAction& printAction() { return print_; }
    QAction& timerAction() { return timer_; }
    QComboBox& levelBox() { return level_; }
    QComboBox& rangeBox() { return range_; }
    // The last announcement: a hint, a check's result, "Solved…".
    QString status() const { return status_.text(); }
    // The hint panel beside the board: the last hint request's words, or the keys.
    QString hintText() const { return hintPanel_.text(); }
    const QLabel& hintPanel() const { return hintPanel_; }
    QAction& clearAction() { return clear_; }
    QAction& sumsAction() { return sums_; }
    QAction& keysAction() { return keys_; }
    QAction& copyLinkAction() { return copyLink_; }
    QString clockText() const { return clock_.text(); }
    // The line that says a game cannot be saved, or will be in a moment; empty while all is well.
    QString saveProblem() const { return saveLine_.isVisible() ? saveLine_.text() : QString(); }
    bool solvedShown() const { return banner_.isVisible(); }
    QPushButton& againButton() { return again_; }

    // ms played: the clock runs while the window is shown and active and the puzzle unsolved.
    qint64 ElapsedMs() const;
    int HintsUsed() const;

    void NewPuzzle();
    void EnterCode();
    void CopyCode();
    void CopyLink();
    void Hint();
    void ClearTile();
    void ToggleSums();
    void ShowKeys();
    void Check();
    void RevealCell();
    void Solve();
    void Restart();
    void Undo();
    void Redo();
    void TogglePencil();
    void Print();
    // What the print dialog's OK runs: the workbook's puzzle page for this puzzle.
    std::optional<QString> PrintTo(QPrinter& printer);
    void ToggleTimer();
    void PlaceNumber(int number);
    void NumberClicked();
    void AgainClicked();
    // Keeps the game if it changed, and the window's choices; on a problem, says so and tries again later.
    void SaveGame();
    void FillRecent();
    void ShowRecent();
    void RecentChosen();
    void SayAgain();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetupActions();
    void SetupNumbers();
    // A game; changedMs: when it was last changed, seenMs: its kept time (0: not kept yet).
    void StartSession(TSolveSession session, qint64 changedMs, qint64 seenMs);
    void StartNew(TSolveSession session);
    void SaveChoices();
    // The game, when it could not be kept, held until it can be, while another puzzle is played.
    void KeepUnsaved();
    // Another window's later game of this puzzle, if there is one, taken in place of this one.
    void TakeNewer();
    void ShowSaveOutcome(const TSaveOutcome& outcome);
    bool BoardKey(const QKeyEvent& key);
    void CommitTyping();
    // After every change to the game: board, buttons, commands, solved or not.
    void Changed();
    void Announce(const QString& text);
    // What an entry in `cell` did: "B 6. Line A–B–C–D–E complete and right."
    QString EntryWords(int cell) const;
    // The line above the board that says so, and the button for another puzzle.
    void ShowSolved();
    void FollowClock();
    void ShowClock();
    void TitleOnce();
    void FitHintFont();

    std::optional<TSolveSession> session_;
    QWidget central_;
    QWidget side_;  // before the widgets it holds: members go in reverse order
    QLabel info_;
    QLabel saveLine_;
    QWidget banner_;
    QLabel bannerText_;
    QPushButton again_;
    TSolveBoard board_;
    QWidget numberRow_;
    std::array<QPushButton, kMagicValues> numbers_;
    QToolBar gameBar_;
    QToolBar playBar_;
    QComboBox level_;
    QComboBox range_;
    QLabel status_;
    QLabel clock_;
    QLabel hintHeading_;
    QLabel hintPanel_;
    QLabel announcer_;  // shown anew with each announcement as its name, for Orca to speak
    QAction new_, code_, recent_, copy_, copyLink_, print_, hint_, check_, reveal_, solve_, restart_, undo_, redo_,
        pencil_, clear_, sums_, keys_, timer_, close_;
    bool keysTold_ = false;  // the keys are said once, on opening
    bool shownOnce_ = false;
    bool spokenOdd_ = false;  // alternates a blank, so that the same words twice are still a change
    QMenu recentMenu_;
    QTimer tick_;
    QTimer saveSoon_;  // the game is written a moment after it changes, so that a kill loses little
    QTimer saveAgain_;  // after a save that failed or had to wait
    std::string savedJson_;  // the game as last kept or read
    qint64 changedMs_ = 0;  // ms since the epoch: the game's last change
    qint64 seenMs_ = 0;  // the kept game's time when last read or written; 0: not kept yet
    bool closing_ = false;
    struct TUnsavedGame {
        TSolveSession session;
        qint64 changedMs = 0, seenMs = 0;
    };
    std::map<std::string, TUnsavedGame> unsaved_;  // by code
    QElapsedTimer running_;
    qint64 bankedMs_ = 0;  // ms played before the clock last started
    bool wasSolved_ = false;
    std::map<int, int> wrong_;  // cell → the entry the last check found wrong there
};

// The solving window alone, as `tessaly --solve [CODE]` opens it; returns the exit status.
int RunSolveWindow(const std::optional<std::string>& code);

// The solving window of `owner` (made on first use), raised; with a code, that puzzle.
TSolveWindow& OpenSolveWindow(QWidget& owner, const std::optional<std::string>& code);

}  // namespace tessaly
