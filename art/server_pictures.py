#!/usr/bin/env python3
"""Makes the emoji and the default profile pictures that the local server serves, from the Noto colour emoji font."""

import unicodedata
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

STATIC = Path(__file__).resolve().parent.parent / "assets" / "server" / "static"
FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
FONT_SIZE = 109  # The only size that the font's bitmaps come in.
EMOJI_SIZE = 136
PROFILE_SIZE = 176

# The keys are Unicode's names, but for those in RENAMED.
EMOJI = """
    airplane artist-palette books briefcase bust-in-silhouette clapper-board classical-building compass deciduous-tree
    dog-face evergreen-tree fire flexed-biceps fork-and-knife-with-plate graduation-cap herb hot-beverage
    house-with-garden love-letter party-popper rocket seedling soccer-ball sparkles speech-balloon stethoscope
    sun-behind-cloud thinking-face trophy turtle video-game
""".split()

RENAMED = {
    "game-die-recolored": "game die",
    "house": "house building",
    "laptop": "personal computer",
    "light-bulb": "electric light bulb",
    "musical-notes": "multiple musical notes",
    "person-running": "runner",
    "person-walking": "pedestrian",
    "pizza": "slice of pizza",
    "red-heart": "heavy black heart",
    "shopping-cart": "shopping trolley",
    "star": "white medium star",
    "t-shirt": "t-shirt",
    "warning": "warning sign",
    "waving-hand": "waving hand sign",
}

PROFILES = {
    "bear": ("bear face", "#CFE5CF"),
    "cat": ("cat face", "#C9DDF2"),
    "dog": ("dog face", "#BFE3DF"),
    "fox": ("fox face", "#CDE7E3"),
    "frog": ("frog face", "#FBE3B8"),
    "koala": ("koala", "#F8D3C5"),
    "lion": ("lion face", "#D9D2F0"),
    "owl": ("owl", "#F6E3C0"),
    "panda": ("panda face", "#BFDDB5"),
    "penguin": ("penguin", "#BFE0F2"),
    "rabbit": ("rabbit face", "#F3C2D0"),
    "tiger": ("tiger face", "#C7D6EE"),
}


def draw(name, size, background=(0, 0, 0, 0)):
    """The emoji in the middle of a square."""
    sheet = Image.new("RGBA", (2 * FONT_SIZE, 2 * FONT_SIZE))
    font = ImageFont.truetype(FONT, FONT_SIZE)
    ImageDraw.Draw(sheet).text((0, 0), unicodedata.lookup(name), font=font, embedded_color=True)
    # Drawing on nothing leaves the colours multiplied by their coverage.
    glyph = Image.frombytes("RGBa", sheet.size, sheet.tobytes()).convert("RGBA").crop(sheet.getbbox())
    picture = Image.new("RGBA", (size, size), background)
    picture.alpha_composite(glyph, ((size - glyph.width) // 2, (size - glyph.height) // 2))
    return picture


def save(picture, folder, key):
    (STATIC / folder).mkdir(parents=True, exist_ok=True)
    picture.save(STATIC / folder / f"{key}.png", optimize=True)


def main():
    names = {key: key.replace("-", " ") for key in EMOJI} | RENAMED
    for key, name in names.items():
        save(draw(name, EMOJI_SIZE), "emojis", key)
    for key, (name, background) in PROFILES.items():
        save(draw(name, PROFILE_SIZE, background).convert("RGB"), "profiles", key)


if __name__ == "__main__":
    main()
