// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads from the window through QAccessible, and the keyboard's
// and the palette's side of the same issue.
#include "ui/form1.h"
#include "ui_TForm1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "ui/accessibility.h"
#include "ui/board_actions.h"
#include "ui/board_export.h"
#include "ui/board_view.h"
#include "ui/controls.h"
#include "ui/diameter_edit.h"
#include "recording_opener.h"

using namespace tessaly;

namespace {

// The window's own accessibility events, by object and type.
std::multimap<QObject*, QAccessible::Event>& Events() {
    // Created on first use and kept for the whole run, because the event sink is a plain function
    // with no object to store into. The keys are addresses and are never followed; init and
    // cleanup empty the map, so that a new widget at a reused address does not inherit an old
    // one's events.
    static std::multimap<QObject*, QAccessible::Event> events;
    return events;
}

// Offscreen, Qt has no accessibility bridge and drops every event; the window's own come
// here for the whole run, and on to Qt.
void RecordEvent(QAccessibleEvent* event) {
    // A multimap keeps repeats: the same event sent twice for one object makes two entries, which
    // is what descriptionEventOncePerCommand relies on.
    Events().emplace(event->object(), event->type());
    QAccessible::updateAccessibility(event);
}

// Narrows the record to the object's entries, then counts those of the type. An object without
// events gives an empty range and so 0.
int EventCount(QObject* object, QAccessible::Event type) {
    int count = 0;
    const auto [first, last] = Events().equal_range(object);
    for (auto it = first; it != last; ++it)
        if (it->second == type) ++count;
    return count;
}

// Stops the whole run when there is no interface, so callers use the result without a null check.
// Qt keeps the interface in its own cache and owns it; nobody here deletes it.
QAccessibleInterface* Iface(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// setColor without a colour group sets the active, inactive and disabled groups alike, so the
// colours do not depend on whether the window is active when it is grabbed.
// introductionDarkOnCream also compares widgets against these values.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(45, 45, 45));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

// The strongest contrast between the most common colour of an area (its background) and
// any other pixel in it (the cores of its letters).
double InkContrast(const QImage& area) {
    // Counts exact colours, so the blended pixels at the edges of letters are spread over many
    // entries while the flat background gathers in one.
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) ++counts[area.pixel(x, y)];
    // Starting below zero lets the first colour win over the placeholder background. On a tie the
    // colour met first stays.
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), background = it.key();
    // A colour against itself has ratio 1, so an area of one colour, where no text was drawn,
    // returns 1 and fails the limit in contrast.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

}  // namespace

// Runs the private slots in the order declared. Around each test row, init builds a fresh window
// on a recording link opener and cleanup takes it down, so no test sees another's settings. A slot
// ending in _data fills the table for the test of the same name. Tests that need focus, an active
// window or pixels call Show first.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesAndRoles_data();
    void namesAndRoles();
    void everyControlIsNamed();
    void windowIsTheOnlyFrame();
    void focusedDiameterTextReadsAsTheField();
    void commandsControlTheBoard();
    void boardMenuNamedWithFirstItemFocused();
    void menuBarReadsAsMenus();
    void textFieldMenus_data();
    void textFieldMenus();
    void introductionState();
    void spinButton();
    void spinButtonActions();
    void screenReaderSetsValue_data();
    void screenReaderSetsValue();
    void emptyFieldBeforeTheFirstBoard();
    void boardDescription_data();
    void boardDescription();
    void descriptionEventOncePerCommand();
    void footerLink();
    void footerShortcut();
    void failingOpenerShowsAddress_data();
    void failingOpenerShowsAddress();
    void focusShowsFromStart();
    void contrast_data();
    void contrast();
    void introductionDarkOnCream();

private:
    void Show();
    // Reads through form_ at each call, so it follows the replacement window that
    // failingOpenerShowsAddress makes. Pointers taken from it earlier do not.
    const Ui::TForm1& ui() const { return form_->form(); }

    // Declared before form_, and so destroyed after it: the window is built on a reference to this
    // opener.
    std::unique_ptr<TRecordingOpener> opener_;
    std::unique_ptr<TForm1> form_;
};

// Set once, before the first window exists, and left in place for the run.
void AccessibilityTest::initTestCase() { SetAccessibleEventSink(&RecordEvent); }

// The palette is reset before the window is built, and the record is emptied last, so that events
// from building the window are not counted in the test.
void AccessibilityTest::init() {
    QApplication::setPalette(QPalette());
    opener_ = std::make_unique<TRecordingOpener>();
    form_ = std::make_unique<TForm1>(*opener_);
    Events().clear();
}

// The window goes before the opener it refers to. The record is emptied after that, which also
// drops anything sent while the window was being destroyed.
void AccessibilityTest::cleanup() {
    form_.reset();
    opener_.reset();
    Events().clear();
    QApplication::setPalette(QPalette());
}

