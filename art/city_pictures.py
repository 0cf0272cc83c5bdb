#!/usr/bin/env python3
"""Draws each city's map and illustration, and the early-access picture, for the local server."""

import math
import random
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageColor, ImageDraw

SERVER = Path(__file__).resolve().parent.parent / "assets" / "server"
MAP_SIZE = (1536, 2048)
SCENE_SIZE = (1200, 720)
GROUND = 600
SUPERSAMPLING = 3
WHITE = "#FFFDF7"
INK = "#3A4058"
LIGHT = "#FFE9A8"


def mix(first, second, share):
    pairs = zip(ImageColor.getrgb(first), ImageColor.getrgb(second))
    return "#%02x%02x%02x" % tuple(round(a + (b - a) * share) for a, b in pairs)


def shade(color, share=0.16):
    return mix(color, INK, share)


class Canvas:
    """Flat shapes with smooth edges. The y axis points down."""

    def __init__(self, size, color):
        self.size = size
        self.image = Image.new("RGB", [side * SUPERSAMPLING for side in size], color)
        self.draw = ImageDraw.Draw(self.image)

    def polygon(self, points, color):
        self.draw.polygon([(x * SUPERSAMPLING, y * SUPERSAMPLING) for x, y in points], color)

    def box(self, left, top, right, bottom, color, radius=0):
        corners = [round(value * SUPERSAMPLING) for value in (left, top, right, bottom)]
        radius = min(radius * SUPERSAMPLING, (corners[2] - corners[0]) // 2 - 1, (corners[3] - corners[1]) // 2 - 1)
        self.draw.rounded_rectangle(corners, max(0, int(radius)), color)

    def disc(self, x, y, radius, color, squash=1):
        bounds = (x - radius, y - radius * squash, x + radius, y + radius * squash)
        self.draw.ellipse([value * SUPERSAMPLING for value in bounds], color)

    def line(self, points, width, color):
        self.draw.line([(x * SUPERSAMPLING, y * SUPERSAMPLING) for x, y in points], color, round(width * SUPERSAMPLING))
        for x, y in points:
            self.disc(x, y, width / 2, color)

    def save(self, name, colors=None):
        """With a number of colours the file gets a palette, which suits a picture without gradients."""
        path = SERVER / "static" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        picture = self.image.resize(self.size, Image.BOX)
        (picture.quantize(colors, dither=Image.NONE) if colors else picture).save(path, optimize=True)


# Maps


@dataclass
class Plan:
    land: str
    green: str
    roofs: list
    angle: float
    block: tuple
    winding: float
    river_width: int


def between(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def within(quad, u, v):
    return between(between(quad[0], quad[1], u), between(quad[3], quad[2], u), v)


def part(quad, left, top, right, bottom):
    return [within(quad, u, v) for u, v in ((left, top), (right, top), (right, bottom), (left, bottom))]


def level_places():
    levels = ElementTree.parse(SERVER / "world.xml").iter("Level")
    return {
        level.get("key"): (MAP_SIZE[0] / 2 + int(level.get("x")), MAP_SIZE[1] / 2 - int(level.get("y")))
        for level in levels
    }


def river_x(y):
    return 1365 + 60 * math.sin(y / 260) + 25 * math.sin(y / 97)


def crossing(plan, column, row):
    x, y = column * plan.block[0], row * plan.block[1]
    x, y = x + plan.winding * math.sin(y / 230 + column * 0.5), y + plan.winding * math.sin(x / 270 + row * 0.4)
    cos, sin = math.cos(plan.angle), math.sin(plan.angle)
    return MAP_SIZE[0] / 2 + x * cos - y * sin, MAP_SIZE[1] / 2 + x * sin + y * cos


def map_tree(canvas, x, y, green):
    radius = random.uniform(9, 14)
    canvas.disc(x + 3, y + 4, radius, shade(green, 0.22))
    canvas.disc(x, y, radius, mix(green, "#3E8A56", random.uniform(0.4, 0.7)))
    canvas.disc(x - 3, y - 3, radius * 0.5, mix(green, "#3E8A56", 0.3))


def map_houses(canvas, plan, quad):
    for u in range(3):
        for v in range(2):
            lot = part(quad, 0.14 + u * 0.25, 0.15 + v * 0.37, 0.36 + u * 0.25, 0.48 + v * 0.37)
            if random.random() < 0.16:
                map_tree(canvas, *within(lot, 0.5, 0.5), plan.green)
                continue
            roof = random.choice(plan.roofs)
            canvas.polygon([(x + 4, y + 5) for x, y in lot], shade(plan.land, 0.14))
            canvas.polygon(lot, roof)
            canvas.polygon(part(lot, 0.5, 0, 1, 1) if u == 1 else part(lot, 0, 0.5, 1, 1), shade(roof, 0.09))


def draw_map(plan):
    canvas = Canvas(MAP_SIZE, plan.land)
    places = level_places()
    park = places.pop("park")
    span = range(-12, 13)
    streets = []
    for column in span:
        for row in span:
            quad = [crossing(plan, column + u, row + v) for u, v in ((0, 0), (1, 0), (1, 1), (0, 1))]
            centre = within(quad, 0.5, 0.5)
            is_park = math.dist(centre, park) < 205
            is_bank = abs(centre[0] - river_x(centre[1])) < plan.river_width / 2 + 80
            if is_park or is_bank or random.random() < 0.05:
                canvas.polygon(quad, plan.green)
                for u, v in random.sample([(u, v) for u in (0.22, 0.5, 0.78) for v in (0.3, 0.7)], 4):
                    map_tree(canvas, *within(quad, u, v + random.uniform(-0.08, 0.08)), plan.green)
            else:
                map_houses(canvas, plan, quad)
            if not is_park and not is_bank:
                widths = (row % 4 == 0, (column + 1) % 4 == 0, (row + 1) % 4 == 0, column % 4 == 0)
                streets += [((quad[side], quad[(side + 1) % 4]), 26 if widths[side] else 14) for side in range(4)]

    canvas.disc(park[0] + 10, park[1] + 55, 68, mix(plan.green, WHITE, 0.5), 0.62)
    canvas.disc(park[0] + 10, park[1] + 55, 60, "#9AD0E0", 0.6)
    river = [(river_x(y), y) for y in range(-100, MAP_SIZE[1] + 100, 6)]
    for width, color in ((22, mix(plan.land, WHITE, 0.5)), (0, "#9AD0E0"), (-plan.river_width / 2, "#8EC8DB")):
        canvas.line(river, plan.river_width + width, color)
    for row in (-4, 0, 4):
        streets += [((crossing(plan, column, row), crossing(plan, column + 1, row)), 26) for column in range(12)]

    for border, color in ((5, shade(plan.land, 0.1)), (0, WHITE)):
        for ends, width in streets:
            canvas.line(ends, width + border, color)
        for x, y in places.values():
            canvas.disc(x, y, 58 + border / 2, color)
    for x, y in places.values():
        canvas.disc(x, y, 38, plan.green)
    return canvas


# Illustrations


def sky(top, bottom, sun):
    canvas = Canvas(SCENE_SIZE, bottom)
    for y in range(GROUND):
        canvas.box(0, y, SCENE_SIZE[0], y + 1, mix(top, bottom, y / GROUND))
    canvas.disc(*sun, 64, "#FFF3C9")
    for x, y, size in ((150, 130, 1), (470, 75, 0.7), (1060, 110, 0.9)):
        color = mix(top, WHITE, 0.8)
        canvas.box(x - 80 * size, y, x + 80 * size, y + 34 * size, color, 17)
        canvas.disc(x - 22 * size, y + 2 * size, 30 * size, color)
        canvas.disc(x + 22 * size, y + 8 * size, 22 * size, color)
    return canvas


def skyline(canvas, color, lowest, highest):
    x = -20
    while x < SCENE_SIZE[0]:
        width = random.randint(45, 85)
        canvas.box(x, GROUND - random.randint(lowest, highest), x + width, GROUND, color)
        x += width


def building(canvas, x, width, height, color, base=GROUND, pitch=26):
    left, right = x - width / 2, x + width / 2
    canvas.box(left, base - height, right, base, color)
    canvas.box(right - width * 0.12, base - height, right, base, shade(color, 0.12))
    canvas.box(left - 3, base - height - 5, right + 3, base - height + 2, mix(color, WHITE, 0.45), 2)
    columns = max(1, int(width * 0.85 / pitch))
    for column in range(columns):
        middle = left + width * 0.88 * (column + 0.5) / columns
        for top in range(int(base - height + 16), int(base - pitch), int(pitch * 1.4)):
            glass = LIGHT if random.random() < 0.25 else shade(color, 0.42)
            canvas.box(middle - pitch * 0.21, top, middle + pitch * 0.21, top + pitch * 0.7, glass, 3)


def house(canvas, x, width, height, color):
    building(canvas, x, width, height, color, pitch=32)
    top, half = GROUND - height - 4, width / 2
    roof = [(x - half - 8, top), (x - half + 14, top - 30), (x + half - 14, top - 30), (x + half + 8, top)]
    canvas.polygon(roof, "#C8624A")


def arch(canvas, x, width, height, color):
    canvas.disc(x, GROUND - height + width / 2, width / 2, color)
    canvas.box(x - width / 2, GROUND - height + width / 2, x + width / 2, GROUND, color)


def dome(canvas, x, base, radius, color):
    angles = map(math.radians, range(0, 181, 5))
    outline = [(x + radius * math.cos(angle), base - 1.2 * radius * math.sin(angle)) for angle in angles]
    canvas.line([(x, base), (x, base - 1.2 * radius - 24)], 4, "#E3A93F")
    canvas.disc(x, base - 1.2 * radius - 12, 6, "#E3A93F")
    canvas.polygon(outline, color)
    canvas.polygon(outline[:19] + [(x + (px - x) * 0.55, py) for px, py in outline[18::-1]], shade(color, 0.14))


def tree(canvas, x, size=1):
    canvas.line([(x, GROUND), (x, GROUND - 50 * size)], 8 * size, "#7A5540")
    for dx, dy, radius, color in ((16, 58, 26, "#4E9160"), (-17, 60, 25, "#5FA56B"), (0, 82, 29, "#6FB576")):
        canvas.disc(x + dx * size, GROUND - dy * size, radius * size, color)


def palm(canvas, x, height):
    top = (x + 12, GROUND - height)
    canvas.line([(x + 12 * (step / 8) ** 2, GROUND - height * step / 8) for step in range(9)], 9, "#8A6244")
    for reach, rise in ((-62, 10), (62, 10), (-54, 42), (54, 42), (-28, 62), (28, 62)):
        steps = [step / 10 for step in range(11)]
        spine = [(top[0] + reach * t, top[1] - rise * t * 1.5 + 42 * t * t) for t in steps]
        edge = [(px, py - 15 * math.sin(math.pi * t)) for (px, py), t in zip(spine, steps)]
        canvas.polygon(spine + edge[::-1], "#4E9160" if reach > 0 else "#63A86C")


def plaza(canvas):
    canvas.box(0, GROUND, *SCENE_SIZE, "#EBD9BC")
    canvas.box(0, GROUND, SCENE_SIZE[0], GROUND + 14, "#D9C3A0")
    canvas.disc(600, 672, 340, WHITE, 0.115)
    canvas.disc(600, 670, 326, "#8DBF77", 0.1)
    for _ in range(130):
        angle, reach = random.uniform(0, math.tau), math.sqrt(random.random())
        color = random.choice(("#E5605A", "#F2C14E", WHITE))
        canvas.disc(600 + 305 * reach * math.cos(angle), 669 + 25 * reach * math.sin(angle), 3.5, color)


def water(canvas, quay):
    canvas.box(0, GROUND, *SCENE_SIZE, "#62AEC4")
    canvas.box(0, GROUND, SCENE_SIZE[0], GROUND + 16, quay)
    for _ in range(34):
        x, y = random.uniform(0, SCENE_SIZE[0]), random.uniform(GROUND + 30, SCENE_SIZE[1] - 8)
        canvas.line([(x, y), (x + random.uniform(20, 70), y)], 4, "#92CBD9")


def boat(canvas, x, y):
    canvas.polygon([(x - 58, y - 14), (x + 62, y - 18), (x + 40, y + 6), (x - 42, y + 6)], "#B5523F")
    canvas.polygon([(x - 48, y - 24), (x + 22, y - 150), (x + 16, y - 24)], WHITE)
    canvas.polygon([(x + 22, y - 24), (x + 26, y - 120), (x + 56, y - 26)], "#F3E3C8")


def madrid():
    canvas = sky("#7DBDE3", "#FCE3BC", (850, 190))
    skyline(canvas, "#EFE0D2", 150, 280)
    building(canvas, 265, 104, 330, "#F8EEDC")
    dome(canvas, 265, GROUND - 335, 50, "#4C5670")
    for x, width, height, color in ((45, 120, 220, "#EFB366"), (160, 110, 180, "#E58E73"), (930, 110, 235, "#E58E73"),
                                    (1045, 120, 190, "#F6DDB0"), (1160, 110, 250, "#EFB366")):
        house(canvas, x, width, height, color)

    stone = "#DDBF94"
    canvas.box(375, GROUND - 215, 825, GROUND, stone)
    canvas.box(525, GROUND - 285, 675, GROUND - 215, stone)
    canvas.polygon([(512, GROUND - 283), (600, GROUND - 325), (688, GROUND - 283)], shade(stone, 0.12))
    canvas.box(550, GROUND - 268, 650, GROUND - 238, shade(stone, 0.1), 4)
    canvas.box(365, GROUND - 224, 835, GROUND - 208, shade(stone, 0.14), 3)
    for x in (505, 600, 695):
        arch(canvas, x, 60, 165, "#6F6278")
    for x in (417, 783):
        canvas.box(x - 19, GROUND - 105, x + 19, GROUND, "#6F6278")
        canvas.box(x - 19, GROUND - 165, x + 19, GROUND - 130, shade(stone, 0.1), 3)
    for x in (384, 456, 552, 648, 744, 816):
        canvas.box(x - 6, GROUND - 208, x + 6, GROUND, shade(stone, 0.1))
        canvas.box(x - 7, GROUND - 250, x + 7, GROUND - 222, mix(stone, WHITE, 0.25), 7)
    for x in (100, 325, 872, 1100):
        tree(canvas, x, 1.1)
    plaza(canvas)
    return canvas


def new_york():
    canvas = sky("#6FA8DC", "#FBD9C0", (300, 230))
    skyline(canvas, "#C9C6DA", 200, 380)
    canvas.line([(600, 60), (600, 160)], 5, "#8E93A8")
    for width, height in ((26, 470), (58, 425), (96, 375), (136, 190)):
        building(canvas, 600, width, height, "#EADCC4", pitch=19)
    canvas.line([(815, 135), (815, 220)], 4, "#8E93A8")
    for tier, radius in enumerate((11, 20, 29, 38)):
        canvas.disc(815, 215 + tier * 27, radius, mix("#EEF2F6", "#AAB6C8", tier / 4), 1.5)
    building(canvas, 815, 78, 300, "#B9C4D4", pitch=19)
    towers = (
        (60, 110, 230, "#7F9CBF"), (175, 100, 300, "#D99A7C"), (395, 90, 260, "#6E8FB3"),
        (480, 84, 330, "#C8705A"), (715, 88, 240, "#5F9EA0"), (925, 100, 350, "#6E8FB3"),
        (1035, 104, 210, "#E2B679"), (1145, 100, 290, "#C8705A"), (290, 120, 160, "#E2B679"),
        (450, 110, 120, "#F0DDC0"), (770, 120, 130, "#B5604C"), (895, 100, 110, "#F0DDC0"),
    )
    for x, width, height, color in towers:
        building(canvas, x, width, height, color, pitch=22)
    canvas.box(272, GROUND - 205, 308, GROUND - 172, "#8A6244", 3)
    canvas.polygon([(267, GROUND - 204), (290, GROUND - 224), (313, GROUND - 204)], "#6B4A36")
    for x in (277, 303):
        canvas.line([(x, GROUND - 172), (x, GROUND - 165)], 3, INK)
    for x in (30, 120, 215, 365, 525, 680, 985, 1090, 1175):
        tree(canvas, x, 0.65)
    water(canvas, "#B9B2AC")
    boat(canvas, 1000, 685)
    return canvas


def cairo():
    canvas = sky("#83C0DA", "#FFDDA1", (520, 230))
    for x, half, height in ((130, 170, 260), (560, 150, 215), (345, 250, 385)):
        canvas.polygon([(x - half, GROUND - 40), (x, GROUND - height), (x + half, GROUND - 40)], "#EFC078")
        canvas.polygon([(x + half * 0.3, GROUND - 40), (x, GROUND - height), (x + half, GROUND - 40)], "#D49C5C")
    canvas.disc(250, GROUND, 620, "#F3D194", 0.13)

    stone = "#F6E5C6"
    for x in (735, 1005):
        building(canvas, x, 24, 370, stone, pitch=400)
        canvas.polygon([(x - 14, GROUND - 374), (x, GROUND - 445), (x + 14, GROUND - 374)], "#4F9C9A")
        for height in (245, 320):
            canvas.box(x - 19, GROUND - height, x + 19, GROUND - height + 10, shade(stone, 0.2), 3)
    dome(canvas, 870, GROUND - 225, 72, "#5FB0AC")
    building(canvas, 870, 156, 225, stone, pitch=24)
    for x in (788, 952):
        dome(canvas, x, GROUND - 150, 36, "#7CC2BC")
    building(canvas, 870, 250, 150, stone, pitch=400)
    for x, height in ((785, 85), (860, 115), (935, 85)):
        arch(canvas, x, height * 0.48, height, "#A67C5B")
    for x, width, height, color in ((665, 100, 115, "#E5AE7A"), (575, 84, 75, "#F2D3A4"), (1075, 100, 140, "#E0A070"),
                                    (1170, 90, 100, "#F2D3A4")):
        building(canvas, x, width, height, color)
    for x, height in ((70, 150), (140, 110), (490, 125), (1120, 200)):
        palm(canvas, x, height)
    water(canvas, "#8DBF77")
    boat(canvas, 300, 682)
    return canvas


def early_access():
    """A street whose last house is still going up."""
    canvas = sky("#8CCBD0", "#FCE9C8", (300, 230))
    skyline(canvas, "#B9D2CB", 130, 260)
    for x, width, height, color in ((90, 150, 200, "#F6DDB0"), (250, 150, 250, "#E58E73"), (415, 160, 210, "#5FB0AC"),
                                    (1110, 160, 230, "#7F9CBF")):
        house(canvas, x, width, height, color)
    building(canvas, 620, 200, 240, "#EFB366", pitch=32)

    steel = "#E39A2B"
    for x in (850, 886):
        canvas.line([(x, GROUND), (x, 150)], 7, steel)
    canvas.line([(850 + 36 * (step % 2), GROUND - step * 30) for step in range(16)], 4, steel)
    for y in (150, 176):
        canvas.line([(540, y), (990, y)], 7, steel)
    canvas.line([(540 + step * 25, 150 + 26 * (step % 2)) for step in range(19)], 4, steel)
    canvas.line([(600, 148), (868, 90), (980, 148)], 3, INK)
    canvas.line([(868, 90), (868, 150)], 7, steel)
    canvas.box(935, 176, 990, 220, "#8E93A8", 5)
    canvas.box(822, 180, 890, 232, "#0B7A75", 8)
    canvas.box(830, 188, 860, 212, "#CFE9EE", 4)
    canvas.line([(560, 282), (620, 235), (620, 178), (620, 235), (680, 282)], 3, INK)
    canvas.polygon([(510, 322), (538, 280), (702, 280), (730, 322)], "#C8624A")
    for x in (170, 505, 780, 975):
        tree(canvas, x)
    plaza(canvas)
    return canvas


CITIES = {
    "madrid": (
        madrid,
        Plan("#F3E7D3", "#BFDCA4", ["#E9A98C", "#EDBB9A", "#F0D2AE", "#DE9A80"], 0.12, (150, 122), 30, 70),
    ),
    "new-york": (
        new_york,
        Plan("#E9E7E2", "#B7D9A6", ["#B9C4D4", "#D9B3A0", "#D5D2CC", "#A9BBCB"], 0.3, (168, 108), 0, 190),
    ),
    "cairo": (
        cairo,
        Plan("#F5E4BE", "#C6D99A", ["#E8C891", "#F9EFD8", "#DFB583", "#EBD3A6"], -0.2, (138, 124), 38, 140),
    ),
}


def main():
    random.seed(1)
    for key, (illustration, plan) in CITIES.items():
        draw_map(plan).save(f"cities/{key}-map.png", colors=256)
        illustration().save(f"cities/{key}-illustration.png")
    early_access().save("pictures/early-access.png")


if __name__ == "__main__":
    main()
