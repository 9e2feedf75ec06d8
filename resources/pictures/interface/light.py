"""Bubbles and shafts of light."""

import numpy
from PIL import Image

from kit.outputs import job
from kit.palette import SKY, WHITE
from kit.shapes import oval
from kit.svg import fill, group, line, radial
from pictures.interface.style import emblem_picture

RAY_SIZE = (160, 512)
RAY_OPACITY = 0.2  # Low over the water the round draws five rays at full strength, over the action.


def bubble():
    return group(fill(oval(0, 0, 58), radial((0.5, SKY, 0.05), (1, WHITE, 0.5))), line(oval(0, 0, 57), WHITE, 5,
                 opacity=0.7), fill(oval(-22, -26, 17, 10, -42), WHITE),
                 line("M38,10A40,40 0 0 1 10,38", WHITE, 7, opacity=0.6))


def write_ray(path):
    """A shaft with a thinner companion, widening and fading downwards."""
    across, down = numpy.meshgrid(numpy.linspace(-1, 1, RAY_SIZE[0]), numpy.linspace(0, 1, RAY_SIZE[1]))
    spread = across / (0.4 + 0.6 * down)
    beams = numpy.exp(-((spread + 0.2) / 0.36) ** 4) + 0.6 * numpy.exp(-((spread - 0.52) / 0.16) ** 2)
    strength = beams * numpy.minimum(1, down * 12) * (1 - down) ** 1.2
    image = Image.new("RGB", RAY_SIZE, WHITE)
    image.putalpha(Image.fromarray((strength * RAY_OPACITY * 255).round().astype(numpy.uint8)))
    image.save(path)


def outputs():
    yield emblem_picture("bubble.png", 64, bubble)
    yield job("valo1.png", write_ray)
