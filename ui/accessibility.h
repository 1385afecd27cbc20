// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
namespace Ui {
class TForm1;
}

namespace tessaly {

// Names, roles and descriptions for assistive technology, and the keyboard's ways in.
void MakeAccessible(QWidget& window, Ui::TForm1& form);

}  // namespace tessaly
