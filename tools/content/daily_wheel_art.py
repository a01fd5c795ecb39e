"""Draws the daily wheel and the fairground that it stands in."""

import math
import random

from vector import CREAM, GOLD, GOLD_METAL, PLUM, ROSE, TEAL, VIOLET, WHITE, Picture

SIZE = 800
MIDDLE = SIZE // 2
SECTORS = 8
BULBS = 24
SECTOR_COLOURS = [("#ff8db5", "#e02a6e"), ("#9a5be0", VIOLET), ("#6ff0e4", "#159c96"), ("#ffe28a", "#e8931c")]


def on_circle(radius, degrees):
    """Clockwise from the top."""
    angle = math.radians(degrees)
    return MIDDLE + radius * math.sin(angle), MIDDLE - radius * math.cos(angle)


def wheel(name="daily/wheel", colours=SECTOR_COLOURS):
    radius = 356
    with Picture(name, SIZE, SIZE) as art:
        for sector in range(SECTORS):
            # Sectors are counted counter-clockwise, and the first is centred under the pointer.
            middle = -sector * 360 / SECTORS
            (x0, y0), (x1, y1) = (on_circle(radius, middle + side * 180 / SECTORS) for side in (-1, 1))
            light, dark = colours[sector % len(colours)]
            art.path(f"M{MIDDLE} {MIDDLE}L{x0:.1f} {y0:.1f}A{radius} {radius} 0 0 1 {x1:.1f} {y1:.1f}Z",
                     art.radial(MIDDLE, MIDDLE, radius, (0.15, dark), (0.8, light), (1, dark)))
        for sector in range(SECTORS):
            x, y = on_circle(radius, (sector + 0.5) * 360 / SECTORS)
            art.line(f"M{MIDDLE} {MIDDLE}L{x:.1f} {y:.1f}", CREAM, 6)


def frame():
    with Picture("daily/frame", SIZE, SIZE) as art:
        metal = art.vertical(0, SIZE, *GOLD_METAL)
        art.circle(MIDDLE, MIDDLE, 372, "none", stroke=metal, stroke_width=52)
        art.circle(MIDDLE, MIDDLE, 372, "none", stroke="#3a1668", stroke_width=32)
        for bulb in range(BULBS):
            art.circle(*on_circle(372, bulb * 360 / BULBS), 9, "#e9c98a")
        art.circle(MIDDLE, MIDDLE + 6, 84, PLUM, opacity=0.4)
        art.circle(MIDDLE, MIDDLE, 80, art.vertical(MIDDLE - 80, MIDDLE + 80, *GOLD_METAL))
        art.circle(MIDDLE, MIDDLE, 66, art.vertical(MIDDLE - 66, MIDDLE + 66, "#7a3cc0", "#33135c"))


def bulbs(layer):
    with Picture(f"daily/bulbs_{layer + 1}", SIZE, SIZE) as art:
        for bulb in range(layer, BULBS, 2):
            x, y = on_circle(372, bulb * 360 / BULBS)
            art.circle(x, y, 27, art.radial(x, y, 27, (0, WHITE), (0.4, "#fff3b8"), (1, GOLD, 0)))


def pointer():
    with Picture("daily/pointer", 110, 140) as art:
        outline = "M55 132L14 62A46 46 0 1 1 96 62Z"
        art.path(outline, art.vertical(0, 140, "#ff8db5", "#d81e62"), stroke=CREAM, stroke_width=7,
                 stroke_linejoin="round", transform="translate(5 8) scale(0.9)")
        art.circle(54, 46, 15, art.vertical(30, 62, *GOLD_METAL))


def tent(art, x, ground, width, colour):
    eaves, peak = ground - width * 0.42, ground - width * 0.85
    stripes = 8
    for stripe in range(stripes):
        left = x - width / 2 + stripe * width / stripes
        right = left + width / stripes
        paint = colour if stripe % 2 else "#f3d9e6"
        art.rect(left, eaves, right - left + 1, ground - eaves, 0, paint)
        art.rect(left, eaves, right - left + 1, ground - eaves, 0, PLUM, opacity=0.45)
        art.path(f"M{x} {peak:.0f}L{left:.0f} {eaves:.0f}A{width / stripes / 2:.0f} 26 0 0 0 {right:.0f} {eaves:.0f}Z", paint)
    art.path(f"M{x - width * 0.14:.0f} {ground}Q{x} {eaves - 40:.0f} {x + width * 0.14:.0f} {ground}Z",
             art.vertical(eaves, ground, GOLD, "#e8931c"))
    art.line(f"M{x} {peak:.0f}v-60", CREAM, 5)
    art.path(f"M{x} {peak - 60:.0f}l56 17l-56 17Z", GOLD)


def backdrop():
    width, height, ground = 2520, 1440, 1090
    chance = random.Random(7)
    with Picture("daily/backdrop", width, height) as art:
        art.rect(0, 0, width, height, 0, art.vertical(0, ground, PLUM, VIOLET, "#a63a8c", "#ff8a8a"))
        for _ in range(130):
            art.circle(chance.randrange(width), chance.randrange(760), chance.choice((1.5, 2, 3)), WHITE,
                       opacity=round(chance.uniform(0.3, 0.9), 2))
        art.path(f"M0 {ground}V930Q420 800 860 950T1700 930T{width} 900V{ground}Z", "#55237f")
        art.rect(0, ground, width, height - ground, 0, art.vertical(ground, height, "#341563", PLUM))
        for x, size, colour in ((130, 380, TEAL), (520, 470, ROSE), (2020, 470, TEAL), (2410, 380, ROSE)):
            tent(art, x, ground + 20, size, colour)
        for left in range(0, width, 630):
            art.line(f"M{left} 250Q{left + 315} 470 {left + 630} 250", "#b98be8", 3)
            for step in range(1, 9):
                t = step / 9
                x, y = left + 630 * t, 262 + 440 * t * (1 - t)
                colour = (GOLD, ROSE, TEAL)[step % 3]
                art.circle(x, y, 34, art.radial(x, y, 34, (0, WHITE), (0.3, colour), (0.36, colour, 0.4), (1, colour, 0)))


if __name__ == "__main__":
    wheel()
    frame()
    bulbs(0)
    bulbs(1)
    pointer()
    backdrop()
