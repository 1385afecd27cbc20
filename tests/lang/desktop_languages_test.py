#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry and the AppStream data speak every language the program has a catalogue for.

usage: desktop_languages_test.py DESKTOP_ENTRY METAINFO LANGUAGE...
"""

import configparser
import sys
import unittest
import xml.etree.ElementTree as ET

DESKTOP, METAINFO, LANGUAGES = sys.argv[1], sys.argv[2], sys.argv[3:]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"


class DesktopLanguages(unittest.TestCase):
    def test_desktop_entry_keys(self):
        entry = configparser.ConfigParser(interpolation=None, strict=True)
        entry.optionxform = str
        entry.read(DESKTOP, encoding="utf-8")
        wanted = {"Desktop Entry": ["Name", "GenericName", "Comment", "Keywords"],
                  "Desktop Action solve": ["Name"]}
        for group, keys in wanted.items():
            for key in keys:
                english = entry[group][key]
                for code in LANGUAGES:
                    translated = entry[group].get(f"{key}[{code}]")
                    self.assertTrue(translated, f"{group}: no {key}[{code}]")
                    if key == "Keywords":
                        self.assertTrue(translated.endswith(";"), translated)
                        # As many words to search by as in English, at least.
                        self.assertGreaterEqual(translated.count(";"), english.count(";"), translated)
                    elif key != "Name" or group != "Desktop Entry":
                        self.assertNotEqual(translated, english, f"{key}[{code}] is the English")

    def test_appstream_texts(self):
        root = ET.parse(METAINFO).getroot()
        for parent, tag in ((root, "summary"), (root.find("description"), "p")):
            english = [e for e in parent.findall(tag) if LANG not in e.attrib]
            self.assertTrue(english)
            for code in LANGUAGES:
                translated = [e for e in parent.findall(tag) if e.get(LANG) == code]
                self.assertEqual(len(translated), len(english), f"<{tag} xml:lang=\"{code}\">")
                for a, b in zip(english, translated):
                    self.assertNotEqual(" ".join(a.text.split()), " ".join(b.text.split()))
        for screenshot in root.iter("screenshot"):
            captions = {c.get(LANG) for c in screenshot.findall("caption")}
            self.assertEqual(captions, {None, *LANGUAGES})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
