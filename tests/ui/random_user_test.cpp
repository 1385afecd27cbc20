// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random user drives the whole window: clicks, keys, typing, pasting, the spin
// buttons, both commands and resizes. After every action the drawing area must hold what
// the controls showed at the last command, and nothing else may have changed it.
//
// TESSALY_RANDOM_ACTIONS sets the number of actions (default 5000), TESSALY_RANDOM_SEED
// the seed (default fixed; "time" picks one from the clock). The seed is printed first.

#include "ui/form1.h"
#include "ui_TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtMath>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"
#include "geometry/board.h"
#include "board_model.h"
#include "ui/board_actions.h"
#include "ui/board_view.h"
#include "ui/controls.h"
#include "ui/diameter_edit.h"
#include "ui/solve_window.h"
#include "geometry/diameter_text.h"
#include "recording_opener.h"

using namespace tessaly;

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kDefaultActions = 5000;
// Failure prints only these last actions; Log drops the oldest beyond them.
constexpr std::size_t kRememberedActions = 40;
constexpr int kUniformSamples = 200;  // pixels checked per command, besides the corners and tiles
constexpr int kTileSamples = 120;

// Filled from qInstallMessageHandler in initTestCase and put back by cleanupTestCase. QuietHandler
// passes on to it whatever it does not drop.
QtMessageHandler previousHandler = nullptr;

// QTest warns about every event no widget accepted; labels, group boxes and the panel never do.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Matched by its ending, because the start of the message varies with the event and the
    // widget. Only warnings are dropped; other message types with the same words still get
    // through.
    if (type == QtWarningMsg && message.endsWith(QLatin1String("not accepted by receiving widget"))) return;
    // The offscreen platform warns each time the solving window's size limits change.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
    previousHandler(type, context, message);
}

// Goes through the settings' own stream output, so failure messages show them in that form.
std::string Describe(const TBoardSettings& settings) {
    std::ostringstream out;
    out << settings;
    return out.str();
}

QString Quoted(const QString& text) {
    // Shortens before escaping. A paste of 40000 nines is logged as its first 40 characters and
    // the note (40000 chars).
    QString shown = text.size() > 60 ? text.left(40) + QStringLiteral("…(%1 chars)").arg(text.size()) : text;
    // Line breaks and tabs are spelled out so that each logged action stays on one line.
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString PointText(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

// The number a field text stands for in all predictions here. Text that DiameterFromText gives no
// value for counts as 0, both as the diameter of a board and as the start of an arrow step.
std::int32_t DiameterOf(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return DiameterFromText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))).value_or(0);
}

// What the field keeps of typed text: digits, signs and the locale's decimal point.
QString TypeableOnly(const QString& typed) {
    const QString point = QLocale().decimalPoint();
    QString kept;
    // Only ASCII digits pass; the Arabic and full-width ones from RandomUnicode are dropped, as is
    // the typographic minus. So 1a becomes 1, and x becomes empty.
    for (const QChar c : typed)
        if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || point.contains(c)) kept += c;
    return kept;
}

// Where a press and a release make the button click, as the button's style draws it.
QRect ClickArea(QAbstractButton* button) {
    QStyleOptionButton option;
    // initFrom takes over the size and state. Text and icon must be added by hand, because the
    // style works out a radio button's click area from them.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The click area of a radio button may be narrower than the widget, so a click beside the
    // label need not check it.
    if (qobject_cast<QRadioButton*>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button);
    if (qobject_cast<QPushButton*>(button))
        return button->style()->subElementRect(QStyle::SE_PushButtonBevel, &option, button);
    // Any other kind of button counts as clickable over its whole rectangle.
    return button->rect();
}

// What an action must have done, besides leaving everything else as it was.
struct TOutcome {
    // A board was drawn. Check then examines the new picture; without this flag the picture must
    // equal the one before the action.
    bool command = false;
    // Tells which command button was hit and says nothing on its own. It is also set when a press
    // on PuzzleBtn was released elsewhere, so it counts only together with command.
    bool hint = false;
    // The exact number of links opened: a double click on the link counts 2, and 0 means that none
    // may open.
    int opens = 0;
    // A value here is checked even when fieldMayChange is set; that flag matters only without one.
    std::optional<QString> text;  // the field's text afterwards
    QRadioButton* checks = nullptr;  // an item the action checked
    bool radiosMayMove = false;  // arrow keys on an item move the check within its group
    bool fieldMayChange = false;  // editing the field in ways not predicted here
    bool copied = false;  // the clipboard must hold the board
    QString problem;  // the action itself went wrong
};

// The controls as a user reads them, without asking the window.
struct TReading {
    // Empty exactly when problem says why the controls could not be read.
    std::optional<TBoardSettings> settings;
    QString problem;
};

// Each round of Run takes a snapshot, lets Act do one random thing, and hands the predicted
// TOutcome to Check. An action says only what it should change; Check holds everything else to the
// snapshot. All random choices draw from random_, so one draw more or less shifts every later
// action of the same seed. Tally and Failure read settings_, which Check fills in.
class TRandomUser {
public:
    TRandomUser(TForm1& form, TRecordingOpener& opener, std::uint64_t seed)
        : form_(&form), opener_(opener), seed_(seed), random_(seed), ui_(form.form()) {
        // The positions carry meaning: group 0 is the shape, 1 the count, 2 the orientation. The
        // place within group 1 serves as sizeIndex, so 19 tiles is index 2.
        groups_ = {{ui_.CirclesRb, ui_.HexagonsRb},
                   {ui_.Count1Rb, ui_.Count7Rb, ui_.Count19Rb, ui_.Count37Rb, ui_.Count61Rb, ui_.Count91Rb},
                   {ui_.LongRowRb, ui_.LongColumnRb}};
        // Entering a widget three times triples its chance. With 10 radio buttons and 6 widgets
        // entered three times and 9 entered once there are 57 entries, so a radio button comes up
        // 3 times in 57.
        for (const auto& group : groups_)
            for (QRadioButton* radio : group) targets_.insert(targets_.end(), 3, radio);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{ui_.FigureGrp, ui_.countGrp, ui_.OrientationGrp, ui_.Memo1, ui_.Image1,
                                             ui_.Image2, ui_.Label1, ui_.Panel1, ui_.DiameterEdt})
            targets_.push_back(widget);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{Field(), Up(), Down(), ui_.GoBtn, ui_.PuzzleBtn, ui_.StaticText1})
            targets_.insert(targets_.end(), 3, widget);
        // The picture must keep this size for the whole run, whatever happens to the window.
        rasterSize_ = ui_.Image1->raster().size();
    }

    // Empty when every action kept every rule; otherwise what broke, where and with which settings.
    QString Run(int actions) {
        // index_ is a member so that Log and Failure can name the action.
        for (index_ = 0; index_ < actions; ++index_) {
            // The snapshot has to be complete before Act. Copying the image is cheap, as QImage
            // shares its pixels until one side is written to.
            const QImage before = ui_.Image1->raster();
            const qsizetype urls = opener_.urls.size();
            const QString text = Field()->text();
            const std::vector<int> checked = CheckedItems();
            const TOutcome outcome = Act();
            // Lets queued events run first, so that late effects of the action are judged with it
            // and not blamed on the next one.
            QCoreApplication::processEvents();
            const QString problem = Check(outcome, before, urls, text, checked);
            // Stops at the first broken rule, because later predictions would build on a wrong
            // state.
            if (!problem.isEmpty()) return Failure(problem);
            Tally(outcome);
        }
        qInfo(
            "random user: %d boards checked (%d puzzles, %d with a diameter below 1, %d above 480), %d field "
            "texts predicted, %d items checked, %d links opened, %d actions missed the shrunken window, %d copies "
            "checked",
            tally_.boards, tally_.puzzles, tally_.flat, tally_.huge, tally_.texts, tally_.checks, tally_.opens,
            tally_.outside, tally_.copies);
        return {};
    }

