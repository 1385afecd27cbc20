// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "puzzle/teaching_words.h"

namespace tessaly {

// How wide a workbook text is set in Liberation Sans, from the face's own advance widths, so
// that pages are planned the same with or without fonts loaded (the renderer plans before it
// has a QGuiApplication). A character outside the table counts a whole em: too wide, never too
// narrow.
double TextWidth(QStringView text, double points, bool bold = false);  // pt

enum class TBreakAt { Blanks, Commas };

// Greedy lines no wider than width: at blanks, or for a puzzle code only after its commas, so
// that no item is split. A piece wider than width alone keeps a line of its own.
QStringList WrapText(QStringView text, double width, double points, bool bold = false, TBreakAt at = TBreakAt::Blanks);

// The whole size in pt, from points down to smallest, at which text fits on one line of
// width; smallest when none does.
double FittingSize(QStringView text, double width, double points, double smallest, bool bold = false);

// A teaching phrase in the reader's language: each pattern is looked up in the installed
// translators under the context kTeachingWordsContext, by its English pattern with its key as
// the disambiguation (two patterns may read the same in English), and its %1 … %9 are filled
// with the arguments rendered the same way; Text phrases stand as they are. Without a
// translation it is English(phrase), character for character.
inline constexpr const char* kTeachingWordsContext = "TeachingWords";
QString PhraseText(const TPhrase& phrase);
QString PhraseText(const std::vector<TPhrase>& sentences);  // joined by blanks, as English joins them

}  // namespace tessaly
