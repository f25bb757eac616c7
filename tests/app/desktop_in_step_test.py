#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The AppStream metadata says what the desktop entry says, in each language:
the summary is the entry's generic name, the keywords are the entry's."""
import configparser, sys
import xml.etree.ElementTree as ET

desktop_path, metainfo_path = sys.argv[1], sys.argv[2]
entry = configparser.RawConfigParser(interpolation=None, comment_prefixes=('#',), strict=True)
entry.optionxform = str
entry.read(desktop_path, encoding='utf-8')
e = entry['Desktop Entry']
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
root = ET.parse(metainfo_path).getroot()

def by_lang(elements):
    r = {}
    for el in elements:
        r.setdefault(el.get(XML_LANG, ''), []).append(el.text.strip())
    return r

summaries = by_lang(root.findall('summary'))
keywords = by_lang(root.findall('keywords/keyword'))
failures = []
for lang, suffix in (('', ''), ('en', '[en]')):
    if summaries.get(lang) != [e['GenericName' + suffix]]:
        failures.append(f'summary {lang or "default"}: {summaries.get(lang)} != {e["GenericName" + suffix]!r}')
    want = [k for k in e['Keywords' + suffix].split(';') if k]
    if keywords.get(lang) != want:
        failures.append(f'keywords {lang or "default"}: {keywords.get(lang)} != {want}')
if set(summaries) != {'', 'en'} or set(keywords) != {'', 'en'}:
    failures.append(f'languages: {sorted(summaries)} and {sorted(keywords)}, the entry has default and en')
if failures:
    sys.exit('\n'.join(failures))
print('metainfo in step with the desktop entry')
