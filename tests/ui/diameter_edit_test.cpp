// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diameter_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdint>
#include <memory>

using tessaly::TDiameterEdit;

namespace {

// A window that records every key press reaching it, to show what escapes the field.
class KeyRecorder : public QWidget {
public:
    // Key codes in order of arrival; an empty list proves that the field let nothing through.
    QList<int> keys;

protected:
    // The base class is not called, so the event stays accepted and goes no further up.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// The field between two plain line edits, in a shown and active window.
struct Window {
    // Declared first because the children below are created with its address. It owns them and
    // deletes them with itself, so the raw pointers need no cleanup and must not outlive this
    // struct.
    KeyRecorder top;
    QLineEdit* before = new QLineEdit(&top);
    TDiameterEdit* field = new TDiameterEdit(&top);
    QLineEdit* after = new QLineEdit(&top);

    Window() {
        auto* layout = new QVBoxLayout(&top);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        // The chain before, field, after is set explicitly; worksInTabOrder() walks it with the
        // Tab key.
        QWidget::setTabOrder(before, field);
        QWidget::setTabOrder(field, after);
    }
};

// The text X11 sends with the editing keys; QTest would send none for Delete.
QString TextOfKey(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        case Qt::Key_Delete:
            return QStringLiteral("\x7f");
        default:
            return {};
    }
}

}  // namespace

// Drives the field through the events a user causes and checks its text, its value and the
// characterRefused signal. Most tests use the parentless field_, built anew for each data row.
// Those concerned with keys escaping or with focus build their own parent or Window, because
// field_ has no neighbour or parent to receive anything.
class DiameterEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAt36();
    void keepsTextAsLeft_data();
    void keepsTextAsLeft();

    void typesDigits();
    void refusesCharacters_data();
    void refusesCharacters();
    void followsLocaleDecimalSeparator_data();
    void followsLocaleDecimalSeparator();
    void filtersMixedKeyText();
    void filtersInputMethodCommit_data();
    void filtersInputMethodCommit();
    void editingKeysWork_data();
    void editingKeysWork();
    void pastesUnfiltered();

    void stepKeys_data();
    void stepKeys();
    void wheelStepsOncePerNotch_data();
    void wheelStepsOncePerNotch();
    void buttonsStepOnRelease_data();
    void buttonsStepOnRelease();
    void buttonPressReleasedOutsideDoesNotStep();
    void buttonsAutoRepeat_data();
    void buttonsAutoRepeat();

    void buttonsSitInsideRightEdge();
    void worksInTabOrder();
    void enterNeverReachesWindow_data();
    void enterNeverReachesWindow();

private:
    // Made in init() and destroyed in cleanup(), so no text, cursor position or leftover wheel
    // movement passes from one row to the next.
    std::unique_ptr<TDiameterEdit> field_;
};

// Qt Test calls this before each test function and again for each of its data rows. The C locale
// is set before the field is built, so the decimal separator does not depend on the machine
// running the test.
void DiameterEditTest::init() {
    QLocale::setDefault(QLocale::c());
    field_ = std::make_unique<TDiameterEdit>();
    field_->resize(49, 34);
}

// Runs after failed rows too, which makes it the place to undo the locale set by
// followsLocaleDecimalSeparator().
void DiameterEditTest::cleanup() {
    field_.reset();
    QLocale::setDefault(QLocale::c());
}

void DiameterEditTest::startsAt36() {
    QCOMPARE(field_->text(), QStringLiteral("36"));
    QCOMPARE(field_->lineEdit()->text(), QStringLiteral("36"));
    QCOMPARE(field_->value(), 36);
}

// Text set by the program is not filtered as typing is. Leading blanks and a hex prefix still give
// a number, but a trailing blank, a fraction or digits outside ASCII give 0. The lowest 32-bit
// number is still in range.
void DiameterEditTest::keepsTextAsLeft_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("hex") << "  0x1F" << 31;
    QTest::newRow("fraction") << "3.5" << 0;
    QTest::newRow("word") << "abc" << 0;
    QTest::newRow("trailing blank") << "36 " << 0;
    QTest::newRow("negative") << "-2147483648" << int{INT32_MIN};
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\xEF\xBC\x93\xEF\xBC\x96") << 0;
}

