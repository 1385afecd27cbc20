#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The solving page in Debian's headless Chromium, served on 127.0.0.1 by a server started and
stopped here: play by keys and by taps to "Solved", the live region's words, the grid's roles
and names, progress kept over a reload, offline after the first visit, the phone's and the
zoomed layouts, and the module's hints against the native library's for a table of positions.

usage: browser_test.py PAGE_DIR HINT_TABLE POSITIONS
  PAGE_DIR    what tools/build-web.sh built
  HINT_TABLE  the native hint_table program; POSITIONS its table
Prints one line per check and "N passed, N failed"; exits 1 on any failure, and when Chromium,
ChromeDriver or Selenium is missing."""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import traceback

SIX_CORNERS = "1:A10,E18,N16,O15,R3,S9"
# The one answer of the six corners, and of "-4:E-2,J9,N8,R7", in letter order.
SIX_CORNER_ANSWER = [10, 4, 5, 1, 18, 12, 13, 2, 8, 7, 6, 17, 11, 16, 15, 19, 14, 3, 9]
MINUS_FOUR = "-4:E-2,J9,N8,R7"
MINUS_FOUR_ANSWER = [12, 13, 0, -4, -2, -1, 5, -3, 1, 9, 3, 14, 10, 8, 2, 4, 6, 7, 11]
LETTERS = "ABCDEFGHIJKLMNOPQRS"
READY_SECONDS = 20  # a generous bound for the page to start under a loaded CI machine


def fail_setup(message):
    print("web browser test: FAIL: " + message, file=sys.stderr)
    print("0 passed, 1 failed")
    sys.exit(1)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    fail_setup("python3-selenium is missing (tools/setup.sh installs it)")

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """python3 -m http.server over the page, stopped by its pid."""

    def __init__(self, root):
        self.root = root
        self.port = free_port()
        self.process = None

    def start(self):
        self.process = subprocess.Popen(
            [sys.executable, "-m", "http.server", str(self.port), "--bind", "127.0.0.1"],
            cwd=self.root, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=0.2):
                    return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError("the page's server did not start")

    def stop(self):
        if self.process is not None:
            self.process.terminate()
            self.process.wait(timeout=10)
            self.process = None

    def url(self, fragment=""):
        return "http://127.0.0.1:%d/index.html%s" % (self.port, "#" + fragment if fragment else "")


def browser(profile, width=1000, height=900):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for arg in ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                "--window-size=%d,%d" % (width, height)]:
        options.add_argument(arg)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root with its sandbox
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


class Page:
    def __init__(self, driver):
        self.d = driver

    def open(self, url):
        # A new address that differs only in its fragment would not load the page again.
        if self.d.current_url.split("#")[0] == url.split("#")[0]:
            self.d.get("about:blank")
        self.d.get(url)
        self.wait_ready()

    def wait_ready(self):
        end = time.time() + READY_SECONDS
        while time.time() < end:
            if self.d.execute_script("return document.body && document.body.dataset.ready === 'true'"):
                return
            time.sleep(0.05)
        raise AssertionError("the page did not start: " + self.js("return document.getElementById('info').textContent"))

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def status(self):
        return self.js("return document.getElementById('status').textContent").strip()

    def name(self, letter):
        return self.js("return document.getElementById('cell-' + arguments[0]).getAttribute('aria-label')", letter)

    def keys(self, *keys):
        ActionChains(self.d).send_keys(*keys).perform()

    def chord(self, key, shift=False):
        """Ctrl (and Shift) held down around one key."""
        chain = ActionChains(self.d).key_down(Keys.CONTROL)
        if shift:
            chain = chain.key_down(Keys.SHIFT)
        chain = chain.send_keys(key)
        if shift:
            chain = chain.key_up(Keys.SHIFT)
        chain.key_up(Keys.CONTROL).perform()

    def focus_board(self):
        self.js("document.querySelector('.tile[tabindex=\"0\"]').focus()")

    def clear_storage(self):
        self.js("localStorage.clear()")


def check(results, name, condition, detail=""):
    results.append((name, bool(condition)))
    print(("ok: " if condition else "FAIL: ") + name + ("" if condition or not detail else " -- " + str(detail)))


def play_by_keys(page, results):
    page.clear_storage()
    page.open(page.url_of(SIX_CORNERS))
    page.focus_board()
    for cell, number in enumerate(SIX_CORNER_ANSWER):
        if page.js("return document.getElementById('cell-' + arguments[0]).classList.contains('given')", LETTERS[cell]):
            continue
        page.keys(LETTERS[cell].lower(), *str(number), Keys.ENTER)
        if cell == 1:
            check(results, "an entry is said in the live region", page.status() == "B, middle row, second, your 4",
                  page.status())
    status = page.status()
    check(results, "keyboard play reaches Solved", "Solved in " in status and "with 0 hints." in status, status)
    check(results, "the banner shows Solved",
          page.js("return !document.getElementById('banner').hidden && "
                  "document.getElementById('banner-text').textContent.startsWith('Solved in')"))


def play_by_taps(page, results):
    page.clear_storage()
    page.open(page.url_of(MINUS_FOUR))
    for cell, number in enumerate(MINUS_FOUR_ANSWER):
        tile = page.d.find_element(By.ID, "cell-" + LETTERS[cell])
        if "given" in tile.get_attribute("class"):
            continue
        tile.click()
        page.d.find_element(By.CSS_SELECTOR, ".number-button[data-number='%d']" % number).click()
    name = page.name("D")
    check(results, "a tapped negative number is entered", name == "D, middle row, fourth, your -4", name)
    status = page.status()
    check(results, "tapping play reaches Solved", "Solved in " in status, status)


def grid_roles(page, results):
    page.clear_storage()
    page.open(page.url_of(SIX_CORNERS))
    roles = page.js("""
        const grid = document.querySelectorAll('[role=grid]');
        const rows = grid.length ? grid[0].querySelectorAll(':scope > [role=row]') : [];
        return {grids: grid.length, rows: rows.length,
                perRow: Array.from(rows, r => r.querySelectorAll(':scope > [role=gridcell]').length),
                cells: document.querySelectorAll('[role=grid] [role=gridcell]').length,
                label: grid.length ? grid[0].getAttribute('aria-label') : null};""")
    check(results, "one grid named Board of 5 rows of 3, 4, 5, 4, 3 gridcells",
          roles == {"grids": 1, "rows": 5, "perRow": [3, 4, 5, 4, 3], "cells": 19, "label": "Board"}, roles)
    expected = {"A": "A, middle row, first, given 10", "N": "N, top row, first, given 16",
                "S": "S, bottom row, third, given 9", "D": "D, middle row, fourth, empty"}
    names = {letter: page.name(letter) for letter in expected}
    check(results, "the cells are named as in the window", names == expected, names)
    page.focus_board()
    page.keys("b", " ", "3", Keys.ENTER, "1", "2", Keys.ENTER, " ")
    check(results, "pencil marks are in the name", page.name("B") == "B, middle row, second, empty, pencil 3 12",
          page.name("B"))
    lines = page.js("return document.getElementById('lines-C').textContent")
    check(results, "a cell's description gives its lines' sums",
          lines.count("line ") == 3 and "line A B C D E: 28 of 38, open" in lines, lines)
    live = page.js("const s = document.getElementById('status'); return [s.getAttribute('aria-live'), s.getAttribute('role')]")
    check(results, "the status line is a polite live region", live == ["polite", "status"], live)
    selected = page.js("return Array.from(document.querySelectorAll('[role=gridcell][aria-selected=true]'), e => e.id)")
    check(results, "exactly the picked cell is selected and focused",
          selected == ["cell-B"] and page.js("return document.activeElement.id") == "cell-B", selected)


def hints_and_checks(page, results, native):
    page.clear_storage()
    page.open(page.url_of(SIX_CORNERS))
    page.focus_board()
    first, second, third = native[(0, 0)], native[(0, 1)], native[(0, 2)]
    page.keys("?")
    said = page.status()
    check(results, "a hint's first request says where to look, in the library's words",
          said == "Hint: " + first["text"], said)
    check(results, "the line it names is marked",
          page.js("return document.querySelectorAll('.label.pointed').length >= 1"))
    page.keys("?")
    said = page.status()
    check(results, "the second request gives the reason", said == "Hint: " + second["text"], said)
    check(results, "the reason's tiles are marked", page.js("return document.querySelector('.pointed') !== null"))
    page.keys("?")
    said = page.status()
    check(results, "the third request writes it in and says so", said == "Hint: " + third["text"], said)
    check(results, "the hint placed its number, read as shown", page.name("F") == "F, second row, first, shown 12", page.name("F"))
    page.chord("z")
    check(results, "Ctrl+Z undoes the hint", page.name("F") == "F, second row, first, empty", page.name("F"))
    page.chord("y")
    check(results, "Ctrl+Y redoes it", page.name("F") == "F, second row, first, shown 12", page.name("F"))
    page.keys("c", "1", "2", Keys.ENTER)
    page.chord("k")
    said = page.status()
    check(results, "a check names the wrong cell", said == "Check: 1 of your 2 numbers is wrong: C.", said)
    check(results, "the wrong cell is marked", page.js("return document.querySelector('#cell-C.wrong') !== null"))
    page.keys("n", "5", Keys.ENTER)
    check(results, "a given is refused with words", page.status() == "N is given.", page.status())
    page.keys("d", "4", "0", Keys.ENTER)
    check(results, "a number outside the range is refused",
          page.status() == "40 is not one of the numbers 1 to 19.", page.status())
    page.chord("r")
    check(results, "Reveal cell says the number", page.status() == "D is 1.", page.status())
    check(results, "a revealed tile is read as shown, not as the pupil's",
          page.name("D") == "D, middle row, fourth, shown 1", page.name("D"))
    page.keys(Keys.F5)
    check(results, "Restart clears the entries",
          page.status() == "Started again from the givens; Undo brings your numbers back." and
          page.name("P") == "P, top row, second, empty", page.status())


def progress_kept(page, results):
    page.clear_storage()
    page.open(page.url_of(SIX_CORNERS))
    page.focus_board()
    page.keys("b", "4", Keys.ENTER, "h", " ", "2", Keys.ENTER, " ")
    page.d.refresh()
    page.wait_ready()
    names = (page.name("B"), page.name("H"))
    check(results, "a reload finds the entries and marks",
          names == ("B, middle row, second, your 4", "H, second row, second, empty, pencil 2"), names)
    page.chord("z")
    check(results, "the undo history is kept too", page.name("H") == "H, second row, second, empty", page.name("H"))
    page.open(page.url_of(""))
    check(results, "the address without a code opens the last puzzle",
          page.js("return location.hash") == "#" + SIX_CORNERS and page.name("B") == "B, middle row, second, your 4",
          page.js("return location.hash"))
    page.open(page.url_of("1:A10,E18"))
    said = page.status()
    check(results, "a refused code says why", said.startswith("That code is refused: ") and "answers" in said, said)


def new_puzzles(page, results):
    page.clear_storage()
    page.open(page.url_of(SIX_CORNERS))
    for level in range(5):
        for lowest in (1, -4, -9, -14, -19):
            page.js("document.getElementById('level').selectedIndex = arguments[0];"
                    "document.getElementById('range').value = String(arguments[1]);"
                    "document.getElementById('new').click();", level, lowest)
            info = page.js("return document.getElementById('info').textContent")
            said = page.status()
            ok = (said.startswith("Puzzle ") and info.startswith("Puzzle ")) or said.startswith("No new puzzle: ")
            if not ok:
                check(results, "a new puzzle for level %d from %d" % (level, lowest), False, said)
                return
    state = page.js("return window.tessalyEngine.call('tessaly_state').state")
    check(results, "new puzzles start for every level and range, or say why not",
          state["lowest"] == -19 and page.js("return location.hash.slice(1)") == state["code"], state["code"])


def layouts(page, results, server):
    for label, width, height, scale in (("a phone held upright", 360, 640, 3), ("200 % zoom", 640, 450, 2),
                                        ("a tablet", 768, 1024, 2)):
        page.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": scale == 3})
        page.open(server.url(SIX_CORNERS))
        fit = page.js("""
            const boxes = Array.from(document.querySelectorAll('.tile'), t => t.getBoundingClientRect());
            const labels = Array.from(document.querySelectorAll('.label'), t => t.getBoundingClientRect());
            const inside = r => r.left >= -0.5 && r.right <= innerWidth + 0.5;
            const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 ||
                                    a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;
            let overlaps = 0;
            for (let i = 0; i < labels.length; ++i)
                for (let j = i + 1; j < labels.length; ++j) overlaps += !apart(labels[i], labels[j]);
            const buttons = Array.from(document.querySelectorAll('button'), b => b.getBoundingClientRect())
                                 .filter(r => r.width > 0);
            return {scroll: document.documentElement.scrollWidth <= innerWidth,
                    tiles: boxes.every(inside), labels: labels.every(inside), overlaps: overlaps,
                    pitch: boxes[0].width, buttons: buttons.every(inside),
                    tap: Math.min(...buttons.map(b => b.height))};""")
        check(results, label + ": no sideways scrolling, board, labels and buttons in view, labels apart",
              fit["scroll"] and fit["tiles"] and fit["labels"] and fit["buttons"] and fit["overlaps"] == 0 and
              fit["pitch"] >= 40 and fit["tap"] >= 40, fit)
        page.d.save_screenshot(os.path.join(page.shots, "layout-%dx%d.png" % (width, height)))
    page.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def high_contrast(page, results, server):
    page.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": "forced-colors", "value": "active"}]})
    page.clear_storage()
    page.open(server.url(SIX_CORNERS))
    page.focus_board()
    page.keys("c", "1", "2", Keys.ENTER)
    page.chord("k")
    seen = page.js("""
        const stroke = id => getComputedStyle(document.querySelector(id + ' polygon')).stroke;
        const number = getComputedStyle(document.querySelector('#cell-A .number'));
        const wrong = getComputedStyle(document.querySelector('#cell-C .wrong-mark'));
        return {forced: matchMedia('(forced-colors: active)').matches,
                selectedDiffers: stroke('#cell-C') !== stroke('#cell-B'),
                number: number.color !== number.backgroundColor && number.visibility === 'visible',
                wrongShown: wrong.display !== 'none'};""")
    check(results, "forced colours: the selection, the numbers and the wrong mark still show",
          seen == {"forced": True, "selectedDiffers": True, "number": True, "wrongShown": True}, seen)
    page.d.save_screenshot(os.path.join(page.shots, "forced-colors.png"))
    page.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


def offline(page, results, server):
    page.clear_storage()
    page.open(server.url(SIX_CORNERS))
    end = time.time() + READY_SECONDS
    names = []
    while time.time() < end:
        names = page.d.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(() => caches.keys()).then(done, e => done([String(e)]));""")
        controlled = page.js("return navigator.serviceWorker.controller !== null")
        if names and controlled:
            break
        page.d.refresh()
        page.wait_ready()
        time.sleep(0.2)
    check(results, "a service worker keeps the files in a cache named after them",
          len(names) == 1 and names[0].startswith("tessaly-") and len(names[0]) == len("tessaly-") + 16, names)
    page.focus_board()
    page.keys("b", "4", Keys.ENTER)
    server.stop()
    try:
        page.open(server.url(SIX_CORNERS))
        check(results, "offline, the page opens with its progress",
              page.name("B") == "B, middle row, second, your 4", page.name("B"))
    finally:
        server.start()