// Waits until the window is both exposed and active, since focus and the active state can be
// relied on only then. A failing QVERIFY returns from this helper alone: the test is marked as
// failed, but its caller carries on.
void AccessibilityTest::Show() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void AccessibilityTest::namesAndRoles_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The object's name serves as the row's tag as well, and namesAndRoles looks the object up by
    // that tag. A row without a description leaves it empty, and the test then does not compare
    // it.
    const auto row = [](const char* object, QAccessible::Role role, const QString& name,
                        const QString& description = {}) { QTest::newRow(object) << int(role) << name << description; };
    row("Form1", QAccessible::Window, "Tessaly");
    row("Panel1", QAccessible::Pane, "Board maker");
    row("Memo1", QAccessible::EditableText, "Introduction");
    row("Label1", QAccessible::StaticText, "Tile pixel diameter:");
    row("Image1", QAccessible::Graphic, "Board");
    row("Image2", QAccessible::Graphic, "Picture of the 19-tile board",
        "Hexagonal tiles numbered 1 to 19 in reading order");
    row("FigureGrp", QAccessible::Grouping, "Tile shape");
    row("countGrp", QAccessible::Grouping, "Number of tiles in board");
    row("OrientationGrp", QAccessible::Grouping, "Board orientation");
    row("CirclesRb", QAccessible::RadioButton, "Circles");
    row("HexagonsRb", QAccessible::RadioButton, "Hexagons");
    row("Count1Rb", QAccessible::RadioButton, "1");
    row("Count91Rb", QAccessible::RadioButton, "91");
    row("LongRowRb", QAccessible::RadioButton, "Long row");
    row("LongColumnRb", QAccessible::RadioButton, "Long column");
    row("GoBtn", QAccessible::Button, "Make empty board");
    row("PuzzleBtn", QAccessible::Button, "Make 19 tile puzzle board with hints");
    row("StaticText1", QAccessible::Link, "Tessaly, by the Tessaly authors. Visit the project's web page");
}

void AccessibilityTest::namesAndRoles() {
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Show();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // findChild searches only below the window, so the row for the window itself has to be matched
    // by name first.
    QObject* object = form_->objectName() == tag ? form_.get() : form_->findChild<QObject*>(tag);
    QVERIFY(object != nullptr);
    QAccessibleInterface* iface = Iface(object);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Only the rows that state a description check it; the others promise nothing about theirs.
    if (!description.isEmpty()) QCOMPARE(iface->text(QAccessible::Description), description);
}

void AccessibilityTest::everyControlIsNamed() {
    Show();
    // Walked from the window as a screen reader does: through the interfaces' own children.
    QList<QAccessibleInterface*> pending{Iface(form_.get())};
    int controls = 0;
    // The roles that count as controls. Windows, panes and the rest are walked through but neither
    // counted nor required to have a name here.
    const QList<QAccessible::Role> named{QAccessible::EditableText, QAccessible::StaticText,  QAccessible::Graphic,
                                         QAccessible::Grouping,     QAccessible::RadioButton, QAccessible::Button,
                                         QAccessible::SpinBox,      QAccessible::Link};
    while (!pending.isEmpty()) {
        QAccessibleInterface* iface = pending.takeFirst();
        // The children are queued before the role is filtered, or whatever lies inside an
        // uncounted pane would be missed.
        for (int i = 0; i < iface->childCount(); ++i) pending << iface->child(i);
        if (!named.contains(iface->role())) continue;
        // The count guards the walk itself: a control that dropped out of the tree could not fail
        // the name check, but it makes the total fall short of 24.
        ++controls;
        QVERIFY2(
            !iface->text(QAccessible::Name).isEmpty(),
            qPrintable(
                QStringLiteral("role %1 of %2").arg(iface->role()).arg(iface->object()->metaObject()->className())));
    }
    // The design's 21 controls, the field's text and its two arrow buttons.
    QCOMPARE(controls, 24);
}

