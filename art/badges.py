#!/usr/bin/env python3
"""Draws the small pictures of the interface: rewards, ranks, faces, weather, levels, roles, flags and portrait stand-ins."""

import math
import random
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

from brand import gradient
from server_pictures import EMOJI_SIZE, draw as emoji

IMAGES = Path(__file__).resolve().parent.parent / "assets" / "images"
FLAG_FOLDER = Path("/usr/share/iso-flags-png-320x240")
FLAG_BEVEL = 12
OVERSAMPLING = 4

GOLD = ("#FFD968", "#F2A93B")
GOLD_RIM = ("#F2A93B", "#D9821A")
PALE_CLOUD = ("#DDE8F6", "#B4C6DF")
DARK_CLOUD = ("#9BAAC4", "#6F7F9E")
RAIN = "#3F8FE8"
SNOW = "#6DBBEF"

# The face and the rim of each badge.
RANKS = [
    (("#8FD49A", "#4FA866"), "#35844C"),
    (("#E3A56F", "#B9713A"), "#8F5426"),
    (("#B9C4D6", "#8593AD"), "#63708A"),
    (("#FFD05A", "#EE9F2A"), "#C27A12"),
    (("#4CCBC2", "#12968F"), "#08625E"),
    (("#B08CF2", "#7650D0"), "#54349E"),
]

# The colour of each rating's face, and how far its mouth curves down in the middle.
FACES = {"Bad": (("#FFAE94", "#F07C62"), -9), "Neutral": (GOLD, 0), "Good": (("#A3E0A8", "#58B873"), 12)}
GREY_FACE = ("#E9E7E1", "#D9D6CD")

# The emoji, the sky and the colour of the land.
LEVELS = {
    "Neighbourhood": ("house with garden", ("#BFE3F7", "#EAF6F5"), "#9CCFB0"),
    "Cafe": ("hot beverage", ("#F6C99B", "#FCEBD3"), "#D9A273"),
    "Park": ("deciduous tree", ("#CDEFD8", "#F4FAE1"), "#B5DD9A"),
    "GroceryStore": ("shopping trolley", ("#FCE38A", "#FEF6D6"), "#F2C45A"),
    "Restaurant": ("spaghetti", ("#F5A99B", "#FDE3D8"), "#E3837A"),
    "Downtown": ("oncoming taxi", ("#B9B4F0", "#EDE2F8"), "#928FD6"),
    "Gym": ("flexed biceps", ("#8FD8D2", "#E0F5F1"), "#57B8B2"),
    "Office": ("briefcase", ("#B4CBEE", "#E8EFFA"), "#8CA8D6"),
    "Hospital": ("stethoscope", ("#F8C5D4", "#FEEEF1"), "#EDA0B7"),
}

ROLES = {
    "Barista": "hot beverage",
    "Cashier": "shopping trolley",
    "Civilian": "bust in silhouette",
    "Doctor": "stethoscope",
    "Waiter": "fork and knife with plate",
}

# The country whose flag stands for a language, where the two codes differ.
COUNTRIES = {
    "ar": "eg", "cs": "cz", "da": "dk", "el": "gr", "en": "us", "fa": "ir", "he": "il", "hi": "in", "ja": "jp",
    "ko": "kr", "sv": "se", "uk": "ua", "vi": "vn", "zh": "cn",
} | {code: code for code in "bg de es fi fr hu id it nl no pl pt ro ru th tr".split()}  # fmt: skip


class Drawing:
    """Flat shapes on a picture that is 100 units high, with y down. A paint is a colour or a top and a bottom one."""

    def __init__(self, height, width=None):
        self.size = (width or height, height)
        self.picture = Image.new("RGBA", [side * OVERSAMPLING for side in self.size])
        self.scale = self.picture.height / 100
        self.begin()

    def begin(self):
        self.mask = Image.new("L", self.picture.size)
        self.pen = ImageDraw.Draw(self.mask)

    def disc(self, x, y, radius, ink=255):
        self.pen.ellipse([value * self.scale for value in (x - radius, y - radius, x + radius, y + radius)], fill=ink)
        return self

    def line(self, points, width):
        self.pen.line([(x * self.scale, y * self.scale) for x, y in points], 255, round(width * self.scale))
        for x, y in points:
            self.disc(x, y, width / 2)
        return self

    def polygon(self, points, rounding=0):
        self.pen.polygon([(x * self.scale, y * self.scale) for x, y in points], fill=255)
        return self.line([*points, points[0]], 2 * rounding) if rounding else self

    def fill(self, paint, opacity=1):
        top, bottom = (paint, paint) if isinstance(paint, str) else paint
        _, upper, _, lower = self.mask.getbbox()
        layer = gradient(self.picture.size, [(upper / self.picture.height, top), (lower / self.picture.height, bottom)])
        layer.putalpha(self.mask.point(lambda value: round(value * opacity)))
        self.picture.alpha_composite(layer)
        self.begin()
        return self

    def background(self, paint):
        self.mask.paste(255, (0, 0, *self.mask.size))
        return self.fill(paint)

    def clear_around(self, margin):
        """Parts the shape under way from what lies behind it."""
        halo = self.mask.filter(ImageFilter.GaussianBlur(margin * self.scale / 2)).point(lambda value: 255 * (value > 6))
        self.picture.putalpha(ImageChops.subtract(self.picture.getchannel("A"), halo))
        return self

    def finish(self):
        return self.picture.resize(self.size, Image.LANCZOS)