def hint_table(page, results, native_rows, positions):
    page.clear_storage()
    page.open(page.url_of(SIX_CORNERS))
    rows = []
    with open(positions, encoding="utf-8") as table:
        for text in table:
            if text.strip() and not text.strip().startswith("#"):
                rows.append([field.strip() for field in text.split("|")])
    requests = max(r for (_, r) in native_rows) + 1 if native_rows else 0
    got = page.js("""
        const [rows, requests] = arguments;
        const call = window.tessalyEngine.call;
        const lines = [];
        rows.forEach(([code, entries, marks], row) => {
            call('tessaly_open', ['string'], [code]);
            if (entries !== '-') for (const item of entries.split(','))
                call('tessaly_enter', ['number', 'number'], [item.charCodeAt(0) - 65, parseInt(item.slice(1), 10)]);
            if (marks !== '-') for (const item of marks.split(',')) {
                const [letter, numbers] = item.split(':');
                for (const n of numbers.trim().split(' '))
                    call('tessaly_mark', ['number', 'number'], [letter.trim().charCodeAt(0) - 65, parseInt(n, 10)]);
            }
            for (let request = 0; request < requests; ++request) {
                const h = call('tessaly_hint').hint;
                lines.push([row, request, h.kind, h.request, h.applied ? 1 : 0, h.cell, h.line,
                            h.value === null ? '-' : h.value, h.keep.join(' '), h.text].join('\\t'));
                if (h.kind === 'solved') break;
            }
        });
        return lines;""", rows, requests)
    want = [native_rows[key]["raw"] for key in sorted(native_rows)]
    first_difference = next((i for i, (a, b) in enumerate(zip(want, got)) if a != b), None)
    check(results, "the page's module gives the library's hints for %d positions (%d hints)" % (len(rows), len(want)),
          got == want and len(want) > len(rows),
          "first difference at line %s: native %r, page %r" % (
              first_difference, want[first_difference] if first_difference is not None else None,
              got[first_difference] if first_difference is not None else None) if first_difference is not None
          else "%d lines against %d" % (len(got), len(want)))


