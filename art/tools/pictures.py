"""Turns a drawing into the image file that the game loads."""

import hashlib
import io
import subprocess
import xml.etree.ElementTree as ElementTree
from functools import cached_property

import numpy
from PIL import Image, ImageFilter, PngImagePlugin

from . import drawing, svg
from .folders import IMAGES, PICTURE_SOURCES

BLEED_PIXELS = 60
DEFAULT_QUALITY = 86
FORMATS = ("webp", "png")


def find_all():
    """Every picture. A source whose name starts with an underscore is only a part of others."""
    return [Picture(source) for source in sorted(PICTURE_SOURCES.rglob("[!_]*.svg"))]


class Picture:
    """One source and its image.

    The image carries a fingerprint of the expanded drawing in its metadata, so it alone tells whether it is
    current, in any clone and after any merge.
    """

    def __init__(self, source):
        self.source = source
        self.name = source.relative_to(PICTURE_SOURCES).with_suffix("").as_posix()

    @property
    def output(self):
        return IMAGES / f"{self.name}.{self._root.get('data-format', 'webp')}"

    def is_current(self):
        return self.output.exists() and self._fingerprint.encode() in self.output.read_bytes()

    def render(self):
        image = self._rasterise()
        if "data-grain" in self._root.attrib:
            image = _with_grain(image, float(self._root.get("data-grain") or 1))
        if image.getextrema()[3][0] == 255:
            image = image.convert("RGB")

        self.output.parent.mkdir(parents=True, exist_ok=True)
        for suffix in (*FORMATS, "slice"):
            (IMAGES / f"{self.name}.{suffix}").unlink(missing_ok=True)
        self._write_slice()
        self._write_image(image)

    @cached_property
    def _root(self):
        return drawing.load(self.source)

    @cached_property
    def _fingerprint(self):
        return hashlib.sha256(ElementTree.tostring(self._root)).hexdigest()[:24]

    def _rasterise(self):
        width, height = int(self._root.get("width")), int(self._root.get("height"))
        bleed = BLEED_PIXELS if "data-bleed" in self._root.attrib else 0
        document = ElementTree.tostring(_with_bleed(self._root, bleed))

        result = subprocess.run(["rsvg-convert", "--unlimited"], input=document, capture_output=True)
        if result.returncode != 0:
            raise ValueError(result.stderr.decode().strip())
        image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
        return image.crop((bleed, bleed, bleed + width, bleed + height))

    def _write_slice(self):
        borders = self._root.get("data-slice", "").split()
        if not borders:
            return
        if len(borders) != 4 or not all(border.isdigit() for border in borders):
            raise ValueError("data-slice takes four integers: left right top bottom")
        (IMAGES / f"{self.name}.slice").write_text(" ".join(borders) + "\n")

    def _write_image(self, image):
        if self.output.suffix == ".png":
            metadata = PngImagePlugin.PngInfo()
            metadata.add_text("Source", self._fingerprint)
            image.save(self.output, optimize=True, pnginfo=metadata)
        else:
            quality = int(self._root.get("data-quality", DEFAULT_QUALITY))
            image.save(self.output, quality=quality, method=5, xmp=f"<source>{self._fingerprint}</source>".encode())


def _with_bleed(root, bleed):
    """The same drawing on a page that is `bleed` pixels larger on every side."""
    width, height = int(root.get("width")), int(root.get("height"))
    left, top, view_width, view_height = svg.numbers(root.get("viewBox"))
    across, down = bleed * view_width / width, bleed * view_height / height

    page = ElementTree.Element("svg", root.attrib, xmlns=svg.NAMESPACE)
    page.set("width", str(width + 2 * bleed))
    page.set("height", str(height + 2 * bleed))
    page.set("viewBox", f"{left - across} {top - down} {view_width + 2 * across} {view_height + 2 * down}")
    page.extend(root)
    return page


def _with_grain(image, strength):
    """Pigment settles in the paper's hollows and thins on its ridges. White, black and alpha stay as they are."""
    noise = numpy.random.RandomState(9).randint(0, 256, (image.height, image.width), dtype=numpy.uint8)
    paper = numpy.asarray(Image.fromarray(noise).filter(ImageFilter.GaussianBlur(0.7)), dtype=float)
    paper = (paper - paper.mean()) / paper.std()

    pixels = numpy.asarray(image, dtype=float) / 255
    pixels[..., :3] **= numpy.exp(0.05 * strength * paper)[..., numpy.newaxis]
    return Image.fromarray((pixels * 255).round().astype(numpy.uint8))