void AccessibilityTest::windowIsTheOnlyFrame() {
    Show();
    // A screen reader takes the nearest frame above the focus for the window, and follows
    // the focus only while that window is active.
    QAccessibleInterface* window = Iface(form_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tessaly"));
    QVERIFY(window->state().active);
    // Starts from the window's children, because the window itself rightly has the role that is
    // refused below.
    QList<QAccessibleInterface*> pending;
    for (int i = 0; i < window->childCount(); ++i) pending << window->child(i);
    while (!pending.isEmpty()) {
        QAccessibleInterface* iface = pending.takeFirst();
        for (int i = 0; i < iface->childCount(); ++i) pending << iface->child(i);
        // Neither a second window nor a border may lie inside, as either could be taken for the
        // nearest frame. A pane is allowed, provided it has a name.
        QVERIFY2(iface->role() != QAccessible::Window && iface->role() != QAccessible::Border,
                 qPrintable(iface->object()->objectName()));
        if (iface->role() == QAccessible::Pane) QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    }
    // The focused button's way up ends at the window.
    QAccessibleInterface* up = Iface(ui().GoBtn);
    while (up->parent() != nullptr && up->parent()->role() != QAccessible::Application) up = up->parent();
    // The climb stops below the application object, so it must have ended on the form and not on
    // some container in between.
    QCOMPARE(up->object(), form_.get());
}

void AccessibilityTest::focusedDiameterTextReadsAsTheField() {
    Show();
    // Focus given to the field lands on its inner line edit. That inner object is what a screen
    // reader reads out, so it has to carry the name and description of the whole field.
    ui().DiameterEdt->setFocus();
    QCOMPARE(QApplication::focusWidget(), ui().DiameterEdt->lineEdit());
    QAccessibleInterface* focused = Iface(QApplication::focusWidget());
    QAccessibleInterface* spin = Iface(ui().DiameterEdt);
    QCOMPARE(focused->text(QAccessible::Name), spin->text(QAccessible::Name));
    QCOMPARE(focused->text(QAccessible::Description), spin->text(QAccessible::Description));
}

void AccessibilityTest::commandsControlTheBoard() {
    Show();
    // The casts give both buttons one type, which the braced list needs.
    for (QObject* button : {static_cast<QObject*>(ui().GoBtn), static_cast<QObject*>(ui().PuzzleBtn)}) {
        QStringList controlled;
        // Asks for both directions of the relation, so the test does not depend on which end Qt
        // names. The comparison then demands the board and nothing else.
        for (const auto& [other, relation] :
             Iface(button)->relations(QAccessible::Controller | QAccessible::Controlled))
            controlled << other->text(QAccessible::Name);
        QCOMPARE(controlled, QStringList{QStringLiteral("Board")});
    }
}

void AccessibilityTest::boardMenuNamedWithFirstItemFocused() {
    Show();
    TBoardActions& actions = *form_->findChild<TBoardActions*>();
    QCOMPARE(Iface(&actions.menu())->text(QAccessible::Name), QStringLiteral("Board"));
    // The two usual keys for a context menu, both sent to a button that has no text menu of its
    // own.
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::SHIFT, Qt::Key_F10)}) {
        QTest::keyClick(ui().GoBtn, keys.key(), keys.keyboardModifiers());
        QTRY_VERIFY(actions.menu().isVisible());
        QCOMPARE(actions.menu().activeAction(), &actions.copyAction());
        QAccessibleInterface* menu = Iface(&actions.menu());
        QStringList focused;
        // Collects all the focused items instead of testing the first, so a second item claiming
        // the focus fails as well.
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->state().focused) focused << menu->child(i)->text(QAccessible::Name);
        QCOMPARE(focused, QStringList{QStringLiteral("Copy board")});
        QTest::keyClick(&actions.menu(), Qt::Key_Escape);
        // The menu must be gone before the next round, or the wait for it to be visible would
        // succeed on the menu still open from the last one.
        QTRY_VERIFY(!actions.menu().isVisible());
    }
}

// The window's menu bar is its first child, before the client area's controls; each menu
// opens on its first item, which a screen reader then announces.
void AccessibilityTest::menuBarReadsAsMenus() {
    Show();
    QAccessibleInterface* window = Iface(form_.get());
    // Checked first, because child(0) is used straight away.
    QVERIFY(window->childCount() > 0);
    QAccessibleInterface* bar = window->child(0);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QCOMPARE(bar->object(), &form_->menuBar());
    QStringList titles;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* title = bar->child(i);
        QCOMPARE(title->role(), QAccessible::MenuItem);
        titles << title->text(QAccessible::Name);
    }
    QCOMPARE(titles, (QStringList{"Board", "Puzzles", "Game boards", "Help"}));
    for (QAction* title : form_->menuBar().actions()) {
        // Titles are not widgets, so the click goes to the bar, at the centre of the rectangle it
        // gives for that title.
        QTest::mouseClick(&form_->menuBar(), Qt::LeftButton, {}, form_->menuBar().actionGeometry(title).center());
        QTRY_VERIFY(title->menu()->isVisible());
        QTRY_VERIFY(title->menu()->activeAction() != nullptr);
        QAccessibleInterface* menu = Iface(title->menu());
        QStringList focused;
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->state().focused) focused << menu->child(i)->text(QAccessible::Name);
        // The action's text contains the "&" that marks its mnemonic; the accessible name does
        // not, so it is taken out before comparing.
        QCOMPARE(focused, QStringList{title->menu()->actions().constFirst()->text().remove(u'&')});
        QTest::keyClick(title->menu(), Qt::Key_Escape);
        // An open menu would take the next title's click, so its closing is awaited.
        QTRY_VERIFY(!title->menu()->isVisible());
    }
}

void AccessibilityTest::textFieldMenus_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    // Two fields and three ways of opening make six rows, with tags such as "Memo1, right click".
    for (const char* field : {"Memo1", "DiameterEdt"})
        for (const char* way : {"Menu", "Shift+F10", "right click"})
            QTest::addRow("%s, %s", field, way) << field << way;
}

