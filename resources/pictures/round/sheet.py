"""The sheet of rope targets, and the document that gives each entry its rectangle and its body's shapes.

The task list cuts its icons from the sheet and the flying rock its picture, so those rectangles cannot move.
"""

from dataclasses import dataclass
from typing import Callable
from xml.etree import ElementTree

from kit.outputs import job, picture
from kit.shapes import parse
from kit.svg import group, place
from pictures.round import flyers, masonry, statues

IMAGE = "Zelk4_spritehelper_UntitledSheet-ipadhd.png"
SIZE = 1024

# Pixels to a metre of masonry: 105 by 164 pixels are shown as 3.6 by 6 m, and an arch 1.5 % taller.
ACROSS, UP = 105 / 3.6, 164 / 6
ARCH_UP = UP / 1.015


@dataclass(frozen=True)
class Entry:
    """A named picture with a body. Its polygons are convex, in pixels from the rectangle's centre, with y up."""

    name: str
    rectangle: tuple
    draw: Callable
    polygons: tuple


def metres(points, up=UP):
    return [(x * ACROSS, y * up) for x, y, _ in parse(points)]


def slab(half_width, bottom, top):
    return metres([(-half_width, bottom), (half_width, bottom), (half_width, top), (-half_width, top)])


DRUM = (slab(1.8, -2.4, 2.4),)
CAPITAL = (slab(1.8, -2.4, 1.4), slab(2.3, 1.4, 2.4))
# Exactly two drums high, so that an arch which rests on a column and on a lower arch lies level.
ARCH = tuple(metres(points, ARCH_UP) for points in (
    "-9,-5.2 -3.7,-5.2 -3.7,4.4 -9,4.4", "3.7,-5.2 9,-5.2 9,4.4 3.7,4.4", "-3.7,1 3.7,1 3.7,4.4 -3.7,4.4",
    "-3.7,-1.4 -1.5,1 -3.7,1", "3.7,-1.4 3.7,1 1.5,1"))
PLINTH = "-78,-132 78,-132 78,-96 -78,-96"

ENTRIES = (
    Entry("holvikaari4_trimmed", (8, 0, 548, 300), masonry.arch, ARCH),
    Entry("kuumailmapallo3", (561, 0, 265, 423), flyers.balloon,
          ("-34,-104 34,-104 116,14 128,104 62,200 -62,200 -128,104 -116,14", "-38,-208 38,-208 38,-104 -38,-104")),
    Entry("patsas_trimmed", (827, 0, 185, 267), statues.athena,
          (PLINTH, "-42,-96 60,-96 60,100 10,128 -44,112 -76,-20")),
    Entry("patsas_atlas_trimmed", (8, 320, 185, 267), statues.atlas,
          (PLINTH, "-62,-96 62,-96 68,10 54,98 20,128 -20,128 -54,98 -68,10")),
    Entry("patsas_ajattelija_trimmed", (208, 320, 185, 267), statues.thinker,
          (PLINTH, "-62,-96 64,-96 60,0 46,110 12,126 -22,110 -58,20")),
    Entry("column_bottom", (404, 320, 148, 244), masonry.column_foot, (slab(2.3, -3, 0.4), slab(1.8, 0.4, 3))),
    Entry("column_middle", (8, 610, 105, 164), masonry.plain_drum, DRUM),
    Entry("pillarbar2", (132, 610, 105, 164), masonry.chipped_drum, DRUM),
    Entry("pillarbar3", (256, 610, 105, 164), masonry.overgrown_drum, DRUM),
    Entry("column_top", (380, 610, 148, 164), masonry.doric_capital, CAPITAL),
    Entry("pillartop2", (544, 610, 148, 164), masonry.ionic_capital, CAPITAL),
    Entry("pillartop3", (708, 610, 148, 164), masonry.leafy_capital, CAPITAL),
    Entry("CHEESE", (340, 860, 49, 50), flyers.meteor, ("-10,-23 10,-23 23,-10 23,10 10,23 -10,23 -23,10 -23,-10",)),
)


def centred(drawing, rectangle, scale=1):
    x, y, width, height = rectangle
    return place(drawing, x + width / 2, y + height / 2, scale)


def sheet():
    # The flying rock's rectangle is shown as a square, so its picture is stored stretched.
    return group([centred(entry.draw(), entry.rectangle) for entry in ENTRIES],
                 centred(flyers.rock(), (188, 802, 112, 164), (112 / 124, 164 / 124)),
                 centred(flyers.thrown_rock(), (900, 718, 112, 171)))


def write_document(path):
    document = ElementTree.Element("document")
    sprites = ElementTree.SubElement(document, "sheet", name="UntitledSheet", image=IMAGE, scale="2")
    for entry in ENTRIES:
        rectangle = dict(zip(("x", "y", "width", "height"), map(str, entry.rectangle)))
        sprite = ElementTree.SubElement(sprites, "sprite", name=entry.name, **rectangle)
        body = ElementTree.SubElement(sprite, "body", type="dynamic", density="1", friction="0.2", restitution="0")
        for points in entry.polygons:
            ElementTree.SubElement(body, "polygon", points=" ".join(f"{x:.5g},{y:.5g}" for x, y, _ in parse(points)))
    ElementTree.indent(document)
    ElementTree.ElementTree(document).write(path, encoding="utf-8", xml_declaration=True)


def outputs():
    yield picture(IMAGE, SIZE, SIZE, sheet)
    yield job("Zelk4_spritehelper.pshs", write_document)
