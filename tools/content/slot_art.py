#!/usr/bin/env python3
"""Draws the slot screen: the roof terrace over the city, and the machine in the colours of each location."""

import random

from vector import GOLD, GOLD_METAL, PLUM, ROSE, TEAL, WHITE, Picture, heart, on_circle, twinkle

BRONZE = "#a85c0d"
LAMP = "#ffe9a3"

# Per location: the cabinet's light, middle and dark shades, then the light and dark shades of its sign.
SKINS = [
    ("#8c46d6", "#58249a", "#2e1160", "#ff8db4", "#e81f6c"), ("#3fbf86", "#187a5c", "#0b3f3a", "#ff9fb6", "#e83f76"),
    ("#43a4ee", "#1c5cb0", "#112b6b", "#ff8f7d", "#e03535"), ("#b5654a", "#78322c", "#3f1620", "#4fd0a0", "#12845f"),
    ("#ff8f70", "#d6455f", "#7a1c4f", "#56e3d6", "#0f9aa6"), ("#7d7be8", "#4540ab", "#221c61", "#ffb35c", "#ee6a1c"),
    ("#74c6ec", "#3a78bd", "#1c3a78", "#ff7d8f", "#d11f45"), ("#e0485c", "#9c1c40", "#4f0d2e", "#ffbe5c", "#e8761c"),
    ("#c24fd0", "#7a2596", "#3b1159", "#56e3d6", "#0f9aa6"), ("#4a5fc9", "#27308a", "#12154a", "#c48cff", "#7a35d6"),
    ("#2fc4bd", "#137f8c", "#0a3f57", "#ff8db4", "#e81f6c"), ("#e08a45", "#a34c28", "#55211f", "#6cc4ff", "#1f72d6"),
    ("#f76fa6", "#b82a72", "#611250", "#b48cff", "#6a2fd0"), ("#5d6f8f", "#333d61", "#171a36", "#56e3d6", "#0f9aa6"),
    ("#5a3a8c", "#2b1650", "#120826", "#ff7d8f", "#c9123f"),
]

# The cabinet's picture, and the reel window in it.
WIDTH, HEIGHT = 1080, 960
WINDOW_LEFT, WINDOW_TOP, WINDOW_WIDTH, WINDOW_HEIGHT = 130, 216, 820, 420
REEL_WIDTH, REEL_GAP = 264, 14
BULBS = [(x, 206 + row * 55) for x in (86, WIDTH - 86) for row in range(9)]


def glow(p, x, y, radius, colour, opacity, squash=1):
    paint = p.radial(0, 0, radius, (0, colour, opacity), (0.45, colour, opacity * 0.36), (1, colour, 0))
    p.circle(0, 0, radius, paint, transform=f"translate({x:.0f} {y:.0f}) scale(1 {squash})")


def sky(p, chance):
    p.rect(0, 0, 2520, 1440, 0, p.vertical(0, 1040, (0, "#140930"), (0.35, "#2c1463"), (0.62, "#6a2590"),
                                           (0.84, "#d4498c"), (1, "#ffa06e")))
    for _ in range(190):
        x, y = chance.randrange(2520), chance.randrange(680)
        p.circle(x, y, chance.choice((1.2, 1.6, 2.4)), WHITE, opacity=round(chance.uniform(0.4, 1) * (1 - y / 800), 2))
    for _ in range(14):
        p.path(twinkle(chance.randrange(2520), chance.randrange(520), chance.randrange(8, 16)), "#ffeec9")
    glow(p, 1910, 300, 230, "#ffd9ec", 0.45)
    p.path("M1916,240 A60,60 0 1 0 1964,322 A50,50 0 0 1 1916,240Z", "#fff4d6")
    for x, y, width in [(330, 640, 420), (760, 730, 340), (1960, 660, 460), (2350, 760, 360), (120, 800, 380)]:
        glow(p, x, y, width, "#ff9cc0", 0.34, 0.11)


def skyline(p, chance, base, heights, shades, lit):
    x = -30
    while x < 2520:
        width, top = chance.randrange(70, 150), base - chance.randrange(*heights)
        paint = p.vertical(base - heights[1], base, *shades)
        middle = x + width // 2
        roof = chance.choice([
            "", "", f"M{x},{top + 1} L{middle},{top - 44} L{x + width},{top + 1}Z",
            f"M{x + 14},{top + 1} v-24 H{middle - 3} l3,-60 l3,60 H{x + width - 14} v24Z",
            f"M{x + 8},{top + 1} a{width // 2 - 8},{width // 2 - 8} 0 0 1 {width - 16},0Z"])
        p.path(f"M{x},{base} V{top} h{width} V{base}Z {roof}", paint)
        panes = "".join(f"M{left},{level} h8 v12 h-8Z" for left in range(x + 13, x + width - 16, 21)
                        for level in range(top + 20, base - 20, 28) if chance.random() < lit)
        if panes:
            p.path(panes, "#ffd88a", opacity=round(0.3 + lit * 1.5, 2))
        x += width + chance.randrange(-8, 14)


