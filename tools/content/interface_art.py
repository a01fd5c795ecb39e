#!/usr/bin/env python3
"""Draws assets/art/ui: the frames, buttons, icons and effects that every window is made of."""

import random

from vector import CREAM, GOLD, GOLD_METAL, PLUM, WHITE, Picture, heart, on_circle, polygon, star, twinkle

# Top of the face, bottom of the face, lip.
COLOURS = {
    "rose": ("#ff8ab3", "#f2307a", "#a3134f"),
    "green": ("#8fe86c", "#27a844", "#14692b"),
    "blue": ("#86e2ff", "#1e8fe3", "#12569c"),
    "violet": ("#9254dc", "#4f2191", "#26104a"),
    "gold": ("#ffe680", "#f5a623", "#a9600e"),
    "grey": ("#c6c0d2", "#857c99", "#4f4763"),
}
PANEL = ("#6b2fa8", "#33155f")
RIM = "#8557c6"


def gloss(p, x, y, width, height, radius):
    p.rect(x, y, width, height, radius, p.vertical(y, y + height, (0, WHITE, 0.42), (1, WHITE, 0.1)))


def buttons():
    for name, (top, bottom, lip) in COLOURS.items():
        with Picture(f"ui/button_{name}", 160, 120, (46, 46, 46, 50)) as p:
            p.rect(0, 12, 160, 108, 38, lip)
            p.rect(0, 0, 160, 110, 38, p.vertical(0, 110, top, bottom))
            gloss(p, 12, 7, 136, 42, 24)
        with Picture(f"ui/square_{name}", 104, 104) as p:
            p.rect(0, 10, 104, 94, 32, lip)
            p.rect(0, 0, 104, 96, 32, p.vertical(0, 96, top, bottom))
            gloss(p, 11, 6, 82, 36, 19)
        with Picture(f"ui/round_{name}", 128, 132) as p:
            p.circle(64, 68, 64, PLUM, opacity=0.45)
            p.circle(64, 64, 64, p.vertical(0, 128, *GOLD_METAL))
            p.circle(64, 64, 55, p.vertical(9, 119, top, bottom))
            p.ellipse(64, 38, 38, 24, p.vertical(14, 62, (0, WHITE, 0.36), (1, WHITE, 0.02)))
        with Picture(f"ui/bar_fill_{name}", 72, 36, (18, 0, 18, 0)) as p:
            p.rect(0, 0, 72, 36, 18, p.vertical(0, 36, top, bottom))
            gloss(p, 8, 4, 56, 12, 6)
        with Picture(f"ui/ribbon_{name}", 320, 96, (84, 0, 84, 0)) as p:
            p.path("M0,22 H64 V94 H0 L20,58Z M320,22 H256 V94 H320 L300,58Z", bottom)
            p.path("M0,22 H64 V94 H0 L20,58Z M320,22 H256 V94 H320 L300,58Z", PLUM, opacity=0.22)
            p.path("M36,74 H64 V94Z M284,74 H256 V94Z", lip)
            p.rect(36, 0, 248, 76, 8, p.vertical(0, 76, top, bottom))
            p.path("M36,8 H284 V11 H36Z M36,65 H284 V68 H36Z", "#fff0a8", opacity=0.75)


def frames():
    for name, (top, bottom) in {"frame": PANEL, "frame_rose": ("#b82d76", "#54134f"),
                                "frame_teal": ("#1c8f97", "#143a5e"), "frame_night": ("#33195c", "#150a27")}.items():
        with Picture(f"ui/{name}", 256, 400, (72, 72, 72, 88)) as p:
            p.rect(0, 16, 256, 384, 54, "#0d0519", opacity=0.45)
            p.rect(0, 0, 256, 386, 54, p.vertical(60, 326, *GOLD_METAL))
            p.rect(10, 10, 236, 366, 44, p.vertical(60, 326, top, bottom))
            p.rect(12, 12, 232, 362, 42, "none", stroke=PLUM, stroke_width=4, opacity=0.3)
    with Picture("ui/rim", 128, 128, (44, 44, 44, 44)) as p:
        p.rect(4, 4, 120, 120, 30, "none", stroke=p.vertical(30, 98, *GOLD_METAL), stroke_width=8)
    with Picture("ui/ring", 160, 160) as p:
        p.circle(80, 80, 75, "none", stroke=p.vertical(0, 160, *GOLD_METAL), stroke_width=10)
    with Picture("ui/title", 240, 112, (64, 0, 64, 0)) as p:
        p.rect(0, 6, 240, 106, 53, PLUM, opacity=0.4)
        p.rect(0, 0, 240, 106, 53, p.vertical(0, 106, *GOLD_METAL))
        p.rect(8, 8, 224, 90, 45, p.vertical(8, 98, *COLOURS["rose"][:2]))
        gloss(p, 28, 13, 184, 32, 16)
    with Picture("ui/entry", 128, 132) as p:
        p.circle(64, 68, 64, PLUM, opacity=0.45)
        p.circle(64, 64, 64, p.vertical(0, 128, *GOLD_METAL))
        p.circle(64, 64, 57, p.vertical(7, 121, *PANEL))
        p.circle(64, 60, 50, p.radial(64, 60, 50, (0, "#c79bff", 0.45), (1, "#c79bff", 0)))


