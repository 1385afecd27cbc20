#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns a catalogue from lupdate into a pseudo-translation for layout tests.

Every message gets a translation that is its source with the letters accented and each line
made 40 % longer, so that a caption cut short or a page that overflows shows, and a word left
in plain English is one that never reached tr(). Kept as they are: the arguments (%1, %L2, %n),
%%, accelerators (&Open keeps "&O", && stays), HTML tags and entities, and the line breaks.

usage: /usr/bin/python3 tools/pseudo-translate.py IN.ts OUT.ts
"""

import math
import re
import sys
import xml.etree.ElementTree as ET

GROWTH = 0.4  # each line of a translation is this much longer than its source line

# Latin-1 and Latin Extended-A only, which every font the pages and windows use carries.
ACCENTED = str.maketrans(
    "AaCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz",
    "ÅåÇçĎďÉéĜĝĤĥÎîĴĵĶķĹĺÑñÖöŔŕŠšŢţÜüŴŵÝýŽž",
)
PADDING = " ĺōŕéŵ ïŝûŵ ďōĺōŕ šïţ åŵéţ"

# What a translation must keep as it is: arguments, escaped percent signs, accelerators and
# escaped ampersands, tags and entities. Everything else between them is text.
KEPT = re.compile(r"%L?\d{1,2}|%L?n|%%|&&|&(?:[A-Za-z]+|#\d+|#x[0-9A-Fa-f]+);|&\S|<[^<>]*>")


def padding(count):
    pad = (PADDING * (count // len(PADDING) + 1))[:count]
    # A space at the end would be trimmed off, and the line be shorter than it seems.
    return pad[:-1] + "ŵ" if pad.endswith(" ") else pad


def pseudo_line(line):
    """One line of text: its letters accented, and 40 % more characters at its end."""
    out = []
    visible = 0
    at = 0
    for kept in KEPT.finditer(line):
        text = line[at:kept.start()]
        out.append(text.translate(ACCENTED))
        visible += len(text)
        token = kept.group()
        out.append(token)
        if not token.startswith("<"):
            visible += len(token)
        at = kept.end()
    text = line[at:]
    out.append(text.translate(ACCENTED))
    visible += len(text)
    out.append(padding(math.ceil(visible * GROWTH)))
    return "".join(out)


def pseudo(text):
    return "\n".join(pseudo_line(line) for line in text.split("\n"))


def translate(tree):
    root = tree.getroot()
    if not root.get("language"):
        root.set("language", "en")
    for message in root.iter("message"):
        source = message.find("source")
        translation = message.find("translation")
        if source is None or source.text is None:
            continue
        if translation is None:
            translation = ET.SubElement(message, "translation")
        if translation.get("type") in ("obsolete", "vanished"):
            continue
        translation.attrib.pop("type", None)
        text = pseudo(source.text)
        if message.get("numerus") == "yes":
            forms = translation.findall("numerusform") or [ET.SubElement(translation, "numerusform")]
            # English counts two forms, one and many; lrelease fills no missing one.
            while len(forms) < 2:
                forms.append(ET.SubElement(translation, "numerusform"))
            for form in forms:
                form.text = text
            translation.text = None
        else:
            translation.text = text


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: pseudo-translate.py IN.ts OUT.ts\n")
        return 2
    try:
        tree = ET.parse(argv[1])
    except (OSError, ET.ParseError) as error:
        sys.stderr.write(f"pseudo-translate: cannot read {argv[1]}: {error}\n")
        return 1
    if tree.getroot().tag != "TS":
        sys.stderr.write(f"pseudo-translate: {argv[1]} is not a Qt catalogue (no <TS>)\n")
        return 1
    translate(tree)
    with open(argv[2], "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="unicode")
        out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
