// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "drawing/board_words.h"
#include "language/board_words_tr.h"
#include "ui/board_actions.h"
#include "ui_TForm1.h"

namespace tessaly {

namespace {

// Read when asked, not once at start: the language is chosen after static initialisation.
QString BoardName() { return QCoreApplication::translate("Accessibility", "Board"); }
QString PanelName() { return QCoreApplication::translate("Accessibility", "Board maker"); }
// Marks the window's one panel: Qt reads every QFrame as a frame, which a screen reader takes
// for a window of its own.
constexpr char kPanelProperty[] = "tessalyPanel";
QString DiameterName() { return QCoreApplication::translate("Accessibility", "Tile pixel diameter"); }
QString DiameterDescription() {
    return QCoreApplication::translate(
        "Accessibility", "Any whole number of pixels; hexadecimal can be pasted after \"$\", \"x\" or \"0x\"");
}
constexpr double kMinContrast = 4.5;  // WCAG AA for text of this size
const QColor kFooterBackground(255, 255, 255);

// Qt would build the interface for the event even with nobody listening.
void Notify(QAccessibleEvent* event) {
    if (QAccessible::isActive()) QAccessible::updateAccessibility(event);
}

TAccessibleEventSink& Sink() {
    static TAccessibleEventSink sink = &Notify;
    return sink;
}

// Holds the drawing area's description, rebuilt on each command only.
class TBoardDescriber : public QObject {
public:
    explicit TBoardDescriber(TBoardView& view)
        : QObject(&view), view_(view), description_(DescribeBoard(view.settings())) {
        connect(&view, &TBoardView::boardChanged, this, [this] { update(); });
    }

    const QString& description() const { return description_; }

private:
    void update() {
        description_ = DescribeBoard(view_.settings());
        QAccessibleEvent event(&view_, QAccessible::DescriptionChanged);
        Sink()(&event);
    }

    TBoardView& view_;
    QString description_;
};

class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(QWidget* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return BoardName();
            case QAccessible::Description:
                if (auto* describer = widget()->findChild<TBoardDescriber*>(QString(), Qt::FindDirectChildrenOnly))
                    return describer->description();
                return {};
            default:
                return QAccessibleWidget::text(t);
        }
    }
};

class TDiameterAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TDiameterAccessible(QWidget* field) : QAccessibleWidget(field, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return DiameterName();
            case QAccessible::Description:
                return DiameterDescription();
            case QAccessible::Value:
                return field().text();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == increaseAction())
            field().stepBy(+1);
        else if (name == decreaseAction())
            field().stepBy(-1);
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == increaseAction()) return {QStringLiteral("Up")};
        if (name == decreaseAction()) return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    QVariant currentValue() const override { return field().value(); }
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok) field().setNumber(number);
    }
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<std::int32_t>::min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TDiameterEdit& field() const { return *static_cast<TDiameterEdit*>(widget()); }
};

class TLinkAccessible : public QAccessibleWidget {
public:
    explicit TLinkAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return label().text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override {
        if (name == pressAction()) label().activate();
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction()) return {QString::fromLatin1(kFooterShortcut)};
        return {};
    }

private:
    TClickLabel& label() const { return *static_cast<TClickLabel*>(widget()); }
};

// A window to assistive technology (AT-SPI's frame), named by its title: Qt reads a plain
// QWidget as a client area, which a screen reader does not take for the window.
class TWindowAccessible : public QAccessibleWidget {
public:
    explicit TWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

class TPanelAccessible : public QAccessibleWidget {
public:
    explicit TPanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return PanelName();
        return QAccessibleWidget::text(t);
    }
};

