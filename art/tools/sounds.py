"""Turns a recipe of sounds/recipes.toml into the sound file that the game loads."""

import hashlib
import tomllib
from functools import cached_property

import numpy

from . import synthesis
from .folders import SOUND_SOURCES, SOUNDS
from .synthesis import RATE, frames

PEAK_LIMIT = 0.8
LOUDNESS_SECONDS = 0.1
INAUDIBLE_DECIBELS = -54


def find_all():
    recipes = tomllib.loads((SOUND_SOURCES / "recipes.toml").read_text())
    return [Sound(name, recipe) for name, recipe in recipes.items()]


class Sound:
    """One recipe and its file, which carries a fingerprint of the recipe and its scores in a comment."""

    def __init__(self, name, recipe):
        self.name = f"Sounds/{name}"
        self.output = SOUNDS / f"{name}.ogg"
        self._recipe = recipe

    def is_current(self):
        return self.output.exists() and self._fingerprint.encode() in self.output.read_bytes()

    def render(self):
        sound = _mix(self._recipe["layers"])
        if "room" in self._recipe:
            sound = synthesis.with_room(sound, self._recipe["room"])

        if "loop" in self._recipe:
            sound = _folded(sound, frames(self._recipe["loop"]["beats"] * 60 / self._recipe["loop"]["tempo"]))
            level = numpy.sqrt(numpy.mean(sound**2))
        else:
            sound = _trimmed(sound)
            level = _loudest_moment(sound)

        sound *= _gain(self._recipe["loudness"]) / level
        if abs(sound).max() > PEAK_LIMIT:
            raise ValueError(f"peaks at {abs(sound).max():.2f}: lower its loudness")
        self._write(sound)

    @cached_property
    def _fingerprint(self):
        scores = [(SOUND_SOURCES / layer["score"]).read_text() for layer in self._recipe["layers"] if "score" in layer]
        return hashlib.sha256(repr((self._recipe, scores)).encode()).hexdigest()[:24]

    def _write(self, sound):
        self.output.parent.mkdir(parents=True, exist_ok=True)
        encoding = ["--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=1"]
        samples = (sound * 32767).round().astype("<i2").tobytes()
        synthesis.run("oggenc", *encoding, f"--comment=source={self._fingerprint}", "-o", self.output, "-", data=samples)


def _mix(layers):
    placed = [_placed(**layer) for layer in layers]
    mix = numpy.zeros((max(map(len, placed)), 2))
    for sound in placed:
        mix[: len(sound)] += sound
    return mix


def _placed(at=0, level=0, tone=None, noise=None, score=None, **settings):
    """One layer, starting `at` seconds in, with its peak at `level` decibels."""
    if score:
        sound = synthesis.score(SOUND_SOURCES / score, **settings)
    elif tone:
        sound = synthesis.tone(pitch=tone, **settings)
    else:
        sound = synthesis.noise(pitch=noise, **settings)
    return numpy.pad(sound * _gain(level) / abs(sound).max(), ((frames(at), 0), (0, 0)))


def _folded(sound, length):
    """What rings on after the last bar is heard under the first, as it would be on a repeat."""
    padded = numpy.pad(_trimmed(sound), ((0, length), (0, 0)))
    return sum(padded[start : start + length] for start in range(0, len(padded) - length, length))


def _trimmed(sound):
    """Ends the sound, with a fade, where it can no longer be heard."""
    strength = abs(sound).max(axis=1)
    end = numpy.flatnonzero(strength > strength.max() * _gain(INAUDIBLE_DECIBELS))[-1]
    fade = numpy.minimum(1, numpy.arange(end)[::-1] / min(end / 10, frames(0.1)))
    return sound[:end] * fade[:, numpy.newaxis]


def _loudest_moment(sound):
    window = frames(LOUDNESS_SECONDS)
    energy = numpy.cumsum(numpy.pad(numpy.mean(sound**2, axis=1), window))
    return numpy.sqrt((energy[window:] - energy[:-window]).max() / window)


def _gain(decibels):
    return 10 ** (decibels / 20)
