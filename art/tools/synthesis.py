"""The layers that a sound is mixed from. Each is an array of stereo frames."""

import subprocess
import tempfile
from pathlib import Path

import numpy

RATE = 48000
SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"


def frames(seconds):
    return round(seconds * RATE)


def tone(length, pitch, attack=0.002, partials=((1, 1),), glide=None, pan=0):
    """Something struck. `partials` are (ratio, strength) pairs; the higher ones die sooner."""
    time = numpy.arange(frames(length)) / RATE
    hertz = _sweep(pitch, time / (glide or length))
    phase = 2 * numpy.pi * numpy.cumsum(hertz) / RATE
    wave = sum(
        strength * numpy.sin(ratio * phase) * numpy.exp(-(ratio - 1) * 2 * time / length)
        for ratio, strength in partials
    )
    return _panned(wave * _struck(time, attack), pan)


def noise(length, pitch, width=1, attack=0.001, swell=None, bristles=0, pan=0, seed=1):
    """A band of noise `width` octaves wide: struck, or swelling to its height at the fraction `swell`."""
    random = numpy.random.RandomState(seed)
    time = numpy.arange(frames(length)) / RATE
    octaves = numpy.log2(_sweep(pitch, time / length))

    # A moving band is a cross-fade between fixed ones, all cut from the same noise.
    spectrum = numpy.fft.rfft(random.standard_normal(len(time)))
    spectrum_octaves = numpy.log2(numpy.fft.rfftfreq(len(time), 1 / RATE) + 1)
    step = width / 4
    wave = numpy.zeros(len(time))
    for centre in numpy.arange(octaves.min(), octaves.max() + step, step):
        band = numpy.fft.irfft(spectrum * numpy.exp(-2 * ((spectrum_octaves - centre) / width) ** 2), len(time))
        wave += band / band.std() * numpy.maximum(0, 1 - abs(octaves - centre) / step)

    roughness = _sweep(numpy.exp(bristles * random.standard_normal(round(length * 220) + 2)), time / length)
    envelope = _struck(time, attack) if swell is None else _swelling(time / length, swell)
    return _panned(wave * roughness * envelope, pan)


def score(file):
    """An ABC tune played on the soundfont, with its ring at the end."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "tune.mid", Path(folder) / "tune.raw"
        report = run("abc2midi", file, "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            raise ValueError(report.strip())
        room = {"room-size": 0.72, "damp": 0.4, "width": 0.9, "level": 0.7}
        settings = [f"-osynth.reverb.{name}={value}" for name, value in room.items()]
        run("fluidsynth", "-niq", "-C0", *settings, f"-r{RATE}", "-Traw", "-Ofloat", "-F", raw, SOUNDFONT, midi)
        return numpy.fromfile(raw, dtype=numpy.float32).reshape(-1, 2).astype(float)


def with_room(sound, share, length=0.35):
    """Adds the reflections of a small, soft room."""
    echo = numpy.column_stack([noise(length, 1200, width=3, attack=0.012, seed=seed)[:, 0] for seed in (2, 3)])
    echo *= share / numpy.sqrt((echo**2).sum(axis=0))
    echo[0] += 1
    size = len(sound) + len(echo)
    return numpy.fft.irfft(numpy.fft.rfft(sound, size, axis=0) * numpy.fft.rfft(echo, size, axis=0), size, axis=0)


def run(*command, data=None):
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode != 0:
        raise ValueError((result.stderr or result.stdout).decode().strip())
    return result.stdout


def _sweep(values, progress):
    """One value, or several that are passed through at even steps, in even ratios."""
    values = numpy.atleast_1d(values)
    return numpy.exp(numpy.interp(progress, numpy.linspace(0, 1, len(values)), numpy.log(values)))


def _struck(time, attack):
    progress = time / time[-1]
    rise = numpy.sin(numpy.minimum(time / attack, 1) * numpy.pi / 2) ** 2
    return rise * numpy.exp(-5 * progress) * (1 - progress**4)


def _swelling(progress, height):
    return numpy.sin(numpy.interp(progress, [0, height, 1], [0, numpy.pi / 2, numpy.pi])) ** 3


def _panned(wave, pan):
    """`pan` is a place from -1 (left) to 1 (right), or several to travel through."""
    places = numpy.atleast_1d(pan)
    place = numpy.interp(numpy.linspace(0, 1, len(wave)), numpy.linspace(0, 1, len(places)), places)
    angle = (place + 1) * numpy.pi / 4
    return numpy.column_stack([wave * numpy.cos(angle), wave * numpy.sin(angle)])
