#!/usr/bin/env python3
"""Draws assets/art/startup: the fen at dusk behind the loading bar, the game's emblem, and the notices' pictures."""

import math
import random

from vector import CREAM, GOLD, GOLD_METAL, PLUM, ROSE, TEAL, WHITE, Picture, heart, polygon, twinkle

WIDTH, HEIGHT, SHORE = 2520, 1440, 900
LAMP = "#ffd98a"


def glow(picture, x, y, radius, colour, opacity):
    picture.circle(x, y, radius, picture.radial(x, y, radius, (0, colour, opacity), (1, colour, 0)))


def sky(picture, chance):
    picture.rect(0, 0, WIDTH, SHORE, 0, picture.vertical(0, SHORE, (0, "#160a2e"), (0.45, "#4a1f7a"),
                                                         (0.78, "#b23f8c"), (1, "#ff9a7a")))
    for _ in range(130):
        picture.circle(chance.uniform(0, WIDTH), chance.uniform(0, 560), chance.uniform(1, 3), WHITE,
                       opacity=chance.uniform(0.3, 0.9))
    glow(picture, 2100, 255, 260, CREAM, 0.35)
    picture.circle(2100, 255, 72, CREAM)
    for x, y, radius in ((2076, 235, 14), (2124, 277, 10), (2112, 221, 7)):
        picture.circle(x, y, radius, "#f0d9c4")
    for x, y, length in ((180, 600, 520), (420, 650, 380), (1750, 560, 560), (2000, 615, 420), (1050, 690, 460)):
        picture.rect(x, y, length, 26, 13, "#ffb3c0", opacity=0.16)


def hills(picture):
    for rise, phase, colour in ((150, 0.4, "#7a2f86"), (90, 2.6, "#58236f")):
        ridge = [(x, SHORE - rise - 45 * math.sin(x / 310 + phase)) for x in range(0, WIDTH + 1, 30)]
        picture.path(polygon([(0, SHORE), *ridge, (WIDTH, SHORE)]), colour)


def town(picture, chance):
    """Returns where its lit windows are, for their reflections."""
    lights, x = [], -20
    while x < WIDTH:
        width, height = chance.randint(70, 120), chance.randint(60, 130)
        tower = chance.random() < 0.13
        if tower:
            width, height = 58, height + 90
        top, wall = SHORE - height, chance.choice(("#35175a", "#2c1350", "#3d1a63"))
        picture.rect(x, top, width, height, 0, wall)
        picture.path(polygon([(x - 7, top + 1), (x + width / 2, top - (95 if tower else 44)), (x + width + 7, top + 1)]),
                     "#241044")
        for y in range(top + 16, SHORE - 24, 36):
            for window in range(x + 14, x + width - 18, 28):
                if chance.random() < 0.5:
                    picture.rect(window, y, 12, 18, 4, LAMP, opacity=0.9)
                    lights.append(window)
        x += width + chance.choice((4, 8, 12, 60))
    return lights


def water(picture, chance, lights):
    picture.rect(0, SHORE - 1, WIDTH, HEIGHT - SHORE + 1, 0,
                 picture.vertical(SHORE, HEIGHT, (0, "#a5458a"), (0.3, "#4a1f7a"), (1, PLUM)))
    picture.rect(0, SHORE - 6, WIDTH, 14, 0, "#241044")
    for x in lights + [2080] * 26:
        length = chance.uniform(18, 70)
        picture.rect(x - length / 2 + chance.uniform(0, 30), SHORE + 16 + chance.random() ** 2 * 230, length, 4, 2, LAMP,
                     opacity=chance.uniform(0.12, 0.45))
    for x, y, size in ((1010, 1040, 0.7), (1330, 1000, 0.5), (1620, 1060, 0.8), (2230, 1110, 1.0), (330, 1080, 0.9)):
        with picture.placed(x, y, size):
            glow(picture, 0, -20, 110, GOLD, 0.4)
            picture.ellipse(0, 8, 56, 13, "#1f6f6b")
            picture.rect(-20, -44, 40, 50, 10, picture.vertical(-44, 6, CREAM, "#ffab4a"))


