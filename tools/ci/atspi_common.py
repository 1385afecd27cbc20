# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI checks share: failures collected under a check's name, AT-SPI events
delivered while waiting, the running tessaly found on the desktop and its tree walked, and
the catalogues' translations that a window in another language must read.
Imported by tools/ci/atspi_check.py and tools/ci/atspi_solve_check.py (system python3)."""
import re
import sys
import time
import xml.etree.ElementTree as ET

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


LANGUAGES = ("de", "fr", "es")  # the catalogues' languages, each read after English


def shown(text):
    """A caption as a screen reader gets it: Qt drops the accelerator's &, and && is one &."""
    return re.sub(r"&(.)", r"\1", text, flags=re.S)


def pattern(text):
    """A message as a regular expression: its arguments (%1, %L2, %n) stand for any text."""
    parts = re.split(r"(%L?\d{1,2}|%n)", text)
    return re.compile("".join("(.+?)" if i % 2 else re.escape(p) for i, p in enumerate(parts)), re.S)


def fill(text, *args):
    """A message's arguments put in, in one pass as QString::arg does it."""
    return re.sub(r"%(\d)", lambda m: args[int(m.group(1)) - 1] if int(m.group(1)) <= len(args) else m.group(0), text)


class Catalogue:
    """The finished translations of translations/tessaly_<language>.ts in the given contexts, as
    the window shows them."""

    def __init__(self, language, contexts):
        self.language = language
        self.messages = []  # (source, [translations]): a plural message has one a form
        self.keyed = {}  # (source, comment): [translations]
        root = ET.parse("translations/tessaly_%s.ts" % language).getroot()
        for context in root.iter("context"):
            if context.findtext("name") not in contexts:
                continue
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                if not source or translation is None or translation.get("type"):
                    continue
                forms = [f.text for f in translation.findall("numerusform") if f.text]
                forms = forms or ([translation.text] if translation.text else [])
                if forms:
                    self.messages.append((shown(source), [shown(f) for f in forms]))
                    self.keyed[(shown(source), message.findtext("comment"))] = [shown(f) for f in forms]
        if not self.messages:
            fail("translations/tessaly_%s.ts has no finished message in %s" % (language, sorted(contexts)))

    def said(self, english):
        """What the window says for the English words: their translations, or the words
        themselves where the catalogue has no message for them (a number, the name)."""
        out = {t for source, forms in self.messages if source == english for t in forms}
        return out or {english}

    def text(self, english, comment=None, n=None):
        """The one translation of the English words with that comment; of a plural message the
        form for n (de, fr and es: the first for one, the second for more)."""
        forms = self.keyed.get((english, comment))
        if not forms:
            fail("translations/tessaly_%s.ts has no finished %r (%s)" % (self.language, english, comment))
            return english
        form = forms[0] if n is None or len(forms) == 1 or n == 1 else forms[1]
        return form.replace("%n", str(n)) if n is not None else form

    def matches(self, english, text):
        """Whether text is a translation of the English message, arguments filled in."""
        return any(pattern(t).fullmatch(text) for source, forms in self.messages if source == english for t in forms)

    def leftovers(self, texts):
        """The texts that are a message's English, arguments filled in, where the catalogue has
        other words for it."""
        out = []
        for text in texts:
            if not text:
                continue
            for source, forms in self.messages:
                # Arguments and punctuation alone ("%1, %2") hold no English to be left.
                if source in forms or not re.search(r"[A-Za-z]", re.sub(r"%L?\d{1,2}|%n", "", source)):
                    continue
                if pattern(source).fullmatch(text) and not any(pattern(f).fullmatch(text) for f in forms):
                    out.append((text, source))
                    break
        return out


def check_leftovers(catalogue, nodes, what):
    """Every name and description of the nodes in the language: none still the English of a
    message the catalogue translates."""
    texts = set()
    for node in nodes:
        texts.add(node.name)
        texts.add(node.description)
    left = catalogue.leftovers(sorted(t for t in texts if t))
    for text, source in left:
        fail("%s in %s reads %r, the English of %r" % (what, catalogue.language, text, source))
    if not left:
        print("%s: ok: no English left in %s's %d names and descriptions" % (check_name, catalogue.language, len(texts)))


def find_said(nodes, catalogue, english, role):
    """The one node of the role named with the English words' translation."""
    names = catalogue.said(english)
    matches = [n for n in nodes if n.getRoleName() == role and n.name in names]
    if len(matches) != 1:
        fail("%s: %d accessibles are %s named %s (for %r), want 1"
             % (catalogue.language, len(matches), role, sorted(names), english))
        return None
    return matches[0]
