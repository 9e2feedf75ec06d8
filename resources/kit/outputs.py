"""How a module declares the files that it makes.

A module defines `outputs()`, which yields jobs. Declaring must be cheap: the work happens later, in a worker.

    def outputs():
        yield picture("coin.png", 128, 128, coin)                      # coin() returns SVG elements
        yield job(["big.fnt", "big.png"], write_font, 64, data=["texts/*.txt"])   # write_font(fnt, png, 64)
"""

import io
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from PIL import Image

RESOURCES = Path(__file__).resolve().parent.parent


@dataclass(frozen=True)
class Job:
    """Some output files, and the function that writes them when it is given their paths."""

    names: tuple
    write: Callable
    data: tuple = ()


def job(names, write, *args, data=()):
    """Declares one file or several, made by `write(*paths, *args)`.

    `data` holds the globs, relative to resources/, of the files besides Python modules that the job reads.
    """
    names = (names,) if isinstance(names, str) else tuple(names)
    return Job(names, lambda *paths: write(*paths, *args), tuple(data))


def picture(names, width, height, draw, *args, view=None, data=()):
    """Declares a .png or .jpg (or the same picture under several names) showing the SVG that `draw(*args)` returns.

    `view` is the (x, y, width, height) of the drawing that fills the picture; without it a unit is a pixel.
    """
    def write(*paths):
        png = render_png(draw(*args), width, height, view)
        for path in paths:
            if path.suffix == ".png":
                path.write_bytes(png)
            else:
                _on_white(_decode(png)).save(path, quality=92, subsampling=0)

    return job(names, write, data=data)


def render_png(drawing, width, height, view=None):
    """The bytes of a PNG of some SVG elements."""
    box = " ".join(str(value) for value in view or (0, 0, width, height))
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
                f'height="{height}" viewBox="{box}" preserveAspectRatio="none">{drawing}</svg>')
    return subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout


def render(drawing, width, height, view=None):
    """Some SVG elements as a Pillow RGBA image, for jobs that go on working in pixels."""
    return _decode(render_png(drawing, width, height, view))


def _decode(png):
    return Image.open(io.BytesIO(png)).convert("RGBA")


def _on_white(image):
    return Image.alpha_composite(Image.new("RGBA", image.size, "white"), image).convert("RGB")
