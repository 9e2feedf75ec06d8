"""The names of the files and texts that the game can ask for, read from its C++ sources.

A name that stands whole in the code is found by itself. One that the code puts together has its rule here, fed from
the code's own tables wherever there is one.
"""

import re
from functools import cache
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

LANGUAGES = ("en", "fr", "es", "it", "de", "pt", "fi")
LEVELS = range(1, 7)
MAIN_LEVELS = range(1, 6)

# Written by the game, not shipped with it.
SAVED_FILES = {"datastore.xml", "Plomad2Settings.xml"}

# Where keys stand apart from their lookup: a source file, and a pattern that spans them.
KEY_TABLES = (
    ("BillingEnum.cpp", r'Reward\{.*, \d+, ("\w+")'),
    ("ConsumableMenuDialogs.cpp", r'Unlock\{\w+, "\w+", ("\w+")'),
    ("ConsumableMenuDialogs.cpp", r"kUpgradeBodyKeys\{.*\}"),
    ("ConsumableMenuDialogs.cpp", r"(?s)char\* lockedTextKey\(.*?\n\}"),
    ("GameEngineInput.cpp", r'Prompt k\w+\{"\w+"'),
    ("LifeTimerDialog.cpp", r"(?s)char\* giftTextKey\(.*?\n\}"),
    ("LifeTimerDialog.cpp", r"char\* key = [^;]*"),
    ("MenuSceneQuellaraButtons.cpp", r"char\* bodyKey = [^;]*"),
    ("MessagesPage.cpp", r'return \{"\w+",'),
    ("SaveNotice.cpp", r'Reason\{[^}]*\}|kOtherReasonKey = "\w+"'),
    ("SettingsCatalogue.cpp", r'"char_\w+"'),
    ("SettingsPlayer*.cpp", r"ConsumableRow\{.*\}"),
    ("TaskListLayout.cpp", r'"taskclaim"'),
    ("TutorialVariables.cpp", r"kTextKeys\{[^}]*"),
)

# The functions that take a key, and the arguments that come before it.
KEY_CALLS = (
    r"Localization::(?:getStr|getC|getStrReplace|format)\(",
    r"\b(?:addLinkButton|addTextButton|addWideButton|textWithNumber)\(",
    r"\b(?:addGuide|addTitle)\(\w+,",
    r"\baddFriendsTile\(\w+,[^,]+,",
)


@cache
def code(pattern="*"):
    """The matching source files as one text, without comment lines."""
    paths = sorted(path for path in (PROJECT / "src").rglob(pattern) if path.suffix in (".cpp", ".h"))
    return re.sub(r"(?m)^\s*//.*", "", "\n".join(path.read_text(encoding="utf-8") for path in paths))


def find(files, pattern):
    """Like re.findall, but a pattern that the code has outgrown is an error rather than a check of nothing."""
    found = re.findall(pattern, code(files))
    if not found:
        raise LookupError(f"nothing in {files} matches {pattern}")
    return found


def words(spans):
    """The one-word string literals in some pieces of code."""
    return {word for span in spans for word in re.findall(r'"(\w+)"', span)}


def with_descriptions(keys):
    return {key + suffix for key in keys for suffix in ("", "_desc")}


def task_keys():
    goals = find("TaskTable.cpp", r"constexpr Goal k\w+\{[^}]*")
    for files in ("MenuTasks.cpp", "RopeTargetTasks.cpp", "MessageTasks.h"):
        goals += find(files, r":\s+\w*Achievement\([^)]*")
    return with_descriptions(words(goals))


def shop_keys():
    tiles = find("SettingsPlayer*.cpp", r"ShopRow\{SHOPITEM_(?:MAGNET|ROPE|DOUBLE_COINS|ROCKET_UPGRADES),[^}]*")
    rocket_levels = int(find("SettingsPlayer*.cpp", r"ShopRow\{SHOPITEM_ROCKET_UPGRADES, \d+, (\d+)")[0])
    # Only ropes are sold one at a time.
    return words(tiles) | {"upgradeunitropesingle"} | {f"rocketslevel{n}" for n in range(rocket_levels + 1)}


def text_keys():
    # The argument ends at the first comma or bracket of its own; a key with something added to it has a rule below.
    argument = r'((?:[^(),]|\([^()]*\))*)[,)]'
    spans = [span for call in KEY_CALLS for span in find("*", call + argument) if "+" not in span]
    spans += [span for files, pattern in KEY_TABLES for span in find(files, pattern)]
    keys = words(spans)
    keys |= task_keys() | shop_keys() | with_descriptions(find("SettingsCatalogue.cpp", r'"(pet_\w+)"'))
    keys |= {f"levelname_{level}" for level in LEVELS} | {f"levellockedtext_{level}" for level in LEVELS[1:]}
    return keys | {f"taskprogress{done}" for done in range(3)}


def level_files():
    """What every level's folder holds for its scenery."""
    return {"water.png", *re.findall(r'"(.+?)"', find("LevelScenery.cpp", r"Textures names\{[^}]*")[0])}


def literal_files():
    names = find("*", r'"([A-Za-z0-9][\w/-]*\.(?:png|jpg|fnt|ogg|mp3|plist|pshs|xml))"')
    # Only the storm has an open sea.
    return (set(names) - level_files() - SAVED_FILES - {"wavesback.png"}) | {"level3/wavesback.png"}


def character_files():
    files = {f"{rope}.png" for rope in find("SettingsCatalogue.cpp", r'"(ropes/\w+)"')}
    plans = dict(find("BodyPlan.cpp", r'(?s)\.texture = "(\w+)"(.*?)(?=BodyPlan\{|\n\};)'))
    for name in find("SettingsCatalogue.cpp", r'CharacterRow\{"(\w+)"'):
        pieces = ["big", "torso", "arm", "arm_left"]
        # A character with a head has its rope's hand drawn again, to show in front of the head.
        optional = (("head", ".head"), ("hand", ".head"), ("leg", ".leftLeg"), ("tail", ".tail"))
        pieces += [piece for piece, field in optional if f"{field} =" in plans[name]]
        files |= {f"characters/character_{name}_{piece}.png" for piece in pieces}
    return files


def frames(stem, count):
    return {f"{stem}{number}.png" for number in range(1, count + 1)}


def picture_files():
    files = character_files() | frames("ufoframe", 5) | frames("rocket", 6) | frames("glider", 6)
    for pet in find("SettingsCatalogue.cpp", r'PetRow\{"(\w+)"'):
        files |= frames(f"pets/{pet}frame", {"none": 1, "haamu": 13}.get(pet, 20))
    per_level = level_files() | {"level_menu.jpg", "levelicon.png"}
    files |= {f"level{level}/{name}" for level in LEVELS for name in per_level}
    files |= {f"level{level}/levelicon.jpg" for level in MAIN_LEVELS}
    return files | {f"languages/button_{language.upper()}.png" for language in LANGUAGES}


def sound_files():
    effects = {f"sounds/{name}.ogg" for name in find("Sound.cpp", r'\{"([\w/]+)", \d+\}')}
    return effects | {f"musics/rope_level_{level:02}{kind}.mp3" for level in MAIN_LEVELS for kind in ("", "_bg")}


def gull_frames():
    """These are entries of the gulls' sheet, not files."""
    return frames("lokkiframe", int(find("Seagulls.cpp", r"kFrameCount = (\d+)")[0]))