def big_wheel(p, x, y, radius, base):
    glow(p, x, y, radius * 1.6, ROSE, 0.3)
    p.line(f"M{x - 80},{base} L{x},{y} L{x + 80},{base}", "#3a1668", 11)
    for ring in (radius, radius * 0.72):
        p.circle(x, y, ring, "none", stroke="#ffb3d4", stroke_width=4)
    for spoke in range(14):
        tip_x, tip_y = on_circle(x, y, radius, spoke * 360 / 14)
        p.line(f"M{x},{y} L{tip_x:.0f},{tip_y:.0f}", "#ffb3d4", 2.5, opacity=0.7)
        p.rect(tip_x - 12, tip_y - 2, 24, 22, 8, (GOLD, TEAL)[spoke % 2])
    p.path(heart(x, y, 22), LAMP)


def river(p, chance, top, bottom):
    p.rect(0, top, 2520, bottom - top, 0, p.vertical(top, bottom, "#b4458c", "#3a1668"))
    for _ in range(170):
        p.rect(chance.randrange(2520), chance.randrange(top + 4, bottom), chance.randrange(20, 90), 3, 1.5,
               chance.choice(("#ffd88a", "#ff9cc0")), opacity=round(chance.uniform(0.15, 0.6), 2))


def terrace(p, rail, floor):
    for x in range(20, 2520, 56):
        p.path(f"M{x - 7},{rail} h14 c-4,26 22,52 2,{floor - rail - 14} h8 v14 h-34 v-14 h8 "
               f"c-20,-{floor - rail - 66} 6,-{floor - rail - 40} 2,-{floor - rail - 14}Z", "#241047")
    p.rect(0, rail - 20, 2520, 24, 0, p.vertical(rail - 20, rail + 4, (0, "#b773d6"), (0.25, "#4a2182"), (1, "#241047")))
    p.rect(0, floor, 2520, 1440 - floor, 0, p.vertical(floor, 1440, "#43207a", "#241047", "#140930"))
    joints = "".join(f"M{1260 + step * 150},{floor} L{1260 + step * 330},1440 " for step in range(-9, 10))
    joints += "".join(f"M0,{floor + depth} H2520 " for depth in (0, 30, 74, 136, 220))
    p.line(joints, "#a66be0", 2, opacity=0.2)
    glow(p, 1380, 1230, 900, ROSE, 0.34, 0.16)
    glow(p, 540, 1230, 330, LAMP, 0.26, 0.2)


def garland(p, left, right, top, sag):
    count = (right - left) // 74
    p.line(f"M{left},{top[0]} Q{(left + right) // 2},{sum(top) // 2 + sag * 2} {right},{top[1]}", "#120826", 4)
    for bulb in range(1, count):
        t = bulb / count
        x, y = left + (right - left) * t, top[0] + (top[1] - top[0]) * t + 4 * sag * t * (1 - t) + 12
        colour = (LAMP, "#ff9cc0", LAMP, "#8ff5ea")[bulb % 4]
        glow(p, x, y, 38, colour, 0.6)
        p.circle(x, y, 8, colour)


def backdrop():
    chance = random.Random(7)
    with Picture("slot/backdrop", 2520, 1440) as p:
        sky(p, chance)
        skyline(p, chance, 1010, (150, 330), ("#7a3096", "#c2508f"), 0.06)
        big_wheel(p, 2090, 770, 170, 1010)
        skyline(p, chance, 1014, (60, 220), ("#3f1873", "#5c2386"), 0.3)
        river(p, chance, 1010, 1150)
        glow(p, 1360, 700, 860, "#ff7ab0", 0.34, 0.8)
        terrace(p, 1066, 1150)
        garland(p, -20, 1100, (250, 380), 90)
        garland(p, 1640, 2540, (380, 240), 80)


def scroll(p, x, y, side, metal):
    """The gilt curl on either side of the sign."""
    curl = f"M{x},{y} c{side * 50},0 {side * 70},-44 {side * 116},-34 c{side * 30},8 {side * 22},44 {side * -4},36"
    p.line(curl, BRONZE, 17)
    p.line(curl, metal, 10)


