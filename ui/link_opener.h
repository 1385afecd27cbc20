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

// Hands the address to the desktop: to xdg-open where there is one, so that its failure
// (no browser set up, no handler for the address) can be seen, otherwise to Qt's own
// services. When nothing takes it, a message box says so and shows the address as
// selectable text.
class TDesktopLinkOpener final : public TLinkOpener {
public:
    void Open(const QUrl& url) override;
};

// The message box for an address nothing could open; it deletes itself when closed.
void ShowUnopenedLink(const QUrl& url, QWidget* parent);

}  // namespace tessaly