// Only ever called when an assistive technology or a test asks for an interface.
QAccessibleInterface* InterfaceFor(const QString& key, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (key == QLatin1String(TBoardView::staticMetaObject.className())) return new TBoardAccessible(widget);
    if (key == QLatin1String(TDiameterEdit::staticMetaObject.className())) return new TDiameterAccessible(widget);
    if (key == QLatin1String(TClickLabel::staticMetaObject.className())) return new TLinkAccessible(widget);
    if (key == QLatin1String("tessaly::TForm1") && widget->isWindow()) return new TWindowAccessible(widget);
    if (key == QLatin1String("QFrame") && widget->property(kPanelProperty).toBool())
        return new TPanelAccessible(widget);
    return nullptr;
}

// Building the form made Qt's own interfaces for some widgets, listening or not (a label's
// text change raises an event); they give way to ours.
template <typename Ours>
void ReplaceEarlyInterface(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface == nullptr || dynamic_cast<Ours*>(iface) != nullptr) return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// Keeps what the window's own state would undo: the footer's contrast against a new
// palette, and the focus indicator that showing a window switches off.
class TWindowKeeper : public QObject {
public:
    TWindowKeeper(QWidget& window, QLabel& footer) : QObject(&window), window_(window), footer_(footer) {
        QPalette palette = footer.palette();
        palette.setColor(QPalette::Window, kFooterBackground);
        footer.setPalette(palette);
        window.installEventFilter(this);
        updateFooter();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        if (event->type() == QEvent::PaletteChange) updateFooter();
        // Qt clears the flag just before it shows a window; it makes the style draw the
        // focus as after a Tab, so the design's initial focus shows from the first frame.
        if (event->type() == QEvent::Show) window_.setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }

private:
    // The footer's blue is fixed; where the desktop's window colour leaves it too faint,
    // the footer gets a fixed background of its own.
    void updateFooter() {
        const QColor ink = footer_.palette().color(QPalette::WindowText);
        footer_.setAutoFillBackground(ContrastRatio(ink, window_.palette().color(QPalette::Window)) < kMinContrast);
    }

    QWidget& window_;
    QLabel& footer_;
};

// Highlights a menu's first item as it opens, so that a screen reader announces it at once
// rather than after the first arrow key.
class TFirstItemFocus : public QObject {
public:
    explicit TFirstItemFocus(QMenu& menu) : QObject(&menu), menu_(menu) { menu.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &menu_ && event->type() == QEvent::Show) {
            highlight();
            // On X the pointer's crossing events as the popup grabs it clear the highlight again.
            QTimer::singleShot(0, this, [this] {
                if (menu_.isVisible() && menu_.activeAction() == nullptr) highlight();
            });
        }
        return false;
    }

    void highlight() {
        const QList<QAction*> items = menu_.actions();
        const auto first = std::find_if(items.begin(), items.end(), [](const QAction* item) {
            return !item->isSeparator() && item->isVisible() && item->isEnabled();
        });
        if (first != items.end()) menu_.setActiveAction(*first);
    }

private:
    QMenu& menu_;
};

bool IsMenuKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