def cards():
    for name, face, edge in [("card", CREAM, "#e3c9a6"), ("card_gold", "#ffe9a3", "#e8a32c"),
                             ("card_violet", "#7a41bd", "#47217d"), ("card_rose", "#ffd9e7", "#f291b6")]:
        with Picture(f"ui/{name}", 112, 112, (36, 36, 36, 42)) as p:
            p.rect(0, 6, 112, 106, 30, edge)
            p.rect(0, 0, 112, 106, 30, face)
    with Picture("ui/well", 112, 112, (36, 40, 36, 36)) as p:
        p.rect(0, 0, 112, 112, 30, PLUM, opacity=0.55)
        p.rect(1.5, 1.5, 109, 109, 28.5, "none", stroke=RIM, stroke_width=3, opacity=0.45)
    with Picture("ui/pill", 112, 72, (36, 0, 36, 0)) as p:
        p.rect(1.5, 1.5, 109, 69, 34.5, PLUM, fill_opacity=0.92, stroke=RIM, stroke_width=3)
    with Picture("ui/pill_gold", 112, 72, (36, 0, 36, 0)) as p:
        p.rect(2, 2, 108, 68, 34, PLUM, stroke=GOLD, stroke_width=4)
    with Picture("ui/tag", 72, 40, (20, 0, 20, 0)) as p:
        p.rect(0, 0, 72, 40, 20, PLUM)
    with Picture("ui/badge", 60, 48, (24, 0, 24, 0)) as p:
        p.rect(1.5, 1.5, 57, 45, 22.5, p.vertical(0, 48, "#ff5c77", "#ef1f4c"), stroke=WHITE, stroke_width=3)
    with Picture("ui/sticker", 160, 160) as p:
        p.line(star(80, 83, 72, 60, 14), "#8c0f35", 6, fill="#8c0f35")
        p.line(star(80, 78, 72, 60, 14), "#ff3b62", 6, fill="#ff3b62")
        p.circle(80, 78, 53, "none", stroke="#ffe680", stroke_width=3)
    with Picture("ui/field", 96, 96, (28, 28, 28, 28)) as p:
        p.rect(2, 2, 92, 92, 22, WHITE, stroke="#c9aee8", stroke_width=4)
    with Picture("ui/bubble", 112, 112, (40, 40, 40, 44)) as p:
        p.rect(0, 5, 112, 107, 32, PLUM, opacity=0.22)
        p.rect(0, 0, 112, 107, 32, WHITE)
    with Picture("ui/bubble_tail", 72, 56) as p:
        p.path("M26,0 H72 C56,24 28,44 2,54 C14,38 23,20 26,0Z", WHITE)