def bank(picture, chance):
    picture.path(f"M0,1170 C500,1100 900,1150 1260,1210 S2100,1190 {WIDTH},1150 V{HEIGHT} H0Z",
                 picture.vertical(1130, HEIGHT, "#241044", "#120822"))
    for centre in (60, 260, 2260, 2460):
        for _ in range(13):
            x, height, lean = centre + chance.uniform(-110, 110), chance.uniform(170, 380), chance.uniform(-50, 50)
            picture.line(f"M{x:.0f},1230 q0,{-height / 2:.0f} {lean:.0f},{-height:.0f}", "#1a0c30", 7)
            if chance.random() < 0.45:
                with picture.placed(x + lean, 1230 - height, 1, round(lean / 3)):
                    picture.rect(-10, -30, 20, 70, 10, "#1a0c30")


def backdrop():
    chance = random.Random(7)
    with Picture("startup/backdrop", WIDTH, HEIGHT) as picture:
        sky(picture, chance)
        hills(picture)
        water(picture, chance, town(picture, chance))
        bank(picture, chance)


def holly_leaf(picture):
    picture.line("M0,0 Q22,-6 26,-34 Q48,-22 68,-46 Q84,-26 112,-36 Q118,-10 150,0 Q118,10 112,36 Q84,26 68,46 "
                 "Q48,22 26,34 Q22,6 0,0Z", "#0d5a55", 7, fill=picture.vertical(-46, 46, "#6ff0d0", TEAL, "#14978f"))
    picture.line("M6,0 H128", "#0d5a55", 5, opacity=0.6)


def heart_coin(picture, x, y, radius):
    picture.circle(x, y + radius * 0.07, radius, "#9a5410")
    picture.circle(x, y, radius, picture.vertical(y - radius, y + radius, *GOLD_METAL))
    picture.circle(x, y, radius * 0.82, picture.vertical(y - radius, y + radius, "#ff8ab3", "#e02a6d"))
    picture.path(heart(x, y + radius * 0.04, radius * 0.5), CREAM)


def emblem():
    with Picture("startup/emblem", 440, 220) as picture:
        for x, degrees, scale in ((250, -32, 0.95), (190, 212, 0.95), (262, 6, 1.12), (178, 174, 1.12)):
            with picture.placed(x, 126, scale, degrees):
                holly_leaf(picture)
        heart_coin(picture, 220, 120, 76)
        picture.path(twinkle(276, 58, 26), WHITE)
    with Picture("startup/icon", 128, 128) as picture:
        heart_coin(picture, 64, 61, 60)


def cloud(picture):
    outline = "M70,190 A52,52 0 0 1 66,88 A68,68 0 0 1 196,84 A54,54 0 0 1 190,190Z"
    picture.line(outline, "#2a6fb8", 8, fill=picture.vertical(30, 190, WHITE, "#a9dcff"))


def notices():
    """A cloud with a round badge, whose mark says what the notice is about."""
    for name, colour, mark in (("offline", ROSE, "M-17,-17 L17,17 M17,-17 L-17,17"),
                               ("download", "#35b34a", "M0,-22 V20 M-19,3 L0,22 L19,3"),
                               ("update", "#35b34a", "M0,22 V-20 M-19,-3 L0,-22 L19,-3"),
                               ("problem", "#f09a1c", "M0,-23 V4 M0,23 V23.1")):
        with Picture(f"startup/{name}", 256, 256) as picture:
            cloud(picture)
            with picture.placed(128, 188):
                picture.circle(0, 0, 52, colour, stroke=WHITE, stroke_width=8)
                picture.line(mark, WHITE, 14)


if __name__ == "__main__":
    backdrop()
    emblem()
    notices()
