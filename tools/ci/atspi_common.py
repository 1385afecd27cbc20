# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI checks share: failures collected under a check's name, AT-SPI events
delivered while waiting, the running tessaly found on the desktop and its tree walked.
Imported by tools/ci/atspi_check.py and tools/ci/atspi_solve_check.py (system python3)."""
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0  # s for the application to appear and for each change to arrive
failures = []
check_name = "atspi-check"  # what each failure line starts with


def fail(message):
    failures.append(message)
    print(check_name + ": FAIL: " + message, file=sys.stderr)


def pump(seconds, until=lambda: False):
    """Delivers AT-SPI events for up to seconds, or until until() holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return until()


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # the tree may be half built while the window starts
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
            return None
        pump(0.1)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tessaly":
            return app
    return None


def walk(node, found):
    found.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, found)
    return found