def read_native(program, positions):
    out = subprocess.run([program, positions], check=True, capture_output=True, text=True).stdout
    rows = {}
    for line in out.splitlines():
        fields = line.split("\t")
        rows[(int(fields[0]), int(fields[1]))] = {"raw": line, "request": int(fields[3]), "text": fields[9]}
    return rows


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    page_dir, program, positions = sys.argv[1:]
    for path, what in ((CHROMIUM, "chromium"), (CHROMEDRIVER, "chromium-driver")):
        if not os.access(path, os.X_OK):
            fail_setup(path + " is missing: install Debian's " + what + " (tools/setup.sh does)")
    if not os.path.isfile(os.path.join(page_dir, "index.html")):
        fail_setup(page_dir + " holds no built page (tools/build-web.sh OUTDIR builds it)")
    native = read_native(program, positions)
    results = []
    server = Server(page_dir)
    server.start()
    profile = tempfile.mkdtemp(prefix="tessaly-web-")
    shots = os.environ.get("TESSALY_WEB_SHOTS", profile)
    driver = None
    try:
        driver = browser(os.path.join(profile, "profile"))
        page = Page(driver)
        page.url_of = server.url
        page.shots = shots
        page.d.get(server.url())  # an origin for the storage calls
        for step in (lambda: play_by_keys(page, results), lambda: play_by_taps(page, results),
                     lambda: grid_roles(page, results), lambda: hints_and_checks(page, results, native),
                     lambda: progress_kept(page, results), lambda: new_puzzles(page, results),
                     lambda: hint_table(page, results, native, positions),
                     lambda: layouts(page, results, server), lambda: high_contrast(page, results, server),
                     lambda: offline(page, results, server)):
            try:
                step()
            except Exception:  # one broken step is a failure of its own; the others still run
                check(results, "a step ran through", False, traceback.format_exc())
        errors = [entry for entry in driver.get_log("browser") if entry.get("level") == "SEVERE"
                  and "favicon" not in entry.get("message", "") and "Failed to fetch" not in entry.get("message", "")
                  and "ERR_CONNECTION_REFUSED" not in entry.get("message", "")]
        check(results, "no errors in the page's console", not errors, errors)
    finally:
        if driver is not None:
            driver.quit()
        server.stop()
        if shots == profile:
            shutil.rmtree(profile, ignore_errors=True)
        else:
            shutil.rmtree(os.path.join(profile, "profile"), ignore_errors=True)
    passed = sum(1 for _, ok in results if ok)
    print("%d passed, %d failed" % (passed, len(results) - passed))
    return 0 if passed == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
