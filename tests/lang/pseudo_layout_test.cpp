// SPDX-License-Identifier: GPL-3.0-or-later
// The windows laid out in the pseudo-translation, where every text is 40 % longer than its
// English: no caption may be cut short, and no control may reach out of its parent. English
// goes through the same checks, so that the measure itself is seen to pass on the designed
// layout.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <set>
#include <utility>
#include <QToolBar>
#include <QToolButton>

#include "language/language.h"
#include "ui/form1.h"
#include "ui/game_board_dialog.h"
#include "ui/solve_window.h"
#include "ui_TForm1.h"

namespace tessaly {
namespace {

constexpr char kSixCorners[] = "1:A10,E18,N16,O15,R3,S9";
constexpr qreal kMostSqueeze = 0.5;  // px a letter may close up by and still read

QString Name(const QWidget& widget) {
    const QString name = widget.objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget.metaObject()->className()),
                                       name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

// A caption's text as drawn: the accelerator's & is not.
QString Shown(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The room a line takes: its advance, or its ink from the pen's start where that is less (the
// blank side bearing after a colon may stand out of a box unseen). An accent that overhangs its
// letter's advance may stand out too, as long as the advance fits: the layout gave what the
// font asked for.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        if (!line.isEmpty())
            widest = std::max(widest,
                              std::min(metrics.horizontalAdvance(line), metrics.tightBoundingRect(line).right() + 1));
    return widest;
}

// What does not fit, one line each, for the widget and every visible widget inside it.
class TClipFinder {
public:
    QStringList Find(QWidget& root) {
        problems_.clear();
        for (QWidget* widget : root.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&root)) continue;
            CheckInsideParent(*widget);
            if (auto* label = qobject_cast<QLabel*>(widget)) CheckLabel(*label);
            if (auto* box = qobject_cast<QCheckBox*>(widget)) CheckIndicatorButton(*box, QStyle::SE_CheckBoxContents);
            if (auto* radio = qobject_cast<QRadioButton*>(widget))
                CheckIndicatorButton(*radio, QStyle::SE_RadioButtonContents);
            if (auto* push = qobject_cast<QPushButton*>(widget)) CheckPushButton(*push);
            if (auto* tool = qobject_cast<QToolButton*>(widget)) CheckByHint(*tool, tool->text());
            if (auto* group = qobject_cast<QGroupBox*>(widget)) CheckGroupBox(*group);
            if (auto* combo = qobject_cast<QComboBox*>(widget)) CheckComboBox(*combo);
            if (auto* tabs = qobject_cast<QTabBar*>(widget)) CheckTabBar(*tabs);
            if (auto* bar = qobject_cast<QMenuBar*>(widget)) CheckMenuBar(*bar);
            if (auto* bar = qobject_cast<QToolBar*>(widget)) CheckToolBar(*bar);
        }
        for (QMenu* menu : root.findChildren<QMenu*>()) CheckMenu(*menu);
        return problems_;
    }

private:
    void Report(const QWidget& widget, const QString& text, const QString& why) {
        problems_ << QStringLiteral("%1 \"%2\": %3").arg(Name(widget), text, why);
    }

    // A child drawn partly outside its parent is cut at the parent's edge.
    void CheckInsideParent(const QWidget& widget) {
        const QWidget* parent = widget.parentWidget();
        if (parent == nullptr || widget.isWindow()) return;
        if (!parent->rect().contains(widget.geometry()))
            Report(widget, QString(),
                   QStringLiteral("at %1,%2 %3x%4, outside its parent's %5x%6")
                       .arg(widget.x())
                       .arg(widget.y())
                       .arg(widget.width())
                       .arg(widget.height())
                       .arg(parent->width())
                       .arg(parent->height()));
    }

