// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace tessaly {

// While it lives, Qt's messages are held back; should the application fail to start on its
// platform (a plugin that does not exist, no display), Qt's fatal error becomes one line on
// standard error and exit status 2 instead of an abort. Once started, the held messages are
// printed as Qt would have printed them.
class TPlatformStart {
public:
    TPlatformStart();
    ~TPlatformStart();
    TPlatformStart(const TPlatformStart&) = delete;
    TPlatformStart& operator=(const TPlatformStart&) = delete;

private:
    QtMessageHandler previous_;
};

}  // namespace tessaly