def controls():
    with Picture("ui/bar", 88, 48, (24, 0, 24, 0)) as p:
        p.rect(1.5, 1.5, 85, 45, 22.5, PLUM, stroke=RIM, stroke_width=3)
    with Picture("ui/tab_on", 128, 88, (40, 36, 40, 36)) as p:
        p.rect(0, 0, 128, 88, 30, p.vertical(0, 88, *GOLD_METAL))
        p.rect(5, 5, 118, 78, 25, p.vertical(5, 83, *COLOURS["rose"][:2]))
        gloss(p, 14, 10, 100, 26, 13)
    with Picture("ui/tab_off", 128, 88, (40, 36, 40, 36)) as p:
        p.rect(1.5, 1.5, 125, 85, 28.5, "#2a1450", stroke=RIM, stroke_width=3)
    for name, track, knob_x in [("toggle_on", COLOURS["green"][1::-1], 112), ("toggle_off", (PLUM, "#33195c"), 40)]:
        with Picture(f"ui/{name}", 152, 80) as p:
            p.rect(2, 2, 148, 76, 38, p.vertical(0, 80, *track), stroke=RIM if knob_x < 76 else "#14692b",
                   stroke_width=4)
            p.circle(knob_x, 43, 31, PLUM, opacity=0.35)
            p.circle(knob_x, 39, 31, p.vertical(8, 70, WHITE, "#f0dcc0"))
    with Picture("ui/checkbox", 72, 72) as p:
        p.rect(2, 2, 68, 68, 18, CREAM, stroke=GOLD, stroke_width=4)
    with Picture("ui/knob", 72, 76) as p:
        p.circle(36, 40, 36, PLUM, opacity=0.4)
        p.circle(36, 36, 36, p.vertical(0, 72, *GOLD_METAL))
        p.circle(36, 36, 28, p.vertical(8, 64, WHITE, "#f0dcc0"))
    with Picture("ui/tick", 96, 96) as p:
        p.circle(48, 48, 45, p.vertical(0, 96, *COLOURS["green"][:2]), stroke=WHITE, stroke_width=6)
        p.line("M28,50 L43,64 L69,34", WHITE, 12)
    with Picture("ui/lock", 96, 112) as p:
        p.line("M26,52 V34 C26,4 70,4 70,34 V52", "#d9d2e8", 13)
        p.rect(6, 50, 84, 62, 16, "#a9600e")
        p.rect(6, 46, 84, 60, 16, p.vertical(46, 106, *GOLD_METAL))
        p.circle(48, 70, 9, "#6b3a08")
        p.line("M48,72 V89", "#6b3a08", 8)
    with Picture("ui/pointer", 128, 144) as p:
        arrow = "M42,10 H86 V68 H116 L64,130 L12,68 H42Z"
        p.line(arrow, "#a9600e", 16)
        p.line(arrow, WHITE, 6, fill=p.vertical(10, 130, *GOLD_METAL))


def icons():
    """White, so that a template can tint them."""
    strokes = {
        "close": "M17,17 L47,47 M47,17 L17,47",
        "plus": "M32,13 V51 M13,32 H51",
        "minus": "M13,32 H51",
        "menu": "M10,15 H54 M10,32 H54 M10,49 H54",
        "back": "M29,13 L10,32 L29,51 M12,32 H54",
        "left": "M40,11 L19,32 L40,53",
        "right": "M24,11 L45,32 L24,53",
        "up": "M11,41 L32,20 L53,41",
        "down": "M11,23 L32,44 L53,23",
        "check": "M11,34 L26,48 L53,17",
        "info": "M32,29 V53 M32,11 V11.5",
        "question": "M19,20 C19,4 46,4 46,20 C46,30 32,30 32,39 M32,55 V55.5",
        "skip": "M12,14 L29,32 L12,50 M35,14 L52,32 L35,50",
    }
    for name, outline in strokes.items():
        with Picture(f"ui/icon_{name}", 64, 64) as p:
            p.line(outline, WHITE, 10)
    speaker = "M7,25 H17 L30,13 V51 L17,39 H7Z"
    solids = {  # The filled outline, and the thin strokes beside it.
        "play": ("M18,10 L54,32 L18,54Z", ""),
        "home": ("M32,8 L57,31 H50 V55 H39 V39 H25 V55 H14 V31 H7Z", ""),
        "lock": ("M14,30 H50 V57 H14Z", "M21,30 V20 C21,3 43,3 43,20 V30"),
        "sound": (speaker, "M40,23 Q46,32 40,41 M49,15 Q62,32 49,49"),
        "mute": (speaker, "M42,24 L58,40 M58,24 L42,40"),
        "music": ("M24,13 L53,7 V15 L24,21Z M24,48 A8,7 0 1 0 24,48.1Z M53,43 A8,7 0 1 0 53,43.1Z",
                  "M24,14 V48 M53,8 V43"),
        "video": ("M6,18 H40 V46 H6Z M42,32 L58,20 V44Z", ""),
        "clock": ("", "M32,6 A26,26 0 1 0 32.1,6Z M32,18 V33 L42,39"),
        "mail": ("", "M7,15 H57 V50 H7Z M8,17 L32,37 L56,17"),
        # A burglar's mask, for the note of a robbery. Its eyes turn the other way, so they stay open.
        "mask": ("M5,26 C5,17 20,15 32,21 C44,15 59,17 59,26 C59,40 45,46 37,38 L32,33 L27,38 C19,46 5,40 5,26Z "
                 "M11,28 C11,38 27,38 28,28 C27,19 11,19 11,28Z M36,28 C37,38 53,38 53,28 C53,19 37,19 36,28Z", ""),
        "refresh": ("M56,9 V26 H39Z", "M52,41 A22,22 0 1 1 48,17"),
        "heart": (heart(32, 33, 25), ""),
        "star": (star(32, 34, 27, 13), ""),
    }
    for name, (solid, thin) in solids.items():
        with Picture(f"ui/icon_{name}", 64, 64) as p:
            if solid:
                p.line(solid, WHITE, 5, fill=WHITE)
            if thin:
                p.line(thin, WHITE, 6)
    with Picture("ui/icon_gear", 64, 64) as p:
        p.circle(32, 32, 16, "none", stroke=WHITE, stroke_width=13)
        for tooth in range(8):
            with p.placed(32, 32, degrees=tooth * 45):
                p.rect(-6, -30, 12, 12, 3, WHITE)


