#!/usr/bin/env python3
"""Draws the dice duel: the table, the cups, the dice, the lemonade and the photo prize."""

from vector import CREAM, GOLD, GOLD_METAL, PLUM, ROSE, WHITE, Picture, heart, on_circle, star, twinkle

PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(x, y) for x in (-1, 1) for y in (-1, 0, 1)],
}

# A die's face from light to dark, its side, and its pips.
PLAYER_DIE = (WHITE, "#ffeccb", "#cfa877", "#2c1650")
GIRL_DIE = ("#ff8db4", "#f0357a", "#9e1449", WHITE)

# A cup's leather: lit, plain and shaded.
PLAYER_CUP = ("#9a62e6", "#5e2aa8", "#2e1160")
GIRL_CUP = ("#ff8db4", "#e02f70", "#82103f")


def die(p, face, colours):
    """About 112 wide, around the origin."""
    light, dark, side, pip = colours
    p.rect(-54, -48, 108, 114, 24, side)
    p.rect(-54, -58, 108, 108, 24, p.linear(-40, -58, 40, 50, light, dark), stroke=side, stroke_width=2)
    p.line("M-43,-26 Q-43,-47 -22,-47", WHITE, 4, opacity=0.7)
    for x, y in PIPS[face]:
        p.circle(x * 27, y * 27 - 4, 15 if face == 1 else 10.5, pip)


def dice():
    for owner, colours in (("player", PLAYER_DIE), ("girl", GIRL_DIE)):
        for face in PIPS:
            with Picture(f"dice/faces/{owner}_{face}", 130, 140) as p:
                p.rect(9, 40, 116, 98, 30, "#03262b", opacity=0.35)
                with p.placed(65, 64):
                    die(p, face, colours)
    with Picture("dice/icon", 200, 200) as p:
        with p.placed(132, 72, 0.9, 16):
            die(p, 3, GIRL_DIE)
        with p.placed(72, 122, 0.98, -14):
            die(p, 5, PLAYER_DIE)


def table():
    """Its far edge is at the top in the middle, where the girl stands."""
    with Picture("dice/table", 2520, 620) as p:
        def oval(inset, fill, **style):
            p.ellipse(1260, 620, 1250 - inset * 1.5, 620 - inset, fill, **style)

        oval(0, p.vertical(0, 620, "#a85f38", "#6b3220", "#4a2016"))
        oval(9, "none", stroke="#e6a06a", stroke_width=4, opacity=0.6)
        oval(36, p.linear(0, 0, 2520, 0, "#dd8a1c", GOLD, "#fff0a8", GOLD, "#dd8a1c"))
        oval(44, "#073f48")
        oval(54, p.radial(1260, 240, 1150, "#21b3a6", "#118083", "#084450"))
        oval(84, "none", stroke="#ffe9a3", stroke_width=3, opacity=0.4)
        for side in (-1, 1):
            for x, y, size in ((690, 330, 20), (770, 385, 14), (615, 290, 12)):
                p.path(twinkle(1260 + side * x, y, size), "#ffe9a3", opacity=0.3)


def cup(name, colours, emblem):
    """Mouth down, and wide enough to hide two dice."""
    light, plain, dark = colours
    with Picture(f"dice/{name}", 340, 330) as p:
        metal = p.linear(10, 0, 330, 0, "#c9761a", "#fff0a8", GOLD, GOLD, "#a85c0d")
        p.path("M62,42 L14,280 A156,44 0 0 0 326,280 L278,42Z",
               p.linear(14, 0, 326, 0, (0, plain), (0.24, light), (0.6, plain), (1, dark)))
        p.path("M17,254 A153,42 0 0 0 323,254 L331,282 A161,45 0 0 1 9,282Z", metal)
        p.path("M60,42 A110,30 0 0 0 280,42 L285,64 A115,32 0 0 1 55,64Z", metal)
        p.ellipse(170, 42, 110, 32, p.vertical(10, 74, *GOLD_METAL))
        p.ellipse(170, 42, 96, 24, p.vertical(18, 66, dark, plain))
        for seam in ("M54,92 A118,32 0 0 0 286,92", "M26,234 A146,40 0 0 0 314,234"):
            p.line(seam, CREAM, 3, stroke_dasharray="9 11", opacity=0.55)
        p.line("M92,128 L76,226", WHITE, 12, opacity=0.22)
        p.path(emblem(170, 198), dark, opacity=0.5)
        p.path(emblem(170, 192), p.vertical(150, 236, *GOLD_METAL))


def cups():
    cup("cup_player", PLAYER_CUP, lambda x, y: star(x, y, 50, 23))
    cup("cup_girl", GIRL_CUP, lambda x, y: heart(x, y, 44))
    with Picture("dice/shadow", 400, 130) as p:
        for step in range(5):
            p.ellipse(200, 65, 198 - step * 8, 63 - step * 4, "#03262b", opacity=0.13)
    with Picture("dice/ring", 440, 160) as p:
        for width, opacity in ((22, 0.18), (13, 0.35), (6, 1)):
            p.ellipse(220, 80, 206, 66, "none", stroke="#ffe9a3", stroke_width=width, opacity=opacity)


def glass(name, full):
    with Picture(f"dice/{name}", 130, 170) as p:
        outline = "M20,40 L31,154 Q32,164 44,164 L78,164 Q90,164 91,154 L102,40Z"
        if full:
            p.line("M58,140 L44,22 L24,8", ROSE, 8)
        p.path(outline, "#dff4ff", opacity=0.24)
        if full:
            p.path("M25,60 L35,150 Q36,156 44,156 L78,156 Q86,156 87,150 L97,60Z",
                   p.vertical(60, 156, "#fff6a0", "#ffd22e"), opacity=0.94)
            for x, y, degrees in ((52, 80, 14), (72, 102, -18)):
                with p.placed(x, y, 1, degrees):
                    p.rect(-11, -11, 22, 22, 5, WHITE, opacity=0.6)
            for x, y in ((50, 124), (70, 138), (78, 72)):
                p.circle(x, y, 3, WHITE, opacity=0.8)
        p.line(outline, "#f2fbff", 4, opacity=0.95 if full else 0.6)
        p.line("M33,56 L40,138", WHITE, 5, opacity=0.55 if full else 0.3)
        if full:
            p.circle(100, 42, 25, "#ffc400")
            p.circle(100, 42, 20, "#fff7c2")
            for segment in range(6):
                (x1, y1), (x2, y2) = (on_circle(100, 42, 17, segment * 60 + turn) for turn in (7, 53))
                p.path(f"M100,42 L{x1:.1f},{y1:.1f} A17,17 0 0 1 {x2:.1f},{y2:.1f}Z", "#ffdd3c")


def photo():
    with Picture("dice/photo", 200, 236) as p:
        p.rect(6, 10, 190, 224, 12, PLUM, opacity=0.4)
        p.rect(4, 2, 190, 224, 12, CREAM)
        p.rect(18, 16, 162, 160, 6, p.vertical(16, 176, "#6a2fd0", ROSE, "#ffb35c"))
        p.path(heart(99, 98, 46), WHITE)
        for x, y, size in ((44, 44, 14), (156, 56, 10), (150, 148, 13)):
            p.path(twinkle(x, y, size), "#fff0a8")
        p.line("M52,202 q12,-14 22,0 t24,0 t24,0 t24,-2", "#b59ad6", 5)


if __name__ == "__main__":
    dice()
    table()
    cups()
    glass("glass_full", True)
    glass("glass_empty", False)
    photo()
