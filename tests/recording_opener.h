// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QUrl>

#include "ui/link_opener.h"

namespace tessaly {

// Keeps the addresses the window asks to open, instead of starting a browser.
class TRecordingOpener final : public TLinkOpener {
public:
    QList<QUrl> urls;
    void Open(const QUrl& url) override { urls << url; }
};

}  // namespace tessaly
