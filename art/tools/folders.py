"""Where the sources are and where their results go."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
PICTURE_SOURCES = ART / "pictures"
SHARED_DEFINITIONS = ART / "shared"
SOUND_SOURCES = ART / "sounds"

RESOURCES = ART.parent / "resources"
IMAGES = RESOURCES / "Images" / "2x"
SOUNDS = RESOURCES / "Sounds"
SHEETS = ART.parent / "build" / "art"
