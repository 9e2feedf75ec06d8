"""Turns each language's table of texts (en.toml, fr.toml, ...) into the XML file that the game reads."""

import re
import tomllib
from xml.sax.saxutils import escape, quoteattr

from kit.outputs import RESOURCES, job

FOLDER = RESOURCES / "texts"

# Lines wrap at every kind of space, the no-break ones too. This blank is no space, and the fonts make it a narrow one.
TIE = "\u2800"


def typeset(text):
    """Ties French punctuation to the word before it, and writes line breaks as the game reads them."""
    return re.sub(r" (?=[?!:;](?:\s|$))", TIE, text).replace("\n", "\\n")


def write_language(path, source):
    entries = ["\t<text key={}>{}</text>\n".format(quoteattr(key), escape(typeset(text)))
               for key, text in tomllib.loads(source.read_text(encoding="utf-8")).items()]
    path.write_text(f'<?xml version="1.0" encoding="UTF-8"?>\n<texts>\n{"".join(entries)}</texts>\n', encoding="utf-8")


def outputs():
    for source in sorted(FOLDER.glob("*.toml")):
        yield job(f"languages/language-{source.stem}.xml", write_language, source, data=["texts/*.toml"])