void DiameterEditTest::keepsTextAsLeft() {
    QFETCH(QString, text);
    QFETCH(int, value);
    // The text has to come back unchanged even when it is no number: "abc" stays "abc" while
    // value() reports 0.
    field_->setText(text);
    QCOMPARE(field_->text(), text);
    QCOMPARE(field_->value(), value);
}

void DiameterEditTest::typesDigits() {
    QSignalSpy refused(field_.get(), &TDiameterEdit::characterRefused);
    QLineEdit* edit = field_->lineEdit();
    // Emptied first, otherwise the digits would be added after the initial 36.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("0123456789"));
    QCOMPARE(field_->text(), QStringLiteral("0123456789"));
    // The leading zero stays in the text but does not make the number octal.
    QCOMPARE(field_->value(), 123456789);
    QCOMPARE(refused.count(), 0);
}

// Key and text are separate columns because the event carries both. The hex prefixes are refused
// here although value() understands them in text set by the program. The Return row without text
// shows that the key alone is enough for a refusal.
void DiameterEditTest::refusesCharacters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter a") << int{Qt::Key_A} << "a";
    QTest::newRow("hex prefix x") << int{Qt::Key_X} << "x";
    QTest::newRow("hex prefix $") << int{Qt::Key_Dollar} << "$";
    QTest::newRow("space") << int{Qt::Key_Space} << " ";
    QTest::newRow("comma in C locale") << int{Qt::Key_Comma} << ",";
    QTest::newRow("non-ASCII") << int{Qt::Key_unknown} << QString::fromUtf8("\xC3\xA9");
    QTest::newRow("Return") << int{Qt::Key_Return} << "\r";
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << "\r";
    QTest::newRow("Return without text") << int{Qt::Key_Return} << "";
}

void DiameterEditTest::refusesCharacters() {
    QFETCH(int, key);
    QFETCH(QString, text);
    // A recording parent in place of field_, so that a key the field ignored would show up in its
    // list. It also owns the field.
    KeyRecorder parent;
    auto* field = new TDiameterEdit(&parent);
    QLineEdit* edit = field->lineEdit();
    // Placed between the two digits, so that an inserted character or a moved cursor would be
    // noticed.
    edit->setCursorPosition(1);
    QSignalSpy refused(field, &TDiameterEdit::characterRefused);
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);

    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::NoModifier);

    // One refusal per key press: the release that belongs to the click must not add a second one.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(field->text(), QStringLiteral("36"));
    QCOMPARE(edit->cursorPosition(), 1);
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(parent.keys, QList<int>{});
}

// The English and German rows mirror each other, so the locale's own separator is accepted and the
// other one refused, rather than both being let through.
void DiameterEditTest::followsLocaleDecimalSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plus") << QLocale::c() << QChar(u'+') << true;
    QTest::newRow("minus") << QLocale::c() << QChar(u'-') << true;
    QTest::newRow("point, English") << QLocale(QLocale::English) << QChar(u'.') << true;
    QTest::newRow("comma, English") << QLocale(QLocale::English) << QChar(u',') << false;
    QTest::newRow("comma, German") << QLocale(QLocale::German) << QChar(u',') << true;
    QTest::newRow("point, German") << QLocale(QLocale::German) << QChar(u'.') << false;
}

void DiameterEditTest::followsLocaleDecimalSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QChar, typed);
    QFETCH(bool, accepted);
    // The field already exists at this point, built under the C locale. The comma can be accepted
    // for German only if the separator is not fixed when the field is constructed.
    QLocale::setDefault(locale);
    QSignalSpy refused(field_.get(), &TDiameterEdit::characterRefused);

    // The digit after the tested character shows that typing goes on normally after a refusal.
    QTest::keyClicks(field_->lineEdit(), QString(typed) + u'5');

    QCOMPARE(field_->text(), accepted ? QStringLiteral("36") + typed + u'5' : QStringLiteral("365"));
    QCOMPARE(refused.count(), accepted ? 0 : 1);
    // An accepted sign or separator gives text such as "36+5", which is no number and so reads as
    // 0. A refused one leaves "365".
    QCOMPARE(field_->value(), accepted ? 0 : 365);
}

