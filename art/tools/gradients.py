"""Gradients written in place: linear(...) and radial(...)."""

import math
import re
from xml.etree.ElementTree import Element, SubElement

from . import svg


def parse(paint):
    """The gradient element that a paint stands for, or None for an ordinary paint."""
    match = re.fullmatch(r"(linear|radial)\((.*)\)", paint)
    if not match:
        return None

    words = match[2].replace(",", " ").split()
    geometry = [float(word) for word in words if re.fullmatch(svg.NUMBER, word)]
    gradient = _linear(*geometry) if match[1] == "linear" else _radial(*geometry)
    stops = words[len(geometry) :]
    for index, stop in enumerate(stops):
        colour, _, offset = stop.partition("@")
        offset = offset or f"{index / max(len(stops) - 1, 1):.3f}"
        SubElement(gradient, "stop", {"offset": offset, "stop-color": colour})
    return gradient


def _linear(degrees=90):
    x, y = math.cos(math.radians(degrees)) / 2, math.sin(math.radians(degrees)) / 2
    ends = {"x1": 0.5 - x, "y1": 0.5 - y, "x2": 0.5 + x, "y2": 0.5 + y}
    return Element("linearGradient", {name: f"{value:.3f}" for name, value in ends.items()})


def _radial(x=0.5, y=0.5, radius=0.5):
    return Element("radialGradient", cx=str(x), cy=str(y), r=str(radius))