    void CheckLabel(const QLabel& label) {
        const QString text = label.text();
        if (text.isEmpty() || !label.pixmap().isNull()) return;
        // Cut short by design, the whole text in its tool tip: the solving window's status line,
        // which stays one line so that the board never moves.
        if (label.toolTip() == text) return;
        // A caption closed up to fit its box reads as long as its letters stay apart.
        const QFont& font = label.font();
        if (font.letterSpacingType() == QFont::AbsoluteSpacing && font.letterSpacing() < -kMostSqueeze)
            Report(label, text, QStringLiteral("letters closed up by %1 px each").arg(-font.letterSpacing()));
        const QRect room =
            label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        const bool rich =
            label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize needed;
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label.font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            if (label.wordWrap()) document.setTextWidth(room.width());
            needed = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
        } else {
            const QFontMetrics metrics(label.font());
            const QString shown = label.buddy() != nullptr ? Shown(text) : text;
            if (label.wordWrap()) {
                // The lines as the label breaks them; a word wider than the label is cut anyway.
                int widestWord = 0;
                for (const QString& word : shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    widestWord = std::max(widestWord, TextWidth(metrics, word));
                needed = QSize(widestWord, label.heightForWidth(label.width()) - (label.height() - room.height()));
            } else {
                needed = QSize(TextWidth(metrics, shown), metrics.height() * int(shown.count(u'\n') + 1));
            }
        }
        if (needed.width() > room.width() || needed.height() > room.height())
            Report(label, text,
                   QStringLiteral("needs %1x%2, has %3x%4")
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height()));
    }

    // A check box or radio button: the style's rectangle for the text beside the indicator.
    void CheckIndicatorButton(const QAbstractButton& button, QStyle::SubElement contents) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        const QFontMetrics metrics(button.font());
        const int needed = TextWidth(metrics, Shown(button.text()));
        // The style's own text margin inside that rectangle is a few pixels; sizeHint holds it.
        if (needed > room.width() || button.sizeHint().width() > button.width())
            Report(button, button.text(),
                   QStringLiteral("text %1 px in %2 px beside the indicator (width %3, wants %4)")
                       .arg(needed)
                       .arg(room.width())
                       .arg(button.width())
                       .arg(button.sizeHint().width()));
    }

    void CheckPushButton(const QPushButton& button) {
        if (button.text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        int needed = TextWidth(QFontMetrics(button.font()), Shown(button.text()));
        if (!button.icon().isNull()) needed += button.iconSize().width() + 4;
        if (needed > room.width())
            Report(button, button.text(), QStringLiteral("text %1 px in %2 px").arg(needed).arg(room.width()));
    }

    void CheckByHint(const QWidget& widget, const QString& text) {
        if (widget.sizeHint().width() > widget.width())
            Report(widget, text,
                   QStringLiteral("wants %1 px, has %2").arg(widget.sizeHint().width()).arg(widget.width()));
    }

    void CheckGroupBox(const QGroupBox& group) {
        if (group.title().isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = group.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title =
            group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        if (!group.rect().contains(title))
            Report(group, group.title(),
                   QStringLiteral("title %1 px from x %2, the box is %3 px")
                       .arg(title.width())
                       .arg(title.x())
                       .arg(group.width()));
    }

    // Every item, not just the current one: the user may choose any.
    void CheckComboBox(const QComboBox& combo) {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        const QFontMetrics metrics(combo.font());
        for (int i = 0; i < combo.count(); ++i) {
            int needed = metrics.horizontalAdvance(combo.itemText(i));
            if (!combo.itemIcon(i).isNull()) needed += combo.iconSize().width() + 4;
            if (needed > field.width())
                Report(combo, combo.itemText(i), QStringLiteral("item %1 px in %2 px").arg(needed).arg(field.width()));
        }
    }

    void CheckTabBar(const QTabBar& tabs) {
        for (int i = 0; i < tabs.count(); ++i) {
            const int needed = TextWidth(QFontMetrics(tabs.font()), Shown(tabs.tabText(i)));
            if (needed > tabs.tabRect(i).width())
                Report(tabs, tabs.tabText(i), QStringLiteral("tab %1 px wide").arg(tabs.tabRect(i).width()));
        }
    }

    // A title that does not fit moves into the bar's overflow button, out of sight.
    void CheckMenuBar(const QMenuBar& bar) {
        for (QAction* action : bar.actions()) {
            if (!action->isVisible()) continue;
            const QRect at = bar.actionGeometry(action);
            if (at.isEmpty() || !bar.rect().contains(at))
                Report(bar, action->text(),
                       QStringLiteral("title at %1,%2 %3x%4, the bar is %5 px")
                           .arg(at.x())
                           .arg(at.y())
                           .arg(at.width())
                           .arg(at.height())
                           .arg(bar.width()));
        }
    }

    // What does not fit in a tool bar goes behind its extension button.
    void CheckToolBar(const QToolBar& bar) {
        const auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (more != nullptr && more->isVisible()) {
            QStringList hidden;
            for (QAction* action : bar.actions())
                if (QWidget* button = bar.widgetForAction(action); button != nullptr && !button->isVisible())
                    hidden << action->text();
            Report(bar, hidden.join(QStringLiteral(", ")), QStringLiteral("behind the extension button"));
        }
    }

    // A menu sizes itself to its widest item; it is cut only at the screen's edge.
    void CheckMenu(QMenu& menu) {
        const QRect screen = menu.screen()->availableGeometry();
        if (menu.sizeHint().width() > screen.width())
            Report(menu, menu.title(),
                   QStringLiteral("wants %1 px, the screen is %2").arg(menu.sizeHint().width()).arg(screen.width()));
    }

    QStringList problems_;
};

class TLanguageLayout : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const QString code = QString::fromLatin1(GetParam());
        const QStringList directories = QStringList{QStringLiteral(PSEUDO_TRANSLATIONS_DIR)} + TranslationDirectories();
        const TLanguageChoice choice = LanguageNamed(code, directories);
        ASSERT_TRUE(choice.language) << GetParam();
        loaded_ = UseLanguage(*choice.language, directories);
        ASSERT_TRUE(code == QLatin1String("en") || loaded_.program) << GetParam();
    }
    void TearDown() override { UseLanguage(TLanguage{}); }

    // TESSALY_LAYOUT_PICTURES=FOLDER keeps a picture of each window checked, to look at.
    void ExpectWhole(QWidget& window) {
        if (const QString folder = qEnvironmentVariable("TESSALY_LAYOUT_PICTURES"); !folder.isEmpty())
            window.grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                   .arg(folder, window.objectName(), QString::fromLatin1(GetParam()))
                                   .arg(++pictures_));
        const QStringList problems = TClipFinder().Find(window);
        EXPECT_TRUE(problems.isEmpty()) << GetParam() << ":\n" << problems.join(u'\n').toStdString();
    }

    TLanguageLoaded loaded_;
    int pictures_ = 0;
};