void DiameterEditTest::filtersMixedKeyText() {
    QSignalSpy refused(field_.get(), &TDiameterEdit::characterRefused);
    // One key event can carry several characters. Each is judged by itself: 1 and 2 are added to
    // 36 in their order, while a and b are dropped with one signal each.
    QTest::sendKeyEvent(QTest::Click, field_->lineEdit(), Qt::Key_unknown, QStringLiteral("1a2b"), Qt::NoModifier);
    QCOMPARE(field_->text(), QStringLiteral("3612"));
    QCOMPARE(refused.count(), 2);
}

// The last column counts refused characters, not events. "1 a-" keeps 1 and the minus and refuses
// the blank and the a, which leaves "361-" and two refusals.
void DiameterEditTest::filtersInputMethodCommit_data() {
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refusals");
    QTest::newRow("digits") << "12"
                            << "3612" << 0;
    QTest::newRow("letters only") << "ab"
                                  << "36" << 2;
    QTest::newRow("mixed") << "1 a-"
                           << "361-" << 2;
    QTest::newRow("full-width digits") << QString::fromUtf8("\xEF\xBC\x91") << "36" << 1;
    QTest::newRow("newline") << "\n7"
                             << "367" << 1;
}

void DiameterEditTest::filtersInputMethodCommit() {
    QFETCH(QString, commit);
    QFETCH(QString, text);
    QFETCH(int, refusals);
    QSignalSpy refused(field_.get(), &TDiameterEdit::characterRefused);
    // Committed text arrives in an event of its own and not as a key press, so a filter on key
    // presses alone would let it through.
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(field_->lineEdit(), &event);
    QCOMPARE(field_->text(), text);
    QCOMPARE(refused.count(), refusals);
}

// The keys act on "12345" with the cursor at the end. Left twice moves it from 5 to 3, and
// Backspace then removes the 3, leaving "1245" and the cursor at 2. Backspace at the very start
// changes nothing and still does not count as a refusal.
void DiameterEditTest::editingKeysWork_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::newRow("Backspace at end") << QList<int>{Qt::Key_Backspace} << "1234" << 4;
    QTest::newRow("Home, Delete") << QList<int>{Qt::Key_Home, Qt::Key_Delete} << "2345" << 0;
    QTest::newRow("Home, Right, Delete") << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete} << "1345" << 1;
    QTest::newRow("Left, Left, Backspace") << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace} << "1245" << 2;
    QTest::newRow("Home, End, Backspace") << QList<int>{Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace} << "1234" << 4;
    QTest::newRow("Home, Backspace") << QList<int>{Qt::Key_Home, Qt::Key_Backspace} << "12345" << 0;
}

void DiameterEditTest::editingKeysWork() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QSignalSpy refused(field_.get(), &TDiameterEdit::characterRefused);
    QLineEdit* edit = field_->lineEdit();
    field_->setText(QStringLiteral("12345"));
    // Backspace and Delete are sent with their control characters as text, so a filter that looked
    // at the text alone would refuse them.
    for (const int key : keys) QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), TextOfKey(key), Qt::NoModifier);
    QCOMPARE(field_->text(), text);
    QCOMPARE(edit->cursorPosition(), cursor);
    QCOMPARE(refused.count(), 0);
}

void DiameterEditTest::pastesUnfiltered() {
    QSignalSpy refused(field_.get(), &TDiameterEdit::characterRefused);
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QLineEdit* edit = field_->lineEdit();
    // Selects the initial 36, so the paste replaces it instead of being added to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field_->text(), QStringLiteral("abc"));
    QCOMPARE(field_->value(), 0);
    // Pasted letters stay in the text and raise no signal; only the value shows, by being 0, that
    // they are no number.
    QCOMPARE(refused.count(), 0);

    // The real keyboard sends Ctrl+V with its control character as text.
    edit->clear();
    // The control character is neither a digit nor a sign, so the field must recognise the
    // shortcut before it filters the text.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QCOMPARE(field_->text(), QStringLiteral("abc"));
    QCOMPARE(refused.count(), 0);
}

