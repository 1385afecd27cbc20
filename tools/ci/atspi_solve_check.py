#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running solving window (tessaly --solve on the six-corner sheet) through AT-SPI
as a screen reader does: the board is a table of 19 cells, each named with its letter, place
and content; keys typed with xdotool move the focus from cell to cell, a number typed shows
in the cell's name, and a hint is announced on the status line.
With --language CODE, for a window started with that language: the title, the board, its rows
and cells, the tool bars, their commands, the hint heading and the lines' descriptions in the
catalogue's words, a hint asked for with ? said in them, and no name or description left in the
English of a message it translates.
Run with the system's python3 (pyatspi), inside the session that runs tessaly.
usage: atspi_solve_check.py [--language CODE]
Exit 0 pass, 1 fail."""
import subprocess
import sys

import pyatspi

import atspi_common
from atspi_common import (LANGUAGES, TIMEOUT, Catalogue, check_leftovers, fail, failures, fill, find_app, find_said,
                          pump, wait_for, walk)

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


def status_line(app, descriptions=("Status line",)):
    lines = [n for n in walk(app, []) if n.getRoleName() == "label" and n.description in descriptions]
    return lines[0].name if lines else None


focused = []  # names of the accessibles that took the focus, in order


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


def keys(*args):
    subprocess.run(["xdotool"] + list(args), check=True)


# The contexts of the catalogue whose words the window shows.
WINDOW_CONTEXTS = {"tessaly::TSolveWindow", "tessaly::TSolveBoard", "TeachingWords"}
ROWS = ["top row", "second row", "middle row", "fourth row", "bottom row"]
PLACES = ["first", "second", "third", "fourth", "fifth"]


def said_cell(catalogue, english):
    """A cell's English name from EXPECTED_CELLS in the catalogue's words."""
    letter, row, place, content = english.split(", ")
    where = fill(catalogue.text("%1, %2", "a tile's row, then its place in the row"),
                 catalogue.text(row, "board row"), catalogue.text(place, "a tile's place in its row"))
    if content == "empty":
        what = catalogue.text("empty", "a tile's content")
    else:
        what = fill(catalogue.text("given %1", "a tile's content"), content.split()[1])
    return fill(catalogue.text("%1, %2, %3", "a tile's letter, place and content"), letter, where, what)
NAMED = [
    ("Game", "tool bar"), ("Play", "tool bar"),
    ("New puzzle", "push button"), ("Enter code\u2026", "push button"), ("Recent puzzles", "push button"),
    ("Copy code", "push button"), ("Copy link", "push button"), ("Print\u2026", "push button"), ("Timer", "check box"),
    ("Hint", "push button"), ("Check", "push button"), ("Reveal cell", "push button"), ("Solve", "push button"),
    ("Restart", "push button"), ("Undo", "push button"), ("Redo", "push button"), ("Pencil marks", "check box"),
    ("Clear tile", "push button"), ("All line sums", "check box"), ("Keys", "push button"),
    ("Hint", "label"),
]
DESCRIBED = [
    ("label", "Status line"), ("label", "Time played"),
    ("combo box", "The level of a new puzzle"), ("combo box", "The numbers of a new puzzle"),
]


def check_language(language):
    catalogue = Catalogue(language, WINDOW_CONTEXTS)
    app = wait_for("the application named tessaly", find_app)
    if app is None or failures:
        return 1
    if wait_for("the board, a table", lambda: any(n.getRoleName() == "table" for n in walk(app, []))) is None:
        return 1
    nodes = walk(app, [])
    check_board(app, nodes, catalogue)
    for english, role in NAMED:
        node = find_said(nodes, catalogue, english, role)
        if node is not None:
            print("atspi-solve-check: ok: %s: %s %r for %r" % (language, role, node.name, english))
    for role, english in DESCRIBED:
        said = catalogue.said(english)
        if len([n for n in nodes if n.getRoleName() == role and n.description in said]) != 1:
            fail("%s: no single %s described as %s (for %r)" % (language, role, sorted(said), english))
        else:
            print("atspi-solve-check: ok: %s: a %s described as %r" % (language, role, ", ".join(said)))

    # The hint, as the status line says it: the catalogue's "Hint: %1" around the hint's words.
    statuses = catalogue.said("Status line")
    keys("type", "--delay", "50", "?")
    said = wait_for("a hint on the status line in " + language,
                    lambda: catalogue.matches("Hint: %1", status_line(app, statuses) or "") and status_line(app, statuses))
    hint = []
    if said:
        print("atspi-solve-check: ok: %s: the status line says %r" % (language, said))
        for translation in catalogue.said("Hint: %1"):
            words = atspi_common.pattern(translation).fullmatch(said)
            if words:
                hint = [words.group(1)]
    for text, source in catalogue.leftovers(hint):
        fail("the hint in %s reads %r, the English of %r" % (language, text, source))
    check_leftovers(catalogue, walk(app, []), "the solving window")
    return 1 if failures else 0


def check_board(app, nodes, catalogue):
    """The title, the board's name and description, its rows' and its cells' words in the language."""
    language = catalogue.language
    title = catalogue.text("Tessaly \u2014 Solve")
    frame = app.getChildAtIndex(0)
    if frame is None or frame.name != title:
        fail("%s: the window's title reads %r, want %r" % (language, frame.name if frame else None, title))
    else:
        print("atspi-solve-check: ok: %s: the title reads %r" % (language, title))
    board = find_said(nodes, catalogue, "Board", "table")
    if board is None:
        return
    want = fill(catalogue.text("Magic hexagon of the numbers %1 to %2; every line adds up to %3"), "1", "19", "38")
    if board.description != want:
        fail("%s: the board is described as %r, want %r" % (language, board.description, want))
    table = board.queryTable()
    rows = [table.getRowDescription(r) for r in range(table.nRows)]
    want_rows = [catalogue.text("%n cells", "a row of the board", n) for n in (3, 4, 5, 4, 3)]
    if rows != want_rows:
        fail("%s: the board's rows are described as %s, want %s" % (language, rows, want_rows))
    names = {c.name for c in cells(board)}
    want_cells = {said_cell(catalogue, english) for english in EXPECTED_CELLS}
    if names != want_cells:
        fail("%s: cells read %s; missing %s" % (language, sorted(names - want_cells), sorted(want_cells - names)))
    else:
        print("atspi-solve-check: ok: %s: the board %r, described as %r, its rows and its 19 cells (%r, ...)"
              % (language, board.name, board.description, sorted(names)[0]))


def main():
    if sys.argv[1:2] == ["--language"] and len(sys.argv) == 3 and sys.argv[2] in LANGUAGES:
        return check_language(sys.argv[2])
    if len(sys.argv) > 1:
        print("usage: atspi_solve_check.py [--language %s]" % "|".join(LANGUAGES), file=sys.stderr)
        return 2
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