def cabinet(p, light, middle, dark, sign_light, sign_dark):
    glow(p, 540, 925, 540, "#0a0418", 0.9, 0.065)
    p.line("M96,740 H984 L1030,900 Q1034,924 1006,924 H74 Q46,924 50,900Z", BRONZE, 14)
    p.line("M96,740 H984 L1030,900 Q1034,924 1006,924 H74 Q46,924 50,900Z", p.vertical(740, 930, *GOLD_METAL), 8,
           fill=p.vertical(740, 924, (0, dark), (0.3, middle), (0.9, light), (1, middle)))

    p.rect(36, 98, 1008, 668, 84, "#0a0418", opacity=0.45)
    p.rect(36, 90, 1008, 664, 84, BRONZE)
    p.rect(36, 84, 1008, 662, 84, p.linear(0, 84, 260, 800, "#fff6c2", GOLD, "#e8941f", "#ffe27a", "#dd8a1c"))
    p.rect(52, 100, 976, 630, 70, p.vertical(100, 730, light, middle, dark), stroke=BRONZE, stroke_width=3)
    p.path("M62,176 Q62,110 128,110 H952 Q1018,110 1018,176 Q540,128 62,176Z", WHITE, opacity=0.13)
    for x, y in BULBS:
        p.circle(x, y, 15, p.vertical(y - 15, y + 15, BRONZE, GOLD))
        p.circle(x, y, 11, "#c9a266")
    for side in (-1, 1):
        for step, size in enumerate((17, 13, 9)):
            p.path(heart(540 + side * (290 + step * 44), 690, size), GOLD, opacity=0.9 - step * 0.22)

    p.rect(WINDOW_LEFT - 18, WINDOW_TOP - 18, WINDOW_WIDTH + 36, WINDOW_HEIGHT + 36, 36,
           p.vertical(WINDOW_TOP, WINDOW_TOP + WINDOW_HEIGHT, *GOLD_METAL), stroke=BRONZE, stroke_width=3)
    p.rect(WINDOW_LEFT - 8, WINDOW_TOP - 8, WINDOW_WIDTH + 16, WINDOW_HEIGHT + 16, 26, PLUM)
    drum = p.vertical(WINDOW_TOP, WINDOW_TOP + WINDOW_HEIGHT, "#d9c6e6", "#fff6e6", WHITE, "#fff6e6", "#d9c6e6")
    for reel in range(3):
        left = WINDOW_LEFT + reel * (REEL_WIDTH + REEL_GAP)
        p.rect(left, WINDOW_TOP, REEL_WIDTH, WINDOW_HEIGHT, 16, drum)
        glow(p, left + REEL_WIDTH / 2, WINDOW_TOP + WINDOW_HEIGHT / 2, 128, GOLD, 0.4)
        for edge in (left + 9, left + REEL_WIDTH - 12):
            p.rect(edge, WINDOW_TOP + 3, 3, WINDOW_HEIGHT - 6, 0, "#c9a266", opacity=0.4)

    p.rect(300, 646, 480, 90, 45, p.vertical(646, 736, *GOLD_METAL), stroke=BRONZE, stroke_width=3)
    p.rect(308, 654, 464, 74, 37, p.vertical(654, 728, "#0a0418", "#2b1650"))

    metal = p.vertical(30, 90, *GOLD_METAL)
    for side in (-1, 1):
        scroll(p, 540 + side * 262, 86, side, metal)
    sign = "M330,26 Q540,-2 750,26 Q806,34 806,78 Q806,124 750,124 H330 Q274,124 274,78 Q274,34 330,26Z"
    with p.placed(0, 6):
        p.line(sign, BRONZE, 18)
    p.line(sign, p.vertical(4, 134, *GOLD_METAL), 18)
    p.path(sign, p.vertical(12, 124, sign_light, sign_dark), stroke=BRONZE, stroke_width=2)
    p.path("M332,35 Q540,8 748,35 Q786,40 793,66 Q540,50 287,66 Q294,40 332,35Z", WHITE, opacity=0.3)


def reel_shade(name, dark_edge):
    """The shadow that rounds the drums off at the top or the bottom of the window."""
    with Picture(name, WINDOW_WIDTH, 130) as p:
        shade = p.vertical(dark_edge, 130 - dark_edge, (0, PLUM, 0.86), (0.22, "#3a1668", 0.42), (1, "#6a3aa6", 0))
        p.rect(0, 0, WINDOW_WIDTH, 130, 0, shade)