// Up and Down step once, Page Up and Page Down ten times, all held at the 32-bit limits.
void DiameterEditTest::stepKeys_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    // Casts the key to int because the column is declared as int, and the type of the data has to
    // match that of its column.
    const auto row = [](const char* tag, const char* start, Qt::Key key, const char* result) {
        QTest::newRow(tag) << start << int{key} << result;
    };
    row("up", "36", Qt::Key_Up, "37");
    row("down", "36", Qt::Key_Down, "35");
    row("down through zero", "0", Qt::Key_Down, "-1");
    // A step works on the value and writes the result in decimal: "$1F" is 31, so Up gives "32"
    // and the hex form is lost.
    row("hex rewritten as decimal", "$1F", Qt::Key_Up, "32");
    row("blanks dropped", "  36", Qt::Key_Up, "37");
    row("word up", "abc", Qt::Key_Up, "1");
    row("word down", "abc", Qt::Key_Down, "-1");
    row("saturates up", "2147483647", Qt::Key_Up, "2147483647");
    row("saturates down", "-2147483648", Qt::Key_Down, "-2147483648");
    // One above the upper limit does not fit in 32 bits and reads as 0, so Up gives 1. It is not
    // pulled back to the limit first.
    row("out of range up", "2147483648", Qt::Key_Up, "1");
    row("page up", "36", Qt::Key_PageUp, "46");
    row("page down", "36", Qt::Key_PageDown, "26");
    row("page down through zero", "4", Qt::Key_PageDown, "-6");
    row("page on hex", "0x10", Qt::Key_PageUp, "26");
    row("page on a word", "abc", Qt::Key_PageUp, "10");
    // Ten more would be 2147483650, so the result is held at the limit. The step is cut short,
    // neither wrapped round nor skipped.
    row("page saturates up", "2147483640", Qt::Key_PageUp, "2147483647");
    row("page saturates down", "-2147483641", Qt::Key_PageDown, "-2147483648");
}

void DiameterEditTest::stepKeys() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, result);
    Window window;
    // A rival for the same key. Qt offers a key to the focused widget before it fires a shortcut,
    // so this one stays silent only if the field claims the key.
    QShortcut shortcut(QKeySequence(key), &window.top);
    QSignalSpy activated(&shortcut, &QShortcut::activated);
    QSignalSpy refused(window.field, &TDiameterEdit::characterRefused);
    window.top.show();
    // Shortcuts and keyboard focus work only in the active window; without this wait the shortcut
    // could stay silent for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(&window.top));
    window.field->setText(start);
    window.field->lineEdit()->setFocus();
    QTest::keyClick(window.field->lineEdit(), Qt::Key(key));
    QCOMPARE(window.field->text(), result);
    // The field takes the key before any window shortcut or its parent, and refuses nothing.
    QCOMPARE(activated.count(), 0);
    QCOMPARE(window.top.keys, QList<int>{});
    QCOMPARE(refused.count(), 0);
}

// Deltas are in Qt's wheel units, where 120 is one notch of a common mouse. Smaller movements have
// to be added up until they reach a full notch, and one large event can hold several steps.
void DiameterEditTest::wheelStepsOncePerNotch_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<bool>("overButton");
    QTest::addColumn<QString>("result");
    QTest::newRow("one notch up") << "36" << QList<int>{120} << false << "37";
    QTest::newRow("one notch down") << "36" << QList<int>{-120} << false << "35";
    QTest::newRow("three notches at once") << "36" << QList<int>{360} << false << "39";
    QTest::newRow("half a notch does nothing") << "36" << QList<int>{60} << false << "36";
    QTest::newRow("two halves make a step") << "36" << QList<int>{60, 60} << false << "37";
    // The running sum goes 90, 30, -30, -150, which passes one full notch downwards and gives 35.
    // Starting the sum again at each change of direction would give 34.
    QTest::newRow("back and forth") << "36" << QList<int>{90, -60, -60, -120} << false << "35";
    QTest::newRow("over the arrows") << "36" << QList<int>{120, 120} << true << "38";
    QTest::newRow("saturates") << "2147483647" << QList<int>{120} << false << "2147483647";
    QTest::newRow("hex") << "$FF" << QList<int>{-120} << false << "254";
}