def plain_shapes():
    """White shapes to tint: backdrops, masks, dots and dividers."""
    with Picture("ui/white", 8, 8, (2, 2, 2, 2)) as p:
        p.rect(0, 0, 8, 8, 0, WHITE)
    with Picture("ui/rounded", 80, 80, (30, 30, 30, 30)) as p:
        p.rect(0, 0, 80, 80, 28, WHITE)
    with Picture("ui/capsule", 32, 16, (8, 0, 8, 0)) as p:
        p.rect(0, 0, 32, 16, 8, WHITE)
    with Picture("ui/circle", 128, 128) as p:
        p.circle(64, 64, 64, WHITE)
    with Picture("ui/fade", 16, 256) as p:
        p.rect(0, 0, 16, 256, 0, p.vertical(0, 256, (0, WHITE, 0), (1, WHITE, 1)))
    with Picture("ui/divider", 256, 4) as p:
        p.rect(0, 0, 256, 4, 0, p.linear(0, 0, 256, 0, (0, WHITE, 0), (0.5, WHITE, 1), (1, WHITE, 0)))


def effects():
    with Picture("ui/glow", 256, 256, finest=1) as p:
        p.circle(128, 128, 128, p.radial(128, 128, 128, (0, WHITE, 1), (0.3, WHITE, 0.62), (0.65, WHITE, 0.17),
                                         (1, WHITE, 0)))
    with Picture("ui/rays", 512, 512, finest=2) as p:
        light = p.radial(256, 256, 254, (0, WHITE, 0.95), (0.45, WHITE, 0.45), (1, WHITE, 0))
        beams = [(ray * 22.5, 3.5 if ray % 2 else 6.5) for ray in range(16)]
        p.path(" ".join(polygon([(256, 256), on_circle(256, 256, 256, angle - half),
                                 on_circle(256, 256, 256, angle + half)]) for angle, half in beams), light)
    with Picture("ui/sparkle", 96, 96) as p:
        p.circle(48, 48, 34, p.radial(48, 48, 34, (0, WHITE, 0.7), (1, WHITE, 0)))
        p.path(twinkle(48, 48, 47), WHITE)
    with Picture("ui/shadow", 256, 256, finest=1) as p:
        p.circle(128, 128, 128, p.radial(128, 128, 128, (0, PLUM, 0.55), (0.6, PLUM, 0.35), (1, PLUM, 0)))
    with Picture("ui/spinner", 128, 128) as p:
        for dot in range(10):
            p.circle(*on_circle(64, 64, 50, dot * 36), 5 + dot * 0.7, WHITE, opacity=0.15 + dot * 0.094)


def night():
    """The backdrop of full-screen windows that have no place of their own."""
    chance = random.Random(4)
    with Picture("ui/night", 1260, 720, finest=1) as p:
        p.rect(0, 0, 1260, 720, 0, p.vertical(0, 720, PLUM, "#3b1868", "#6b2585"))
        p.circle(630, 800, 620, p.radial(630, 800, 620, (0, "#ff4f8b", 0.5), (1, "#ff4f8b", 0)))
        for _ in range(22):
            p.circle(chance.randrange(1260), chance.randrange(200, 720), chance.randrange(14, 60),
                     chance.choice(("#ff8ab3", "#c79bff", GOLD)), opacity=chance.uniform(0.03, 0.08))
        for _ in range(46):
            p.path(twinkle(chance.randrange(1260), chance.randrange(520), chance.uniform(2, 6)), WHITE,
                   opacity=chance.uniform(0.25, 0.8))


if __name__ == "__main__":
    for draw in (buttons, frames, cards, controls, icons, plain_shapes, effects, night):
        draw()
