// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
namespace Ui {
class TForm1;
}

namespace tessaly {

// The window's controls stand where the design puts them, sized for the English captions. A
// translation's longer caption widens its control instead of being cut: what stands to its right
// moves along, and the window grows by what then reaches past the design's right edge. Captions
// that fit (all of the English ones) leave every control as it is.
// Call after the form is built and Label1's letters are fitted, before the window is sized for
// its menu bar.
void FitCaptions(QWidget& window, Ui::TForm1& form);

}  // namespace tessaly
