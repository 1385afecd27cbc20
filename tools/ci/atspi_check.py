#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the running window's AT-SPI tree as a screen reader does and checks what it
finds: the window as the one frame, its menu bar with the four menus, their items and Alt
keys, every control's name and role, the diameter field's value and description (on its
focused text too), what the commands control, the drawing area's description before and
after a command pressed through its AT-SPI action, and a value set through the value
interface.
With --language CODE, for a window started with that language: every control, menu and item
named, and the diameter's, the picture's and the footer's descriptions, in the catalogue's
words, the drawing area's description before and after the puzzle command in its sentences,
and no name or description left in the English of a message it translates.
Run with the system's python3 (pyatspi), inside the session that runs tessaly.
usage: atspi_check.py [--language CODE]
Exit 0 pass, 1 fail."""
import sys

import pyatspi

import atspi_common
from atspi_common import (LANGUAGES, TIMEOUT, Catalogue, check_leftovers, fail, failures, fill, find_app, find_said,
                          pump, wait_for, walk)

atspi_common.check_name = "atspi-check"

descriptions = []  # the drawing area's description-changed events, as they arrive


def on_description(event):
    if event.source is not None and event.source.name == "Board":
        descriptions.append(event.source.description)


def find(nodes, name, role):
    matches = [n for n in nodes if n.name == name and n.getRoleName() == role]
    if len(matches) != 1:
        fail("%d accessibles are %s named %r, want 1" % (len(matches), role, name))
        return None
    return matches[0]


def board_description(app, want):
    board = find(walk(app, []), "Board", "image")
    return board is not None and board.description == want


def press(node):
    action = node.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))


# Every control a user meets, as (name, role), and the menus with their items.
EXPECTED = [
    ("Tessaly", "frame"),
    ("Board maker", "panel"),
    ("Introduction", "text"),
    ("Board", "image"),
    ("Tile pixel diameter:", "label"),
    ("Tile pixel diameter", "spin button"),
    ("Increase", "push button"),
    ("Decrease", "push button"),
    ("Tile shape", "panel"),
    ("Circles", "radio button"),
    ("Hexagons", "radio button"),
    ("Number of tiles in board", "panel"),
    ("1", "radio button"),
    ("7", "radio button"),
    ("19", "radio button"),
    ("37", "radio button"),
    ("61", "radio button"),
    ("91", "radio button"),
    ("Board orientation", "panel"),
    ("Long row", "radio button"),
    ("Long column", "radio button"),
    ("Picture of the 19-tile board", "image"),
    ("Make empty board", "push button"),
    ("Make 19 tile puzzle board with hints", "push button"),
    ("Tessaly, by the Tessaly authors. Visit the project's web page", "link"),
]

MENUS = [
    ("Board", ["Copy board", "Save board as\u2026", "Print board\u2026", "Print preview\u2026"]),
    ("Puzzles", ["Solve a puzzle\u2026", "Make the puzzle sheet"]),
    ("Game boards", ["Game board\u2026"]),
    ("Help", ["Keys", "About Tessaly"]),
]


def check_menu_bar(nodes):
    """The one menu bar, its four menus in order, each with its items and its Alt key."""
    bars = [n for n in nodes if n.getRoleName() == "menu bar"]
    if len(bars) != 1:
        fail("%d menu bars, want 1" % len(bars))
        return
    bar = bars[0]
    if bar.parent is None or bar.parent.getRoleName() != "frame":
        fail("the menu bar is not a child of the window")
    titles = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
    names = [t.name if t is not None else None for t in titles]
    if names != [name for name, _ in MENUS]:
        fail("the menu bar holds %s, want %s" % (names, [name for name, _ in MENUS]))
        return
    print("atspi-check: ok: menu bar with %s" % ", ".join(names))
    for title, (name, want) in zip(titles, MENUS):
        items = [n.name for n in walk(title, [])[1:] if n.getRoleName() == "menu item"]
        if items != want:
            fail("menu %r holds %s, want %s" % (name, items, want))
        else:
            print("atspi-check: ok: menu %r holds %s" % (name, ", ".join(items)))
        try:
            action = title.queryAction()
            bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
        except NotImplementedError:
            bindings = []
        key = name[0].lower()
        if not any(key in b.lower() for b in bindings):
            fail("menu %r has the key bindings %s, none with its letter %r" % (name, bindings, key))
        else:
            print("atspi-check: ok: menu %r opens with %s" % (name, " or ".join(b for b in bindings if b)))


# The contexts of the catalogue whose words the window shows.
WINDOW_CONTEXTS = {"TForm1", "tessaly::TForm1", "tessaly::TBoardActions", "Accessibility", "BoardWords"}
DIAMETER_DESCRIPTION = 'Any whole number of pixels; hexadecimal can be pasted after "$", "x" or "0x"'


def check_language(language):
    catalogue = Catalogue(language, WINDOW_CONTEXTS)
    app = wait_for("the application named tessaly", find_app)
    if app is None or failures:
        return 1
    boards = catalogue.said("Board")
    wait_for("the drawing area", lambda: any(n.name in boards and n.getRoleName() == "image" for n in walk(app, [])))
    nodes = walk(app, [])
    named = EXPECTED + [(title, "menu item") for title, _ in MENUS]
    named += [(item, "menu item") for _, items in MENUS for item in items]
    for english, role in named:
        node = find_said(nodes, catalogue, english, role)
        if node is not None:
            print("atspi-check: ok: %s: %s %r for %r" % (language, role, node.name, english))

    described = [
        ("Tile pixel diameter", "spin button", DIAMETER_DESCRIPTION),
        ("Tile pixel diameter", "text", DIAMETER_DESCRIPTION),
        ("Picture of the 19-tile board", "image", "Hexagonal tiles numbered 1 to 19 in reading order"),
        ("Tessaly, by the Tessaly authors. Visit the project's web page", "link", "Opens the project's web page (%1)"),
    ]
    for english, role, description in described:
        node = find_said(nodes, catalogue, english, role)
        if node is None:
            continue
        if catalogue.matches(description, node.description):
            print("atspi-check: ok: %s: %s %r described as %r" % (language, role, node.name, node.description))
        else:
            fail("%s: %s %r is described as %r, want %s"
                 % (language, role, node.name, node.description, sorted(catalogue.said(description))))
    check_board_words(app, nodes, catalogue)
    check_leftovers(catalogue, walk(app, []), "the window")
    return 1 if failures else 0


def check_board_words(app, nodes, catalogue):
    """The drawing area's description in the language: the empty field, then the puzzle sheet the
    puzzle command draws at the start's 36 pixels, each part of it the catalogue's."""
    language = catalogue.language
    drawing = find_said(nodes, catalogue, "Board", "image")
    puzzle = find_said(nodes, catalogue, "Make 19 tile puzzle board with hints", "push button")
    if drawing is None or puzzle is None:
        return
    empty = catalogue.text("Empty field", "empty")
    if drawing.description != empty:
        fail("%s: the drawing area is described as %r, want %r" % (language, drawing.description, empty))
    else:
        print("atspi-check: ok: %s: the drawing area is described as %r" % (language, empty))
    t = catalogue.text
    size = fill(t("%1 across", "size.drawn"), fill(t("%1 pixels", "pixels", 36), "36"))
    board = fill(t("%1, %2, %3", "board"), t("%n round tiles", "tiles.round", 19), size, t("long row", "orientation.row"))
    hints = "10"
    for i, hint in enumerate(["16", "3", "18", "9", "15"]):
        hints = fill(t("%1 and %2", "hints.last") if i == 4 else t("%1, %2", "hints.between"), hints, hint)
    want = fill(t("Puzzle sheet: %1; corner hints %2", "puzzle.hints", 6), board, hints)
    press(puzzle)
    if wait_for("the puzzle sheet's description in " + language, lambda: drawing.description == want):
        print("atspi-check: ok: %s: the puzzle sheet is described as %r" % (language, want))
    else:
        fail("%s: the puzzle sheet is described as %r, want %r" % (language, drawing.description, want))


def main():
    if sys.argv[1:2] == ["--language"] and len(sys.argv) == 3 and sys.argv[2] in LANGUAGES:
        return check_language(sys.argv[2])
    if len(sys.argv) > 1:
        print("usage: atspi_check.py [--language %s]" % "|".join(LANGUAGES), file=sys.stderr)
        return 2
    app = wait_for("the application named tessaly", find_app)
    if app is None:
        return 1
    # The window's controls appear once it is shown.
    wait_for("the drawing area", lambda: any(n.name == "Board" for n in walk(app, [])))
    nodes = walk(app, [])

    # A screen reader takes the nearest frame above the focus for the window.
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    if [(w.getRoleName(), w.name) for w in windows if w is not None] != [("frame", "Tessaly")]:
        fail("the application's windows are %s, want one frame named 'Tessaly'"
             % [(w.getRoleName(), w.name) for w in windows if w is not None])
    inner_frames = [n for n in nodes if n.getRoleName() == "frame" and n.name != "Tessaly"]
    if inner_frames:
        fail("frames inside the window: %s" % [n.name for n in inner_frames])

    for name, role in EXPECTED:
        if find(nodes, name, role) is not None:
            print("atspi-check: ok: %s %r" % (role, name))

    # Every control a user meets has a name; the containers around them may not.
    unnamed = [n.getRoleName() for n in nodes
               if not n.name and n.getRoleName() in ("push button", "text", "image", "spin button", "link",
                                                     "radio button", "label", "panel", "check box", "frame")]
    if unnamed:
        fail("unnamed controls: %s" % unnamed)

    check_menu_bar(nodes)

    memo = find(nodes, "Introduction", "text")
    if memo is not None:
        states = memo.getState()
        if not states.contains(pyatspi.STATE_EDITABLE) or states.contains(pyatspi.STATE_READ_ONLY):
            fail("the introduction is not shown as editable")

    spin = find(nodes, "Tile pixel diameter", "spin button")
    if spin is not None:
        value = spin.queryValue()
        if value.currentValue != 36:
            fail("diameter value %r, want 36" % value.currentValue)
        for marker in ('"$"', '"x"', '"0x"'):
            if marker not in spin.description:
                fail("the diameter's description %r does not name %s" % (spin.description, marker))
        label = next((n for n in nodes if n.name == "Tile pixel diameter:"), None)
        targets = []
        if label is not None:
            for relation in label.getRelationSet():
                if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                    targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
        if not any(t is not None and t.name == "Tile pixel diameter" for t in targets):
            fail("Label1 is not the label for the diameter field")
        # The text inside the spin button is what takes the focus.
        texts = [n for n in nodes if n.getRoleName() == "text" and n.name == "Tile pixel diameter"]
        if len(texts) != 1 or texts[0].description != spin.description:
            fail("the diameter's focused text reads %s, want its name and the field's description"
                 % [(n.name, n.description) for n in texts])
        # A screen reader's value beyond the 32-bit range saturates.
        value.currentValue = 1e12
        wait_for("the diameter to saturate", lambda: spin.queryValue().currentValue == 2147483647)
        value.currentValue = 24
        wait_for("the diameter to read 24", lambda: spin.queryValue().currentValue == 24)

    wait_for("the empty field's description", lambda: board_description(app, "Empty field"))

    for button in ("Make empty board", "Make 19 tile puzzle board with hints"):
        node = find(nodes, button, "push button")
        if node is None:
            continue
        controlled = []
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_CONTROLLER_FOR:
                controlled += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        if controlled != ["Board"]:
            fail("%r controls %s, want ['Board']" % (button, controlled))
        else:
            print("atspi-check: ok: %r controls the Board" % button)

    # The description names the diameter the command drew, and how it was drawn.
    go = find(nodes, "Make empty board", "push button")
    if spin is not None and go is not None:
        spin.queryValue().currentValue = 37
        wait_for("the diameter to read 37", lambda: spin.queryValue().currentValue == 37)
        press(go)
        want = "19 round tiles, diameter 37 pixels, drawn 36 pixels across, long row"
        if wait_for("the board's description for a diameter of 37", lambda: board_description(app, want)):
            print("atspi-check: ok: Board reads %r" % want)
        spin.queryValue().currentValue = 24
        wait_for("the diameter to read 24", lambda: spin.queryValue().currentValue == 24)

    puzzle = find(nodes, "Make 19 tile puzzle board with hints", "push button")
    link = find(nodes, "Tessaly, by the Tessaly authors. Visit the project's web page", "link")
    if link is not None and link.queryAction().nActions < 1:
        fail("the footer link has no action")
    pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
    pump(1.0)
    if puzzle is not None:
        action = puzzle.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            fail("the puzzle button's actions are %s" % names)
        else:
            del descriptions[:]
            action.doAction(names.index("Press"))
            want = ("Puzzle sheet: 19 round tiles, 24 pixels across, long row; "
                    "corner hints 10, 16, 3, 18, 9 and 15")
            if wait_for("the board's description after the puzzle command",
                        lambda: board_description(app, want)):
                print("atspi-check: ok: Board reads %r" % want)
            else:
                board = find(walk(app, []), "Board", "image")
                fail("Board reads %r" % (board.description if board else None))
            # A screen reader hears of the change once, through the event.
            pump(TIMEOUT, lambda: descriptions)
            pump(1.0)
            if len(descriptions) != 1:
                fail("%d description-changed events for one command, want 1" % len(descriptions))
            else:
                print("atspi-check: ok: one description-changed event for the command")

    hexagons = find(nodes, "Hexagons", "radio button")
    if hexagons is not None:
        del descriptions[:]
        choice = hexagons.queryAction()
        choice.doAction([choice.getName(i) for i in range(choice.nActions)].index("Toggle"))
        wait_for("Hexagons to be checked", lambda: hexagons.getState().contains(pyatspi.STATE_CHECKED))
        pump(1.0)
        if descriptions:
            fail("a choice alone raised %d description-changed events" % len(descriptions))
    pyatspi.Registry.deregisterEventListener(on_description, "object:property-change:accessible-description")

    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