// A text field's menu, whichever way it is asked for (the Menu key, Shift+F10, a right
// click): the field's own items, then the board's. The keys are claimed before the window's
// shortcuts, which open the board menu alone everywhere else.
class TFieldMenu : public QObject {
public:
    using TMake = std::function<QMenu*()>;
    TFieldMenu(QWidget& field, QWidget* viewport, TMake make, QList<QAction*> boardItems)
        : QObject(&field), field_(field), make_(std::move(make)), boardItems_(std::move(boardItems)) {
        field.installEventFilter(this);
        // A scroll area's right clicks arrive at its viewport.
        if (viewport != nullptr) viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                if (!IsMenuKey(*static_cast<QKeyEvent*>(event))) return false;
                event->accept();
                return true;
            case QEvent::KeyPress:
                if (!IsMenuKey(*static_cast<QKeyEvent*>(event))) return false;
                open(field_.mapToGlobal(field_.inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
                return true;
            case QEvent::ContextMenu:
                open(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            default:
                return false;
        }
    }

private:
    void open(const QPoint& globalPos) {
        // The X server follows the Menu key with a context-menu event of its own.
        if (QApplication::activePopupWidget() != nullptr) return;
        QMenu* menu = make_();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addActions(boardItems_);
        new TFirstItemFocus(*menu);
        menu->popup(globalPos);
    }

    QWidget& field_;
    TMake make_;
    QList<QAction*> boardItems_;
};

double Luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

QString DescribeBoard(const std::optional<TBoardSettings>& settings) { return SpokenBoard(BoardFacts(settings)); }

TAccessibleEventSink SetAccessibleEventSink(TAccessibleEventSink sink) {
    const TAccessibleEventSink previous = Sink();
    Sink() = sink != nullptr ? sink : &Notify;
    return previous;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void MakeAccessible(QWidget& window, Ui::TForm1& form, TBoardActions& actions) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&InterfaceFor);
        return true;
    }();
    static_cast<void>(factoryInstalled);
    ReplaceEarlyInterface<TLinkAccessible>(form.StaticText1);
    ReplaceEarlyInterface<TWindowAccessible>(&window);
    form.Panel1->setProperty(kPanelProperty, true);
    ReplaceEarlyInterface<TPanelAccessible>(form.Panel1);

    new TBoardDescriber(*form.Image1);
    form.Memo1->setAccessibleName(QCoreApplication::translate("Accessibility", "Introduction"));
    form.Image2->setAccessibleName(QCoreApplication::translate("Accessibility", "Picture of the 19-tile board"));
    form.Image2->setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Hexagonal tiles numbered 1 to 19 in reading order"));
    // The text inside the spin button is what takes the focus: a screen reader names it too.
    form.DiameterEdt->lineEdit()->setAccessibleName(DiameterName());
    form.DiameterEdt->lineEdit()->setAccessibleDescription(DiameterDescription());
    form.DiameterEdt->upButton()->setAccessibleName(QCoreApplication::translate("Accessibility", "Increase"));
    form.DiameterEdt->downButton()->setAccessibleName(QCoreApplication::translate("Accessibility", "Decrease"));
    QObject::connect(form.DiameterEdt->lineEdit(), &QLineEdit::textChanged, form.DiameterEdt,
                     [field = form.DiameterEdt] {
                         QAccessibleValueChangeEvent event(field, field->value());
                         Sink()(&event);
                     });
    form.Label1->setBuddy(form.DiameterEdt);

    // The design's colours are fixed on a cream background: black text, whatever the palette.
    QPalette memo = form.Memo1->palette();
    memo.setColor(QPalette::Text, Qt::black);
    form.Memo1->setPalette(memo);
    new TWindowKeeper(window, *form.StaticText1);

    actions.menu().setAccessibleName(BoardName());
    new TFirstItemFocus(actions.menu());
    if (auto* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (QAction* title : bar->actions())
            if (title->menu() != nullptr) new TFirstItemFocus(*title->menu());
    const QList<QAction*> boardItems{&actions.copyAction(), &actions.saveAction(), &actions.printAction(),
                                     &actions.previewAction()};
    new TFieldMenu(
        *form.Memo1, form.Memo1->viewport(), [memo = form.Memo1] { return memo->createStandardContextMenu(); },
        boardItems);
    QLineEdit* diameter = form.DiameterEdt->lineEdit();
    new TFieldMenu(
        *diameter, nullptr, [diameter] { return diameter->createStandardContextMenu(); }, boardItems);

    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(kFooterShortcut)), &window);
    QObject::connect(shortcut, &QShortcut::activated, form.StaticText1, &TClickLabel::activate);
    form.StaticText1->setToolTip(
        QCoreApplication::translate("Accessibility", "Opens the project's web page (%1)")
            .arg(QKeySequence(QString::fromLatin1(kFooterShortcut)).toString(QKeySequence::NativeText)));
}

}  // namespace tessaly