def around(x, y, radii, count, turn=0):
    """Points on a circle, clockwise from the top, whose radii take turns."""
    angles = [math.radians(turn) + math.tau * index / count for index in range(count)]
    reach = [radii[index % len(radii)] for index in range(count)]
    return [(x + radius * math.sin(angle), y - radius * math.cos(angle)) for angle, radius in zip(angles, reach)]


def star_points(x, y, radius):
    return around(x, y, (radius, radius * 0.5), 10)


def star():
    drawing = Drawing(256).polygon(star_points(50, 54, 43), 7).fill(GOLD_RIM)
    drawing.polygon(star_points(50, 53, 37), 6).fill(GOLD)
    return drawing.line([(49, 25), (42, 40)], 5).fill("#FFFFFF", 0.6)


def coin():
    drawing = Drawing(192).disc(50, 50, 48).fill(("#FFD05A", "#DE8A1E"))
    drawing.disc(50, 50, 37).fill(("#DE8A1E", "#F7B947"))
    return drawing.polygon(star_points(50, 52, 21), 3.5).fill(("#FFF3C4", "#FFD968"))


def rank(number):
    face, rim = RANKS[number]
    drawing = Drawing(256).polygon(around(50, 50, [41], 6), 8).fill(rim)
    drawing.polygon(around(50, 49, [36], 6), 6).fill(face)
    drawing.polygon(around(50, 49, [36], 6)[4:] + around(50, 49, [36], 6)[:2], 3).fill("#FFFFFF", 0.14)
    if number < 3:
        for index in range(number + 1):
            y = 49 + (index - number / 2) * 15
            drawing.line([(34, y + 5), (50, y - 6), (66, y + 5)], 8)
    elif number == 3:
        drawing.polygon(star_points(50, 51, 21), 3)
    elif number == 4:
        drawing.polygon([(39, 34), (61, 34), (70, 43), (30, 43)], 1.5).polygon([(31, 49), (69, 49), (50, 70)], 1.5)
    else:
        drawing.polygon([(29, 37), (41, 46), (50, 30), (59, 46), (71, 37), (66, 58), (34, 58)], 2)
        drawing.line([(35, 66), (65, 66)], 5)
    return drawing.fill("#FFFFFF")


def sun(drawing, x, y, radius):
    for ray in zip(around(x, y, [radius * 1.42], 8), around(x, y, [radius * 1.75], 8)):
        drawing.line(ray, radius * 0.28)
    drawing.disc(x, y, radius).fill(("#FFCB45", "#F29E2B"))


def moon(drawing, x, y, radius):
    drawing.disc(x, y, radius * 1.45).disc(x + radius * 0.8, y - radius * 0.65, radius * 1.2, ink=0)
    drawing.fill(("#A5B1F5", "#6F7EDB"))


def cloud(drawing, x, y, size, paint):
    """(x, y) is the middle of its base."""
    drawing.line([(x - 24 * size, y - 14 * size), (x + 25 * size, y - 14 * size)], 28 * size)
    drawing.disc(x - 7 * size, y - 29 * size, 20 * size).disc(x + 15 * size, y - 24 * size, 14 * size)
    drawing.clear_around(3).fill(paint)


def drop(drawing, x):
    drawing.line([(x + 2, 77), (x - 3, 92)], 6.5).fill(RAIN)


def flake(drawing, x):
    points = around(x, 85, [7.5], 6)
    for spoke in zip(points, points[3:]):
        drawing.line(spoke, 3.4)
    drawing.fill(SNOW)


def bolt(drawing, x):
    points = [(4, 56), (-11, 79), (-1, 79), (-5, 96), (12, 72), (2, 72)]
    drawing.polygon([(x + dx, y) for dx, y in points], 1.5).clear_around(2.5).fill(("#FFD040", "#F29E2B"))


# The cloud's paint, and what falls from it.
SHOWERS = {
    "RainLight": (PALE_CLOUD, [drop] * 2),
    "RainMedium": (PALE_CLOUD, [drop] * 3),
    "RainHeavy": (DARK_CLOUD, [drop] * 4),
    "RainIcy": (PALE_CLOUD, [drop, flake, drop]),
    "Thunderstorm": (DARK_CLOUD, [bolt]),
    "ThunderstormLightRain": (DARK_CLOUD, [drop, bolt]),
    "ThunderstormRain": (DARK_CLOUD, [drop, bolt, drop]),
    "SnowLight": (PALE_CLOUD, [flake]),
    "SnowMedium": (PALE_CLOUD, [flake] * 2),
    "SnowHeavy": (DARK_CLOUD, [flake] * 3),
}