void DiameterEditTest::wheelStepsOncePerNotch() {
    QFETCH(QString, start);
    QFETCH(QList<int>, deltas);
    QFETCH(bool, overButton);
    QFETCH(QString, result);
    field_->setText(start);
    field_->show();
    QVERIFY(QTest::qWaitForWindowExposed(field_.get()));
    // The pointer can be over the text or over an arrow, and the event goes to that child, so
    // wheel movement has to work from both.
    QWidget* target = overButton ? static_cast<QWidget*>(field_->upButton()) : field_->lineEdit();
    const QPointF at = QRectF(target->rect()).center();
    for (const int delta : deltas) {
        // The pixel delta is left empty and only the vertical angle is given, as with a plain
        // mouse wheel.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
    QCOMPARE(field_->text(), result);
}

void DiameterEditTest::buttonsStepOnRelease_data() {
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("result");
    QTest::newRow("up") << true << "36"
                        << "37";
    QTest::newRow("down") << false << "36"
                          << "35";
    QTest::newRow("word up") << true << "abc"
                             << "1";
    QTest::newRow("saturates up") << true << "2147483647"
                                  << "2147483647";
    QTest::newRow("saturates down") << false << "-2147483648"
                                    << "-2147483648";
}

void DiameterEditTest::buttonsStepOnRelease() {
    QFETCH(bool, up);
    QFETCH(QString, start);
    QFETCH(QString, result);
    QAbstractButton* button = up ? field_->upButton() : field_->downButton();
    field_->setText(start);
    QTest::mousePress(button, Qt::LeftButton);
    // Nothing may change on the press itself; the step belongs to the release.
    QCOMPARE(field_->text(), start);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(field_->text(), result);
}

void DiameterEditTest::buttonPressReleasedOutsideDoesNotStep() {
    QAbstractButton* button = field_->upButton();
    QTest::mousePress(button, Qt::LeftButton);
    // The point lies above and to the left of the button. Letting go outside cancels the click, so
    // the text stays, and the button must not remain pressed.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-10, -10));
    QCOMPARE(field_->text(), QStringLiteral("36"));
    QVERIFY(!button->isDown());
}

void DiameterEditTest::buttonsAutoRepeat_data() {
    QTest::addColumn<bool>("up");
    QTest::newRow("up") << true;
    QTest::newRow("down") << false;
}

// Timers never fire early by more than the 5 % a coarse timer allows, so only lower
// bounds on the step times are checked; an upper bound would fail on a loaded machine.
void DiameterEditTest::buttonsAutoRepeat() {
    QFETCH(bool, up);
    QAbstractButton* button = up ? field_->upButton() : field_->downButton();
    const int delta = up ? +1 : -1;
    QCOMPARE(button->autoRepeatDelay(), 400);
    QCOMPARE(button->autoRepeatInterval(), 100);

    QElapsedTimer clock;
    QList<qint64> stepTimes;  // ms after the press
    // The text changes once per step here, since 36 is far from either limit, so the list holds
    // one time for each step. The handler refers to local variables and therefore has to be
    // disconnected before they go out of scope.
    connect(field_->lineEdit(), &QLineEdit::textChanged, this, [&] { stepTimes << clock.elapsed(); });

    // Started before the press, so the time measured for the first step cannot come out shorter
    // than the real delay.
    clock.start();
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(stepTimes.size(), 0);
    constexpr int kRepeats = 5;
    // The long limit only bounds a hanging test; the wait ends as soon as five repeats have been
    // seen.
    QTRY_VERIFY_WITH_TIMEOUT(stepTimes.size() >= kRepeats, 30000);
    QTest::mouseRelease(button, Qt::LeftButton);
    // With exactly five repeats the list holds six times, and the text must end at 42 for up or 30
    // for down. More repeats may slip in before the release, so the count is taken from the list
    // and not assumed.
    const qsizetype repeats = stepTimes.size() - 1;  // the last step is the release's
    QVERIFY(repeats >= kRepeats);

    // The bounds of 360 and 90 ms lie a tenth below the delay of 400 and the interval of 100,
    // which leaves room beyond the timer's own tolerance.
    QVERIFY2(stepTimes[0] >= 360, qPrintable(QString::number(stepTimes[0])));
    for (qsizetype i = 1; i < repeats; ++i)
        QVERIFY2(stepTimes[i] - stepTimes[i - 1] >= 90, qPrintable(QString::number(stepTimes[i] - stepTimes[i - 1])));

    // Each repeat and the release step exactly once, and nothing follows the release.
    QCOMPARE(field_->text(), QString::number(36 + delta * (repeats + 1)));
    const QString released = field_->text();
    // Three repeat intervals, long enough for a timer that was still running to show itself.
    QTest::qWait(300);
    QCOMPARE(field_->text(), released);
    // field_ lives until cleanup(), but the captured clock and list end with this function.
    disconnect(field_->lineEdit(), nullptr, this, nullptr);
}

void DiameterEditTest::buttonsSitInsideRightEdge() {
    field_->show();  // a hidden widget gets its resize event only when shown
    QVERIFY(QTest::qWaitForWindowExposed(field_.get()));
    const QRect up = field_->upButton()->geometry();
    const QRect down = field_->downButton()->geometry();
    QVERIFY(field_->rect().contains(up));
    QVERIFY(field_->rect().contains(down));
    // Neither arrow may cover part of the other, or a click there would step the wrong way.
    QVERIFY(!up.intersects(down));
    QVERIFY(up.top() < down.top());
    QVERIFY(up.width() <= 16);
    QVERIFY(up.left() > field_->width() / 2);
    // The line edit fills the whole field and lies beneath the arrows, so the margin checked next
    // is what keeps the text clear of them.
    QCOMPARE(field_->lineEdit()->geometry(), field_->rect());
    // The text stops where the buttons start.
    QVERIFY(field_->lineEdit()->textMargins().right() >= up.width());
}

void DiameterEditTest::worksInTabOrder() {
    Window window;
    // The field hands its focus to the inner line edit, and the arrows take none. That makes the
    // whole control a single stop in the tab order.
    QCOMPARE(window.field->focusProxy(), window.field->lineEdit());
    QCOMPARE(window.field->upButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window.field->downButton()->focusPolicy(), Qt::NoFocus);
    window.top.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.top));

    window.before->setFocus();
    QTest::keyClick(window.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.field->lineEdit());
    QTest::keyClick(window.field->lineEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.after);

    // Focus is asked of the field itself this time, to check that it is passed on to the line
    // edit.
    window.field->setFocus();
    QCOMPARE(QApplication::focusWidget(), window.field->lineEdit());
    QTest::mouseClick(window.field->upButton(), Qt::LeftButton);
    QCOMPARE(window.field->text(), QStringLiteral("37"));
    // The click has stepped 36 to 37 without taking the focus, so typing can go on at once.
    QCOMPARE(QApplication::focusWidget(), window.field->lineEdit());
}

