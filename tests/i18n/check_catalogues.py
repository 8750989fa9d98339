#!/usr/bin/env python3
# Checks the committed translations: complete for today's sources, every placeholder and access key kept, and the desktop files in the same languages.
"""Two checks, chosen by the first argument.

catalogues LUPDATE SOURCE_DIR SOURCES_LIST TS...
    Runs lupdate over the program's sources into a temporary copy of each .ts file. The copy
    must hold no unfinished entry (a text without translation, new in the sources or changed
    there) and no vanished or obsolete one (a translation whose text the sources no longer
    have), and every translation keeps the placeholders (%1, %2, ...) and the access key (&)
    of its English text.

desktop DESKTOP_ENTRY METAINFO TS...
    The desktop entry and the AppStream metainfo carry a translation for exactly the
    languages of the .ts files: GenericName, Comment and Keywords; summary and every
    paragraph of the description.
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def language_of(ts_path):
    return re.fullmatch(r"orbalo_(.+)\.ts", os.path.basename(ts_path)).group(1)


def placeholders(text):
    return collections.Counter(re.findall(r"%L?(\d+)", text))


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check_catalogue(lupdate, source_dir, sources, ts_path, scratch):
    problems = []
    language = language_of(ts_path)
    root = ET.parse(ts_path).getroot()
    if root.get("language") != language:
        problems.append("its language is %r, its name says %r" % (root.get("language"), language))
    updated = os.path.join(scratch, os.path.basename(ts_path))
    shutil.copyfile(ts_path, updated)
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-ui-lines", "-I", source_dir] + sources +
                   ["-ts", updated], cwd=source_dir, check=True)
    for context in ET.parse(updated).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text or ""
            where = "%s: %r" % (name, source)
            kind = translation.get("type")
            if kind == "unfinished":
                problems.append("%s is not translated" % where)
            elif kind in ("vanished", "obsolete"):
                problems.append("%s is no longer in the sources (%s)" % (where, kind))
            elif not text:
                problems.append("%s has an empty translation" % where)
            else:
                if placeholders(source) != placeholders(text):
                    problems.append("%s loses or adds a placeholder: %r" % (where, text))
                if access_keys(source) != access_keys(text):
                    problems.append("%s has %d access keys, not %d: %r"
                                    % (where, access_keys(text), access_keys(source), text))
    return problems


def catalogues(lupdate, source_dir, sources_list, ts_files):
    with open(sources_list) as f:
        listed = [line.strip() for line in f if line.strip()]
    sources = [s for s in listed if s.endswith((".cpp", ".h", ".ui")) and
               os.path.exists(s if os.path.isabs(s) else os.path.join(source_dir, s))]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for ts_path in ts_files:
            problems = check_catalogue(lupdate, source_dir, sources, ts_path, scratch)
            for problem in problems:
                print("%s: %s" % (os.path.basename(ts_path), problem))
            failed |= bool(problems)
            if not problems:
                print("%s: complete" % os.path.basename(ts_path))
    if failed:
        print("Bring the catalogues up to date with `cmake --build build --target update_translations`, "
              "then translate what is marked unfinished.")
    return 1 if failed else 0


def desktop(entry_path, metainfo_path, ts_files):
    languages = {language_of(ts) for ts in ts_files}
    problems = []
    found = collections.defaultdict(set)
    with open(entry_path, encoding="utf-8") as f:
        for line in f:
            match = re.match(r"(\w+)\[([^\]]+)\]=", line)
            if match:
                found[match.group(1)].add(match.group(2))
    for key in ("GenericName", "Comment", "Keywords"):
        if found[key] != languages:
            problems.append("the desktop entry's %s is in %s, the game in %s"
                            % (key, sorted(found[key]), sorted(languages)))
    root = ET.parse(metainfo_path).getroot()
    summaries = {e.get(XML_LANG) for e in root.findall("summary") if e.get(XML_LANG)}
    if summaries != languages:
        problems.append("the metainfo summary is in %s, the game in %s" % (sorted(summaries), sorted(languages)))
    paragraphs = collections.Counter(e.get(XML_LANG) for e in root.find("description").findall("p"))
    english = paragraphs.pop(None, 0)
    for language in sorted(languages):
        if paragraphs.get(language, 0) != english:
            problems.append("the metainfo description has %d paragraphs in %s, %d in English"
                            % (paragraphs.get(language, 0), language, english))
    for language in sorted(set(paragraphs) - languages):
        problems.append("the metainfo description is in %s, which the game does not speak" % language)
    for problem in problems:
        print(problem)
    if not problems:
        print("desktop entry and metainfo: %s" % ", ".join(sorted(languages)))
    return 1 if problems else 0


def main(argv):
    if argv[1] == "catalogues":
        return catalogues(argv[2], argv[3], argv[4], argv[5:])
    if argv[1] == "desktop":
        return desktop(argv[2], argv[3], argv[4:])
    print("no check named %s" % argv[1])
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