void AccessibilityTest::textFieldMenus() {
    QFETCH(QString, field);
    QFETCH(QString, way);
    Show();
    TBoardActions& actions = *form_->findChild<TBoardActions*>();
    QWidget* target = form_->findChild<QWidget*>(field);
    // The diameter field is a compound widget: its inner line edit takes the focus and the keys,
    // so that becomes the target.
    if (auto* edit = qobject_cast<TDiameterEdit*>(target)) target = edit->lineEdit();
    target->setFocus();
    if (way == QLatin1String("Menu")) {
        QTest::keyClick(target, Qt::Key_Menu);
    } else if (way == QLatin1String("Shift+F10")) {
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // QPlainTextEdit is a scroll area and gets its mouse events through the viewport; a line
        // edit gets them itself.
        QWidget* receiver =
            qobject_cast<QPlainTextEdit*>(target) ? static_cast<QPlainTextEdit*>(target)->viewport() : target;
        // The event is built by hand and carries the same point twice, in the receiver's
        // coordinates and in the screen's.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), receiver->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(receiver, &click);
    }
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // The field's menu opens in place of the board's, not along with it.
    QVERIFY(!actions.menu().isVisible());
    // The field's own items first, then the board's four.
    const QList<QAction*> items = menu->actions();
    // Four board items, a separator and at least one item of the field's own make more than five.
    // With ten items, 0 to 4 are the field's, 5 is the separator and 6 to 9 are the board's.
    QVERIFY(items.size() > 5);
    QCOMPARE(items.mid(items.size() - 4), (QList<QAction*>{&actions.copyAction(), &actions.saveAction(),
                                                           &actions.printAction(), &actions.previewAction()}));
    QVERIFY(items[items.size() - 5]->isSeparator());
    // The search ends before the separator, so a "Paste" among the board's items would not count.
    QVERIFY(std::any_of(items.begin(), items.end() - 5,
                        [](QAction* a) { return a->text().contains(QLatin1String("Paste")); }));
    QVERIFY(menu->activeAction() != nullptr);
    QVERIFY(!menu->activeAction()->isSeparator());

    // The board's items do what they do from the board menu.
    ui().GoBtn->click();
    // Clicking GoBtn made a board to copy; the focus is then put on the field so that the last
    // check can see it come back there. The clipboard is emptied so that an image found later can
    // only come from this command.
    target->setFocus();
    QApplication::clipboard()->clear();
    // The menu may delete itself once it closes. QPointer turns null then, where the plain pointer
    // would dangle, and so the wait accepts either outcome.
    QPointer<QMenu> closing(menu);
    menu->setActiveAction(&actions.copyAction());
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(closing.isNull() || !closing->isVisible());
    QTRY_VERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
    QTRY_COMPARE(QApplication::focusWidget(), target);
}

void AccessibilityTest::introductionState() {
    Show();
    QAccessibleInterface* memo = Iface(ui().Memo1);
    QVERIFY(!memo->state().readOnly);
    QVERIFY(memo->state().editable);
    // The interface fetched earlier is asked again, so its state must follow the widget and not be
    // a copy from when it was made.
    ui().Memo1->setReadOnly(true);
    QVERIFY(memo->state().readOnly);
}

void AccessibilityTest::spinButton() {
    Show();
    QAccessibleInterface* spin = Iface(ui().DiameterEdt);
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    const QString description = spin->text(QAccessible::Description);
    // The description has to tell the user about the hexadecimal prefixes, quotation marks
    // included, since nothing else spoken about the field would.
    for (const char* prefix : {"\"$\"", "\"x\"", "\"0x\""})
        QVERIFY2(description.contains(QLatin1String(prefix)), prefix);
    QVERIFY(description.contains(QLatin1String("hexadecimal")));

    QAccessibleValueInterface* value = spin->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 36);
    // The number follows the text while the text stays as typed. "$1F" is 1 * 16 + 15 = 31 and
    // "-0x10" is -16. "abc" is no number and reads 0, and so does 2147483648, one more than 32
    // bits signed can hold: typed text is not clamped.
    for (const auto& [text, number] : {std::pair{"$1F", 31}, {"-0x10", -16}, {"abc", 0}, {"2147483648", 0}}) {
        ui().DiameterEdt->setText(QString::fromLatin1(text));
        QCOMPARE(value->currentValue().toInt(), number);
        QCOMPARE(spin->text(QAccessible::Value), QString::fromLatin1(text));
    }
    // Compared as 64-bit numbers, so a limit outside the 32-bit range would show instead of being
    // cut to fit.
    QCOMPARE(value->maximumValue().toLongLong(), std::numeric_limits<std::int32_t>::max());
    QCOMPARE(value->minimumValue().toLongLong(), std::numeric_limits<std::int32_t>::min());

    // Label1 labels the field; its caption stays as designed.
    QCOMPARE(ui().Label1->buddy(), ui().DiameterEdt);
    QCOMPARE(ui().Label1->text(), QStringLiteral("Tile pixel diameter:"));
    const auto labels = spin->relations(QAccessible::Label);
    // Exactly one label: a second relation would have the caption read twice or add a wrong one.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), ui().Label1);
}

