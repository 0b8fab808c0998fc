"""Expands a source, with all its shorthands, into plain SVG that needs no other file."""

import copy
import hashlib
import re
from functools import cache
from xml.etree.ElementTree import Element, SubElement, tostring

from . import brush, gradients, scatter, svg
from .folders import PICTURE_SOURCES, SHARED_DEFINITIONS

_SHAPES = {"path", "circle", "ellipse", "rect", "polygon"}
_WHOLE_GROUP_ATTRIBUTES = ("id", "transform", "filter", "opacity", "clip-path", "mask")
_REFERENCE = re.compile(r"url\(#([^)]+)\)")


def load(source):
    return _Drawing(source).root


class _Drawing:
    def __init__(self, source):
        self.root = svg.parse(source)
        self.root.attrib.setdefault("viewBox", f"0 0 {self.root.get('width')} {self.root.get('height')}")
        self._source = source
        self._definitions = {}

        self._expand(self.root)
        self.root.insert(0, Element("defs"))
        self._add_definitions(self.root[0])

    def _expand(self, element):
        """Rewrites an element and all below it in place."""
        for child in element:
            self._expand(child)

        if "data-wash" in element.attrib:
            element.set("filter", f"url(#{element.attrib.pop('data-wash')})")
        if "data-brush" in element.attrib:
            element.set("d", brush.strokes(element.get("d"), svg.numbers(element.attrib.pop("data-brush"))))
        for name in ("fill", "stroke"):
            gradient = gradients.parse(element.get(name, ""))
            if gradient is not None:
                element.set(name, self._define(gradient))

        copying = svg.take(element, ("data-repeat", "data-mirror"))
        if element.tag in ("scatter", "splatter"):
            scatter.expand(element)
        elif element.tag in ("image", "use") and element.get("href", "").endswith(".svg"):
            self._include(element)
        elif element.tag in _SHAPES and len(element):
            self._paint_inside(element)

        if "data-repeat" in copying:
            count, step = copying["data-repeat"].split(maxsplit=1)
            _multiply(element, [" ".join([step] * index) for index in range(int(count))])
        if "data-mirror" in copying:
            _multiply(element, ["", f"matrix(-1 0 0 1 {2 * float(copying['data-mirror']):g} 0)"])

    def _define(self, definition):
        """Names a definition after its content, so that equal ones are shared, and returns a reference to it."""
        name = "d" + hashlib.sha256(tostring(definition)).hexdigest()[:10]
        definition.set("id", name)
        self._definitions[name] = definition
        return f"url(#{name})"

    def _paint_inside(self, shape):
        """The children of a shape are painted over it and clipped to it."""
        outer = svg.take(shape, _WHOLE_GROUP_ATTRIBUTES)
        clip = Element("clipPath")
        SubElement(clip, shape.tag, shape.attrib)
        inside = Element("g", {"clip-path": self._define(clip)})
        inside.extend(shape)
        _become(shape, "g", outer, [Element(shape.tag, shape.attrib), inside])

    def _include(self, element):
        """Draws another source in the element's box."""
        path = element.attrib.pop("href")
        nearby = self._source.parent / path
        other = load(nearby if nearby.is_file() else PICTURE_SOURCES / path.lstrip("/"))
        _prefix_ids(other, re.sub(r"\W", "_", path) + "-")
        other.attrib.update(svg.take(element, ("x", "y", "width", "height", "preserveAspectRatio")))
        _become(element, "g", element.attrib, [other])

    def _add_definitions(self, container):
        """Adds the gradients and clips made so far, and whatever the drawing uses of the shared files."""
        while True:
            container[:] = self._definitions.values()
            defined = {element.get("id") for element in self.root.iter()}
            missing = sorted(_references(self.root) - defined)
            if not missing:
                return
            for name in missing:
                if name not in _shared_definitions():
                    raise ValueError(f"nothing is called #{name}")
                self._definitions[name] = copy.deepcopy(_shared_definitions()[name])
                self._expand(self._definitions[name])


@cache
def _shared_definitions():
    roots = [svg.parse(path) for path in sorted(SHARED_DEFINITIONS.glob("*.svg"))]
    return {element.get("id"): element for root in roots for element in root.iterfind(".//*[@id]")}


def _become(element, tag, attributes, children):
    element.tag, element.attrib = tag, attributes
    element[:] = children


def _multiply(element, transforms):
    """Turns an element into a group with a copy of it under each transform. One wash covers them all."""
    outer = svg.take(element, ("id", "filter"))
    copies = [Element("g", {"transform": transform} if transform else {}) for transform in transforms]
    for group in copies:
        group.append(copy.deepcopy(element))
    _become(element, "g", outer, copies)


def _references(root):
    names = set()
    for element in root.iter():
        for name, value in element.items():
            names.update([value[1:]] if name == "href" and value.startswith("#") else _REFERENCE.findall(value))
    return names


def _prefix_ids(root, prefix):
    for element in root.iter():
        for name, value in element.items():
            if name == "id":
                element.set(name, prefix + value)
            elif name == "href" and value.startswith("#"):
                element.set(name, f"#{prefix}{value[1:]}")
            else:
                element.set(name, _REFERENCE.sub(rf"url(#{prefix}\1)", value))
