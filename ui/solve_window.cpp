// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/solve_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "puzzle/puzzle_code.h"
#include "ui/app_identity.h"
#include "ui/dialog_focus.h"
#include "ui/solve_accessible.h"
#include "ui/window_place.h"
#include "documents/workbook.h"
#include "language/refusal_words.h"
#include "language/teaching_words_tr.h"
#include "version/version.h"

namespace tessaly {

namespace {

// Runs the solving window: it builds the widgets and actions, holds one session and carries the
// player's keys and clicks to it. An action that alters the session then calls Changed(), which
// repaints, updates the number buttons, starts the save timer and notices when the puzzle becomes
// solved or unsolved. StartSession puts another game in place; SaveGame and KeepUnsaved come
// before it when a player leaves a puzzle, so that a game that could not be written stays in
// memory. The saved JSON and two times, last changed and last seen on disk, decide whether to
// write and which window's game wins. Announce brings messages to the status line and to screen
// readers.
const QString kOldGameKey = QStringLiteral("solve/game");  // the one game an older version kept
const QString kLevelKey = QStringLiteral("solve/level");
const QString kLowestKey = QStringLiteral("solve/lowest");
const QString kTimerKey = QStringLiteral("solve/timer");
constexpr std::array<int, 5> kRanges = {1, -4, -9, -14, -19};
constexpr int kTypedLength = 3;  // "-19"
constexpr int kRecentShown = 10;  // games in "Recent puzzles"
constexpr int kSaveAgainMs = 3000;  // ms after a save that failed or had to wait
constexpr int kSayAgainMs = 400;  // ms after the window is first shown, for a screen reader to follow it

qint64 Now() { return QDateTime::currentMSecsSinceEpoch(); }

// Numbers are drawn with the typographic minus U+2212, so this text is for reading only; the range
// chooser keeps the plain number as its item data.
QString RangeText(int lowest) {
    const auto drawn = [](int n) { return n < 0 ? QStringLiteral("\u2212%1").arg(-n) : QString::number(n); };
    return QCoreApplication::translate("tessaly::TSolveWindow", "%1 to %2")
        .arg(drawn(lowest), drawn(lowest + kMagicValues - 1));
}

// Parts of a second are dropped and hours appear only when needed: 65000 ms give "1:05", 3725000
// ms give "1:02:05".
QString Clock(qint64 ms) {
    const qint64 s = ms / 1000;
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The English is kSolveTitle, which the tests read.
constexpr char kTitleWords[] = QT_TRANSLATE_NOOP("tessaly::TSolveWindow", "Tessaly — Solve");
// The translation macro needs a literal, so the title is written out a second time; the build
// stops if the two ever differ.
static_assert(std::string_view(kTitleWords) == std::string_view(kSolveTitle));

QString Title() { return QCoreApplication::translate("tessaly::TSolveWindow", kTitleWords); }

QString Letter(int cell) { return QString(QChar::fromLatin1(MagicLetter(cell))); }

QString FromStd(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString PhraseText(const TPhrase& phrase) { return TranslatedPhrase(phrase); }
QString PhrasesText(const std::vector<TPhrase>& phrases) { return TranslatedPhrases(phrases); }

QString LineText(int line) { return FromStd(LineLetters(line)); }

// Asks for a book of one puzzle with a random seed, so that two calls with the same level and
// range give different puzzles.
TSolveSession FreshSession(TLevel level, int lowest) {
    TBookRequest request;
    request.seed = QRandomGenerator::global()->generate64();
    request.level = level;
    request.lowest = lowest;
    request.count = 1;
    auto book = MakeBook(request);
    if (auto* puzzles = std::get_if<std::vector<TMagicPuzzle>>(&book); puzzles != nullptr && !puzzles->empty()) {
        const TMagicPuzzle& p = puzzles->front();
        return TSolveSession(TCodedPuzzle{lowest, p.givens, p.answer});
    }
    // Reached when the book was refused or came back empty: the window still needs a puzzle, so a
    // fixed one is used, whatever level and range were asked for. std::get would throw if this
    // code were refused, so the constant must stay a valid code.
    return std::get<TSolveSession>(TSolveSession::FromCode(kSixCornerCode));
}

}  // namespace

// Builds everything but the game: session_ stays empty here, and most handlers use it without a
// test, so Open must follow before the window is used, as in RunSolveWindow and OpenSolveWindow.
TSolveWindow::TSolveWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window), banner_(&central_), board_(&central_), numberRow_(&central_), recentMenu_(this) {
    InstallSolveAccessibility();
    setWindowTitle(Title());
    setObjectName(QStringLiteral("SolveWindow"));
    // The design's size, or less on a small screen.
    resize(QSize(1040, 760).boundedTo(screen()->availableGeometry().size() * 0.92));

    auto* column = new QVBoxLayout(&central_);
    info_.setObjectName(QStringLiteral("SolveInfo"));
    info_.setAlignment(Qt::AlignCenter);
    column->addWidget(&info_);
    saveLine_.setObjectName(QStringLiteral("SaveProblem"));
    saveLine_.setAlignment(Qt::AlignCenter);
    saveLine_.setWordWrap(true);
    QFont strong = saveLine_.font();
    strong.setBold(true);
    saveLine_.setFont(strong);
    saveLine_.hide();

    auto* bannerRow = new QVBoxLayout(&banner_);
    bannerRow->setContentsMargins(0, 0, 0, 0);
    QFont bold = bannerText_.font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    bannerText_.setFont(bold);
    bannerText_.setWordWrap(true);
    bannerRow->addWidget(&bannerText_);
    bannerRow->addWidget(&again_, 0, Qt::AlignLeft);
    banner_.setObjectName(QStringLiteral("SolvedBanner"));
    banner_.hide();

    board_.setObjectName(QStringLiteral("SolveBoard"));
    auto* play = new QHBoxLayout;
    play->addWidget(&board_, 1);
    // Beside the board, of a fixed width, so that no text moves the board.
    side_.setParent(&central_);
    side_.setObjectName(QStringLiteral("HintSide"));
    auto* sideColumn = new QVBoxLayout(&side_);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    hintHeading_.setText(tr("Hint"));
    QFont heading = hintHeading_.font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    hintHeading_.setFont(heading);
    hintPanel_.setObjectName(QStringLiteral("HintPanel"));
    hintPanel_.setWordWrap(true);
    hintPanel_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hintPanel_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With its size ignored by the layout, a long hint cannot push the window or the side column
    // larger; the panel takes the height that is left over.
    hintPanel_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    FitHintFont();
    hintPanel_.setFrameShape(QFrame::StyledPanel);
    hintPanel_.setMargin(8);
    // Beside the board too, so that neither moves it as it comes and goes.
    sideColumn->addWidget(&banner_);
    sideColumn->addWidget(&saveLine_);
    sideColumn->addWidget(&hintHeading_);
    sideColumn->addWidget(&hintPanel_, 1);
    // Measured in characters, so the column widens with the font in use.
    side_.setFixedWidth(fontMetrics().averageCharWidth() * 34);
    announcer_.setObjectName(QString::fromLatin1(kSolveAnnouncerName));
    announcer_.setParent(&side_);
    // Placed by hand and outside the layout, since it takes no part in what is seen; Announce
    // needs it only as something that can be shown and hidden.
    announcer_.setGeometry(0, 0, 1, 1);
    play->addWidget(&side_);
    column->addLayout(play, 1);
    column->addWidget(&numberRow_);
    setCentralWidget(&central_);

    status_.setObjectName(QStringLiteral("SolveStatus"));
    // Named by their text, which is what a screen reader should say.
    status_.setAccessibleDescription(tr("Status line"));
    status_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One line that never grows: the board stays where it is whatever it says.
    status_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    clock_.setObjectName(QStringLiteral("SolveClock"));
    clock_.setAccessibleDescription(tr("Time played"));
    statusBar()->addWidget(&status_, 1);
    statusBar()->addPermanentWidget(&clock_);

    SetupActions();
    // Sends the board's key presses to BoardKey and its resizes to FitHintFont, through
    // eventFilter.
    board_.installEventFilter(this);
    connect(&again_, &QPushButton::clicked, this, &TSolveWindow::AgainClicked);
    connect(&tick_, &QTimer::timeout, this, &TSolveWindow::ShowClock);
    // Activation events reach event() as well; this signal also covers the moment when the
    // platform's focus window changes, which FollowClock looks at too.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TSolveWindow::FollowClock);
    // Ticking four times a second keeps the shown seconds from lagging visibly or skipping one.
    tick_.setInterval(250);
    saveSoon_.setSingleShot(true);
    saveSoon_.setInterval(1000);
    connect(&saveSoon_, &QTimer::timeout, this, &TSolveWindow::SaveGame);
    saveAgain_.setSingleShot(true);
    saveAgain_.setInterval(kSaveAgainMs);
    connect(&saveAgain_, &QTimer::timeout, this, &TSolveWindow::SaveGame);
    KeepFocusAcrossDialogs(*this);
    KeepFocusAcrossMenu(recentMenu_, *this);
    setTabOrder(&board_, &level_);
    setTabOrder(&level_, &range_);
    board_.setFocus();
}

// With closing_ set, SaveGame writes what it can but neither starts another session nor shows or
// announces anything in a window that is going away.
TSolveWindow::~TSolveWindow() {
    closing_ = true;
    SaveGame();
}

void TSolveWindow::SetupActions() {
    gameBar_.setObjectName(QStringLiteral("GameBar"));
    gameBar_.setWindowTitle(tr("Game"));
    playBar_.setObjectName(QStringLiteral("PlayBar"));
    playBar_.setWindowTitle(tr("Play"));
    for (QToolBar* bar : {&gameBar_, &playBar_}) {
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    addToolBar(Qt::TopToolBarArea, &gameBar_);
    // Puts the second bar on a row of its own under the first.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, &playBar_);

    // Wires one action: text, shortcuts, tool tip and handler. "&New puzzle" with Ctrl+N gets the
    // tool tip "New puzzle (Ctrl+N)", the mnemonic's ampersand removed.
    const auto setup = [this](QAction& action, const QString& text, const QList<QKeySequence>& keys, auto handler) {
        action.setText(text);
        action.setShortcuts(keys);
        action.setShortcutContext(Qt::WindowShortcut);
        QStringList shown;
        for (const QKeySequence& key : keys) shown << key.toString(QKeySequence::NativeText);
        action.setToolTip(
            QStringLiteral("%1 (%2)").arg(QString(text).remove(QLatin1Char('&')), shown.join(QStringLiteral(", "))));
        // An action's shortcut works only once the action belongs to a widget. Adding it to the
        // window serves those too that are on neither bar, such as close_.
        addAction(&action);
        connect(&action, &QAction::triggered, this, handler);
    };
    setup(new_, tr("&New puzzle"), {QKeySequence::New}, &TSolveWindow::NewPuzzle);
    setup(code_, tr("&Enter code…"), {QKeySequence::Open}, &TSolveWindow::EnterCode);
    setup(recent_, tr("Recent puzz&les"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, &TSolveWindow::ShowRecent);
    setup(copy_, tr("&Copy code"), {QKeySequence::Copy}, &TSolveWindow::CopyCode);
    setup(copyLink_, tr("Copy &link"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, &TSolveWindow::CopyLink);
    copyLink_.setVisible(*kSolveUrl != '\0');
    setup(print_, tr("&Print…"), {QKeySequence::Print}, &TSolveWindow::Print);
    setup(hint_, tr("&Hint"), {QKeySequence(Qt::Key_Question), QKeySequence(Qt::CTRL | Qt::Key_H)},
          &TSolveWindow::Hint);
    setup(check_, tr("Chec&k"), {QKeySequence(Qt::CTRL | Qt::Key_K)}, &TSolveWindow::Check);
    setup(reveal_, tr("&Reveal cell"), {QKeySequence(Qt::CTRL | Qt::Key_R)}, &TSolveWindow::RevealCell);
    setup(solve_, tr("&Solve"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, &TSolveWindow::Solve);
    setup(restart_, tr("Res&tart"), {QKeySequence(Qt::Key_F5)}, &TSolveWindow::Restart);
    setup(undo_, tr("&Undo"), {QKeySequence::Undo}, &TSolveWindow::Undo);
    setup(redo_, tr("Re&do"), {QKeySequence::Redo}, &TSolveWindow::Redo);
    setup(pencil_, tr("Pencil &marks"), {QKeySequence(Qt::CTRL | Qt::Key_M)}, &TSolveWindow::TogglePencil);
    setup(timer_, tr("T&imer"), {QKeySequence(Qt::CTRL | Qt::Key_T)}, &TSolveWindow::ToggleTimer);
    setup(clear_, tr("C&lear tile"), {QKeySequence::Delete}, &TSolveWindow::ClearTile);
    setup(sums_, tr("&All line sums"), {QKeySequence(Qt::CTRL | Qt::Key_L)}, &TSolveWindow::ToggleSums);
    sums_.setCheckable(true);
    setup(keys_, tr("&Keys"), {QKeySequence::HelpContents}, &TSolveWindow::ShowKeys);
    setup(close_, tr("Close"), {QKeySequence::Close}, &QWidget::close);
    pencil_.setCheckable(true);
    // Replaces the tool tip from setup, because Space is no shortcut of the action: BoardKey
    // handles it, and only while the board has the focus.
    pencil_.setToolTip(tr("Pencil marks on or off (Space on the board, %1)")
                           .arg(QKeySequence(Qt::CTRL | Qt::Key_M).toString(QKeySequence::NativeText)));
    timer_.setCheckable(true);
    timer_.setChecked(true);

    // The item data holds the level's enum value and findData looks it up, while the settings
    // store the item's index.
    for (TLevel level : kAllLevels) level_.addItem(LevelWord(level), static_cast<int>(level));
    for (int lowest : kRanges) range_.addItem(RangeText(lowest), lowest);
    level_.setAccessibleName(tr("Level"));
    range_.setAccessibleName(tr("Numbers"));
    level_.setToolTip(tr("The level of a new puzzle"));
    range_.setToolTip(tr("The numbers of a new puzzle"));
    level_.setCurrentIndex(1);

    gameBar_.addAction(&new_);
    gameBar_.addWidget(&level_);
    gameBar_.addWidget(&range_);
    gameBar_.addSeparator();
    gameBar_.addAction(&code_);
    recentMenu_.setObjectName(QStringLiteral("RecentMenu"));
    recentMenu_.setTitle(tr("Recent puzzles"));
    recent_.setMenu(&recentMenu_);
    // Filled each time it opens, so the list shows the games as they are on disk at that moment.
    connect(&recentMenu_, &QMenu::aboutToShow, this, &TSolveWindow::FillRecent);
    gameBar_.addAction(&recent_);
    if (auto* button = qobject_cast<QToolButton*>(gameBar_.widgetForAction(&recent_)))
        button->setPopupMode(QToolButton::InstantPopup);
    gameBar_.addAction(&copy_);
    gameBar_.addAction(&copyLink_);
    gameBar_.addAction(&print_);
    gameBar_.addSeparator();
    gameBar_.addAction(&timer_);
    for (QAction* action :
         {&hint_, &check_, &reveal_, &solve_, &restart_, &undo_, &redo_, &pencil_, &clear_, &sums_, &keys_})
        playBar_.addAction(action);
}

// The buttons are laid out and connected once, with the first session; later calls only give them
// the numbers of the new range. It needs session_ to be set.
void TSolveWindow::SetupNumbers() {
    if (numberRow_.layout() == nullptr) {
        auto* row = new QHBoxLayout(&numberRow_);
        row->setSpacing(4);
        row->setContentsMargins(0, 0, 0, 0);
        for (QPushButton& button : numbers_) {
            // The board keeps the focus: the keys type the numbers.
            button.setFocusPolicy(Qt::NoFocus);
            button.setMinimumWidth(34);
            row->addWidget(&button);
            connect(&button, &QPushButton::clicked, this, &TSolveWindow::NumberClicked);
        }
    }
    for (int i = 0; i < kMagicValues; ++i) {
        const int number = session_->Lowest() + i;
        QPushButton& button = numbers_[static_cast<std::size_t>(i)];
        // NumberClicked reads the number from this property, so the drawn text is free to use the
        // typographic minus.
        button.setProperty("number", number);
        button.setText(number < 0 ? QStringLiteral("\u2212%1").arg(-number) : QString::number(number));
    }
}

// Chooses the first game in a fixed order: the one of the given code, else the newest kept game,
// else a fresh puzzle. The settings are read first, because the fresh puzzle takes its level and
// range from the choosers. A refused code falls through to the newest kept game.
void TSolveWindow::Open(const std::optional<std::string>& code) {
    if (const auto settings = OpenSettings()) {
        const int level = settings->value(kLevelKey, 1).toInt();
        if (level >= 0 && level < level_.count()) level_.setCurrentIndex(level);
        // findData gives -1 for a lowest number that is not on offer; the chooser then stays as it
        // was.
        const int range = range_.findData(settings->value(kLowestKey, 1).toInt());
        if (range >= 0) range_.setCurrentIndex(range);
        timer_.setChecked(settings->value(kTimerKey, true).toBool());
        // An older version's one game joins the kept ones, unless its puzzle has a game there already.
        if (settings->contains(kOldGameKey)) {
            const QByteArray game = settings->value(kOldGameKey).toString().toUtf8();
            auto read = ReadSessionJson(std::string_view(game.constData(), static_cast<std::size_t>(game.size())));
            // Stays true when the text cannot be read or the puzzle has a kept game already, so
            // the old entry is removed in those cases too; only a failed save keeps it.
            bool moved = true;
            if (auto* session = std::get_if<TSolveSession>(&read); session && !LoadKeptGame(session->Code()))
                moved = KeepGame(*session, Now(), 0).problem == TSaveProblem::None;
            // A corrupt one goes without a word; one that cannot be kept stays where it is.
            if (moved)
                if (const auto writable = OpenSettings(TSettingsAccess::Write)) writable->remove(kOldGameKey);
        }
    }
    if (code) {
        auto read = TSolveSession::FromCode(*code);
        if (auto* session = std::get_if<TSolveSession>(&read)) {
            // A kept game goes on where it was left. Its time is passed twice, as last changed and
            // as last seen, which marks it as already on disk.
            if (auto kept = LoadKeptGame(session->Code()))
                StartSession(std::move(kept->session), kept->changedMs, kept->changedMs);
            else
                StartNew(std::move(*session));
            return;
        }
    }
    std::vector<TKeptGame> last = KeptGames(1);
    if (!last.empty())
        StartSession(std::move(last.front().session), last.front().changedMs, last.front().changedMs);
    else
        StartNew(FreshSession(static_cast<TLevel>(level_.currentData().toInt()), range_.currentData().toInt()));
}

// Gives back the reason for a refusal, or none once the puzzle is open; a refused code leaves the
// present game untouched.
std::optional<QString> TSolveWindow::StartCode(std::string_view code) {
    // The session's reason is the code's, in English; the pupil reads it in the window's language.
    if (const auto parsed = ParsePuzzleCode(code); const auto* refusal = std::get_if<TRefusal>(&parsed))
        return RefusalText(*refusal);
    auto read = TSolveSession::FromCode(code);
    // A code that parses can still be refused when the session is built from it; that reason comes
    // as plain text and is passed on as it is.
    if (auto* reason = std::get_if<std::string>(&read)) return FromStd(*reason);
    TSolveSession& session = std::get<TSolveSession>(read);
    // The puzzle is open already, so it stays as it is with its progress.
    if (session_ && session_->Code() == session.Code()) return std::nullopt;
    // The game being left must be dealt with before StartSession replaces it: SaveGame tries the
    // disk, and KeepUnsaved holds a copy in memory if that failed.
    SaveGame();
    KeepUnsaved();
    // A copy in memory goes before the file, since it is there precisely because it could not be
    // written. Extracting it takes it off the waiting list: from here on it is the open game
    // again.
    if (auto unsaved = unsaved_.extract(session.Code()); !unsaved.empty()) {
        const TUnsavedGame& game = unsaved.mapped();
        StartSession(game.session, game.changedMs, game.seenMs);
        // StartSession takes a seenMs above 0 to mean that this JSON is on disk. Here it is not,
        // and the empty string makes the next SaveGame write it.
        savedJson_.clear();
        saveSoon_.start(0);
    } else if (auto kept = LoadKeptGame(session.Code()))
        StartSession(std::move(kept->session), kept->changedMs, kept->changedMs);
    else
        StartNew(std::move(session));
    return std::nullopt;
}

// A seenMs of 0 says that no file of this game has been read or written; StartSession then has it
// saved without waiting for a first move.
void TSolveWindow::StartNew(TSolveSession session) {
    const qint64 now = Now();
    StartSession(std::move(session), now, 0);
}

// Replaces the open game and everything derived from it. Callers must have saved or set aside the
// old one, and the steps depend on their order: the session first, then the clock and solved
// state, then the widgets, and the two times last.
void TSolveWindow::StartSession(TSolveSession session, qint64 changedMs, qint64 seenMs) {
    session_ = std::move(session);
    // SaveGame compares against this text; empty, for a new game, it differs from any session's
    // JSON and so forces a write.
    savedJson_ = seenMs > 0 ? SessionJson(*session_) : std::string();
    bankedMs_ = session_->ElapsedSeconds() * 1000;
    // The stretch still running belongs to the previous game; without this it would be added to
    // the time of the new one.
    running_.invalidate();
    wrong_.clear();
    // Set before Changed() runs, so that opening a game solved earlier does not count as solving
    // it now.
    wasSolved_ = session_->Solved();
    const TMagicPuzzle graded = BookPuzzle(session_->Puzzle());
    // A new puzzle is of this one's kind until another is chosen.
    level_.setCurrentIndex(level_.findData(static_cast<int>(graded.level)));
    if (const int range = range_.findData(session_->Lowest()); range >= 0) range_.setCurrentIndex(range);
    info_.setText(tr("Puzzle %1 \u2014 %2, the numbers %3, each number once; every line adds up to %4")
                      .arg(FromStd(session_->Code()), LevelWord(graded.level), RangeText(session_->Lowest()),
                           QString::number(session_->LineSum()).replace(QLatin1Char('-'), QChar(0x2212))));
    SetupNumbers();
    // The board holds a pointer into session_, not a copy, so session_ must keep its value for as
    // long as the board may draw it.
    board_.SetSession(&*session_);
    // The middle of the five cells in the middle row, so the selection starts at the centre of the
    // board.
    board_.Select(CellAt(2, 2));
    banner_.hide();
    // Needs bankedMs_ and wasSolved_ from above: the banner gives the time played, and Changed()
    // will not show it for a game that was solved already.
    if (wasSolved_) ShowSolved();
    // The long message with the keys comes once per window; later puzzles are announced by their
    // code alone.
    if (!keysTold_) {
        keysTold_ = true;
        Announce(
            tr("Puzzle %1. Letters pick a tile, numbers and Enter write, question mark for a hint, F1 for all keys.")
                .arg(FromStd(session_->Code())));
    } else {
        Announce(tr("Puzzle %1.").arg(FromStd(session_->Code())));
    }
    Changed();
    // Has to follow Changed(), which empties the hint panel. The same goes for the two times
    // below: Changed() sets changedMs_ to now, which would make a game that was merely opened look
    // newer than its file.
    hintPanel_.setText(PhraseText(HowToStart(graded.level)));
    changedMs_ = changedMs;
    seenMs_ = seenMs;
    FollowClock();
    // A new game is kept at once, so that it is the one a later start resumes.
    if (seenMs == 0) saveSoon_.start(0);
}

// Saves or sets aside the open game before the fresh one takes its place.
void TSolveWindow::NewPuzzle() {
    SaveGame();
    KeepUnsaved();
    StartNew(FreshSession(static_cast<TLevel>(level_.currentData().toInt()), range_.currentData().toInt()));
    board_.setFocus();
}

// The player may have moved the choosers since this puzzle began; they are put back to its level
// and range, which NewPuzzle then reads.
void TSolveWindow::AgainClicked() {
    const TLevel level = BookPuzzle(session_->Puzzle()).level;
    level_.setCurrentIndex(level_.findData(static_cast<int>(level)));
    if (const int range = range_.findData(session_->Lowest()); range >= 0) range_.setCurrentIndex(range);
    NewPuzzle();
}

void TSolveWindow::EnterCode() {
    bool ok = false;
    const QString text = QInputDialog::getText(
        this, tr("Enter a puzzle code"), tr("Puzzle code, for example %1:").arg(FromStd(std::string(kSixCornerCode))),
        QLineEdit::Normal, QString(), &ok);
    if (!ok || text.trimmed().isEmpty()) return;
    const QByteArray utf8 = text.toUtf8();
    // On success nothing is said here, since StartSession has announced the puzzle already.
    if (const auto reason = StartCode(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
        Announce(tr("That code is refused: %1.").arg(*reason));
}

void TSolveWindow::CopyCode() {
    QApplication::clipboard()->setText(FromStd(session_->Code()));
    if (*kSolveUrl != '\0')
        Announce(tr("Copied the code %1. %2 copies the link to the page.")
                     .arg(FromStd(session_->Code()), copyLink_.shortcut().toString(QKeySequence::NativeText)));
    else
        Announce(tr("Copied the code %1.").arg(FromStd(session_->Code())));
}

void TSolveWindow::CopyLink() {
    if (*kSolveUrl == '\0') return;
    const QString link = QString::fromUtf8(kSolveUrl) + QLatin1Char('#') + FromStd(session_->Code());
    QApplication::clipboard()->setText(link);
    Announce(tr("Copied the link %1.").arg(link));
}

// Drops a half-typed number in any case, then clears the tile unless it is a given.
void TSolveWindow::ClearTile() {
    board_.SetTyping(QString());
    const int cell = board_.selected();
    if (session_->IsGiven(cell)) {
        Announce(tr("%1 is given.").arg(Letter(cell)));
        return;
    }
    if (session_->ClearCell(cell)) {
        // Comes before the announcement: Changed() may say that the puzzle is no longer solved,
        // and the later message is the one that stays on the status line.
        Changed();
        Announce(tr("%1 cleared.").arg(Letter(cell)));
    }
}

void TSolveWindow::ToggleSums() {
    // Triggering a checkable action has already flipped it by the time this runs; for a call from
    // elsewhere the flip is made here. TogglePencil and ToggleTimer work the same way.
    if (sender() != &sums_) sums_.setChecked(!sums_.isChecked());
    board_.SetAllSums(sums_.isChecked());
    Announce(sums_.isChecked() ? tr("All line sums shown.") : tr("Line sums shown for the lines through the tile."));
}

void TSolveWindow::ShowKeys() {
    const QString keys =
        tr("Keys: a letter A to S picks a tile; the arrows move. Type a number and Enter to write it; Delete clears. "
           "Space: pencil marks on or off. Question mark: a hint, asked up to three times. Equals: the sums of the "
           "tile's lines. Ctrl+K: check. Ctrl+Z and Ctrl+Y: undo and redo. Ctrl+L: all line sums. Ctrl+N: a new "
           "puzzle.");
    hintPanel_.setText(keys);
    Announce(keys);
}

// Counts only up to the current position, so what was undone does not count: with a hint, an entry
// and a reveal in the history and the position at 2, the result is 1.
int TSolveWindow::HintsUsed() const {
    int hints = 0;
    for (std::size_t i = 0; i < session_->Position(); ++i) {
        const TActionKind kind = session_->History()[i].kind;
        hints += kind == TActionKind::Hint || kind == TActionKind::Reveal;
    }
    return hints;
}

void TSolveWindow::Hint() {
    board_.SetTyping(QString());
    const THint hint = session_->Hint();
    const QString words = PhrasesText(hint.words);
    hintPanel_.setText(words);
    // Such a hint only gives words and leaves the board alone, so Changed() is not called; it
    // would wipe the marks and the panel.
    if (!hint.applied) {
        // The first request marks the line it names; the reason, every tile and line it uses.
        if (hint.request == 1)
            board_.SetMarked({}, hint.line >= 0 ? std::vector<int>{hint.line} : std::vector<int>{});
        else
            board_.SetMarked(hint.tiles, hint.lines);
        Announce(tr("Hint: %1").arg(words));
        return;
    }
    if (hint.cell >= 0) board_.Select(hint.cell);
    Changed();
    // Written a second time, because Changed() has just emptied the panel.
    hintPanel_.setText(words);
    // If the puzzle is solved now, Changed() may have just said so; the hint's words then stay in
    // the panel and do not replace that message.
    if (!wasSolved_ || !session_->Solved()) Announce(tr("Hint: %1").arg(words));
}

void TSolveWindow::Check() {
    const std::vector<int> wrong = session_->Check();
    wrong_.clear();
    // Remembers the wrong number along with the tile, so that Changed() can tell when the entry is
    // no longer the one that was checked. The dereference relies on Check naming only tiles that
    // hold an entry.
    for (int cell : wrong) wrong_[cell] = *session_->Entries()[cell];
    Changed();
    // Tells an untouched board from a faultless one, as the list of wrong tiles is empty for both.
    int entries = 0;
    for (int cell = 0; cell < kMagicCells; ++cell) entries += session_->Entries()[cell].has_value();
    if (wrong.empty()) {
        Announce(entries == 0 ? tr("Check: nothing entered yet.")
                              : tr("Check: all %1 of your numbers are right.").arg(entries));
        return;
    }
    QStringList letters;
    for (int cell : wrong) letters << Letter(cell);
    // English has no catalogue to give it numerus forms, so one wrong number is a message of its
    // own; the %n message's numerus forms word every other count in each language.
    const QString named = letters.join(QStringLiteral(", "));
    const int count = static_cast<int>(wrong.size());
    Announce(count == 1 ? tr("Check: 1 of your %1 numbers is wrong: %2.").arg(entries).arg(named)
                        : tr("Check: %n of your %1 numbers are wrong: %2.", nullptr, count).arg(entries).arg(named));
}

void TSolveWindow::RevealCell() {
    const int cell = board_.selected();
    if (!session_->RevealCell(cell)) {
        Announce(tr("%1 is already right.").arg(Letter(cell)));
        return;
    }
    // Said before Changed(), so that if this number completes the puzzle, the solved message comes
    // last and stays.
    Announce(tr("%1 is %2.").arg(Letter(cell)).arg(*session_->Values()[cell]));
    Changed();
}

// Has no message of its own: Changed() announces the solved puzzle, and ShowSolved notes that the
// answer was shown.
void TSolveWindow::Solve() {
    if (session_->Solve()) Changed();
}

void TSolveWindow::Restart() {
    if (!session_->Restart()) return;
    board_.SetPointer(-1, -1);
    Announce(tr("Started again from the givens; Undo brings your numbers back."));
    hintPanel_.clear();
    Changed();
}

void TSolveWindow::Undo() {
    if (session_->Undo()) Changed();
}

void TSolveWindow::Redo() {
    if (session_->Redo()) Changed();
}

void TSolveWindow::TogglePencil() {
    if (sender() != &pencil_) pencil_.setChecked(!pencil_.isChecked());
    board_.SetPencilMode(pencil_.isChecked());
    Announce(pencil_.isChecked() ? tr("Pencil marks on: numbers are noted, not placed.")
                                 : tr("Pencil marks off: numbers are placed."));
}

// Only shows or hides the clock; the time is counted either way.
void TSolveWindow::ToggleTimer() {
    if (sender() != &timer_) timer_.setChecked(!timer_.isChecked());
    clock_.setVisible(timer_.isChecked());
    ShowClock();
}

void TSolveWindow::NumberClicked() {
    if (const QObject* button = sender()) PlaceNumber(button->property("number").toInt());
}

// The one way in for numbers, whether typed or clicked. It refuses a number out of range or a
// given tile with a message, then notes a mark or writes the entry, depending on the pencil mode.
void TSolveWindow::PlaceNumber(int number) {
    const int cell = board_.selected();
    board_.SetTyping(QString());
    // The upper end is exclusive: Lowest() + kMagicValues itself is already refused.
    if (number < session_->Lowest() || number >= session_->Lowest() + kMagicValues) {
        Announce(tr("%1 is not one of the numbers %2.").arg(number).arg(RangeText(session_->Lowest())));
        return;
    }
    if (session_->IsGiven(cell)) {
        Announce(tr("%1 is given.").arg(Letter(cell)));
        return;
    }
    if (pencil_.isChecked()) {
        if (session_->ToggleMark(cell, number)) Changed();
        return;
    }
    // The number already there, chosen again, takes it out.
    if (session_->Entries()[cell] == number) {
        ClearTile();
        return;
    }
    if (!session_->Enter(cell, number)) return;
    // Kept from before, since Changed() updates the member; the two together show whether this
    // very entry solved the puzzle.
    const bool wasSolved = wasSolved_;
    Changed();
    if (wasSolved_ && !wasSolved) return;  // "Solved…" said it
    Announce(EntryWords(cell));
}

// Puts into words what a sighted player sees after an entry: the number, a repeat elsewhere on the
// board, and the state of each completed line through the tile. The tile must hold a number, as
// its value is read without a test.
QString TSolveWindow::EntryWords(int cell) const {
    QStringList said;
    said << tr("%1 %2.").arg(Letter(cell)).arg(*session_->Values()[cell]);
    // The English wording serves only to test whether there is a repeat to tell of; what is said
    // is the translated phrase.
    const std::string repeat = English(RepeatPhrase(Repeats(session_->Values()), cell));
    if (!repeat.empty()) said << PhraseText(RepeatPhrase(Repeats(session_->Values()), cell));
    const TSessionReport report = session_->Report();
    const TMagicLines& lines = MagicLines(TOrientation::LongRow);
    for (int line = 0; line < kMagicLines; ++line) {
        const TMagicLine& l = lines[line];
        // Lines differ in length and only the first l.length places of the array count. When the
        // search ends there, the tile is not on this line.
        if (std::find(l.cells.begin(), l.cells.begin() + l.length, cell) == l.cells.begin() + l.length) continue;
        const TLineReport& r = report.lines[line];
        if (r.status == TLineStatus::Open) continue;
        // A line can reach the right sum with a number used twice. It is then called complete but
        // not right, in keeping with LineLabel, which gives such a line no tick.
        if (r.status == TLineStatus::Right && !LineHasRepeat(*session_, line))
            said << tr("Line %1 complete and right.").arg(LineText(line));
        else if (r.status == TLineStatus::Right)
            said << tr("Line %1 complete, but a number is in it twice.").arg(LineText(line));
        else
            said << tr("Line %1 complete and wrong: it adds up to %2, not %3.")
                        .arg(LineText(line))
                        .arg(r.sum)
                        .arg(session_->LineSum());
    }
    return said.join(QLatin1Char(' '));
}

void TSolveWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("SolvePrintDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (const auto error = PrintTo(printer)) Announce(tr("The puzzle could not be printed: %1").arg(*error));
}

std::optional<QString> TSolveWindow::PrintTo(QPrinter& printer) {
    TWorkbookJob job;
    job.book.level = BookPuzzle(session_->Puzzle()).level;
    job.book.lowest = session_->Lowest();
    job.shape = TTileShape::Hexagons;
    // Letter for a locale with US measurements, A4 for the others.
    job.paper = QLocale().measurementSystem() == QLocale::ImperialUSSystem ? TPaper::Letter : TPaper::A4;
    job.answers = false;
    return PaintPuzzlePages(job, BookPuzzle(session_->Puzzle()), printer);
}

// Writes what has been typed. A lone minus is no number yet, and toInt would turn it into 0, so it
// is left standing for digits to follow.
void TSolveWindow::CommitTyping() {
    const QString typed = board_.typing();
    if (typed.isEmpty() || typed == QLatin1String("-")) return;
    PlaceNumber(typed.toInt());
}

// True means the key is used up and the board itself never sees it; false lets it go on to the
// board and the window.
bool TSolveWindow::BoardKey(const QKeyEvent& key) {
    // Shift and the keypad flag do not matter here, so capitals and keypad digits work; with Ctrl,
    // Alt or the like the key is not for the board.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::NoModifier) return false;
    const QString text = key.text();
    const int k = key.key();
    // Qt's letter keys have consecutive values, so the difference is the tile's index: A gives 0,
    // C gives 2, S gives 18, the last tile.
    if (k >= Qt::Key_A && k <= Qt::Key_S) {
        board_.Select(k - Qt::Key_A);
        return true;
    }
    switch (k) {
        case Qt::Key_Left:
            board_.Select(NeighbourCell(board_.selected(), -1, 0));
            return true;
        case Qt::Key_Right:
            board_.Select(NeighbourCell(board_.selected(), 1, 0));
            return true;
        case Qt::Key_Up:
            board_.Select(NeighbourCell(board_.selected(), 0, -1));
            return true;
        case Qt::Key_Down:
            board_.Select(NeighbourCell(board_.selected(), 0, 1));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            CommitTyping();
            return true;
        case Qt::Key_Escape:
            // With nothing typed there is nothing to cancel, so Escape is passed on.
            if (board_.typing().isEmpty()) return false;
            board_.SetTyping(QString());
            return true;
        case Qt::Key_Backspace:
            // Takes back one character, "12" becoming "1"; with nothing typed, Backspace acts as
            // Delete and empties the tile.
            if (!board_.typing().isEmpty()) {
                board_.SetTyping(board_.typing().chopped(1));
                return true;
            }
            [[fallthrough]];
        case Qt::Key_Delete:
            board_.SetTyping(QString());
            if (session_->ClearCell(board_.selected())) Changed();
            return true;
        case Qt::Key_Space:
            TogglePencil();
            return true;
        case Qt::Key_Equal:
            Announce(CellLines(*session_, board_.selected()));
            return true;
        default:
            break;
    }
    const bool digit = text.size() == 1 && text[0].isDigit();
    // A given tile answers at the first digit or minus, rather than letting a whole number be
    // typed and refusing it on Enter.
    if ((digit || (k == Qt::Key_Minus && session_->Lowest() < 0)) && session_->IsGiven(board_.selected())) {
        Announce(tr("%1 is given.").arg(Letter(board_.selected())));
        return true;
    }
    // Stops taking digits once three characters stand there, enough for "-19".
    if (digit && board_.typing().size() < kTypedLength) {
        board_.SetTyping(board_.typing() + text);
        return true;
    }
    // Switches the sign at any point of the typing: "12" becomes "-12", and a second minus makes
    // it "12" again. Ranges without negative numbers leave the key unused.
    if (k == Qt::Key_Minus && session_->Lowest() < 0) {
        board_.SetTyping(board_.typing().startsWith(QLatin1Char('-')) ? board_.typing().mid(1)
                                                                      : QLatin1Char('-') + board_.typing());
        return true;
    }
    return false;
}

void TSolveWindow::FitHintFont() {
    // Never smaller than the tiles' letters, however large the board is drawn.
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    // Worked out afresh from the board's size, because on a resize the filter runs before the
    // board's own handler. With tiles 200 px across the letters are 30 px, and a font less than 36
    // px high is then set to 30 px.
    const double letters = LayoutSolveBoard(board_.width(), board_.height()).diameter * kSolveLetterHeight;
    if (QFontMetricsF(large).height() < letters * 1.2) large.setPixelSize(qRound(letters));
    hintPanel_.setFont(large);
}

bool TSolveWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &board_ && event->type() == QEvent::Resize) FitHintFont();
    // BoardKey uses the session without a test, so keys pressed before there is one take the
    // ordinary way.
    if (watched == &board_ && event->type() == QEvent::KeyPress && session_)
        return BoardKey(static_cast<QKeyEvent&>(*event));
    return QMainWindow::eventFilter(watched, event);
}

// To be called after every change of the session. It brings the board, the number buttons, the
// save timer, undo and redo, and the solved state into line with it, and it empties the hint
// panel, so text meant for the panel must be set afterwards.
void TSolveWindow::Changed() {
    // A hint's words hold only until the board changes.
    board_.SetMarked({}, {});
    hintPanel_.clear();
    // A wrong mark lasts while the tile holds the number that was checked: if 7 was wrong, writing
    // 8 removes the mark, and writing 7 again does not bring it back until the next Check.
    for (auto it = wrong_.begin(); it != wrong_.end();) {
        if (session_->Entries()[it->first] != it->second)
            it = wrong_.erase(it);
        else
            ++it;
    }
    std::set<int> marked;
    for (const auto& [cell, value] : wrong_) marked.insert(cell);
    board_.SetWrong(std::move(marked));
    board_.Refresh();

    const TSessionReport report = session_->Report();
    for (int i = 0; i < kMagicValues; ++i) {
        const int number = session_->Lowest() + i;
        // The binary search relies on report.used being in ascending order.
        const bool used = std::binary_search(report.used.begin(), report.used.end(), number);
        QPushButton& button = numbers_[static_cast<std::size_t>(i)];
        QFont font = button.font();
        // A used number is struck out and flat but stays enabled, so it can still be placed a
        // second time or clicked to take it out of its tile.
        font.setStrikeOut(used);
        button.setFont(font);
        button.setFlat(used);
        button.setAccessibleName(used ? tr("%1, used").arg(number) : QString::number(number));
        button.setToolTip(used ? tr("%1 is on the board").arg(number) : tr("Place %1").arg(number));
    }
    // The time that KeepGame compares with the file of another window; StartSession overwrites it
    // afterwards with the game's own.
    changedMs_ = Now();
    // Saving waits until control is back in the event loop, so several changes within one handler
    // lead to one save.
    saveSoon_.start();
    undo_.setEnabled(session_->CanUndo());
    redo_.setEnabled(session_->CanRedo());

    const bool solved = report.solved;
    // Acts only on the step from unsolved to solved, so further changes to a solved board do not
    // announce it again.
    if (solved && !wasSolved_) {
        // Set first, because FollowClock stops the clock on it; ShowSolved then reads the final
        // time.
        wasSolved_ = true;
        FollowClock();
        ShowSolved();
        //: %1 is the solved line ("Solved in 1:05 without hints."), %2 the key for a new puzzle.
        Announce(tr("%1 Press %2 for a new one.")
                     .arg(bannerText_.text(), QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText)));
    } else if (!solved && wasSolved_) {
        // Cleared first for the same reason: FollowClock lets the clock run again only when the
        // puzzle counts as unsolved.
        wasSolved_ = false;
        banner_.hide();
        Announce(tr("Not solved any more."));
        FollowClock();
    }
}

void TSolveWindow::ShowSolved() {
    const int hints = HintsUsed();
    // Looks at the last action still in force, the one before the current position. The test for 0
    // guards the subtraction, since an unsigned 0 less 1 would wrap round.
    const bool shown =
        session_->Position() > 0 && session_->History()[session_->Position() - 1].kind == TActionKind::Solve;
    const QString time = Clock(ElapsedMs());
    if (shown)
        bannerText_.setText(tr("Solved, the answer shown, in %1.").arg(time));
    else if (hints == 0)
        bannerText_.setText(tr("Solved in %1 without hints.").arg(time));
    else
        bannerText_.setText(hints == 1 ? tr("Solved in %1 with 1 hint.").arg(time)
                                       : tr("Solved in %1 with %n hints.", nullptr, hints).arg(time));
    again_.setText(tr("New %1 puzzle").arg(LevelWord(BookPuzzle(session_->Puzzle()).level)));
    banner_.show();
}

void TSolveWindow::Announce(const QString& text) {
    status_.setText(text);
    status_.setToolTip(text);
    // Qt 6.4 has no announcement event, and Orca 43 leaves a table cell's name changes unsaid and
    // gets Qt's description changes without their text; it speaks a notification as it is shown.
    announcer_.hide();
    announcer_.setAccessibleName(text);
    announcer_.show();
    // The focused tile's description holds it too, for a screen reader that reads it there.
    spokenOdd_ = !spokenOdd_;
    // Two equal messages in a row would leave the description unchanged and might go unspoken; a
    // space at the end of every other one makes them differ.
    board_.SetAnnouncement(spokenOdd_ ? text : text + QLatin1Char(' '));
    NotifySolveAnnouncement(board_);
    QAccessibleEvent event(&status_, QAccessible::NameChanged);
    SendSolveEvent(event);
}

// Adds the finished stretches to the one still running: 60000 ms banked and 5000 ms running give
// 65000.
qint64 TSolveWindow::ElapsedMs() const { return bankedMs_ + (running_.isValid() ? running_.elapsed() : 0); }

// Starts or stops the clock to suit the present state and may be called at any time: if nothing
// has changed, it only refreshes the session's seconds and the display. Time counts only while an
// unsolved puzzle is visible in an active window that is not minimized.
void TSolveWindow::FollowClock() {
    // The widget's and the platform window's idea of being active can differ after a hide.
    const bool active = isActiveWindow() || (windowHandle() != nullptr && windowHandle()->isActive());
    const bool run = session_ && isVisible() && active && !wasSolved_ && !isMinimized();
    if (run && !running_.isValid()) {
        running_.start();
        tick_.start();
    } else if (!run && running_.isValid()) {
        // Banked before the timer is invalidated, as its elapsed time has no meaning afterwards.
        bankedMs_ += running_.elapsed();
        running_.invalidate();
        tick_.stop();
    }
    if (session_) session_->SetElapsedSeconds(ElapsedMs() / 1000);
    ShowClock();
}

void TSolveWindow::ShowClock() {
    clock_.setVisible(timer_.isChecked());
    const QString time = Clock(ElapsedMs());
    clock_.setText(running_.isValid() ? tr("Time %1").arg(time) : tr("Time %1 (paused)").arg(time));
}

bool TSolveWindow::event(QEvent* event) {
    // The base class goes first, so that visibility and activation are up to date when the clock
    // looks at them.
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
        case QEvent::WindowActivate:
            // A later game from another window is taken over before play goes on here, so that the
            // player does not continue an outdated one.
            TakeNewer();
            FollowClock();
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
        case QEvent::WindowStateChange:
            FollowClock();
            break;
        default:
            break;
    }
    // Hiding need not pass through closeEvent, so the game is saved here as well.
    if (event->type() == QEvent::Hide) SaveGame();
    if (event->type() == QEvent::Show) {
        TitleOnce();
        // What was said before the window was shown (the keys, on opening) is said again once it is.
        if (!shownOnce_) QTimer::singleShot(kSayAgainMs, this, &TSolveWindow::SayAgain);
        shownOnce_ = true;
    }
    return handled;
}

void TSolveWindow::SayAgain() { Announce(status_.text()); }

void TSolveWindow::TitleOnce() {
    // The platform window adds " — " and the application's display name to a title that does not
    // end with it: "Tessaly — Solve — Tessaly". An empty display name ends every title.
    QWindow* handle = windowHandle();
    // Until the window has a platform handle there is no title to correct; event() calls this on
    // each showing.
    if (handle == nullptr) return;
    const QString name = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
    handle->setTitle(QString());
    handle->setTitle(Title());
    // The display name belongs to the whole application, so it is put back as soon as the title is
    // set.
    QGuiApplication::setApplicationDisplayName(name);
}

void TSolveWindow::closeEvent(QCloseEvent* event) {
    SaveGame();
    QMainWindow::closeEvent(event);
}

void TSolveWindow::SaveChoices() {
    const int lowest = range_.currentData().toInt();
    // The timer key stands for all three, as they are written together. Its presence is tested
    // because a missing value reads as false, just like a timer switched off.
    if (const auto settings = OpenSettings()) {
        // Written only when changed: each write rewrites the settings file under a lock.
        if (settings->value(kLevelKey).toInt() == level_.currentIndex() &&
            settings->value(kLowestKey).toInt() == lowest && settings->contains(kTimerKey) &&
            settings->value(kTimerKey).toBool() == timer_.isChecked())
            return;
    } else {
        return;
    }
    if (const auto settings = OpenSettings(TSettingsAccess::Write)) {
        settings->setValue(kLevelKey, level_.currentIndex());
        settings->setValue(kLowestKey, lowest);
        settings->setValue(kTimerKey, timer_.isChecked());
    }
}

// Writes the open game if it differs from what is on disk, then tries again the games that could
// not be written earlier. It runs from the timers, on hiding and closing, and before another
// puzzle is opened; afterwards session_ may hold a later game taken over from another window.
void TSolveWindow::SaveGame() {
    // This save does the work that both timers were waiting for; a failure starts the second one
    // again below.
    saveSoon_.stop();
    saveAgain_.stop();
    if (!session_) return;
    // Goes into the session before the JSON is made, so that time played is saved even without a
    // move.
    session_->SetElapsedSeconds(ElapsedMs() / 1000);
    SaveChoices();
    TSaveOutcome outcome;
    bool taken = false;
    std::string json = SessionJson(*session_);
    if (json == savedJson_) {
        // With nothing to write, this is still a chance to notice that another window has played
        // on.
        if (!closing_) TakeNewer();
    } else {
        // Time played is a change too.
        if (running_.isValid()) changedMs_ = Now();
        outcome = KeepGame(*session_, changedMs_, seenMs_);
        if (outcome.newer) {
            // Another window's game is later than this one, so it was not written over and is now
            // shown here instead.
            if (!closing_) StartSession(outcome.newer->session, outcome.newer->changedMs, outcome.newer->changedMs);
            taken = true;
            // Taking over the later game is no failure, so no problem may be shown and no retry
            // started for it.
            outcome = {};
        } else if (outcome.problem == TSaveProblem::None) {
            savedJson_ = std::move(json);
            // The file now carries this time. Without noting it, the window's own save would look
            // like a later one from elsewhere.
            seenMs_ = changedMs_;
        }
    }
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        const TSaveOutcome kept = KeepGame(it->second.session, it->second.changedMs, it->second.seenMs);
        // A later game of that puzzle from another window wins here too.
        if (kept.problem == TSaveProblem::None) {
            it = unsaved_.erase(it);
            continue;
        }
        // The line has room for one problem: that of the open game comes first, otherwise the
        // first one met among the waiting games.
        if (outcome.problem == TSaveProblem::None) outcome = kept;
        ++it;
    }
    // Keeps trying for as long as some game remains unwritten.
    if (outcome.problem != TSaveProblem::None) saveAgain_.start();
    if (closing_) return;
    ShowSaveOutcome(outcome);
    // Said after StartSession has announced the puzzle, so this explanation is what stays on the
    // status line.
    if (taken) Announce(tr("This puzzle was played on in another window: that game is shown here."));
}

// Meant to follow SaveGame: if the JSON still differs from the saved one, the write failed. A copy
// held earlier for the same code is replaced, and SaveGame tries it again along with the others.
void TSolveWindow::KeepUnsaved() {
    if (session_ && SessionJson(*session_) != savedJson_)
        unsaved_.insert_or_assign(session_->Code(), TUnsavedGame{*session_, changedMs_, seenMs_});
}

void TSolveWindow::TakeNewer() {
    if (!session_) return;
    // Compares the file's time first, which needs no reading. With the game seen at 100 and
    // changed at 250, a file of time 200 is ignored and one of time 300 is taken.
    if (const auto keptMs = KeptGameMs(session_->Code()); !keptMs || *keptMs <= seenMs_ || *keptMs <= changedMs_)
        return;
    auto kept = LoadKeptGame(session_->Code());
    // Checked again on the game as read, because the file may have been replaced between the two
    // looks.
    if (!kept || kept->changedMs <= seenMs_ || kept->changedMs <= changedMs_) return;
    StartSession(std::move(kept->session), kept->changedMs, kept->changedMs);
    Announce(tr("This puzzle was played on in another window: that game is shown here."));
}

void TSolveWindow::ShowSaveOutcome(const TSaveOutcome& outcome) {
    const QString text = SaveProblemText(outcome);
    if (text.isEmpty()) {
        // No problem was on show, so an ordinary save passes without a word.
        if (!saveLine_.isVisible()) return;
        saveLine_.hide();
        saveLine_.clear();
        Announce(tr("The game is saved now."));
        return;
    }
    // Retries that meet the same problem do not have it spoken again each time.
    if (saveLine_.isVisible() && saveLine_.text() == text) return;
    saveLine_.setText(text);
    saveLine_.show();
    QAccessibleEvent event(&saveLine_, QAccessible::NameChanged);
    SendSolveEvent(event);
}

void TSolveWindow::FillRecent() {
    recentMenu_.clear();
    const std::vector<TKeptGame> games = KeptGames(kRecentShown);
    if (games.empty()) recentMenu_.addAction(tr("No puzzles played yet"))->setEnabled(false);
    for (const TKeptGame& game : games) {
        const TSolveSession& s = game.session;
        int open = 0, placed = 0;
        for (int cell = 0; cell < kMagicCells; ++cell) {
            // Givens are left out of both counts: with 12 tiles to fill and 5 entries the item
            // says "5 of 12 placed".
            open += !s.IsGiven(cell);
            placed += s.Entries()[cell].has_value();
        }
        const QString level = LevelWord(BookPuzzle(s.Puzzle()).level);
        const QString state =
            s.Solved() ? tr("%1, solved").arg(level) : tr("%1, %2 of %3 placed").arg(level).arg(placed).arg(open);
        QAction* item = recentMenu_.addAction(QStringLiteral("%1 \u2014 %2").arg(FromStd(s.Code()), state));
        // RecentChosen takes the code from here, since the item's text also holds the level and
        // the state.
        item->setData(FromStd(s.Code()));
        item->setCheckable(true);
        item->setChecked(session_ && s.Code() == session_->Code());
        connect(item, &QAction::triggered, this, &TSolveWindow::RecentChosen);
    }
}

void TSolveWindow::ShowRecent() {
    QWidget* button = gameBar_.widgetForAction(&recent_);
    // Opens under the button, or at the middle of the board when the button is not visible, as in
    // a toolbar too narrow for it.
    recentMenu_.popup(button != nullptr && button->isVisible() ? button->mapToGlobal(QPoint(0, button->height()))
                                                               : mapToGlobal(board_.geometry().center()));
}

void TSolveWindow::RecentChosen() {
    const auto* item = qobject_cast<const QAction*>(sender());
    if (item == nullptr) return;
    const QByteArray code = item->data().toString().toUtf8();
    // The result is not looked at: the code comes from a session's own Code(), and StartCode
    // announces the puzzle it opens.
    StartCode(std::string_view(code.constData(), static_cast<std::size_t>(code.size())));
    board_.setFocus();
}

// The window lives on the stack, so its destructor makes the last save after the event loop has
// ended.
int RunSolveWindow(const std::optional<std::string>& code) {
    TSolveWindow window;
    window.Open(code);
    ShowCentred(window);
    return QApplication::exec();
}

TSolveWindow& OpenSolveWindow(QWidget& owner, const std::optional<std::string>& code) {
    // One solving window per owner: it is looked for among the direct children and used again,
    // hidden or not. A new one belongs to the owner and is deleted with it.
    auto* window = owner.findChild<TSolveWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new TSolveWindow(&owner);
        window->Open(code);
        ShowCentred(*window);
    } else {
        // Without a code the window comes back with the game it had.
        if (code) window->StartCode(*code);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return *window;
}

}  // namespace tessaly
