#!/usr/bin/env python3
"""Makes the pseudo-translation that the tests open every window under: each text of a
translation source (.ts) becomes its accented, bracketed form, 40 % longer than the English,
so that a text that escaped translation (no brackets) and a control too narrow for a longer
language both show.

    pseudo_translation.py SOURCE.ts OUT.ts

"%1", "%n", "&" (an access key), "\\n" and markup stay as they are; plurals get each form.
"""

import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
                    "áƀçđéƒĝĥîĵķĺɱñöþǫŕšţûṽŵẋýžÅƁÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
KEEP = re.compile(r"(%L?\d+|%n|&&|&.|<[^>]*>|\n|\\n)")


def pseudo(text):
    if not text.strip():
        return text
    parts = KEEP.split(text)
    out = []
    for i, part in enumerate(parts):
        out.append(part if i % 2 else "".join(ACCENTED.get(c, c) for c in part))
    letters = sum(1 for c in text if c.isalnum())
    return "[" + "".join(out) + "~" * max(1, round(letters * 0.4)) + "]"


def main(source, out):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "pseudo")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        translation.text = None
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