private:
    // What the run covered, printed at its end.
    struct TTally {
        // These counts show whether a run reached the interesting cases; none of them decides
        // about pass or fail.
        int boards = 0, puzzles = 0, flat = 0, huge = 0, texts = 0, checks = 0, opens = 0, outside = 0, copies = 0;
    };

    void Tally(const TOutcome& outcome) {
        tally_.boards += outcome.command ? 1 : 0;
        tally_.puzzles += outcome.command && outcome.hint ? 1 : 0;
        // Uses the settings that Check has just stored, so Tally must come after Check.
        tally_.flat += outcome.command && settings_.diameter <= 0 ? 1 : 0;
        tally_.huge += outcome.command && settings_.diameter > 480 ? 1 : 0;
        tally_.texts += outcome.text ? 1 : 0;
        tally_.checks += outcome.checks != nullptr ? 1 : 0;
        tally_.opens += outcome.opens;
    }

    QLineEdit* Field() const { return ui_.DiameterEdt->lineEdit(); }
    QAbstractButton* Up() const { return ui_.DiameterEdt->upButton(); }
    QAbstractButton* Down() const { return ui_.DiameterEdt->downButton(); }

    // Both ends are included and low must not exceed high. The standard leaves the distributions
    // to each library, so a seed repeats a run only with the same standard library.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        // The list must not be empty, or the range would be 0 to -1. CheckBoard tests its tiles
        // for that before it calls.
        return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
    }
    // QRect's right() and bottom() are the last pixels inside, so the inclusive range never leaves
    // the rectangle. The braces fix the order of the two draws: x first, then y.
    QPoint PointIn(const QRect& r) { return {Uniform(r.left(), r.right()), Uniform(r.top(), r.bottom())}; }

    void Log(const QString& line) {
        // The line goes in with the last arg call, so a percent sign and digit typed by the random
        // user is not taken for a placeholder.
        log_.push_back(QStringLiteral("#%1 %2").arg(index_).arg(line));
        if (log_.size() > kRememberedActions) log_.pop_front();
    }

    QString Name(const QWidget* widget) const {
        // The form and the parts of the diameter field come first, as their own object names would
        // say little in a log.
        if (widget == form_) return QStringLiteral("Form1");
        if (widget == Field()) return QStringLiteral("field");
        if (widget == Up()) return QStringLiteral("up button");
        if (widget == Down()) return QStringLiteral("down button");
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            return widget->objectName();
        // A widget without a name, or with one of Qt's internal names, is described by its class
        // and its parent, such as QWidget in Panel1. The recursion ends at the first named
        // ancestor or at the form.
        return QStringLiteral("%1 in %2")
            .arg(QLatin1String(widget->metaObject()->className()), Name(widget->parentWidget()));
    }

    std::vector<int> CheckedItems() const {
        std::vector<int> indices;
        for (const auto& group : groups_) {
            // -1 stands for a group with nothing checked. With several checked the last one would
            // win, which is why Read counts them separately.
            int index = -1;
            for (std::size_t i = 0; i < group.size(); ++i)
                if (group[i]->isChecked()) index = static_cast<int>(i);
            indices.push_back(index);
        }
        return indices;
    }

    TOutcome Act() {
        // Out of 100 rolls, 30 click, 22 press a key, 12 type, 8 paste, 3 commit text, 7 spin, 12
        // give a command, 2 copy, 1 opens the menu, 2 resize and 1 switches away. Each limit is
        // the running total, so a new action means moving those after it.
        const int roll = Uniform(0, 99);
        if (roll < 30) return ClickControl();
        if (roll < 52) return PressKey();
        if (roll < 64) return TypeText();
        if (roll < 72) return PasteText();
        if (roll < 75) return CommitText();
        if (roll < 82) return Spin();
        if (roll < 94) return Command();
        if (roll < 96) return CopyBoard();
        if (roll < 97) return OpenAndDismissMenu();
        if (roll < 99) return Resize();
        return SwitchAway();
    }

    // A left click, a right click, a double click or a press released elsewhere, at a window
    // point inside a control; whatever widget a user would hit there gets it.
    TOutcome ClickControl() {
        QWidget* target = Pick(targets_);
        // The target only supplies the spot. Another widget may lie on top of it, so ClickAt looks
        // up afresh who is hit.
        const QPoint inForm = target->mapTo(form_, PointIn(target->rect()));
        // 75 plain left clicks, 8 right clicks, 7 double clicks and 10 presses released up to 40
        // pixels away in each direction.
        const int kind = Uniform(0, 99);
        if (kind < 75) return ClickAt(inForm, Qt::LeftButton, std::nullopt);
        if (kind < 83) return ClickAt(inForm, Qt::RightButton, std::nullopt);
        if (kind < 90) return ClickAt(inForm, Qt::LeftButton, std::nullopt, true);
        return ClickAt(inForm, Qt::LeftButton, QPoint(Uniform(-40, 40), Uniform(-40, 40)));
    }

    TOutcome ClickAt(QPoint inForm, Qt::MouseButton button, std::optional<QPoint> slide, bool twice = false) {
        TOutcome outcome;
        // After a shrinking resize many controls lie beyond the window's edge, where a user could
        // not click. The empty outcome still makes Check verify that nothing changed.
        if (!form_->rect().contains(inForm)) {
            Log(QStringLiteral("click at %1, outside the window: nothing").arg(PointText(inForm)));
            ++tally_.outside;
            return outcome;
        }
        // childAt finds no child over bare window area, so the form itself gets the click.
        QWidget* hit = form_->childAt(inForm);
        if (hit == nullptr) hit = form_;
        const QPoint press = hit->mapFrom(form_, inForm);
        // The release point may lie outside the widget. It is still sent to the widget that was
        // pressed, because Qt keeps the mouse with that one until the button comes up.
        QPoint release = slide ? press + *slide : press;
        // QTest reads a null point as the widget's centre.
        if (press.isNull() || release.isNull()) {
            Log(QStringLiteral("click on %1 at its origin: skipped").arg(Name(hit)));
            return outcome;
        }
        Log(QStringLiteral("%1 %2 on %3 at %4, released at %5")
                .arg(button == Qt::LeftButton ? QLatin1String("left") : QLatin1String("right"),
                     slide   ? QLatin1String("press")
                     : twice ? QLatin1String("double click")
                             : QLatin1String("click"),
                     Name(hit), PointText(press), PointText(release)));
        // Must be read before the events, as it is the starting value of an arrow step.
        const QString text = Field()->text();
        QTest::mousePress(hit, button, {}, press);
        QTest::mouseRelease(hit, button, {}, release);
        // The system's order for a double click; the second press arrives as the double click.
        if (twice) {
            QTest::mouseDClick(hit, button, {}, press);
            QTest::mouseRelease(hit, button, {}, release);
        }
        // A right click is expected to change nothing, so the prediction stays empty.
        if (button != Qt::LeftButton) return outcome;
        const int clicks = twice ? 2 : 1;

        auto* clickable = qobject_cast<QAbstractButton*>(hit);
        // A button fires only when press and release both fall into its click area. Sliding off
        // before the release cancels the click.
        const bool clicked =
            clickable && ClickArea(clickable).contains(press) && ClickArea(clickable).contains(release);
        if (hit == ui_.GoBtn || hit == ui_.PuzzleBtn) {
            // A double click is checked once, on the picture that stands at the end.
            outcome.command = clicked;
            outcome.hint = hit == ui_.PuzzleBtn;
        } else if (hit == Up() || hit == Down()) {
            // A double click on an arrow is predicted as one step of 2, not as two steps of 1.
            const int step = hit == Up() ? +clicks : -clicks;
            if (clicked) outcome.text = QString::number(StepDiameter(DiameterOf(text), step));
        } else if (auto* radio = qobject_cast<QRadioButton*>(hit)) {
            // A second click on a checked item leaves it checked, so a double click needs no case
            // of its own.
            if (clicked) outcome.checks = radio;
        } else if (hit == ui_.StaticText1) {
            // The press is inside already, since the link was found under it; only the release has
            // to be tested. It uses the whole rectangle, as the link has no click area of its own
            // here.
            outcome.opens = hit->rect().contains(release) ? clicks : 0;
        }
        return outcome;
    }

    struct TKey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;  // as X11 sends it; QTest would send none for Delete
    };

    // Sends one key and predicts its effect from the widget that gets it. All keyboard actions
    // that may give a command or step the diameter come through here.
    TOutcome SendKey(QWidget* target, const TKey& key) {
        TOutcome outcome;
        const QString text = Field()->text();
        QTest::sendKeyEvent(QTest::Click, target, key.key, QString::fromLatin1(key.text), key.modifiers);
        // The keypad modifier is left out on purpose: Enter on the number pad counts as a plain
        // key and gives the command.
        const bool plain = (key.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
        const bool enter = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
        // Return, Enter and Space press a focused command button. With Shift, Ctrl or Alt held no
        // command is predicted, and Check then insists on an unchanged picture.
        if ((target == ui_.GoBtn || target == ui_.PuzzleBtn) && plain && (enter || key.key == Qt::Key_Space)) {
            outcome.command = true;
            outcome.hint = target == ui_.PuzzleBtn;
        }
        // Plain Up and Down step the number just as the arrow buttons do, starting from 0 for text
        // without a value. For other keys the cursor and selection are not tracked, so the text is
        // left open.
        if (target == Field() && plain && (key.key == Qt::Key_Up || key.key == Qt::Key_Down))
            outcome.text = QString::number(StepDiameter(DiameterOf(text), key.key == Qt::Key_Up ? +1 : -1));
        else if (target == Field())
            outcome.fieldMayChange = true;
        // Space must check the focused item. Any key at all lifts the comparison of the groups,
        // yet Read still demands exactly one checked item in each.
        if (auto* radio = qobject_cast<QRadioButton*>(target)) {
            if (plain && key.key == Qt::Key_Space) outcome.checks = radio;
            outcome.radiosMayMove = true;
        }
        return outcome;
    }

    QWidget* FocusTarget() const {
        QWidget* focus = QApplication::focusWidget();
        // Without a focused widget the key goes to the window, so there is always a receiver.
        return focus != nullptr ? focus : form_;
    }

    TOutcome PressKey() {
        // Tab appears twice to double its share: 2 of 19 entries. The last three entries are
        // Return and Enter with a modifier, for which SendKey predicts no command.
        static const std::vector<TKey> keys{
            {Qt::Key_Tab, Qt::NoModifier, "\t"},
            {Qt::Key_Tab, Qt::NoModifier, "\t"},
            {Qt::Key_Backtab, Qt::ShiftModifier, ""},
            {Qt::Key_Tab, Qt::ShiftModifier, ""},
            {Qt::Key_Left, Qt::NoModifier, ""},
            {Qt::Key_Right, Qt::NoModifier, ""},
            {Qt::Key_Up, Qt::NoModifier, ""},
            {Qt::Key_Down, Qt::NoModifier, ""},
            {Qt::Key_Space, Qt::NoModifier, " "},
            {Qt::Key_Return, Qt::NoModifier, "\r"},
            {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
            {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
            {Qt::Key_Home, Qt::NoModifier, ""},
            {Qt::Key_End, Qt::NoModifier, ""},
            {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
            {Qt::Key_Backspace, Qt::NoModifier, "\b"},
            {Qt::Key_Return, Qt::ShiftModifier, "\r"},
            {Qt::Key_Return, Qt::ControlModifier, "\r"},
            {Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, "\r"},
        };
        const TKey& key = Pick(keys);
        QWidget* target = FocusTarget();
        // The keypad modifier is hidden from the log text only; the key is still sent with it.
        Log(QStringLiteral("key %1%2 to %3")
                .arg(QKeySequence(key.modifiers & ~Qt::KeypadModifier).toString(), QKeySequence(key.key).toString(),
                     Name(target)));
        return SendKey(target, key);
    }

    // Tab or Backtab until the widget has the focus, as a user without a mouse would.
    bool TabTo(QWidget* widget) {
        const bool back = Chance(0.3);
        // At most 20 steps, so a focus chain that never reaches the widget ends in a reported
        // problem and not in an endless loop. Each key goes to the widget focused at that moment.
        // Nothing is sent when the focus is already there.
        for (int i = 0; i < 20 && QApplication::focusWidget() != widget; ++i)
            QTest::keyClick(FocusTarget(), back ? Qt::Key_Backtab : Qt::Key_Tab);
        return QApplication::focusWidget() == widget;
    }

    // Puts the focus in the field by clicking left of its arrows or by tabbing to it.
    QString FocusField() {
        // Leaves cursor and selection alone when the field has the focus already.
        if (Field()->hasFocus()) return {};
        QRect typingArea = Field()->rect();
        // The arrows lie at the right end of the field, so the area stops one pixel before them; a
        // click there would step the number.
        typingArea.setRight(Up()->geometry().left() - 1);
        const QPoint inForm = Field()->mapTo(form_, PointIn(typingArea));
        // Clicks only where the point is inside the window and really belongs to the field.
        // Otherwise, and in half of all cases, the keyboard does it, which also works in a tiny
        // window.
        if (Chance(0.5) && form_->rect().contains(inForm) && form_->childAt(inForm) == Field()) {
            const QPoint at = Field()->mapFrom(form_, inForm);
            if (!at.isNull()) {
                Log(QStringLiteral("click on field at %1").arg(PointText(at)));
                QTest::mouseClick(Field(), Qt::LeftButton, {}, at);
                // The returned text is a problem for Check; an empty one means success.
                return Field()->hasFocus() ? QString() : QStringLiteral("a click into the field left it without focus");
            }
        }
        Log(QStringLiteral("tab to field"));
        return TabTo(Field()) ? QString() : QStringLiteral("Tab never reached the field");
    }

    QString RandomTyping() {
        // Half the time a diameter that shows tiles, so that most boards are worth looking at.
        if (Chance(0.5)) return QString::number(Chance(0.1) ? -Uniform(1, 200) : Uniform(1, 140));
        // 16 of the 30 characters are digits, as 0 to 5 are listed twice. The rest mixes signs,
        // possible decimal points and characters that the field refuses.
        static const QString ascii = QStringLiteral("0123456789012345+-$xX .,aZq!#/");
        QString typed;
        for (int n = Uniform(1, 8); n > 0; --n) typed += ascii[Uniform(0, static_cast<int>(ascii.size()) - 1)];
        return typed;
    }

    QString RandomUnicode() {
        // Mixes pieces that TypeableOnly keeps whole, keeps in part and drops. Some take two
        // UTF-16 units, such as the emoji or e with its combining accent, and so test more than
        // one unit in a single event.
        static const std::vector<QString> pieces{
            QStringLiteral("é"),  QStringLiteral("ß"),  QStringLiteral("Ω"),       QStringLiteral("٣"),
            QStringLiteral("３"), QStringLiteral("−"),  QStringLiteral("€"),       QString(QChar(0x00A0)),
            QStringLiteral("𝟙"),  QStringLiteral("😀"),  QStringLiteral("e\u0301"), QStringLiteral("7"),
            QStringLiteral("-"),  QStringLiteral("1a"), QStringLiteral("x1"),
        };
        QString typed;
        for (int n = Uniform(1, 3); n > 0; --n) typed += Pick(pieces);
        return typed;
    }

    // Optionally selects the whole field first; returns whether it did.
    bool MaybeSelectAll() {
        // With everything selected the new text replaces the old, and the result can be predicted.
        // In the other quarter the text goes in at a cursor nobody tracks, so callers then leave
        // the result open.
        if (!Chance(0.75)) return false;
        Log(QStringLiteral("key Ctrl+A to field"));
        QTest::keyClick(Field(), Qt::Key_A, Qt::ControlModifier);
        return true;
    }

    TOutcome TypeText() {
        TOutcome outcome;
        outcome.problem = FocusField();
        if (!outcome.problem.isEmpty()) return outcome;
        // Needed for the case where the field refuses everything typed.
        const QString before = Field()->text();
        const bool replace = MaybeSelectAll();
        QString typed;
        if (Chance(0.7)) {
            typed = RandomTyping();
            Log(QStringLiteral("type %1 with keyClicks").arg(Quoted(typed)));
            // Sends one key event for each character, so the field filters them one at a time.
            QTest::keyClicks(Field(), typed);
        } else {
            // One key event per piece; some pieces carry two characters, as a compose key may.
            for (int n = Uniform(1, 3); n > 0; --n) {
                const QString piece = RandomUnicode();
                typed += piece;
                Log(QStringLiteral("type %1 as one key").arg(Quoted(piece)));
                QTest::sendKeyEvent(QTest::Click, Field(), Qt::Key_unknown, piece, Qt::NoModifier);
            }
        }
        const QString kept = TypeableOnly(typed);
        // Nothing is replaced until a character is accepted. With 36 selected, typing x1 gives 1,
        // while typing Zq leaves 36.
        if (replace) outcome.text = kept.isEmpty() ? before : kept;
        outcome.fieldMayChange = true;
        return outcome;
    }

    // Delivers text as an input method does, in one event without any key. The prediction is the
    // same as for typing, so the filter must hold on this way too.
    TOutcome CommitText() {
        TOutcome outcome;
        outcome.problem = FocusField();
        if (!outcome.problem.isEmpty()) return outcome;
        const QString before = Field()->text();
        const bool replace = MaybeSelectAll();
        const QString committed = Chance(0.5) ? RandomUnicode() : RandomTyping();
        Log(QStringLiteral("input method commits %1").arg(Quoted(committed)));
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(Field(), &event);
        const QString kept = TypeableOnly(committed);
        if (replace) outcome.text = kept.isEmpty() ? before : kept;
        outcome.fieldMayChange = true;
        return outcome;
    }

    QString RandomDigits(int count, bool hex) {
        static const QString digits = QStringLiteral("0123456789abcdefABCDEF");
        QString out;
        // The first 10 characters are the decimal digits; all 22 include the hexadecimal letters
        // in both cases.
        for (int i = 0; i < count; ++i) out += digits[Uniform(0, hex ? 21 : 9)];
        return out;
    }

    // Numbers as a user might paste them, near the 32-bit limits, long, or mixed with garbage.
    // Returns whether the text is plain enough for the field to keep it unchanged.
    std::pair<QString, bool> RandomPaste() {
        // Covers the values on both sides of the 32-bit limits, hexadecimal forms with their
        // prefixes and signs, prefixes with no digits, and digits from other scripts.
        static const std::vector<QString> edges{
            QStringLiteral("2147483647"),  QStringLiteral("-2147483648"),
            QStringLiteral("2147483648"),  QStringLiteral("-2147483649"),
            QStringLiteral("$7FFFFFFF"),   QStringLiteral("$80000000"),
            QStringLiteral("-$80000000"),  QStringLiteral("0x7fffffff"),
            QStringLiteral("-0X80000000"), QStringLiteral("  -12"),
            QStringLiteral("\t+7"),        QStringLiteral("0"),
            QStringLiteral("1"),           QStringLiteral("2"),
            QStringLiteral("3"),           QStringLiteral("-1"),
            QStringLiteral("-3"),          QStringLiteral("x"),
            QStringLiteral("$"),           QStringLiteral("0x"),
            QStringLiteral("+"),           QStringLiteral(""),
            QStringLiteral("12 "),         QStringLiteral("1e3"),
            QStringLiteral("٣٦"),          QStringLiteral("３６"),
            QStringLiteral("36.5"),        QStringLiteral("$2a"),
            QStringLiteral("X1F"),         QStringLiteral("-0"),
        };
        // Two of the seven prefixes are empty, so most of the built numbers are hexadecimal.
        static const std::vector<QString> prefixes{QString(),           QString(),           QStringLiteral("$"),
                                                   QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("0x"),
                                                   QStringLiteral("0X")};
        // Out of 100, 30 are edge values, 40 built numbers, 2 a huge run of nines, 14 printable
        // garbage, 7 other scripts and 7 contain line breaks.
        const int kind = Uniform(0, 99);
        if (kind < 30) return {Pick(edges), true};
        if (kind < 70) {
            // Builds optional spaces, an optional sign, a prefix and digits, such as two spaces
            // followed by -$1f.
            QString text = QString(Uniform(0, 2), QLatin1Char(' '));
            if (Chance(0.3)) text += Chance(0.5) ? QLatin1Char('-') : QLatin1Char('+');
            const QString prefix = Pick(prefixes);
            // Hexadecimal letters are used only behind a prefix. About one number in seven has 11
            // to 60 digits, most of them far beyond 32 bits.
            text += prefix + RandomDigits(Chance(0.15) ? Uniform(11, 60) : Uniform(1, 4), !prefix.isEmpty());
            return {text, true};
        }
        // Longer than the 32767 characters a QLineEdit holds by default, which tests the cut at
        // maxLength in PasteText.
        if (kind < 72) return {QString(40000, QLatin1Char('9')), true};
        if (kind < 86) {
            QString garbage;
            // 33 to 126 are the printable ASCII characters without the space.
            for (int n = Uniform(1, 12); n > 0; --n) garbage += QChar(static_cast<char16_t>(Uniform(33, 126)));
            return {garbage, true};
        }
        if (kind < 93) return {RandomUnicode() + RandomDigits(Uniform(0, 3), false), true};
        // Line breaks and tabs inside: what the field keeps of them is its own business.
        return {RandomDigits(Uniform(1, 3), false) + (Chance(0.5) ? QStringLiteral("\n") : QStringLiteral("\r\n\t")) +
                    RandomDigits(Uniform(1, 3), false),
                false};
    }

    TOutcome PasteText() {
        TOutcome outcome;
        outcome.problem = FocusField();
        if (!outcome.problem.isEmpty()) return outcome;
        const auto [pasted, plain] = RandomPaste();
        // The clipboard is filled before the selection and the paste, because the key event reads
        // it at once.
        QApplication::clipboard()->setText(pasted);
        const bool replace = MaybeSelectAll();
        Log(QStringLiteral("paste %1 with Ctrl+V").arg(Quoted(pasted)));
        QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
        // Pasted text is expected whole and is not filtered as typed text is: $2a stays $2a here,
        // while typing it would leave 2. Only the field's maximum length cuts it.
        if (replace && plain) outcome.text = pasted.left(Field()->maxLength());
        outcome.fieldMayChange = true;
        return outcome;
    }

    // The arrow buttons by mouse, sometimes pressed and released off them, or Up/Down in the field.
    TOutcome Spin() {
        if (Chance(0.5)) {
            // The point is anywhere on the arrow. ClickAt makes the prediction, including the case
            // where the slide leaves the arrow and cancels the step.
            QAbstractButton* arrow = Chance(0.5) ? Up() : Down();
            const QPoint inForm = arrow->mapTo(form_, PointIn(arrow->rect()));
            std::optional<QPoint> slide;
            if (Chance(0.25)) slide = QPoint(Uniform(-30, 30), Uniform(-30, 30));
            // If the arrow lies outside a shrunken window, control falls through to the keyboard
            // way below.
            if (form_->rect().contains(inForm)) return ClickAt(inForm, Qt::LeftButton, slide);
        }
        TOutcome outcome;
        outcome.problem = FocusField();
        if (!outcome.problem.isEmpty()) return outcome;
        // Sent straight to the field, which has the focus by now; SendKey predicts the step.
        const TKey key{Chance(0.5) ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier, ""};
        Log(QStringLiteral("key %1 to field").arg(QKeySequence(key.key).toString()));
        return SendKey(Field(), key);
    }

    TOutcome Command() {
        // The cast settles the type of the conditional expression as QPushButton*.
        QPushButton* button = Chance(0.5) ? static_cast<QPushButton*>(ui_.GoBtn) : ui_.PuzzleBtn;
        // A third of the commands use the mouse. The others, and those whose button lies outside
        // the window, go by keyboard, so a command can be given at every window size.
        const int way = Uniform(0, 2);
        if (way == 0) {
            const QPoint inForm = button->mapTo(form_, PointIn(button->rect()));
            if (form_->rect().contains(inForm)) return ClickAt(inForm, Qt::LeftButton, std::nullopt);
        }
        Log(QStringLiteral("tab to %1").arg(button->objectName()));
        if (!TabTo(button)) {
            TOutcome lost;
            lost.problem = QStringLiteral("Tab never reached ") + button->objectName();
            return lost;
        }
        // The three keys that SendKey counts as pressing a button when no other modifier is held.
        static const std::vector<TKey> keys{{Qt::Key_Return, Qt::NoModifier, "\r"},
                                            {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                                            {Qt::Key_Space, Qt::NoModifier, " "}};
        const TKey& key = Pick(keys);
        Log(QStringLiteral("key %1 to %2").arg(QKeySequence(key.key).toString(), button->objectName()));
        return SendKey(button, key);
    }

    // Found by type among the form's children each time; the form must own a TBoardActions object,
    // as the result is not tested for null.
    QMenu& Menu() const { return form_->findChild<TBoardActions*>()->menu(); }

    // Opens the drawing area's menu by right click, the Menu key or Shift+F10; in a text field
    // those keys open the field's own menu, so there only the right click.
    QString OpenMenu() {
        int way = Uniform(0, 2);
        if (qobject_cast<QLineEdit*>(FocusTarget()) != nullptr ||
            qobject_cast<QPlainTextEdit*>(FocusTarget()) != nullptr)
            way = 0;
        if (way == 0) {
            const QPoint at = PointIn(ui_.Image1->rect());
            Log(QStringLiteral("right click on Image1 at %1").arg(PointText(at)));
            // The event goes directly to the drawing area and not through the window, so this
            // works even where a small window hides the spot.
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, ui_.Image1->mapToGlobal(at));
            QApplication::sendEvent(ui_.Image1, &event);
        } else {
            const bool menuKey = way == 1;
            Log(QStringLiteral("key %1 to %2")
                    .arg(menuKey ? QLatin1String("Menu") : QLatin1String("Shift+F10"), Name(FocusTarget())));
            QTest::keyClick(FocusTarget(), menuKey ? Qt::Key_Menu : Qt::Key_F10,
                            menuKey ? Qt::NoModifier : Qt::ShiftModifier);
        }
        // Tested at once without waiting, so the menu has to be up when the event returns.
        return Menu().isVisible() ? QString() : QStringLiteral("the drawing area's menu did not open");
    }

    // Once the menu has closed, the window is active again with the focus where it was.
    QString FocusBack(QWidget* focus) {
        if (Menu().isVisible()) return QStringLiteral("the menu stayed open");
        // Activation comes back through the window system and may take a moment, hence the wait of
        // up to 2 seconds. Both conditions matter, as the next key goes to the focused widget.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == form_ && FocusTarget() == focus; }, 2000))
            return QStringLiteral("after the menu the focus is on %1, not %2").arg(Name(FocusTarget()), Name(focus));
        return {};
    }

    // Ctrl+C on a button or a radio button, or Copy board from the menu.
    TOutcome CopyBoard() {
        TOutcome outcome;
        // Remembered before the menu opens, so that FocusBack can compare.
        QWidget* focus = FocusTarget();
        // A known text replaces what an earlier copy left behind. Otherwise a copy that did
        // nothing could still pass with the old picture.
        QApplication::clipboard()->setText(QStringLiteral("not the board"));
        // The shortcut is tried only on buttons, because a text field uses Ctrl+C for its own
        // text.
        if (Chance(0.5) && (qobject_cast<QAbstractButton*>(focus) != nullptr)) {
            Log(QStringLiteral("key Ctrl+C to %1").arg(Name(focus)));
            QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        } else {
            outcome.problem = OpenMenu();
            if (!outcome.problem.isEmpty()) return outcome;
            Log(QStringLiteral("key C to the menu"));
            QTest::keyClick(&Menu(), Qt::Key_C);
        }
        // Makes Check compare the clipboard with the picture. It is set only once a copy was
        // really asked for.
        outcome.copied = true;
        outcome.problem = FocusBack(focus);
        return outcome;
    }

    TOutcome OpenAndDismissMenu() {
        TOutcome outcome;
        QWidget* focus = FocusTarget();
        outcome.problem = OpenMenu();
        if (!outcome.problem.isEmpty()) return outcome;
        Log(QStringLiteral("key Escape to the menu"));
        QTest::keyClick(&Menu(), Qt::Key_Escape);
        // Nothing else is predicted, so opening and closing the menu must leave the picture, the
        // controls and the field as they were.
        outcome.problem = FocusBack(focus);
        return outcome;
    }

    TOutcome Resize() {
        QSize size;
        const int kind = Uniform(0, 99);
        // Of 100 resizes 15 make the window tiny, 25 smaller, 30 larger, and 30 give it its
        // designed size, so that the mouse can reach the controls again.
        if (kind < 15)
            size = QSize(Uniform(1, 40), Uniform(1, 40));
        else if (kind < 40)
            size = QSize(Uniform(41, 1223), Uniform(41, 759));
        else if (kind < 70)
            size = QSize(Uniform(1225, 2400), Uniform(761, 1500));
        else  // as designed: the client area and the menu bar above it
            size = QSize(1206, 713 + form_->menuBar().height());
        Log(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
        // The empty outcome says that neither the raster nor any control may change with the
        // window's size.
        form_->resize(size);
        return {};
    }

    // The user turns to another window, or minimises this one, and comes back.
    TOutcome SwitchAway() {
        TOutcome outcome;
        if (Chance(0.5)) {
            Log(QStringLiteral("switch to another window and back"));
            // Showing a second window takes the activation away for real, so the form sees the
            // same events as when a user changes windows.
            other_.show();
            other_.activateWindow();
            if (!QTest::qWaitForWindowActive(&other_))
                outcome.problem = QStringLiteral("the other window never became active");
            other_.hide();
        } else {
            Log(QStringLiteral("minimise and restore"));
            form_->showMinimized();
            // Lets the minimised state take effect before it is undone.
            QCoreApplication::processEvents();
            form_->showNormal();
        }
        // Both ways end with the form active again, since later keys depend on a focused widget. A
        // problem noted earlier is kept and not overwritten.
        form_->activateWindow();
        if (!QTest::qWaitForWindowActive(form_) && outcome.problem.isEmpty())
            outcome.problem = QStringLiteral("the window never became active again");
        return outcome;
    }

    TReading Read() const {
        TReading reading;
        const std::vector<int> checked = CheckedItems();
        // Exactly one item for each group is a rule of its own. It also guarantees that no index
        // used below is -1.
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            int count = 0;
            for (QRadioButton* radio : groups_[g]) count += radio->isChecked() ? 1 : 0;
            if (count != 1) {
                reading.problem = QStringLiteral("%1 shows %2 checked items")
                                      .arg(groups_[g][0]->parentWidget()->objectName())
                                      .arg(count);
                return reading;
            }
        }
        TBoardSettings settings;
        // Index 0 in the first group is CirclesRb and in the third LongRowRb, as listed in the
        // constructor.
        settings.shape = checked[0] == 0 ? TTileShape::Circles : TTileShape::Hexagons;
        settings.sizeIndex = checked[1];
        // Worked out from the visible text, so comparing it with the form's Settings() tests how
        // the form reads its own field. hintMode stays at its default, since no control shows it.
        settings.diameter = DiameterOf(Field()->text());
        settings.orientation = checked[2] == 0 ? TOrientation::LongRow : TOrientation::LongColumn;
        reading.settings = settings;
        return reading;
    }

    static bool AlikeAround(const std::vector<TShapeLog::TShape>& shapes, QPoint p, const TExpected& expected) {
        // Looks at the 3 × 3 points around p. One neighbour with another colour, with another text
        // flag or without an expectation is enough to reject the point.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const std::optional<TExpected> near = ExpectedColour(shapes, p.x() + dx, p.y() + dy);
                if (!near || near->colour != expected.colour || near->text != expected.text) return false;
            }
        return true;
    }

    // Judges the picture twice. The comparison with a fresh drawing finds leftovers and shifts to
    // the pixel; the colour model then finds mistakes that both drawings would share.
    QString CheckBoard(const QImage& raster, const TBoardSettings& settings) {
        // A new QImage has undefined contents, so the comparison also relies on DrawBoard painting
        // the whole area. Size and pixel ratio come from the real picture, which makes the
        // coordinates below valid for both.
        QImage scratch(raster.size(), QImage::Format_RGB32);
        scratch.setDevicePixelRatio(raster.devicePixelRatio());
        std::vector<TShapeLog::TShape> shapes;
        int w = 0, h = 0;  // device-independent px, as the drawer sees the area
        {
            // The inner block ends the surface before scratch is read. The log passes the drawing
            // on to the surface and records the shapes, which are moved out together with the
            // size.
            TQImageSurface surface(scratch);
            TShapeLog log(surface);
            tessaly::DrawBoard(log, settings);
            shapes = std::move(log.shapes);
            w = log.Width();
            h = log.Height();
        }
        // The same drawing made afresh must come out identical: an outline one pixel off
        // hides within the model's tolerance below.
        if (raster != scratch) {
            // Only finds the first differing pixel for the message. If all pixels agree, the
            // images differ in some other property.
            for (int y = 0; y < raster.height(); ++y)
                for (int x = 0; x < raster.width(); ++x)
                    if (raster.pixel(x, y) != scratch.pixel(x, y))
                        return QStringLiteral("the drawing area differs from a fresh drawing, first at %1")
                            .arg(PointText(QPoint(x, y)));
            return QStringLiteral("the drawing area differs from a fresh drawing in format or size");
        }

        // The corners are always tested, as an area left unpainted or cut off shows there first.
        std::vector<QPoint> samples{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        for (int i = 0; i < kUniformSamples; ++i) samples.push_back(PointIn(QRect(0, 0, w, h)));
        const std::vector<TTilePlacement> tiles = LayoutBoard(settings, w, h);
        // The radius can be negative for a negative diameter or enormous for a huge one. reach
        // takes its size without the sign and caps it at the width: -18 gives 18, and a billion
        // gives w. That keeps it within int.
        const std::int64_t radius = TileRadius(settings.diameter);
        const int reach = static_cast<int>(std::min<std::int64_t>(radius < 0 ? -radius : radius, w));
        for (int i = 0; i < kTileSamples && !tiles.empty(); ++i) {
            const TTilePlacement& tile = Pick(tiles);
            // Added in 64 bits, so that a tile far outside the area cannot overflow. Points beyond
            // the area are dropped, which is why the total is at most 4 + 200 + 120 = 324.
            const std::int64_t x = tile.x + Uniform(-reach, reach), y = tile.y + Uniform(-reach, reach);
            if (x >= 0 && x < w && y >= 0 && y < h) samples.emplace_back(static_cast<int>(x), static_cast<int>(y));
        }
        const qreal ratio = raster.devicePixelRatio();
        for (const QPoint p : samples) {
            const std::optional<TExpected> expected = ExpectedColour(shapes, p.x(), p.y());
            // The model gives no answer for this point, so it cannot be judged.
            if (!expected) continue;
            // Outlines stay one device pixel wide at every ratio, so away from 1 only pixels
            // whose neighbours the model expects alike can be told from the device pixel below.
            if (ratio != 1 && !AlikeAround(shapes, p, *expected)) continue;
            // Takes the device pixel under the centre of the logical one. For x = 10 that is 10 at
            // ratio 1, 15 at 1.5 (15.75 rounded down) and 21 at 2.
            const QPoint device(qFloor((p.x() + 0.5) * ratio), qFloor((p.y() + 0.5) * ratio));
            const TColor actual = PixelColour(raster, device.x(), device.y());
            if (!expected->Accepts(actual)) {
                std::ostringstream out;
                out << "pixel " << p.x() << "," << p.y() << " is " << actual << ", expected " << *expected;
                return QString::fromStdString(out.str());
            }
        }
        return {};
    }

    // Returns the first broken rule as text, or nothing. The order counts: the action's own
    // problem, the window, the controls, the field, the links and last the picture, as later steps
    // rely on the earlier ones.
    QString Check(const TOutcome& outcome, const QImage& before, qsizetype urls, const QString& text,
                  const std::vector<int>& checkedBefore) {
        if (!outcome.problem.isEmpty()) return outcome.problem;
        // form_ becomes null when the form is destroyed, so it is tested before any use below.
        if (form_.isNull() || !form_->isVisible()) return QStringLiteral("the window is gone");
        const TReading reading = Read();
        if (!reading.settings) return reading.problem;
        // Stored before the comparison, so that a failure message shows the settings the controls
        // stand for.
        settings_ = *reading.settings;
        if (form_->Settings() != settings_)
            return QStringLiteral("Settings() gives %1").arg(QString::fromStdString(Describe(form_->Settings())));

        const std::vector<int> checked = CheckedItems();
        std::vector<int> expectedChecked = checkedBefore;
        // The puzzle command switches the count to 19 tiles, which is index 2 of group 1.
        if (outcome.command && outcome.hint) expectedChecked[1] = 2;
        if (outcome.checks != nullptr) {
            // Finds the group of the checked item and moves only that group's expected index; the
            // other two must stay.
            for (std::size_t g = 0; g < groups_.size(); ++g)
                for (std::size_t i = 0; i < groups_[g].size(); ++i)
                    if (groups_[g][i] == outcome.checks) expectedChecked[g] = static_cast<int>(i);
        }
        // Skipped for keys on a radio button, where the arrows may move the check. The test below
        // for an item that had to be checked still applies.
        if (!outcome.radiosMayMove && checked != expectedChecked)
            return QStringLiteral("the checked items moved from %1,%2,%3 to %4,%5,%6")
                .arg(checkedBefore[0])
                .arg(checkedBefore[1])
                .arg(checkedBefore[2])
                .arg(checked[0])
                .arg(checked[1])
                .arg(checked[2]);
        if (outcome.checks != nullptr && !outcome.checks->isChecked())
            return outcome.checks->objectName() + QStringLiteral(" is not checked");
        // The index is valid, since Read has already found one checked item in each group. The
        // label is tested as well, so a changed order of the buttons would show.
        const QString count = groups_[1][static_cast<std::size_t>(checked[1])]->text();
        if (outcome.command && outcome.hint && count != QLatin1String("19"))
            return QStringLiteral("after the puzzle command the count shows %1").arg(count);

        // Three cases: the predicted text, no expectation when the field may have changed freely,
        // and otherwise the text from before the action.
        const std::optional<QString> expectedText = outcome.text             ? outcome.text
                                                    : outcome.fieldMayChange ? std::nullopt
                                                                             : std::optional<QString>(text);
        if (expectedText && Field()->text() != *expectedText)
            return QStringLiteral("the field shows %1 instead of %2 (it showed %3)")
                .arg(Quoted(Field()->text()), Quoted(*expectedText), Quoted(text));
        // Counts only the links opened since the snapshot, so too many are reported as well as too
        // few.
        if (opener_.urls.size() != urls + outcome.opens)
            return QStringLiteral("%1 link(s) opened, expected %2").arg(opener_.urls.size() - urls).arg(outcome.opens);

        const QImage& raster = ui_.Image1->raster();
        if (raster.size() != rasterSize_) return QStringLiteral("the drawing area's raster changed size");
        if (outcome.command) {
            // The controls do not show the hint mode, so it is taken from the button that was
            // pressed. It is stored back so that Failure and Tally see the settings really drawn.
            TBoardSettings drawn = settings_;
            drawn.hintMode = outcome.hint;
            settings_ = drawn;
            return CheckBoard(raster, drawn);
        }
        // Holds for every action that is not a command, including changed controls: a new diameter
        // or shape must not show until the next command.
        if (raster != before) return QStringLiteral("the drawing area changed without a command");
        if (outcome.copied) {
            QImage png;
            const QMimeData* data = QApplication::clipboard()->mimeData();
            if (!data || !png.loadFromData(data->data(QStringLiteral("image/png")), "png"))
                return QStringLiteral("the clipboard holds no PNG after copying the board");
            // Both sides are brought to the same format, as a loaded PNG may come in another one.
            // This changes only the local image, not the drawing area.
            QImage pixels = raster.convertToFormat(QImage::Format_RGB32);
            pixels.setDevicePixelRatio(1);
            if (png.convertToFormat(QImage::Format_RGB32) != pixels)
                return QStringLiteral("the clipboard's PNG differs from the drawing area's pixels");
            ++tally_.copies;
        }
        return {};
    }

    // QTest cuts long failure messages short, so the actions leading up go out line by line.
    QString Failure(const QString& problem) const {
        qInfo("random user: the last %d actions, oldest first:", static_cast<int>(log_.size()));
        for (const QString& line : log_) qInfo("  %s", qPrintable(line));
        return QStringLiteral("seed %1, action #%2, settings %3: %4")
            .arg(seed_)
            .arg(index_)
            .arg(QString::fromStdString(Describe(settings_)), problem);
    }

    // A QPointer, so that Check notices when an action has destroyed the form.
    QPointer<TForm1> form_;
    // Held by reference, so the opener must outlive this object. Run compares its list before and
    // after each action.
    TRecordingOpener& opener_;
    // Kept only for the failure message; random_ holds the running state.
    std::uint64_t seed_;
    std::mt19937_64 random_;
    // Refers to the form's own controls and is valid only as long as the form exists.
    const Ui::TForm1& ui_;
    std::vector<std::vector<QRadioButton*>> groups_;
    std::vector<QWidget*> targets_;
    QSize rasterSize_;
    int index_ = 0;
    TBoardSettings settings_;
    std::deque<QString> log_;
    TTally tally_;
    // Has no parent, so it is a window of its own when SwitchAway shows it.
    QWidget other_;
};

// An unset variable and a value that is no decimal number both give the default seed. With time
// each call reads the clock, so the two tests usually get different seeds and each prints its own.
std::uint64_t SeedFromEnvironment() {
    const QByteArray value = qgetenv("TESSALY_RANDOM_SEED");
    if (value.isEmpty()) return kDefaultSeed;
    if (value == "time") return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    bool ok = false;
    const qulonglong seed = value.toULongLong(&ok);
    return ok ? seed : kDefaultSeed;
}

int ActionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("TESSALY_RANDOM_ACTIONS", &ok);
    // Zero, negative numbers and text that is no number fall back to the default, so a run is
    // never empty.
    return ok && actions > 0 ? actions : kDefaultActions;
}

// A random player at the solving window, opened from the main window's menu: keys, the number
// buttons and the commands without dialogs. After each action what the window shows must agree
// with the rules of the game, worked out here from the values alone.
QString PlaySolveWindow(TSolveWindow& window, std::uint64_t seed, int actions) {
    std::mt19937_64 random(seed);
    // Gives 0 to n - 1 for a positive n. The engine's output is fixed by the standard and no
    // distribution is used, so a seed makes the same draws with every standard library.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
    QWidget& board = window.board();
    const std::vector<QKeySequence> commands = {QKeySequence::Undo,
                                                QKeySequence::Redo,
                                                QKeySequence(Qt::CTRL | Qt::Key_K),
                                                QKeySequence(Qt::CTRL | Qt::Key_R),
                                                QKeySequence(Qt::Key_F5),
                                                QKeySequence(Qt::CTRL | Qt::Key_M),
                                                QKeySequence(Qt::CTRL | Qt::Key_T),
                                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
                                                QKeySequence::New};
    const Qt::Key moves[] = {Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Return,
                             Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Minus};
    QStringList done;
    for (int i = 0; i < actions; ++i) {
        // Of 20 draws 6 press a letter, 5 a digit, 5 an editing or arrow key, 1 the question mark,
        // 2 a number button and 1 a command.
        const int kind = pick(20);
        QString what;
        if (kind < 6) {
            // One of the 19 letters from a to s, in either case.
            const char c = static_cast<char>((pick(2) ? 'a' : 'A') + pick(19));
            QTest::keyClick(&board, c);
            what = QStringLiteral("key %1").arg(c);
        } else if (kind < 11) {
            const char c = static_cast<char>('0' + pick(10));
            QTest::keyClick(&board, c);
            what = QStringLiteral("key %1").arg(c);
        } else if (kind < 16) {
            const Qt::Key key = moves[pick(static_cast<int>(std::size(moves)))];
            QTest::keyClick(&board, key);
            what = QKeySequence(key).toString();
        } else if (kind < 17) {
            QTest::keyClick(&board, '?');
            what = QStringLiteral("?");
        } else if (kind < 19) {
            // Covers exactly the allowed numbers, from Lowest() up to and including Lowest() +
            // kMagicValues - 1.
            const int number = window.session().Lowest() + pick(kMagicValues);
            window.numberButton(number).click();
            what = QStringLiteral("button %1").arg(number);
        } else {
            const QKeySequence& keys =
                commands[static_cast<std::size_t>(pick(static_cast<int>(commands.size()) * 4)) % commands.size()];
            // Starts a new game only one time in five, so that games last long enough to fill up.
            // The skipped rounds count as actions but are neither logged nor checked.
            if (keys == QKeySequence(QKeySequence::New) && pick(5) != 0) continue;
            QTest::keySequence(&window, keys);
            what = keys.toString();
        }
        done << what;
        // Keeps the last 30 actions for the failure message.
        if (done.size() > 30) done.removeFirst();

        const TSolveSession& session = window.session();
        // Read afresh after each action, because commands can change the values and even the
        // puzzle.
        const TCellValues values = session.Values();
        QString problem;
        // Both start true and are cleared by the first counterexample. The loops stop early on a
        // problem, so they may be incomplete then, but they are used only while problem is empty.
        bool full = true, right = true;
        for (int cell = 0; cell < kMagicCells && problem.isEmpty(); ++cell) {
            // An empty entry in givens marks a cell that the player may fill; all others must
            // still hold their given number.
            if (session.Puzzle().givens[cell] && values[cell] != session.Puzzle().givens[cell])
                problem = QStringLiteral("a given changed");
            if (values[cell] && (*values[cell] < session.Lowest() || *values[cell] >= session.Lowest() + kMagicValues))
                problem = QStringLiteral("a number outside the range");
            // A cell may be marked wrong only when it holds a number that differs from the answer.
            // The reverse is not demanded, as an unmarked wrong number is no error here.
            if (window.board().wrong().count(cell) && (!values[cell] || *values[cell] == session.Puzzle().answer[cell]))
                problem = QStringLiteral("a right or empty cell marked wrong");
            full &= values[cell].has_value();
        }
        const TMagicLines& lines = MagicLines(TOrientation::LongRow);
        for (int line = 0; line < kMagicLines && problem.isEmpty(); ++line) {
            int sum = 0;
            bool complete = true;
            for (int k = 0; k < lines[line].length; ++k) {
                // Empty cells add 0, so an unfinished line shows its sum so far.
                sum += values[lines[line].cells[k]].value_or(0);
                complete &= values[lines[line].cells[k]].has_value();
            }
            right &= sum == session.LineSum();
            // With a line sum of 38, a line holding 12 so far reads 12/38, and a finished one
            // reads ✓38/38 or, for example, ✗40/38. The hyphen becomes a true minus sign, as the
            // label shows it that way.
            QString label =
                QStringLiteral("%1/%2").arg(sum).arg(session.LineSum()).replace(QLatin1Char('-'), QChar(0x2212));
            if (complete) label.prepend(sum == session.LineSum() ? QChar(0x2713) : QChar(0x2717));
            if (LineLabel(session.Report().lines[line], session.LineSum()) != label)
                problem = QStringLiteral("line label ") + label;
        }
        std::set<int> used;
        for (int cell = 0; cell < kMagicCells; ++cell)
            if (values[cell]) used.insert(*values[cell]);
        // Solved means every cell filled, every line sum right and no number used twice. The set
        // drops duplicates, so its size reaches kMagicCells only when all numbers differ. The
        // banner must be missing in every other case.
        if (problem.isEmpty() && window.solvedShown() != (full && right && used.size() == kMagicCells))
            problem = QStringLiteral("the solved banner is wrong");
        const QString typing = window.board().typing();
        // At most three characters may be pending, and a minus sign only where the game's range
        // goes below 1.
        if (problem.isEmpty() && (typing.size() > 3 || (typing.startsWith(QLatin1Char('-')) && session.Lowest() > 0)))
            problem = QStringLiteral("typing reads \"%1\"").arg(typing);
        // After each action the keyboard must be with the board or with the button for another
        // game, so that a player can go on without the mouse.
        if (problem.isEmpty() && QApplication::focusWidget() != &board &&
            QApplication::focusWidget() != &window.againButton())
            problem = QStringLiteral("the board lost the keyboard");
        if (!problem.isEmpty())
            return QStringLiteral("%1 after action %2 on %3; last actions: %4")
                .arg(problem)
                .arg(i)
                .arg(QString::fromStdString(session.Code()), done.join(QStringLiteral(", ")));
        // Hands the focus back to the board, so that the next round starts from the same place.
        if (QApplication::focusWidget() != &board) board.setFocus();
    }
    return {};
}

}  // namespace

// Qt Test runs each private slot as a test, apart from initTestCase, which comes before them all,
// and cleanupTestCase, which comes after. Both random tests thus share the quiet handler and the
// temporary settings folder.
class RandomUserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Comes first, so that everything after it runs with the filter in place.
        previousHandler = qInstallMessageHandler(QuietHandler);
        // The solving window keeps its game in the settings: a folder of the test's own.
        QVERIFY(config_.isValid());
        // Set before either test creates a window, so that no settings are read from the user's
        // own folder or written to it.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void randomUser();
    void randomPlayer();

private:
    // Deletes the folder when the test object is destroyed, after both tests have finished with
    // it.
    QTemporaryDir config_;
};

