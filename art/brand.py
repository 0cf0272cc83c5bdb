#!/usr/bin/env python3
"""Draws Velquor's mark, and the skyline of the loading screen."""

import math
import random
from pathlib import Path

import numpy
from PIL import Image, ImageChops, ImageColor, ImageDraw, ImageFilter

BRAND = Path(__file__).resolve().parent.parent / "assets" / "images" / "brand"
OVERSAMPLING = 4
NIGHT = "#0E1630"
ACCENT = "#F2A93B"


def gradient(size, stops):
    """Top to bottom, through (position, colour) stops."""
    rows = numpy.linspace(0, 1, size[1])
    colours = numpy.array([ImageColor.getrgb(colour) for _, colour in stops])
    channels = [numpy.interp(rows, [position for position, _ in stops], channel) for channel in colours.T]
    column = numpy.stack(channels, axis=1).round().astype(numpy.uint8)
    return Image.fromarray(column[:, None].repeat(size[0], axis=1)).convert("RGBA")


class Stencil:
    """Shapes on a square of some units, with y down, through which a colour or a picture is laid."""

    def __init__(self, picture, units):
        self.picture = picture
        self.scale = picture.width / units
        self.mask = Image.new("L", picture.size)
        self.draw = ImageDraw.Draw(self.mask)

    def polygon(self, *points, ink=255):
        self.draw.polygon([(x * self.scale, y * self.scale) for x, y in points], fill=ink)

    def box(self, left, top, right, bottom, radius=0, ink=255):
        corners = [round(value * self.scale) for value in (left, top, right, bottom)]
        self.draw.rounded_rectangle(corners, int(radius * self.scale), fill=ink)

    def disc(self, x, y, radius, ink=255):
        self.draw.ellipse([value * self.scale for value in (x - radius, y - radius, x + radius, y + radius)], fill=ink)

    def stroke(self, points, width, ink=255):
        for x, y in points:
            self.disc(x, y, width / 2, ink)

    def paint(self, paint, blur=0):
        layer = Image.new("RGBA", self.picture.size, paint) if isinstance(paint, str) else paint.copy()
        mask = self.mask.filter(ImageFilter.GaussianBlur(blur * self.scale)) if blur else self.mask
        layer.putalpha(ImageChops.multiply(layer.getchannel("A"), mask))
        self.picture.alpha_composite(layer)


def orbit(start, end):
    """Points of the tilted ring around the mark, between two angles in degrees."""
    tilt = math.radians(-24)
    for step in range(start * 8, end * 8 + 1):
        x, y = 47 * math.cos(math.radians(step / 8)), 19 * math.sin(math.radians(step / 8))
        yield 50 + x * math.cos(tilt) - y * math.sin(tilt), 50 + x * math.sin(tilt) + y * math.cos(tilt)


def mark(size):
    """A speech bubble that is also a planet, with a voice in the shape of a V."""
    picture = Image.new("RGBA", (size * OVERSAMPLING,) * 2)

    far_ring = Stencil(picture, 100)
    far_ring.stroke(orbit(180, 360), 2.6)
    far_ring.paint(ACCENT)

    bubble = Stencil(picture, 100)
    bubble.disc(50, 48, 35)
    bubble.polygon((58, 80), (80, 62), (83, 86), (81, 88))
    bubble.disc(81, 86, 2)
    bubble.paint(gradient(picture.size, [(0.1, "#35D0BE"), (0.9, "#0B7A75")]))

    voice = Stencil(picture, 100)
    for index, (top, bottom) in enumerate([(28, 40), (32, 50), (42, 61), (32, 50), (28, 40)]):
        x = 50 + (index - 2) * 9
        voice.box(x - 2.9, top, x + 2.9, bottom, 2.8)
    voice.paint("#FFFFFF")

    near_ring = Stencil(picture, 100)
    near_ring.stroke(orbit(0, 180), 2.6)
    near_ring.disc(*next(orbit(8, 8)), 4.6)
    near_ring.paint(ACCENT)
    return picture.resize((size, size), Image.LANCZOS)


def house(walls, windows, left, width, top):
    right, middle = left + width, left + width / 2
    walls.box(left, top, right, 720)
    roof = random.choice(["gable", "gable", "dome", "flat", "steps"])
    if roof == "gable":
        walls.polygon((left - 3, top + 1), (middle, top - width * 0.45), (right + 3, top + 1))
    elif roof == "dome":
        walls.disc(middle, top, width * 0.36)
        walls.box(middle - 1.5, top - width * 0.36 - 12, middle + 1.5, top)
    elif roof == "steps":
        for step in (1, 2):
            walls.box(left + step * width / 6, top - step * 9, right - step * width / 6, top)
    else:
        walls.box(right - 18, top - 12, right - 10, top)

    columns = int(width // 19)
    for y in range(int(top) + 14, 430, 24):
        for column in range(columns):
            x = middle + (column - (columns - 1) / 2) * 16
            if windows and random.random() < 0.4:
                windows.box(x - 3.5, y, x + 3.5, y + 11, 2, ink=random.randint(130, 255))


def street(walls, windows, widths, tops):
    left = -12
    while left < 720:
        width = random.randint(*widths)
        house(walls, windows, left, width, random.randint(*tops))
        left += width + random.choice([0, 0, 6])
    walls.box(0, tops[1] + 20, 720, 720)


def tower(walls, x, top):
    walls.box(x - 15, top + 62, x + 15, 720)
    walls.box(x - 19, top + 58, x + 19, top + 66)
    walls.polygon((x - 15, top + 60), (x, top), (x + 15, top + 60))


def skyline(size):
    """A town at dusk. Its top edge is the colour of the night, so that it suits a screen of any height."""
    random.seed(11)
    picture = gradient((size * 2,) * 2, [(0, NIGHT), (0.15, "#101E3A"), (0.35, "#15405A"), (0.52, "#23787E")])

    stars = Stencil(picture, 720)
    for _ in range(36):
        stars.disc(random.uniform(0, 720), random.uniform(6, 230), random.uniform(0.8, 1.7), random.randint(50, 170))
    stars.paint("#FFFFFF")

    far = Stencil(picture, 720)
    street(far, None, (38, 62), (290, 345))
    tower(far, 112, 185)
    tower(far, 624, 215)
    far.paint("#143A52")

    near, windows = Stencil(picture, 720), Stencil(picture, 720)
    street(near, windows, (46, 74), (335, 392))
    near.paint(NIGHT)
    windows.paint("#F2A93B90", blur=5)
    windows.paint("#FFCE7A")
    return picture.resize((size, size), Image.LANCZOS).convert("RGB")


if __name__ == "__main__":
    BRAND.mkdir(parents=True, exist_ok=True)
    mark(512).save(BRAND / "Mark.png", optimize=True)
    skyline(1080).save(BRAND / "Skyline.png", optimize=True)