// The panel's controls that overlap, by name: the design's own are a pixel here and there.
std::set<std::pair<QString, QString>> Overlaps(const QWidget& panel) {
    std::set<std::pair<QString, QString>> out;
    const QList<QWidget*> children = panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* a : children)
        for (const QWidget* b : children)
            if (a->objectName() < b->objectName() && a->geometry().intersects(b->geometry()))
                out.emplace(a->objectName(), b->objectName());
    return out;
}

// The main window's controls stand where the design puts them; a longer caption widens its
// control and moves its neighbours, never onto one another. In English nothing moves.
TEST_P(TLanguageLayout, TheMainWindowShowsEveryCaptionWhole) {
    QWidget plain;
    Ui::TForm1 design;
    design.setupUi(&plain);
    TForm1 form;
    form.show();
    QApplication::processEvents();
    ExpectWhole(form);
    const QFrame& panel = *form.form().Panel1;
    const std::set<std::pair<QString, QString>> designed = Overlaps(*design.Panel1);
    for (const auto& [a, b] : Overlaps(panel))
        EXPECT_TRUE(designed.count({a, b}) == 1)
            << GetParam() << ": " << a.toStdString() << " overlaps " << b.toStdString();
    if (QLatin1String(GetParam()) == QLatin1String("en")) {
        for (const QWidget* control : design.Panel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_EQ(panel.findChild<QWidget*>(control->objectName())->geometry(), control->geometry())
                << control->objectName().toStdString();
    }
}

TEST_P(TLanguageLayout, TheSolvingWindowShowsEveryCaptionWhole) {
    TSolveWindow window;
    window.Open(std::string(kSixCorners));
    // Its size on a desktop of 1920 x 1080; offscreen's screen of 800 x 600 bounds it smaller.
    window.resize(1040, 760);
    window.show();
    QApplication::processEvents();
    ExpectWhole(window);
    // The hint panel with a hint in it, and the solved banner.
    window.hintAction().trigger();
    QApplication::processEvents();
    ExpectWhole(window);
    window.solveAction().trigger();
    QApplication::processEvents();
    ExpectWhole(window);
}

TEST_P(TLanguageLayout, TheGameBoardDialogShowsEveryCaptionWhole) {
    QWidget parent;
    TGameBoardDialog dialog(parent);
    dialog.show();
    QApplication::processEvents();
    ExpectWhole(dialog);
    // A poster shows its own lines.
    TGameBoardChoice choice = dialog.Choice();
    choice.poster = true;
    dialog.SetChoice(choice);
    QApplication::processEvents();
    ExpectWhole(dialog);
}

INSTANTIATE_TEST_SUITE_P(PseudoLayout, TLanguageLayout, testing::Values("en", "pseudo", "de", "fr", "es"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
