"""Flattens SVG path data into lines of points. A point is a complex number."""

import re

import numpy

from . import svg

_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "Z": 0}
_CURVE_STEPS = 24


def flatten(data):
    """One array of points for each subpath. Arcs are not understood."""
    lines = []
    pen = handle = 0j
    for letter, values in _commands(data):
        kind = letter.upper()
        origin = pen if letter.islower() else 0j
        if kind == "H":
            points = [complex(origin.real + values[0], pen.imag)]
        elif kind == "V":
            points = [complex(pen.real, origin.imag + values[0])]
        elif kind == "Z":
            points = [lines[-1][0]]
        else:
            points = [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
        if kind in "ST":
            points.insert(0, 2 * pen - handle)

        if kind == "M":
            lines.append(points)
        else:
            lines[-1].extend(_bezier([pen, *points]))
        pen = points[-1]
        handle = points[-2] if len(points) > 1 else pen
    return [numpy.array(line) for line in lines if len(line) > 1]


def length(line):
    return abs(numpy.diff(line)).sum()


def sample(line, fractions):
    """The points at the given fractions of a line's length, and the unit tangents there."""
    distances = numpy.concatenate([[0], abs(numpy.diff(line)).cumsum()])
    wanted = numpy.asarray(fractions) * distances[-1]
    chords = numpy.interp(wanted + 1, distances, line) - numpy.interp(wanted - 1, distances, line)
    return numpy.interp(wanted, distances, line), numpy.exp(1j * numpy.angle(chords))


def _commands(data):
    for letter, arguments in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        count = _ARGUMENT_COUNTS.get(letter.upper())
        values = svg.numbers(arguments)
        if count is None or (count and len(values) % count):
            raise ValueError(f"cannot follow the path command '{letter}{arguments}'")
        if count == 0:
            yield letter, []
            continue
        for start in range(0, len(values), count):
            yield letter, values[start : start + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def _bezier(controls):
    t = numpy.linspace(0, 1, _CURVE_STEPS + 1)[1:]
    while len(controls) > 1:
        controls = [a + (b - a) * t for a, b in zip(controls, controls[1:])]
    return controls[0]