void AccessibilityTest::spinButtonActions() {
    Show();
    QAccessibleActionInterface* actions = Iface(ui().DiameterEdt)->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(ui().DiameterEdt->text(), QStringLiteral("37"));
    // From 37, two steps down give 35, one below the starting 36, so both directions are seen to
    // work.
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(ui().DiameterEdt->text(), QStringLiteral("35"));
    // At the largest value a step up must stay put; wrapping round would give a negative diameter.
    ui().DiameterEdt->setText(QStringLiteral("2147483647"));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(ui().DiameterEdt->value(), std::numeric_limits<std::int32_t>::max());
}

void AccessibilityTest::screenReaderSetsValue_data() {
    // A QVariant column keeps the type that is passed in: the rows send doubles, an int and
    // strings, and the field must cope with all three.
    QTest::addColumn<QVariant>("set");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("whole") << QVariant(50.0) << "50" << 50;
    QTest::newRow("int") << QVariant(-12) << "-12" << -12;
    QTest::newRow("largest") << QVariant(2147483647.0) << "2147483647" << std::numeric_limits<std::int32_t>::max();
    QTest::newRow("above the range") << QVariant(1e12) << "2147483647" << std::numeric_limits<std::int32_t>::max();
    // One above the largest value. A double holds 2147483648 exactly, so this row tests the very
    // edge of the clamping, unlike 1e12.
    QTest::newRow("just above") << QVariant(2147483648.0) << "2147483647" << std::numeric_limits<std::int32_t>::max();
    QTest::newRow("below the range") << QVariant(-1e12) << "-2147483648" << std::numeric_limits<std::int32_t>::min();
    QTest::newRow("infinity") << QVariant(inf) << "2147483647" << std::numeric_limits<std::int32_t>::max();
    QTest::newRow("minus infinity") << QVariant(-inf) << "-2147483648" << std::numeric_limits<std::int32_t>::min();
    // A fraction is put into the field as text and then read by the rules for typing, where it is
    // no whole number: the text is "3.5" and the value 0.
    QTest::newRow("fraction reads as typed") << QVariant(3.5) << "3.5" << 0;
    // The sign of a negative zero must not reach the text as "-0".
    QTest::newRow("minus zero") << QVariant(-0.0) << "0" << 0;
    // What cannot be read as a number leaves the field alone, so the 36 it starts with is expected
    // here and in the last row.
    QTest::newRow("NaN ignored") << QVariant(std::nan("")) << "36" << 36;
    QTest::newRow("digits as text") << QVariant(QStringLiteral("12")) << "12" << 12;
    QTest::newRow("words ignored") << QVariant(QStringLiteral("abc")) << "36" << 36;
}

void AccessibilityTest::screenReaderSetsValue() {
    QFETCH(QVariant, set);
    QFETCH(QString, text);
    QFETCH(int, value);
    // No Show here: the value interface must work on a window that has not been shown.
    QAccessibleValueInterface* iface = Iface(ui().DiameterEdt)->valueInterface();
    iface->setCurrentValue(set);
    // Three views of one change: the text in the field, the number the program will use and the
    // number read back by the screen reader.
    QCOMPARE(ui().DiameterEdt->text(), text);
    QCOMPARE(ui().DiameterEdt->value(), value);
    QCOMPARE(iface->currentValue().toInt(), value);
}

void AccessibilityTest::emptyFieldBeforeTheFirstBoard() {
    Show();
    QCOMPARE(Iface(ui().Image1)->text(QAccessible::Description), QStringLiteral("Empty field"));
    ui().GoBtn->click();
    QVERIFY(Iface(ui().Image1)->text(QAccessible::Description) != QStringLiteral("Empty field"));
}

