"""Seeded copies of small shapes: <scatter> and <splatter>."""

import cmath
import copy
import math
import random
from xml.etree.ElementTree import Element, SubElement

from . import outline, svg

_SETTINGS = ("count", "seed", "box", "oval", "along", "scale", "turn", "fills")


def expand(element):
    """Turns the element into a group of copies of its children. A <splatter> brings its own child, a drop."""
    settings = svg.take(element, _SETTINGS)
    if element.tag == "splatter":
        SubElement(element, "ellipse", rx="2.4", ry="2")
        settings = {"scale": "0.3 1.3", "turn": "0 180", **settings}

    chance = random.Random(int(settings.get("seed", 1)))
    fills = settings.get("fills", "").split()
    copies = []
    for point, heading in _places(settings, chance):
        turn = heading + _pick(settings.get("turn", "0"), chance)
        scale = _pick(settings.get("scale", "1"), chance)
        group = Element("g", transform=f"translate({point.real:.1f} {point.imag:.1f}) rotate({turn:.1f}) scale({scale:.2f})")
        if fills:
            group.set("fill", chance.choice(fills))
        group.extend(copy.deepcopy(list(element)))
        copies.append(group)

    element.tag = "g"
    element[:] = copies


def _pick(bounds, chance):
    values = svg.numbers(bounds)
    return chance.uniform(values[0], values[-1])


def _places(settings, chance):
    """Pairs of a point and a heading in degrees."""
    count = int(settings.get("count", 10))
    if "along" in settings:
        fractions = [(index + 0.5) / count for index in range(count)]
        return [
            (point, math.degrees(cmath.phase(tangent)))
            for line in outline.flatten(settings["along"])
            for point, tangent in zip(*outline.sample(line, fractions))
        ]

    if "oval" in settings:
        x, y, across, down = svg.numbers(settings["oval"])
        in_disc = [cmath.rect(math.sqrt(chance.random()), chance.uniform(0, math.tau)) for _ in range(count)]
        points = [complex(x + point.real * across, y + point.imag * down) for point in in_disc]
    else:
        x, y, width, height = svg.numbers(settings["box"])
        points = [complex(x + chance.random() * width, y + chance.random() * height) for _ in range(count)]
    # From the top down, so that nearer things overlap farther ones.
    return [(point, 0) for point in sorted(points, key=lambda point: point.imag)]
