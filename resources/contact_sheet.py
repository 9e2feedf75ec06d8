#!/usr/bin/python3
"""Lays rendered pictures side by side, with their names and sizes, for judging them by eye."""

import argparse
import glob
import sys
from pathlib import Path

from PIL import Image, ImageDraw

GROUND = "#5d8098"
CELL = "#6f97b1"  # A shade lighter than the ground, to show each picture's bounds.
MARGIN = 8
LABEL_HEIGHT = 24
LETTER_WIDTH = 6


def thumbnail(path, size, zoom):
    """The picture, zoomed but no larger than `size`, and its label."""
    image = Image.open(path).convert("RGBA")
    scale = min(zoom, size / max(image.size))
    fitted = image.resize([max(1, round(side * scale)) for side in image.size], Image.LANCZOS)
    return fitted, f"{Path(path).name}\n{image.width}x{image.height}"


def contact_sheet(thumbnails, width):
    """The thumbnails in rows, wrapped like words."""
    placed, x, y, bottom = [], MARGIN, MARGIN, 0
    for image, label in thumbnails:
        room = max(image.width, LETTER_WIDTH * label.index("\n"))
        if x > MARGIN and x + room > width:
            x, y = MARGIN, bottom
        placed.append((image, label, x, y))
        x += room + MARGIN
        bottom = max(bottom, y + LABEL_HEIGHT + image.height + MARGIN)

    sheet = Image.new("RGBA", (width, bottom), GROUND)
    pen = ImageDraw.Draw(sheet)
    for image, label, x, y in placed:
        pen.multiline_text((x, y), label, fill="white", spacing=0)
        sheet.paste(CELL, (x, y + LABEL_HEIGHT, x + image.width, y + LABEL_HEIGHT + image.height))
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", help="the PNG to write")
    parser.add_argument("globs", nargs="+", metavar="GLOB", help="the pictures to show")
    parser.add_argument("--size", type=int, default=256, help="the longest side of a thumbnail")
    parser.add_argument("--zoom", type=float, default=1, help="how much to enlarge small pictures")
    parser.add_argument("--width", type=int, default=1800, help="the width of the sheet")
    options = parser.parse_args()

    paths = [path for pattern in options.globs for path in sorted(glob.glob(pattern))]
    thumbnails = [thumbnail(path, options.size, options.zoom) for path in paths if path.endswith((".png", ".jpg"))]
    if not thumbnails:
        sys.exit("no picture matches")
    contact_sheet(thumbnails, options.width).save(options.sheet)


if __name__ == "__main__":
    main()