// The first row is the control: from a plain line edit Return does fire the window's shortcut.
// Without it, the zeros in the other rows could also mean that the shortcut never works in this
// setup.
void DiameterEditTest::enterNeverReachesWindow_data() {
    QTest::addColumn<bool>("inField");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("activations");
    QTest::newRow("Return in a plain line edit") << false << int{Qt::Key_Return} << 1;
    QTest::newRow("Return in the field") << true << int{Qt::Key_Return} << 0;
    QTest::newRow("Enter in the field") << true << int{Qt::Key_Enter} << 0;
    QTest::newRow("Up in the field") << true << int{Qt::Key_Up} << 0;
}

void DiameterEditTest::enterNeverReachesWindow() {
    QFETCH(bool, inField);
    QFETCH(int, key);
    QFETCH(int, activations);
    Window window;
    // Stands in for a window command bound to the same key.
    QShortcut shortcut(QKeySequence(key), &window.top);
    QSignalSpy activated(&shortcut, &QShortcut::activated);
    window.top.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.top));
    QWidget* target = inField ? window.field->lineEdit() : window.before;
    target->setFocus();

    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(activated.count(), activations);
    // Holds for the control row too, because there the shortcut uses up the key before it can
    // reach the window.
    QCOMPARE(window.top.keys, QList<int>{});
}

QTEST_MAIN(DiameterEditTest)
#include "diameter_edit_test.moc"
