// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace tessaly {

// Reading fontconfig's configuration and caches is the largest single cost before the
// window's first paint, and nothing needs fonts until the window is built. Started
// before the application object, this loads them on a second thread meanwhile;
// fontconfig keeps whichever configuration is complete first, so there is no race to lose.
class TFontWarmUp {
public:
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

private:
    std::thread thread_;
};

}  // namespace tessaly