def pay_line(name, light, dark):
    with Picture(name, 900, 80) as p:
        for x, degrees in [(14, 0), (886, 180)]:
            with p.placed(x, 40, 1, degrees):
                p.line("M0,-27 L46,0 L0,27Z", BRONZE, 15)
                p.line("M0,-27 L46,0 L0,27Z", "#fff0a8", 9)
                p.path("M0,-27 L46,0 L0,27Z", p.linear(0, 0, 46, 0, light, dark))


def skins():
    for index, shades in enumerate(SKINS):
        folder = f"SpriteAtlases/SlotMachineSkins/Location_{index}"
        with Picture(f"{folder}/slotmachine", WIDTH, HEIGHT) as p:
            cabinet(p, *shades)
        pay_line(f"{folder}/arrows", *shades[3:])
    reel_shade("SpriteAtlases/SlotMachineSkins/Location_0/mask_upper", 0)
    reel_shade("SpriteAtlases/SlotMachineSkins/Location_0/mask_lower", 130)


def lights():
    """One column's every third bulb, lit; three of these chase each other down each side of the cabinet."""
    with Picture("slot/bulbs", 80, 410) as p:
        for row in range(3):
            y = 40 + row * 165
            glow(p, 40, y, 40, LAMP, 0.95)
            p.circle(40, y, 11.5, p.radial(38, y - 3, 14, WHITE, "#fff3b8"))
    with Picture("slot/shade", 256, 256) as p:
        p.circle(128, 128, 128, p.radial(128, 128, 128, (0, WHITE), (0.6, WHITE), (1, WHITE, 0)))
    with Picture("slot/win_frame", 860, 230) as p:
        for width, opacity in [(30, 0.1), (20, 0.18), (12, 0.4)]:
            p.rect(18, 18, 824, 194, 26, "none", stroke=GOLD, stroke_width=width, opacity=opacity)
        p.rect(18, 18, 824, 194, 26, "none", stroke="#fff6c2", stroke_width=5)


def spin_button():
    with Picture("slot/button_socket", 440, 150) as p:
        p.rect(2, 6, 436, 142, 62, BRONZE)
        p.rect(2, 2, 436, 140, 62, p.vertical(2, 142, *GOLD_METAL))
        p.rect(12, 12, 416, 120, 54, PLUM)
    for name, (light, middle, dark, lip) in {"spin": ("#ffa3c4", ROSE, "#ec2470", "#9c1049"),
                                             "stop": ("#ffb37a", "#fa6a3c", "#e0352b", "#8f1a1f")}.items():
        with Picture(f"slot/button_{name}", 408, 132) as p:
            p.rect(0, 16, 408, 116, 52, lip)
            p.rect(0, 0, 408, 116, 52, p.vertical(0, 116, light, middle, dark))
            p.rect(22, 7, 364, 44, 22, p.vertical(7, 51, (0, WHITE, 0.55), (1, WHITE, 0.08)))


def jackpot_letters():
    """The headline of the jackpot, letter by letter so that each can bounce: "JACKPOT", and the Spanish "PREMIO"."""
    strokes = {
        "J": "M128,52 V142 C128,204 56,204 50,152", "A": "M42,188 L90,52 L138,188 M60,148 H120",
        "C": "M134,76 C104,32 44,52 44,120 C44,188 104,208 134,164", "K": "M50,52 V188 M130,52 L62,124 M82,106 L136,188",
        "P": "M52,188 V52 H92 C150,52 150,134 92,134 H52", "T": "M40,52 H140 M90,52 V188",
        "O": "M90,52 C22,52 22,188 90,188 C158,188 158,52 90,52Z",
        "R": "M52,188 V52 H92 C150,52 150,134 92,134 H52 M96,134 L138,188", "E": "M134,52 H52 V188 H134 M52,120 H116",
        "M": "M42,188 V52 L90,126 L138,52 V188", "I": "M90,52 V188",
    }
    for letter, outline in strokes.items():
        with Picture(f"slot/jackpot/{letter}", 180, 252) as p:
            with p.placed(0, 12):
                p.line(outline, "#5e0a33", 70)
            p.line(outline, p.vertical(16, 224, "#ff6a9c", "#c4124f"), 68)
            p.line(outline, BRONZE, 48)
            p.line(outline, p.vertical(30, 210, WHITE, "#fff0a8", GOLD, "#f09a1f"), 40)


if __name__ == "__main__":
    backdrop()
    skins()
    lights()
    spin_button()
    jackpot_letters()
