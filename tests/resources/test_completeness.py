"""The built resources against what the game asks for. The environment's ASSETS_DIR says where they are."""

import os
import re
import unittest
from pathlib import Path
from xml.etree import ElementTree

import wanted

ASSETS = Path(os.environ.get("ASSETS_DIR", wanted.PROJECT / "build/assets"))
FONTS = ("font_normal", "font_small", "font_numbers", "font_numbers_small")
UNTRANSLATED = re.compile(r"%name%|%ITEMTYPE%|VERSION|%.?|\b[XZ]\b|\d+")


def read_language(language):
    root = ElementTree.parse(ASSETS / f"languages/language-{language}.xml").getroot()
    return {entry.get("key"): entry.text.replace("\\n", "\n") for entry in root}


class CompletenessTest(unittest.TestCase):
    def assert_none(self, found, what):
        if found:
            self.fail(f"{what}: {', '.join(sorted(found))}")


class FilesTest(CompletenessTest):
    def assert_built(self, names):
        self.assert_none({name for name in names if not (ASSETS / name).is_file()}, "missing")

    def test_files_named_in_the_code(self):
        self.assert_built(wanted.literal_files())

    def test_pictures_of_characters_pets_and_levels(self):
        self.assert_built(wanted.picture_files())

    def test_sounds_and_music(self):
        self.assert_built(wanted.sound_files())

    def test_frames_of_the_gull(self):
        entries = {frame.get("name") for frame in ElementTree.parse(ASSETS / "level1/lokki.plist").getroot()}
        self.assert_none(wanted.gull_frames() - entries, "missing")


class TextsTest(CompletenessTest):
    @classmethod
    def setUpClass(cls):
        cls.languages = {language: read_language(language) for language in wanted.LANGUAGES}

    def test_every_language_has_the_keys_that_the_game_uses_and_no_others(self):
        keys = wanted.text_keys()
        for language, texts in self.languages.items():
            with self.subTest(language):
                self.assert_none(keys - texts.keys(), "missing")
                self.assert_none(texts.keys() - keys, "unused, or looked up in a way that wanted.py does not know")

    def test_translations_keep_the_placeholders_and_the_numbers(self):
        english = {key: sorted(UNTRANSLATED.findall(text)) for key, text in self.languages["en"].items()}
        changed = {f"{language}:{key}" for language, texts in self.languages.items() for key, text in texts.items()
                   if sorted(UNTRANSLATED.findall(text)) != english.get(key)}
        self.assert_none(changed, "placeholders or numbers differ from English")

    def test_no_word_of_a_task_holds_a_letter_that_is_replaced_by_a_number(self):
        keys = wanted.task_keys()
        stray = {f"{language}:{key}" for language, texts in self.languages.items() for key in keys & texts.keys()
                 if re.search(r"\w[XZ]|[XZ]\w", texts[key])}
        self.assert_none(stray, "stray X or Z")

    def test_no_line_can_wrap_before_a_punctuation_mark(self):
        self.assert_none({f"{language}:{key}" for language, texts in self.languages.items()
                          for key, text in texts.items() if re.search(r"\s[?!:;]", text)}, "loose punctuation")

    def test_the_buy_button_is_not_cut_short(self):
        limit = int(wanted.find("MenuSceneQuellaraSelection.cpp", r"kMaxBuyButtonBytes = (\d+)")[0])
        self.assert_none({language for language, texts in self.languages.items()
                          if len(texts["shopbuy"].replace("%d", "40000").encode()) > limit}, "too long")

    def test_every_font_has_a_glyph_for_every_character(self):
        used = {character for texts in self.languages.values() for character in "".join(texts.values())} - {"\n"}
        for font in FONTS:
            with self.subTest(font):
                ids = re.findall(r"char id=(\d+)", (ASSETS / f"{font}.fnt").read_text(encoding="utf-8"))
                self.assert_none(used - {chr(int(number)) for number in ids}, "no glyph")


if __name__ == "__main__":
    unittest.main()