void AccessibilityTest::boardDescription_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<bool>("puzzle");
    QTest::addColumn<QString>("description");
    // The first four values are set on the window, puzzle picks the button to press, and the
    // description must match to the letter.
    const auto row = [](const char* tag, const char* shape, const char* count, const char* diameter,
                        const char* orientation, bool puzzle, const char* description) {
        QTest::newRow(tag) << shape << count << diameter << orientation << puzzle << QString::fromUtf8(description);
    };
    row("default", "CirclesRb", "Count19Rb", "36", "LongRowRb", false, "19 round tiles, 36 pixels across, long row");
    row("one tile", "HexagonsRb", "Count1Rb", "36", "LongRowRb", false, "1 hexagonal tile, 36 pixels across, long row");
    row("7", "CirclesRb", "Count7Rb", "50", "LongColumnRb", false, "7 round tiles, 50 pixels across, long column");
    row("37", "HexagonsRb", "Count37Rb", "20", "LongRowRb", false, "37 hexagonal tiles, 20 pixels across, long row");
    row("61", "CirclesRb", "Count61Rb", "12", "LongColumnRb", false, "61 round tiles, 12 pixels across, long column");
    row("91", "HexagonsRb", "Count91Rb", "10", "LongColumnRb", false,
        "91 hexagonal tiles, 10 pixels across, long column");
    // "$20" is hexadecimal, 2 * 16 = 32, and the description gives the number, not the text.
    row("hex text", "CirclesRb", "Count19Rb", "$20", "LongRowRb", false, "19 round tiles, 32 pixels across, long row");
    // The diameter the command drew, then how: r = D div 2.
    row("odd diameter", "CirclesRb", "Count19Rb", "37", "LongRowRb", false,
        "19 round tiles, diameter 37 pixels, drawn 36 pixels across, long row");
    row("D = 0", "CirclesRb", "Count91Rb", "0", "LongRowRb", false,
        "91 round tiles, diameter 0 pixels, drawn with no size at the centre");
    // Text that is no number counts as 0, so this row expects the same words as the one before.
    row("words", "CirclesRb", "Count91Rb", "abc", "LongRowRb", false,
        "91 round tiles, diameter 0 pixels, drawn with no size at the centre");
    row("negative D", "CirclesRb", "Count19Rb", "-36", "LongRowRb", false,
        "19 round tiles, diameter -36 pixels, drawn 36 pixels across, long row, turned half a turn about the centre");
    row("puzzle, long row", "CirclesRb", "Count19Rb", "36", "LongRowRb", true,
        "Puzzle sheet: 19 round tiles, 36 pixels across, long row; corner hints 10, 16, 3, 18, 9 and 15");
    // A puzzle sheet has 19 tiles even with 91 chosen, while shape, diameter and orientation still
    // apply. The long column names the same six hints as the long row, in another order.
    row("puzzle, long column", "HexagonsRb", "Count91Rb", "24", "LongColumnRb", true,
        "Puzzle sheet: 19 hexagonal tiles, 24 pixels across, long column; corner hints 10, 15, 9, 18, 3 and 16");
}

void AccessibilityTest::boardDescription() {
    QFETCH(QString, shape);
    QFETCH(QString, count);
    QFETCH(QString, diameter);
    QFETCH(QString, orientation);
    QFETCH(bool, puzzle);
    QFETCH(QString, description);
    Show();
    // The three buttons are in different groups, so no click undoes another. The settings take
    // effect only with the command below, so they all come first.
    for (const QString& name : {shape, count, orientation}) form_->findChild<QRadioButton*>(name)->click();
    ui().DiameterEdt->setText(diameter);
    (puzzle ? ui().PuzzleBtn : ui().GoBtn)->click();
    QCOMPARE(Iface(ui().Image1)->text(QAccessible::Description), description);
    // The screen reader's text and the function that makes it must agree for the settings the
    // board was drawn with.
    QCOMPARE(DescribeBoard(ui().Image1->settings()), description);
    // What is heard and what is copied name the same diameter and the same hints in the same order.
    const QString copied = BoardDescription(ui().Image1->settings());
    if (puzzle) {
        // Takes the list after the words and splits it at ", " and at " and ": "10, 16, 3, 18, 9
        // and 15" becomes six numbers, to be matched with the copied text, which has only spaces
        // between them.
        const QString heard = description.section(QStringLiteral("corner hints "), 1);
        QCOMPARE(heard.split(QRegularExpression(QStringLiteral(",? (and )?"))),
                 copied.section(QStringLiteral("hints "), 1).split(QLatin1Char(' ')));
    } else {
        // The number in both texts is the one from the field, not the size drawn: 37 for the odd
        // diameter, although the tiles come out 36 across.
        QVERIFY2(copied.contains(QStringLiteral(", %1 px,").arg(ui().DiameterEdt->value())), qPrintable(copied));
        QVERIFY2(description.contains(QStringLiteral(" %1 pixel").arg(ui().DiameterEdt->value())),
                 qPrintable(description));
    }
}

void AccessibilityTest::descriptionEventOncePerCommand() {
    Show();
    QObject* board = ui().Image1;
    // Showing the window may have sent events of its own; the counts below start from here and add
    // up over the whole test.
    Events().clear();
    const auto changed = [board] { return EventCount(board, QAccessible::DescriptionChanged); };

    ui().GoBtn->click();
    QCOMPARE(changed(), 1);
    // The same board again is still a command the user may want confirmed.
    ui().GoBtn->click();
    QCOMPARE(changed(), 2);
    // The mouse and the Return key are tried besides click(), so that a command given by either is
    // announced once and not twice.
    QTest::mouseClick(ui().PuzzleBtn, Qt::LeftButton);
    QCOMPARE(changed(), 3);
    QTest::keyClick(ui().PuzzleBtn, Qt::Key_Return);
    QCOMPARE(changed(), 4);

    const QString before = Iface(board)->text(QAccessible::Description);
    // Changing settings draws nothing, so it must announce nothing: the description belongs to the
    // board on view, not to the next one.
    ui().HexagonsRb->click();
    ui().Count91Rb->click();
    ui().LongColumnRb->click();
    ui().DiameterEdt->setText(QStringLiteral("50"));
    ui().DiameterEdt->stepBy(3);
    // Lets queued events arrive before the count, or a late announcement would go unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(changed(), 4);
    QCOMPARE(Iface(board)->text(QAccessible::Description), before);
}