void RandomUserTest::randomUser() {
    const std::uint64_t seed = SeedFromEnvironment();
    const int actions = ActionsFromEnvironment();
    qInfo("random user: seed %llu, %d actions (TESSALY_RANDOM_SEED, TESSALY_RANDOM_ACTIONS)",
          static_cast<unsigned long long>(seed), actions);

    // Declared before the form, so it is destroyed after it and the form's reference stays valid.
    TRecordingOpener opener;
    TForm1 form(opener);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    // The window must be active before the first action, as otherwise no widget has the focus and
    // key presses would not reach the controls.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // TRandomUser records the picture's size when it is constructed, so the picture has to exist
    // by now.
    QVERIFY(!form.form().Image1->raster().isNull());

    TRandomUser user(form, opener, seed);
    const QString failure = user.Run(actions);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void RandomUserTest::randomPlayer() {
    const std::uint64_t seed = SeedFromEnvironment();
    // A fifth of the actions, but at least 50: the default 5000 gives 1000, and 100 gives 50
    // instead of 20.
    const int actions = std::max(50, ActionsFromEnvironment() / 5);
    qInfo("random player: seed %llu, %d actions", static_cast<unsigned long long>(seed), actions);
    TRecordingOpener opener;
    TForm1 form(opener);
    form.show();
    auto* menu = form.findChild<TBoardActions*>();
    QVERIFY(menu);
    // Goes the way a user does: the puzzle command first, then the menu's action. The solving
    // window is looked up as a child of the form only after that.
    form.form().PuzzleBtn->click();
    menu->solveAction().trigger();
    auto* window = form.findChild<TSolveWindow*>();
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // PlaySolveWindow checks the focus from its first action on, so the board needs it before the
    // call.
    window->board().setFocus();
    const QString failure = PlaySolveWindow(*window, seed, actions);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Supplies main with the QApplication that widgets need. The moc output is included below because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(RandomUserTest)
#include "random_user_test.moc"
