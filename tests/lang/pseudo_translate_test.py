#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/pseudo-translate.py on a catalogue with every kind of message, and lrelease on its output.

usage: pseudo_translate_test.py TOOL FIXTURE.ts LRELEASE
"""

import math
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

TOOL, FIXTURE, LRELEASE = sys.argv[1:4]
# What must come through unchanged, in the order it stands.
KEPT = re.compile(r"%L?\d+|%L?n|%%|&&|&(?:[A-Za-z]+|#\d+);|&\S|<[^<>]*>|\n")


class PseudoTranslate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.out = Path(cls.work.name) / "pseudo.ts"
        subprocess.run([sys.executable, TOOL, FIXTURE, str(cls.out)], check=True)
        cls.messages = {}
        for message in ET.parse(cls.out).getroot().iter("message"):
            translation = message.find("translation")
            forms = [form.text for form in translation.findall("numerusform")] or [translation.text]
            cls.messages[message.find("source").text] = (translation.get("type"), forms)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def translated(self):
        return {source: forms for source, (kind, forms) in self.messages.items() if kind != "vanished"}

    def test_every_line_is_40_percent_longer_and_accented(self):
        for source, forms in self.translated().items():
            for form in forms:
                self.assertIsNotNone(form, source)
                source_lines, lines = source.split("\n"), form.split("\n")
                self.assertEqual(len(lines), len(source_lines), source)
                for source_line, line in zip(source_lines, lines):
                    visible = len(re.sub(r"<[^<>]*>", "", source_line))
                    self.assertGreaterEqual(len(re.sub(r"<[^<>]*>", "", line)), math.ceil(visible * 1.4) if visible else 0,
                                            repr(line))
                if re.search(r"[A-Za-z]", re.sub(KEPT, "", source)):
                    self.assertRegex(form, "[ÅåÇçÉéÎîÑñÖöŠšÜüÝý]", source)
                self.assertNotEqual(form, source)
                # What it adds, only letters every font of the windows and pages has: Latin-1 and Extended-A.
                self.assertLessEqual(max(map(ord, set(form) - set(source)), default=0), 0x17F, form)
                for line in lines:
                    self.assertFalse(line.endswith(" "), repr(line))

    def test_arguments_accelerators_tags_and_breaks_kept_in_order(self):
        for source, forms in self.translated().items():
            for form in forms:
                self.assertEqual(KEPT.findall(form), KEPT.findall(source), source)
        forms = self.translated()
        self.assertTrue(forms["&Open a puzzle…"][0].startswith("&Opé"), forms["&Open a puzzle…"])
        self.assertIn('<a href="#corner">', forms[next(s for s in forms if s.startswith("<b>"))][0])

    def test_plural_message_gets_both_english_forms(self):
        kind, forms = self.messages["%n puzzle(s) on %1 page(s)"]
        self.assertIsNone(kind)
        self.assertEqual(len(forms), 2)
        self.assertEqual(forms[0], forms[1])

    def test_vanished_entries_stay_as_they_were(self):
        self.assertEqual(self.messages["Gone"], ("vanished", ["Weg"]))

    def test_lrelease_finds_everything_finished(self):
        result = subprocess.run([LRELEASE, str(self.out), "-qm", str(Path(self.work.name) / "pseudo.qm")],
                                capture_output=True, text=True, check=True)
        self.assertRegex(result.stdout, r"Generated 8 translation\(s\) \(8 finished and 0 unfinished\)")
        self.assertNotIn("untranslated", result.stdout)

    def test_refuses_what_is_not_a_catalogue(self):
        bad = Path(self.work.name) / "bad.ts"
        bad.write_text("<html/>")
        result = subprocess.run([sys.executable, TOOL, str(bad), str(bad) + ".out"], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("not a Qt catalogue", result.stderr)
        self.assertFalse(Path(str(bad) + ".out").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
