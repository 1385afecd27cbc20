// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tessaly {

void TDesktopLinkOpener::Open(const QUrl& url) { static_cast<void>(QDesktopServices::openUrl(url)); }

}  // namespace tessaly
