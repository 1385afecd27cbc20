// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_fit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <vector>

#include "ui_TForm1.h"

namespace tessaly {

namespace {

constexpr qreal kMostSqueeze = 0.5;  // px a letter closes up by before a caption gets more room
constexpr int kLeastGap = 8;  // px kept between controls that move up to each other

QString Shown(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

int InkWidth(const QFont& font, const QString& text) {
    return text.isEmpty() ? 0 : QFontMetrics(font).tightBoundingRect(text).right() + 1;
}

// A label whose letters would run together once closed up: its letters as the design sets
// them again, and the room they take.
int LabelGrowth(QLabel& label) {
    const QString text = label.text();
    if (text.size() < 2) return 0;
    QFont natural = label.font();
    natural.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const int excess = InkWidth(natural, text) - label.contentsRect().width();
    if (excess <= kMostSqueeze * static_cast<qreal>(text.size() - 1)) return 0;
    label.setFont(QFont());
    return excess;
}

int RadioGrowth(const QRadioButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    if (InkWidth(button.font(), Shown(button.text())) <= room.width()) return 0;
    return std::max(0, button.sizeHint().width() - button.width());
}

// The title, with the margin on its left kept on its right, and the items inside.
int GroupGrowth(QGroupBox& group) {
    // The items have their size once the group's layout has set it, which it does when shown.
    if (group.layout() != nullptr) group.layout()->activate();
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    int growth = title.right() + 1 > group.width() ? title.right() + 1 + std::max(title.x(), 0) - group.width() : 0;
    for (const QRadioButton* item : group.findChildren<QRadioButton*>()) growth = std::max(growth, RadioGrowth(*item));
    return growth;
}

int ButtonGrowth(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int excess = InkWidth(button.font(), Shown(button.text())) - room.width();
    // As much room again on each side as the style leaves around the text.
    return excess > 0 ? excess + (button.width() - room.width()) / 2 : 0;
}

}  // namespace

void FitCaptions(QWidget& window, Ui::TForm1& form) {
    form.Panel1->ensurePolished();
    for (QWidget* child : form.Panel1->findChildren<QWidget*>()) child->ensurePolished();
    QHash<QWidget*, int> growth{
        {form.Label1, LabelGrowth(*form.Label1)},     {form.FigureGrp, GroupGrowth(*form.FigureGrp)},
        {form.countGrp, GroupGrowth(*form.countGrp)}, {form.OrientationGrp, GroupGrowth(*form.OrientationGrp)},
        {form.GoBtn, ButtonGrowth(*form.GoBtn)},      {form.PuzzleBtn, ButtonGrowth(*form.PuzzleBtn)},
    };
    if (std::all_of(growth.cbegin(), growth.cend(), [](int g) { return g == 0; })) return;

    // Left to right: a control moves along as far as a control wholly to its left, beside it,
    // now reaches, keeping the gap between them up to kLeastGap.
    std::vector<QWidget*> controls;
    for (QWidget* child : form.Panel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) controls.push_back(child);
    std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    QHash<QWidget*, QRect> placed;
    int designedRight = 0;
    for (QWidget* control : controls) {
        const QRect designed = control->geometry();
        designedRight = std::max(designedRight, designed.right());
        int shift = 0;
        for (QWidget* left : controls) {
            if (!placed.contains(left)) continue;
            const QRect before = left->geometry();
            if (before.right() >= designed.left() || before.bottom() < designed.top() ||
                before.top() > designed.bottom())
                continue;
            const int gap = std::min(designed.left() - before.right() - 1, kLeastGap);
            shift = std::max(shift, placed[left].right() + 1 + gap - designed.left());
        }
        placed[control] = designed.translated(shift, 0).adjusted(0, 0, growth.value(control), 0);
    }
    int reach = 0;
    for (QWidget* control : controls) {
        control->setGeometry(placed[control]);
        reach = std::max(reach, placed[control].right());
    }
    if (reach > designedRight) window.resize(window.width() + reach - designedRight, window.height());
}

}  // namespace tessaly