void AccessibilityTest::footerLink() {
    Show();
    QLabel* footer = ui().StaticText1;
    QAccessibleInterface* link = Iface(footer);
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions != nullptr);
    // Pressing is the link's only action, and its key is reported with it, so a screen reader can
    // tell the user about Alt+W.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Alt+W"});
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The recording opener only notes the address, so no browser starts. One press must give
    // exactly one entry.
    QCOMPARE(opener_->urls, QList<QUrl>{QUrl(QStringLiteral(TESSALY_HOMEPAGE_URL))});
    QVERIFY(footer->toolTip().contains(QLatin1String("Alt+W")));
    // Still out of the Tab order.
    QCOMPARE(footer->focusPolicy(), Qt::NoFocus);
}

void AccessibilityTest::footerShortcut() {
    Show();
    const QUrl page(QStringLiteral(TESSALY_HOMEPAGE_URL));
    // From every kind of control that can hold the focus.
    QList<QUrl> expected;
    for (QWidget* focus :
         {static_cast<QWidget*>(ui().GoBtn), static_cast<QWidget*>(ui().Memo1),
          static_cast<QWidget*>(ui().DiameterEdt->lineEdit()), static_cast<QWidget*>(ui().CirclesRb)}) {
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        const QString memo = ui().Memo1->toPlainText();
        // In the text fields the same key might be typed as a letter, so the introduction and the
        // diameter are compared afterwards.
        QTest::keyClick(focus, Qt::Key_W, Qt::AltModifier);
        expected << page;
        // The whole list is compared after each round: one more entry per key press, neither none
        // nor two.
        QCOMPARE(opener_->urls, expected);
        QCOMPARE(ui().Memo1->toPlainText(), memo);
        QCOMPARE(ui().DiameterEdt->text(), QStringLiteral("36"));
    }
    // Without Alt, the letter must not open the page.
    QTest::keyClick(ui().GoBtn, Qt::Key_W);
    QCOMPARE(opener_->urls.size(), expected.size());
}

void AccessibilityTest::failingOpenerShowsAddress_data() {
    QTest::addColumn<int>("exitCode");
    // A nonzero exit code takes the test down the path where a message box is expected; with 0 no
    // box may appear.
    QTest::newRow("no browser") << 3;
    QTest::newRow("no handler") << 4;
    QTest::newRow("opened") << 0;
}

void AccessibilityTest::failingOpenerShowsAddress() {
    QFETCH(int, exitCode);
    // A stand-in for xdg-open that notes the address it was given and exits as told.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile script(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes its first argument to a file named "asked" beside itself, without a
    // newline, so the file holds the address and nothing else. arg replaces only %1, the exit
    // code; the %s is left for printf.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\nexit %1\n")
                     .arg(exitCode)
                     .toUtf8());
    // Closing writes out what is still buffered, so the script is complete before anything runs
    // it.
    script.close();
    // A newly created file is not executable, and the search along PATH would pass over it.
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    // Restores PATH however the test ends, since a failing QVERIFY returns from the middle.
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

    TDesktopLinkOpener desktop;
    // This test needs the real opener, so the window from init, built on the recording one, is
    // replaced. It goes first, so that two windows never exist together.
    form_.reset();
    form_ = std::make_unique<TForm1>(desktop);
    Show();
    QTest::mouseClick(ui().StaticText1, Qt::LeftButton, {}, ui().StaticText1->rect().center());
    const QUrl page(QStringLiteral(TESSALY_HOMEPAGE_URL));
    QFile asked(bin.filePath(QStringLiteral("asked")));
    // The script runs as a process of its own, so its file appears some time after the click.
    QTRY_VERIFY(asked.exists());
    QVERIFY(asked.open(QIODevice::ReadOnly));
    QCOMPARE(QUrl(QString::fromUtf8(asked.readAll())), page);

    // Finds a visible message box among the top-level windows, or returns null. The cast gives the
    // last return the same type as the first, as a lambda without a declared result type requires.
    const auto shownBox = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) return box;
        return static_cast<QMessageBox*>(nullptr);
    };
    if (exitCode == 0) {
        // There is no event to wait for when nothing should happen, so a box gets 300 ms in which
        // to appear wrongly.
        QTest::qWait(300);
        QCOMPARE(shownBox(), nullptr);
        return;
    }
    QTRY_VERIFY(shownBox() != nullptr);
    QMessageBox* box = shownBox();
    QVERIFY(box->text().contains(page.toString()));
    // The address is shown as selectable text, to be copied.
    bool selectable = false;
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text().contains(page.toString()))
            selectable = (label->textInteractionFlags() & Qt::TextSelectableByMouse) &&
                         (label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(selectable);
    QPointer<QMessageBox> closing(box);
    box->accept();
    // Null means that the box was deleted on closing, not merely hidden.
    QTRY_VERIFY(closing.isNull());
}

