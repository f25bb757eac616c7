#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows program carries inside, cut down to what it can show.
#   shown-only.py texts LCONVERT IN.qm OUT.qm
#     Qt's Spanish texts of its error box, a field's context menu and its
#     shortcuts, what screen readers hear, and the layout direction.
#   shown-only.py face IN.ttf OUT.ttf
#     A typeface with the characters of Western European text (Latin-1 and
#     Latin Extended-A, general punctuation, the euro sign), its hinting,
#     kerning and names kept. Text beyond them (a pasted amount quoted in an
#     error) is drawn in the system's fallback faces.
# Runs on the system's Python, which has fontTools.
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SHOWN_TEXTS = {
    "QPlatformTheme", "QDialogButtonBox", "QMessageBox", "QDialog",  # the error box and its "Aceptar"
    "QLineEdit", "QUnicodeControlCharacterMenu", "QShortcut",          # a field's context menu
    "QAccessibleActionInterface",                                      # what screen readers hear
    "QGuiApplication", "QApplication", "QCoreApplication", "QWidget",  # the layout direction, titles
}

SHOWN_CHARACTERS = "U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2212,U+FFFD"


def texts(lconvert, source, target):
    with tempfile.TemporaryDirectory() as work:
        full, cut = f"{work}/full.ts", f"{work}/cut.ts"
        subprocess.run([lconvert, "-i", source, "-o", full], check=True)
        tree = ET.parse(full)
        root = tree.getroot()
        for context in list(root.findall("context")):
            if context.findtext("name") not in SHOWN_TEXTS:
                root.remove(context)
        if not root.findall("context"):
            sys.exit(f"{source}: none of the texts the program shows")
        tree.write(cut, encoding="utf-8", xml_declaration=True)
        subprocess.run([lconvert, "-i", cut, "-o", target], check=True)


def face(source, target):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    options = subset.Options()
    options.layout_features = ["*"]
    options.legacy_kern = True
    options.hinting = True
    options.name_IDs = ["*"]
    options.name_legacy = True
    options.name_languages = ["*"]
    options.glyph_names = True
    options.notdef_outline = True
    options.recalc_timestamp = False  # the same bytes from every build
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(SHOWN_CHARACTERS))
    subsetter.subset(font)
    font.save(target)


if __name__ == "__main__":
    if sys.argv[1:2] == ["texts"] and len(sys.argv) == 5:
        texts(*sys.argv[2:])
    elif sys.argv[1:2] == ["face"] and len(sys.argv) == 4:
        face(*sys.argv[2:])
    else:
        sys.exit(__doc__ if __doc__ else "usage: shown-only.py texts|face ...")
