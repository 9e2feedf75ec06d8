"""Outlined Dosis ExtraBold as BMFont text files, one page each. The letters are white, for the game to tint."""

import shutil
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFont

from kit.outputs import job, render
from kit.palette import INK, WHITE
from kit.shapes import oval
from kit.svg import fill
from pictures.round.coins import coin
from texts.languages import TIE

TYPEFACE = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"
# The typeface's licence travels with what is made from it, and its reserved name stays off our fonts.
TYPEFACE_LICENCE = "/usr/share/doc/fonts-dosis/copyright"
FACE = "Aiora Letters"
COIN = "¤"
CHARACTERS = [*map(chr, range(32, 127)), *map(chr, range(160, 256)), *"ŒœŸŠšŽž‘’‚“”„‹›–—…•€", TIE]
STAND_INS = {"0": "O"}  # The typeface dots its zero, which reads as an eight once it is outlined.

# Pixels of the normal fonts. The screens scale text by fixed factors that expect a line of this height.
LINE_HEIGHT = 100
BASELINE = 76
TYPE_SIZE = 80
OUTLINE = 6
DROP = 4  # The outline is this much thicker below the letter.
TRACKING = 3  # Keeps a letter's outline off its neighbour's face.
SPACE = 22
DIGIT_WIDTH = 49
COIN_SIZE = 80
PAGE_WIDTH = 1280
GAP = 6  # Between glyphs on the page, so that they stay apart in the mipmaps.

SMALL = 1 / 2.5
OVERSAMPLING = 3
FOOT_TONE = "#e6e2dc"


@dataclass
class Glyph:
    """A character's picture and its metrics, in pixels from the pen at the top of the line."""

    character: str
    image: Image.Image
    left: int
    top: int
    advance: int


def letter(character, scale, even_digits):
    """One outlined character. Even digits all take the same room, so that a running counter does not jitter."""
    unit = scale * OVERSAMPLING
    face = ImageFont.truetype(TYPEFACE, round(TYPE_SIZE * unit), layout_engine=ImageFont.Layout.BASIC)
    form = STAND_INS.get(character, character)
    width = face.getlength(form) / unit
    advance = DIGIT_WIDTH if even_digits and character.isdigit() else width + TRACKING
    margin = round(20 * scale)
    size = (round(advance * scale) + 2 * margin, round(LINE_HEIGHT * scale) + 2 * margin)
    canvas = tuple(side * OVERSAMPLING for side in size)
    x, y = (margin * OVERSAMPLING + offset * unit for offset in ((advance - width) / 2, BASELINE))

    def mask(stroke, *drops):
        image = Image.new("L", canvas)
        for drop in drops:
            ImageDraw.Draw(image).text((round(x), round(y + drop * unit)), form, 255, face, "ls",
                                       stroke_width=round(stroke * unit))
        return image

    shading = Image.linear_gradient("L").resize(canvas).point(lambda level: min(255, max(0, 4 * (level - 120))))
    paint = Image.composite(Image.new("RGB", canvas, FOOT_TONE), Image.new("RGB", canvas, WHITE), shading)
    image = Image.composite(paint, Image.new("RGB", canvas, INK), mask(0.4, 0))
    image.putalpha(mask(OUTLINE, 0, DROP / 2, DROP))
    image = image.reduce(OVERSAMPLING)
    bounds = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return Glyph(character, image.crop(bounds), bounds[0] - margin, bounds[1] - margin, round(advance * scale))


def glyph(character, scale, even_digits):
    """The glyph of any character, blanks and the coin included."""
    if character == COIN:
        side = round(COIN_SIZE * scale)
        image = render(fill([oval(0, 0, 62), oval(0, 4, 62)], INK) + coin(), side, side, (-66, -64, 132, 132))
        return Glyph(character, image, 0, round(8 * scale), side)
    if character.isspace() or character == TIE:
        width = SPACE / 2 if character == TIE else SPACE
        return Glyph(character, Image.new("RGBA", (1, 1)), 0, 0, round(width * scale))
    return letter(character, scale, even_digits)


def pack(glyphs, width, gap):
    """Shelves the glyphs, tallest first. Returns the page and each character's corner on it."""
    corners, x, y, bottom = {}, gap, gap, 0
    for item in sorted(glyphs, key=lambda item: -item.image.height):
        if x + item.image.width + gap > width:
            x, y = gap, bottom
        corners[item.character] = (x, y)
        x += item.image.width + gap
        bottom = max(bottom, y + item.image.height + gap)
    page = Image.new("RGBA", (width, bottom))
    for item in glyphs:
        page.paste(item.image, corners[item.character])
    return page, corners


def write_font(description_path, page_path, scale, even_digits):
    """Writes a font's description and its page."""
    glyphs = [glyph(character, scale, even_digits) for character in CHARACTERS]
    page, corners = pack(glyphs, round(PAGE_WIDTH * scale), max(3, round(GAP * scale)))
    page.save(page_path)
    lines = [
        f'info face="{FACE}" size={round(TYPE_SIZE * scale)} unicode=1 padding=0,0,0,0 spacing=0,0',
        f"common lineHeight={round(LINE_HEIGHT * scale)} base={round(BASELINE * scale)} "
        f"scaleW={page.width} scaleH={page.height} pages=1 packed=0",
        f'page id=0 file="{page_path.name}"',
        f"chars count={len(glyphs)}",
    ]
    for item in glyphs:
        x, y = corners[item.character]
        lines.append(f"char id={ord(item.character)} x={x} y={y} width={item.image.width} height={item.image.height} "
                     f"xoffset={item.left} yoffset={item.top} xadvance={item.advance} page=0 chnl=15")
    description_path.write_text("\n".join(lines) + "\n")


def outputs():
    for name, scale, even_digits in (("font_normal", 1, False), ("font_small", SMALL, False),
                                     ("font_numbers", 1, True), ("font_numbers_small", SMALL, True)):
        yield job([f"{name}.fnt", f"{name}.png"], write_font, scale, even_digits)
    yield job("fonts-licence.txt", lambda path: shutil.copyfile(TYPEFACE_LICENCE, path))