void AccessibilityTest::focusShowsFromStart() {
    Show();
    QCOMPARE(QApplication::focusWidget(), ui().GoBtn);
    QStyleOptionButton option;
    // initFrom copies the widget's state as a style would see it. Styles may draw the focus frame
    // only when the keyboard flag is set as well, so both flags are checked.
    option.initFrom(ui().GoBtn);
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
    const QImage focused = ui().GoBtn->grab().toImage();
    ui().Memo1->setFocus();
    QTRY_VERIFY(!ui().GoBtn->hasFocus());
    const QImage unfocused = ui().GoBtn->grab().toImage();
    // The flags alone do not prove that anything is drawn; the two pictures of the same button
    // must really differ.
    QVERIFY(focused != unfocused);
}

void AccessibilityTest::contrast_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

void AccessibilityTest::contrast() {
    QFETCH(bool, dark);
    // The window was already built by init, so this also checks that existing widgets take up a
    // change of palette.
    if (dark) QApplication::setPalette(DarkPalette());
    Show();
    // The grabbed image is in device pixels while widget rectangles are in logical ones. At a
    // ratio of 2, a text at (10, 20) is found at (20, 40) and is twice as wide and high.
    const qreal ratio = form_->devicePixelRatioF();
    const QImage window = form_->grab().toImage();
    const auto areaOf = [&](QWidget* widget, QRect rect) {
        const QRect inWindow(widget->mapTo(form_.get(), rect.topLeft()), rect.size());
        return window.copy(QRect((inWindow.topLeft() * ratio), inWindow.size() * ratio));
    };
    struct TText {
        QWidget* widget;
        QRect rect;
    };
    QList<TText> texts{{ui().Label1, ui().Label1->rect()},
                       {ui().StaticText1, ui().StaticText1->rect()},
                       {ui().Memo1->viewport(), ui().Memo1->viewport()->rect()},
                       {ui().DiameterEdt->lineEdit(), ui().DiameterEdt->lineEdit()->rect().adjusted(4, 4, -18, -4)}};
    // The insets cut off the button's edge, so that its frame is not measured as if it were
    // lettering.
    for (QPushButton* button : {static_cast<QPushButton*>(ui().GoBtn), static_cast<QPushButton*>(ui().PuzzleBtn)})
        texts.append({button, button->rect().adjusted(6, 5, -6, -5)});
    // A group's title is drawn by the group box and has no widget of its own, so the style is
    // asked where it puts it.
    for (TRadioGroup* group : {ui().FigureGrp, ui().countGrp, ui().OrientationGrp}) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        texts.append(
            {group, group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group)});
        for (QRadioButton* item : group->items()) {
            QStyleOptionButton button;
            button.initFrom(item);
            button.text = item->text();
            // Only the part with the caption is taken, without the round indicator, whose colours
            // would count as ink.
            texts.append({item, item->style()->subElementRect(QStyle::SE_RadioButtonContents, &button, item)});
        }
    }
    for (const TText& text : texts) {
        const double contrast = InkContrast(areaOf(text.widget, text.rect));
        // WCAG asks for at least 4.5 to 1 for text of normal size at level AA.
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(text.widget->objectName()).arg(contrast)));
    }
}

void AccessibilityTest::introductionDarkOnCream() {
    QApplication::setPalette(DarkPalette());
    Show();
    // Grabs the viewport alone, so the frame around the introduction does not count as ink.
    const QImage memo = ui().Memo1->viewport()->grab().toImage();
    const QColor cream(255, 255, 234);
    double darkest = 1;
    int ink = 0;
    for (int y = 0; y < memo.height(); ++y)
        for (int x = 0; x < memo.width(); ++x) {
            const QColor c = memo.pixelColor(x, y);
            // Anything not exactly the background colour is ink, the softened edges of letters
            // included; that is why the strongest contrast is kept and not an average.
            if (c == cream) continue;
            ++ink;
            darkest = std::max(darkest, ContrastRatio(c, cream));
        }
    // A blinking cursor or a stray mark could be dark enough by itself; more than 1000 pixels
    // shows that text was drawn.
    QVERIFY(ink > 1000);
    // 7 to 1 is what WCAG asks for at its stricter level, AAA.
    QVERIFY2(darkest >= 7, qPrintable(QString::number(darkest)));
    // Only the introduction keeps fixed colours; the rest follows the desktop.
    QCOMPARE(ui().Label1->palette().color(QPalette::WindowText), DarkPalette().color(QPalette::WindowText));
    QCOMPARE(ui().DiameterEdt->lineEdit()->palette().color(QPalette::Text), DarkPalette().color(QPalette::Text));
    QCOMPARE(form_->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
}

// Supplies main with an application object and runs the class above. The moc file is included
// below because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
