#!/usr/bin/env python3
"""Draws the intro's graphs for the local server: the hours spoken over twelve months, at each daily pace."""

from city_pictures import Canvas, mix

MINUTES_A_DAY = {"casual": 5, "regular": 10, "serious": 15, "intense": 20}
SIZE = (1184, 280)
MONTHS = 12
GAP = 22
STUB = 28
PALE, PRIMARY, ACCENT = "#BFE3DF", "#0B7A75", "#F2A93B"


def draw(name, minutes):
    width, height = SIZE
    canvas = Canvas(SIZE, "#FFFFFF")
    pitch = (width + GAP) / MONTHS
    # The root keeps the gentlest pace from looking flat.
    rise = (height - STUB) * (minutes / max(MINUTES_A_DAY.values())) ** 0.5
    for month in range(MONTHS):
        share = month / (MONTHS - 1)
        color = ACCENT if month == MONTHS - 1 else mix(PALE, PRIMARY, share)
        canvas.box(month * pitch, height - STUB - rise * share, (month + 1) * pitch - GAP, height, color, radius=14)
    canvas.save(f"graphs/{name}.png", colors=64)


if __name__ == "__main__":
    for ambition, pace in MINUTES_A_DAY.items():
        draw(ambition, pace)
