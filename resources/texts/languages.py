"""Turns each language's table of texts (en.toml, fr.toml, ...) into the XML file that the game reads."""

import tomllib
from xml.sax.saxutils import escape, quoteattr

from kit.outputs import RESOURCES, job

FOLDER = RESOURCES / "texts"


def write_language(path, source):
    # The game drops the file's own line breaks and takes a backslash and an "n" for one.
    entries = ["\t<text key={}>{}</text>\n".format(quoteattr(key), escape(text).replace("\n", "\\n"))
               for key, text in tomllib.loads(source.read_text(encoding="utf-8")).items()]
    path.write_text(f'<?xml version="1.0" encoding="UTF-8"?>\n<texts>\n{"".join(entries)}</texts>\n', encoding="utf-8")


def outputs():
    for source in sorted(FOLDER.glob("*.toml")):
        yield job(f"languages/language-{source.stem}.xml", write_language, source, data=["texts/*.toml"])