def weather(kind, light):
    drawing = Drawing(128)
    if kind == "ClearSky":
        light(drawing, 50, 50, 24)
    elif kind == "FewClouds":
        light(drawing, 54, 42, 20)
        cloud(drawing, 36, 86, 0.75, PALE_CLOUD)
    elif kind in ("Clouds", "BrokenClouds"):
        light(drawing, 68, 34, 15)
        if kind == "BrokenClouds":
            cloud(drawing, 68, 70, 0.72, DARK_CLOUD)
        cloud(drawing, 44, 82, 1, PALE_CLOUD)
    elif kind == "Mist":
        light(drawing, 50, 42, 19)
        for y, left, right in ((56, 12, 78), (70, 24, 90), (84, 16, 70)):
            drawing.line([(left, y), (right, y)], 8)
        drawing.clear_around(4).fill(("#B4C6DF", "#9BAAC4"))
    else:
        paint, falling = SHOWERS[kind]
        light(drawing, 72, 26, 13)
        cloud(drawing, 46, 68, 1, paint)
        for index, thing in enumerate(falling):
            thing(drawing, 46 + (index - (len(falling) - 1) / 2) * (16 if len(falling) > 3 else 22))
    return drawing


def scenery(name, height, width):
    """A sky over roofs and a hill, quiet enough to carry an icon."""
    _, sky, land = LEVELS[name]
    chance = random.Random(name)
    right = 100 * width / height
    drawing = Drawing(height, width).background(sky)
    drawing.disc(right * 0.82, 22, 11).fill("#FFFFFF", 0.55)
    x = -4
    while x < right:
        span, top = chance.uniform(11, 17), chance.uniform(46, 68)
        gable = [(x + span / 2, top - 6)] if chance.random() < 0.5 else []
        drawing.polygon([(x, 100), (x, top), *gable, (x + span, top), (x + span, 100)])
        x += span + 2
    drawing.fill(land, 0.35)
    return drawing.disc(right / 2, 76 + 2 * right, 2 * right).fill(land).finish()


def level_preview(name):
    picture = scenery(name, 240, 400)
    picture.alpha_composite(emoji(LEVELS[name][0], EMOJI_SIZE), ((400 - EMOJI_SIZE) // 2, 64))
    return picture


def bust(background, figure):
    return Drawing(192).background(background).disc(50, 43, 21).disc(50, 108, 40).fill(figure)


def face(paint, ink, smile):
    mouth = [(50 + 20 * side / 8, 65 - smile / 2 + smile * (1 - (side / 8) ** 2)) for side in range(-8, 9)]
    return Drawing(192).disc(50, 50, 49).fill(paint).disc(34, 39, 6).disc(66, 39, 6).line(mouth, 6).fill(ink)


def flag(country):
    picture = Image.open(FLAG_FOLDER / f"{country}.png").convert("RGBA")
    picture = picture.crop(picture.getchannel("A").point(lambda alpha: alpha == 255).getbbox())
    return ImageOps.crop(picture, FLAG_BEVEL).resize((160, 120), Image.LANCZOS)


def save(picture, name):
    path = IMAGES / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    (picture.finish() if isinstance(picture, Drawing) else picture).save(path, optimize=True)


def main():
    save(star(), "rewards/Star")
    save(Drawing(256).polygon(star_points(50, 54, 43), 7).fill("#DAD7CF"), "rewards/StarEmpty")
    save(coin(), "rewards/Coin")
    save(emoji("fire", EMOJI_SIZE), "rewards/Flame")
    save(emoji("fire", EMOJI_SIZE).convert("LA").convert("RGBA"), "rewards/FlameGrey")
    save(bust("#E1DED6", "#A7ADBA"), "portraits/Missing")
    save(bust("#FFDD40", "#FFFFFF"), "portraits/Silhouette")
    save(emoji("speech balloon", EMOJI_SIZE), "FallbackEmoji")
    save(Drawing(8).background("#E1DED6"), "flags/unknown")
    for number in range(len(RANKS)):
        save(rank(number), f"ranks/Rank{number}")
    for name, (paint, smile) in FACES.items():
        save(face(paint, "#1D2433", smile), f"faces/{name}")
        save(face(GREY_FACE, "#5B6478", smile), f"faces/{name}Grey")
    for kind in ["ClearSky", "FewClouds", "Clouds", "BrokenClouds", "Mist", *SHOWERS]:
        save(weather(kind, sun), f"weather/{kind}Day")
        save(weather(kind, moon), f"weather/{kind}Night")
    for name, (symbol, _, _) in LEVELS.items():
        save(scenery(name, 256, 256), f"levels/{name}Marker")
        save(emoji(symbol, EMOJI_SIZE), f"levels/{name}Icon")
        save(level_preview(name), f"levels/{name}Preview")
    for name, symbol in ROLES.items():
        save(emoji(symbol, EMOJI_SIZE), f"roles/{name}")
    for language, country in COUNTRIES.items():
        save(flag(country), f"flags/{language}")


if __name__ == "__main__":
    main()
