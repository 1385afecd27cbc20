// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QUrl;

namespace tessaly {

// Where the window sends a web address the user asked for.
class TLinkOpener {
public:
    virtual ~TLinkOpener() = default;
    virtual void Open(const QUrl& url) = 0;
};

// Hands the address to the desktop's browser; a failure to start one is not reported.
class TDesktopLinkOpener final : public TLinkOpener {
public:
    void Open(const QUrl& url) override;
};

}  // namespace tessaly
