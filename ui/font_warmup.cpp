// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/font_warmup.h"

#include <fontconfig/fontconfig.h>

namespace tessaly {

// Runs FcInit on a second thread, which the destructor waits for and joins.
TFontWarmUp::TFontWarmUp() : thread_([] { FcInit(); }) {}

TFontWarmUp::~TFontWarmUp() { thread_.join(); }

}  // namespace tessaly
