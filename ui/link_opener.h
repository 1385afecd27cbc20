// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QUrl;
class QWidget;

namespace tessaly {

// Where the window sends a web address the user asked for.
class TLinkOpener {
public:
    virtual ~TLinkOpener() = default;
    virtual void Open(const QUrl& url) = 0;
};

// Hands the address to the desktop's browser. When none takes it, a message box says so
// and shows the address as selectable text.
class TDesktopLinkOpener final : public TLinkOpener {
public:
    using THandler = bool (*)(const QUrl& url);
    // handler stands in for the desktop in tests; null means QDesktopServices::openUrl.
    explicit TDesktopLinkOpener(THandler handler = nullptr);
    void Open(const QUrl& url) override;

private:
    THandler handler_;
};

// The message box for an address nothing could open; it deletes itself when closed.
void ShowUnopenedLink(const QUrl& url, QWidget* parent);

}  // namespace tessaly
