"""The outlines of brush strokes."""

import numpy

from . import outline

_CAP_TURNS = numpy.exp(-1j * numpy.linspace(0, numpy.pi, 9)[1:-1])


def strokes(spines, widths):
    """Path data with a stroke along each subpath of `spines`.

    One width gives a stroke that swells early and ends in a point. Several are spread evenly along the stroke,
    which then has round ends.
    """
    return " ".join(_stroke(line, widths) for line in outline.flatten(spines))


def _stroke(line, widths):
    t = numpy.linspace(0, 1, int(numpy.clip(outline.length(line) / 2, 16, 200)))
    points, tangents = outline.sample(line, t)
    if len(widths) == 1:
        half_widths = widths[0] / 2 * abs(numpy.sin(numpy.pi * t**0.6)) ** 0.8
    else:
        half_widths = numpy.interp(t, numpy.linspace(0, 1, len(widths)), widths) / 2

    sides = 1j * tangents * half_widths
    end_cap = points[-1] + sides[-1] * _CAP_TURNS
    start_cap = points[0] - sides[0] * _CAP_TURNS
    edge = numpy.concatenate([points + sides, end_cap, (points - sides)[::-1], start_cap])
    return "M" + " ".join(f"{point.real:.2f},{point.imag:.2f}" for point in edge) + "Z"
