#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running solving window (tessaly --solve on the six-corner sheet) through AT-SPI
as a screen reader does: the board is a table of 19 cells, each named with its letter, place
and content; keys typed with xdotool move the focus from cell to cell, a number typed shows
in the cell's name, and a hint is announced on the status line.
Run with the system's python3 (pyatspi), inside the session that runs tessaly.
Exit 0 pass, 1 fail."""
import subprocess
import sys

import pyatspi

import atspi_common
from atspi_common import TIMEOUT, fail, failures, find_app, pump, wait_for, walk

atspi_common.check_name = "atspi-solve-check"


# As a screen reader speaks them: rows from the top, places from the left.
EXPECTED_CELLS = {
    "N, top row, first, given 16", "P, top row, second, empty", "R, top row, third, given 3",
    "F, second row, first, empty", "H, second row, second, empty", "J, second row, third, empty",
    "L, second row, fourth, empty",
    "A, middle row, first, given 10", "B, middle row, second, empty", "C, middle row, third, empty",
    "D, middle row, fourth, empty", "E, middle row, fifth, given 18",
    "G, fourth row, first, empty", "I, fourth row, second, empty", "K, fourth row, third, empty",
    "M, fourth row, fourth, empty",
    "O, bottom row, first, given 15", "Q, bottom row, second, empty", "S, bottom row, third, given 9",
}


def find_board(app):
    tables = [n for n in walk(app, []) if n.name == "Board" and n.getRoleName() == "table"]
    return tables[0] if len(tables) == 1 else None


def cells(board):
    return [board.getChildAtIndex(i) for i in range(board.childCount)]


def status_line(app):
    lines = [n for n in walk(app, []) if n.getRoleName() == "label" and n.description == "Status line"]
    return lines[0].name if lines else None


focused = []  # names of the accessibles that took the focus, in order


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


def keys(*args):
    subprocess.run(["xdotool"] + list(args), check=True)


def main():
    app = wait_for("the application named tessaly", find_app)
    if app is None:
        return 1
    board = wait_for("the board, a table named Board", lambda: find_board(app))
    if board is None:
        return 1
    names = [c.name for c in cells(board)]
    roles = {c.getRoleName() for c in cells(board)}
    if len(names) != 19 or roles != {"table cell"}:
        fail("the board has %d children of roles %s, want 19 table cells" % (len(names), sorted(roles)))
    if set(names) != EXPECTED_CELLS:
        fail("cells read %s; missing %s" % (sorted(set(names) - EXPECTED_CELLS), sorted(EXPECTED_CELLS - set(names))))
    else:
        print("atspi-solve-check: ok: the 19 cells read by letter, place and content")
    table = board.queryTable()
    if table.nRows != 5 or table.getAccessibleAt(2, 4).name != "E, middle row, fifth, given 18":
        fail("the table's rows or its cell at row 3, column 5 read wrong")

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pump(0.5)
    del focused[:]
    keys("type", "--delay", "50", "g")
    if pump(TIMEOUT, lambda: any(n.startswith("G, ") for n in focused)):
        print("atspi-solve-check: ok: typing G moves the focus to %r" % focused[-1])
    else:
        fail("typing G moved the focus to %s" % focused)
    g = cells(board)[6]
    if not g.getState().contains(pyatspi.STATE_FOCUSED):
        fail("G is not focused after typing G")
    keys("type", "--delay", "50", "=")
    if not wait_for("G's description to give its three lines on =", lambda: g.description.count("line ") == 3):
        fail("G's description %r does not give its three lines" % g.description)
    frame = app.getChildAtIndex(0)
    if frame.name != "Tessaly \u2014 Solve":
        fail("the window's title reads %r" % frame.name)
    else:
        print("atspi-solve-check: ok: the title reads %r" % frame.name)

    del focused[:]
    keys("key", "--clearmodifiers", "Right")
    if pump(TIMEOUT, lambda: any(n.startswith("I, ") for n in focused)):
        print("atspi-solve-check: ok: Right moves the focus to %r" % focused[-1])
    else:
        fail("Right moved the focus to %s" % focused)

    keys("type", "--delay", "50", "7")
    keys("key", "--clearmodifiers", "Return")
    i = cells(board)[8]
    if wait_for("I to read \"your 7\"", lambda: i.name == "I, fourth row, second, your 7"):
        print("atspi-solve-check: ok: I reads %r" % i.name)

    keys("type", "--delay", "50", "?")
    said = wait_for("a hint on the status line", lambda: (status_line(app) or "").startswith("Hint: ") and status_line(app))
    if said:
        print("atspi-solve-check: ok: the status line says %r" % said)
    # A repeat is named in the tile at once: A holds the given 10.
    keys("type", "--delay", "50", "g10")
    keys("key", "--clearmodifiers", "Return")
    if wait_for("G to name its repeat", lambda: g.name.endswith("your 10, 10 is also in A")):
        print("atspi-solve-check: ok: G reads %r" % g.name)
    # By hints alone, within three requests an empty tile and twelve more.
    empty = sum(1 for c in cells(board) if "given" not in c.name)
    asked = 0
    while asked < 3 * empty + 12 and not (status_line(app) or "").startswith("Solved"):
        keys("type", "--delay", "30", "?")
        asked += 1
        pump(0.15)
    if (status_line(app) or "").startswith("Solved"):
        print("atspi-solve-check: ok: solved by hints alone in %d requests (at most %d)" % (asked, 3 * empty + 12))
    else:
        fail("%d hint requests did not solve the puzzle; the status line says %r" % (asked, status_line(app)))
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
