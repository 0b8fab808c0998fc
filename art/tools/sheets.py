"""Sheets for judging many pictures at a glance."""

import math
import random

from PIL import Image, ImageDraw

from .folders import IMAGES, SHEETS

_SHEET_WIDTH, _SHEET_HEIGHT = 2000, 1400
_GAP, _LABEL_HEIGHT = 8, 14
_PLAYING_SIZE = (144, 246)
_CARDS_IN_A_PAINTING = 3


def write_contact_sheets(pictures, cell, ground):
    """Writes as many sheets as the pictures fill, and returns their paths."""
    tiles = []
    for picture in pictures:
        image = _open(picture.output)
        image.thumbnail((cell, cell), Image.LANCZOS)
        tiles.append((picture.output.stem, Image.alpha_composite(Image.new("RGBA", image.size, ground), image)))

    for old_sheet in SHEETS.glob("sheet-*.png"):
        old_sheet.unlink()
    pages = _paginate(tiles, _SHEET_HEIGHT)
    return [_write(page, f"sheet-{number}.png") for number, page in enumerate(pages, start=1)]


def write_paintings(count, seed):
    """Writes a sheet of random Art Cards stacked over random backgrounds, and returns its path."""
    chance = random.Random(seed)
    cards = sorted((IMAGES / "Gameplay" / "ArtCards").glob("*.webp"))
    backgrounds = sorted((IMAGES / "Backgrounds" / "Paintings").glob("*.webp"))

    tiles = []
    for _ in range(count):
        painting = _open(chance.choice(backgrounds))
        layers = chance.sample(cards, _CARDS_IN_A_PAINTING)
        for card in layers:
            painting.alpha_composite(_open(card))
        tiles.append((" ".join(card.stem[:7] for card in layers), painting.resize(_PLAYING_SIZE, Image.LANCZOS)))
    return _write(_paginate(tiles, math.inf)[0], "paintings.png")


def _open(path):
    return Image.open(path).convert("RGBA")


def _paginate(tiles, page_height):
    """Lays labelled images out in rows. Each page is a list of (x, y, label, image)."""
    pages = []
    x = y = row_bottom = _GAP
    for label, image in tiles:
        if x + image.width > _SHEET_WIDTH:
            x, y = _GAP, row_bottom
        if not pages or y + image.height > page_height:
            pages.append([])
            x = y = row_bottom = _GAP
        pages[-1].append((x, y, label, image))
        x += max(image.width, _label_width(label)) + _GAP
        row_bottom = max(row_bottom, y + _LABEL_HEIGHT + image.height + _GAP)
    return pages


def _label_width(label):
    return 6 * len(label)  # The built-in font has a fixed pitch.


def _write(page, name):
    width = max(x + max(image.width, _label_width(label)) for x, _, label, image in page) + _GAP
    height = max(y + image.height for _, y, _, image in page) + _LABEL_HEIGHT + _GAP
    sheet = Image.new("RGB", (width, height), "#30343f")
    for x, y, label, image in page:
        ImageDraw.Draw(sheet).text((x, y), label, fill="white")
        sheet.paste(image, (x, y + _LABEL_HEIGHT))

    SHEETS.mkdir(parents=True, exist_ok=True)
    sheet.save(SHEETS / name)
    return SHEETS / name
