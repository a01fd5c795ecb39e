#!/usr/bin/env python3
"""Draws the summer quest: the bonus machine's seven symbols and their moving forms, its wheel and cabinet, the beach
behind it, and the sea chart of the quest map with its route. All of it goes to assets/art/events/bonus."""

import math
import random

from item_art import glints
from slot_symbols import smear
from vector import ART, CREAM, GOLD, GOLD_METAL, PLUM, ROSE, TEAL, VIOLET, WHITE, Picture, on_circle, polygon, star

FOLDER = "events/bonus"
SEA = ("#5fe3f0", "#1aa6c4", "#0b5e8e")
SAND = ("#fff1c4", "#f6d58c", "#e5b45f")
NAVY = "#1b2f6b"
SYMBOLS = ("anchor", "lifebuoy", "lemonade", "sunhat", "sunglasses", "starfish", "bonus")

# Where the route's islands lie on the chart, in design units from its middle, y up: a harbour, then one island for
# each quest. The window's template places the chests and route pieces on the same points. Everything that the chart
# shows keeps within the 1920 by 1080 that every screen shape sees; only sea lies beyond.
HARBOUR = (-760, -130)
COMPASS = (820, -400)
COMPASS_RADIUS = 90
ISLANDS = [(-600, -300), (-300, -250), (0, -310), (300, -250), (600, -290), (640, 60), (330, 130), (10, 80),
           (-320, 140)]


def symbol(name):
    return Picture(f"{FOLDER}/symbols/{name}", 256, 256)


def symbols():
    with symbol("anchor") as p:
        shape = ("M128,40 V196 M70,84 H186 M40,150 C52,206 102,222 128,222 C154,222 204,206 216,150")
        p.line(shape, NAVY, 34)
        p.line(shape, p.vertical(30, 230, "#d9e4ff", "#7c95d6", "#41579c"), 20)
        p.circle(128, 40, 26, "none", stroke=NAVY, stroke_width=16)
        p.circle(128, 40, 26, "none", stroke="#b9c8f5", stroke_width=8)
        p.path("M24,156 L58,136 L60,176Z M232,156 L198,136 L196,176Z", "#41579c")
        glints(p, (196, 70, 16))
    with symbol("lifebuoy") as p:
        p.circle(128, 128, 92, "none", stroke="#8c1d3c", stroke_width=64)
        p.circle(128, 128, 92, "none", stroke=WHITE, stroke_width=50)
        for quarter in range(4):
            start, end = quarter * 90 + 20, quarter * 90 + 70
            (x0, y0), (x1, y1) = on_circle(128, 128, 92, start), on_circle(128, 128, 92, end)
            p.line(f"M{x0:.1f},{y0:.1f} A92,92 0 0 1 {x1:.1f},{y1:.1f}", ROSE, 50)
        p.circle(128, 128, 118, "none", stroke="#f2b54b", stroke_width=6, opacity=0.8)
        glints(p, (78, 70, 16))
    with symbol("lemonade") as p:
        p.path("M64,70 H192 L170,226 H86Z", p.vertical(70, 226, "#fff7b0", "#ffe14d", "#f5b51f"), stroke=PLUM,
               stroke_width=8, stroke_linejoin="round")
        p.path("M70,70 H186 L182,100 H74Z", WHITE, opacity=0.6)
        p.circle(176, 70, 30, "#9be564", stroke="#3c8a2b", stroke_width=6)
        p.line("M176,46 V94 M152,70 H200", "#3c8a2b", 4)
        p.line("M118,70 L92,20", ROSE, 10)
        p.path("M40,40 C70,4 126,4 150,36Z", p.vertical(4, 40, "#8df0e6", TEAL), stroke=PLUM, stroke_width=6)
        glints(p, (84, 120, 14))
    with symbol("sunhat") as p:
        p.ellipse(128, 170, 118, 44, p.vertical(126, 214, *SAND), stroke="#9a6424", stroke_width=7)
        p.path("M70,168 C70,90 96,62 128,62 C160,62 186,90 186,168Z", p.vertical(62, 168, *SAND), stroke="#9a6424",
               stroke_width=7)
        p.path("M72,142 C110,154 146,154 184,142 V164 C146,176 110,176 72,164Z", ROSE)
        p.circle(176, 146, 18, "#ffd84d", stroke="#c97a12", stroke_width=5)
        glints(p, (104, 84, 14))
    with symbol("sunglasses") as p:
        p.line("M40,110 C90,90 166,90 216,110", PLUM, 12)
        for x in (82, 174):
            p.path(f"M{x},{150} C{x - 60},{110} {x - 44},{80} {x},{104} C{x + 44},{80} {x + 60},{110} {x},{150}Z",
                   p.vertical(80, 160, "#ff9cc0", ROSE, "#8f0f45"), stroke=PLUM, stroke_width=8)
            p.path(f"M{x - 30},{104} C{x - 20},{92} {x - 6},{96} {x},{108}Z", WHITE, opacity=0.7)
        glints(p, (214, 70, 16))
    with symbol("starfish") as p:
        p.path(star(128, 134, 116, 50), p.radial(128, 134, 116, (0, "#fff3a8"), (0.6, GOLD), (1, "#e27b14")),
               stroke="#9a4a0c", stroke_width=8, stroke_linejoin="round")
        for degrees in range(0, 360, 72):
            for step in (30, 58, 84):
                x, y = on_circle(128, 134, step, degrees)
                p.circle(x, y, 7, "#fff7d6")
        p.circle(128, 134, 16, ROSE)
        glints(p, (210, 50, 20), (52, 200, 14))
    with symbol("bonus") as p:
        for sector in range(8):
            (x0, y0), (x1, y1) = on_circle(128, 128, 104, sector * 45), on_circle(128, 128, 104, sector * 45 + 45)
            colour = (ROSE, TEAL, GOLD, "#9a5be0")[sector % 4]
            p.path(f"M128,128 L{x0:.1f},{y0:.1f} A104,104 0 0 1 {x1:.1f},{y1:.1f}Z", colour)
        p.circle(128, 128, 108, "none", stroke=p.vertical(20, 236, *GOLD_METAL), stroke_width=16)
        p.circle(128, 128, 34, p.vertical(94, 162, *GOLD_METAL), stroke="#9a4a0c", stroke_width=5)
        p.path(star(128, 128, 22, 10), WHITE)
        p.path("M108,4 H148 L128,40Z", p.vertical(4, 40, "#ff8db5", "#d81e62"), stroke=CREAM, stroke_width=4)
        glints(p, (200, 64, 18))
    for name in SYMBOLS:
        smear(ART / FOLDER / "symbols" / f"{name}.svg", name, f"{FOLDER}/blurred")


def wheel():
    """Sector k is centred a half sector to the left of the top once the wheel has turned by k sectors."""
    size, middle, radius, sectors = 800, 400, 356, 8
    colours = [("#8df0e6", "#159c96"), ("#ffe28a", "#e8931c"), ("#ff8db5", "#e02a6e"), ("#a8c8ff", "#3a63c9")]

    def at(r, degrees):
        return middle + r * math.sin(math.radians(degrees)), middle - r * math.cos(math.radians(degrees))

    with Picture(f"{FOLDER}/wheel", size, size) as art:
        step = 360 / sectors
        for sector in range(sectors):
            centre = step / 2 - sector * step
            (x0, y0), (x1, y1) = at(radius, centre - step / 2), at(radius, centre + step / 2)
            light, dark = colours[sector % len(colours)]
            art.path(f"M{middle} {middle}L{x0:.1f} {y0:.1f}A{radius} {radius} 0 0 1 {x1:.1f} {y1:.1f}Z",
                     art.radial(middle, middle, radius, (0.15, dark), (0.8, light), (1, dark)))
        for sector in range(sectors):
            x, y = at(radius, sector * step)
            art.line(f"M{middle} {middle}L{x:.1f} {y:.1f}", CREAM, 6)
        art.circle(middle, middle, radius, "none", stroke=CREAM, stroke_width=6)
    with Picture(f"{FOLDER}/wheel_glow", size, size) as art:
        art.circle(middle, middle, 400, art.radial(middle, middle, 400, (0.78, "#fff3b8", 0), (0.9, "#fff3b8", 0.9),
                                                   (1, "#ffd84d", 0)))


def cabinet():
    """The beach bar that holds the reels: a frame of driftwood and rope around a window of sky."""
    width, height = 1000, 620
    with Picture(f"{FOLDER}/cabinet", width, height) as art:
        art.rect(10, 22, width - 20, height - 32, 54, PLUM, opacity=0.45)
        art.rect(0, 0, width, height - 16, 54, art.vertical(0, height, "#3fd6e0", "#177e9e", "#0c4f78"),
                 stroke=art.vertical(0, height, *GOLD_METAL), stroke_width=16)
        art.rect(40, 40, width - 80, height - 150, 30, art.vertical(40, height - 110, "#fff8e8", "#ffe9c2"),
                 stroke="#0c4f78", stroke_width=10)
        for x in range(70, width - 40, 90):
            art.circle(x, height - 64, 10, art.radial(x, height - 64, 10, (0, WHITE), (0.5, "#fff3b8"), (1, GOLD)))
        art.path(f"M40,{height - 110} H{width - 40}", "none", stroke="#f6d58c", stroke_width=6)
    with Picture(f"{FOLDER}/pay_line", 900, 240) as art:
        art.rect(6, 6, 888, 228, 30, "none", stroke=art.vertical(0, 240, *GOLD_METAL), stroke_width=10)


def backdrop():
    width, height, shore = 2520, 1440, 980
    chance = random.Random(12)
    with Picture(f"{FOLDER}/backdrop", width, height) as art:
        art.rect(0, 0, width, height, 0, art.vertical(0, 700, "#ff9a8b", "#ffc3a0", "#ffe6b8"))
        art.circle(1900, 420, 170, art.radial(1900, 420, 170, (0, "#fff7c2"), (0.7, "#ffd36b"), (1, "#ff9a5a", 0)))
        art.rect(0, 620, width, shore - 620, 0, art.vertical(620, shore, *SEA))
        for _ in range(60):
            x, y = chance.randrange(width), chance.randrange(640, shore - 20)
            art.line(f"M{x},{y} h{chance.randrange(30, 90)}", WHITE, 4, opacity=0.5)
        art.path(f"M0,{shore} C600,{shore - 60} 1400,{shore + 40} {width},{shore - 30} V{height} H0Z",
                 art.vertical(shore - 60, height, *SAND))
        for x, lean in ((180, -1), (2340, 1)):
            trunk = f"M{x},{height - 80} C{x + lean * 40},{height - 400} {x + lean * 120},{height - 640} {x + lean * 220},{height - 780}"
            art.line(trunk, "#8a5a2b", 44)
            for degrees in (-70, -30, 10, 50, 90):
                tip_x = x + lean * 220 + 260 * math.cos(math.radians(degrees))
                tip_y = height - 780 + 160 * math.sin(math.radians(degrees)) * 0.6 + 40
                art.line(f"M{x + lean * 220},{height - 780} Q{(x + lean * 220 + tip_x) / 2},{height - 900} {tip_x:.0f},{tip_y:.0f}",
                         "#2f9a4c", 46)


def chart():
    """The quest map: a sea with an island under each chest, and the dotted piece of route between two of them."""
    width, height = 2520, 1440
    chance = random.Random(31)

    def px(point):
        return point[0] + width / 2, height / 2 - point[1]

    with Picture(f"{FOLDER}/map", width, height) as art:
        art.rect(0, 0, width, height, 0, art.radial(width / 2, height / 2, 1500, (0, "#66e0ea"), (0.6, "#1c9cc0"),
                                                   (1, "#0b4f7e")))
        for _ in range(140):
            x, y = chance.randrange(width), chance.randrange(height)
            art.line(f"M{x},{y} q14,-10 28,0 t28,0", WHITE, 3, opacity=0.35)
        for index, point in enumerate([HARBOUR, *ISLANDS]):
            x, y = px(point)
            size = 120 if index else 150
            art.ellipse(x, y + 26, size * 1.3, size * 0.55, "#9ff3f5", opacity=0.55)
            art.ellipse(x, y + 14, size, size * 0.46, art.vertical(y - 40, y + 60, *SAND), stroke="#d9a24e",
                        stroke_width=5)
            if index == 0:
                art.rect(x - 60, y - 70, 120, 70, 10, "#c98b3c", stroke="#7a4315", stroke_width=6)
                art.path(f"M{x - 76},{y - 70} L{x},{y - 120} L{x + 76},{y - 70}Z", ROSE, stroke="#8f0f45",
                         stroke_width=6)
            else:
                art.line(f"M{x + size * 0.5},{y + 6} q-10,-80 30,-130", "#8a5a2b", 12)
                art.path(f"M{x + size * 0.5 + 30},{y - 124} q60,10 80,50 q-50,-30 -80,-50Z", "#2f9a4c")
        compass_x, compass_y = px(COMPASS)
        radius, needle, waist = COMPASS_RADIUS, COMPASS_RADIUS * 0.87, COMPASS_RADIUS * 0.2
        art.circle(compass_x, compass_y, radius, CREAM,
                   stroke=art.vertical(compass_y - radius, compass_y + radius, *GOLD_METAL), stroke_width=12)
        art.path(polygon([(compass_x, compass_y - needle), (compass_x + waist, compass_y), (compass_x, compass_y + needle),
                          (compass_x - waist, compass_y)]), ROSE)
        art.path(polygon([(compass_x - needle, compass_y), (compass_x, compass_y - waist), (compass_x + needle, compass_y),
                          (compass_x, compass_y + waist)]), VIOLET, opacity=0.7)
    with Picture(f"{FOLDER}/route", 256, 40) as art:
        for x in range(14, 256, 38):
            art.circle(x, 20, 11, "#8f0f45")
            art.circle(x, 20, 7, CREAM)
    with Picture(f"{FOLDER}/collected", 96, 96) as art:
        art.circle(48, 48, 40, art.vertical(8, 88, "#8ff09a", "#2f9a4c"), stroke=CREAM, stroke_width=6)
        art.line("M28,50 L43,64 L70,34", WHITE, 11)


def piece():
    """A piece of the summer photo, as the map's prizes and the puzzle popup show it."""
    with Picture(f"{FOLDER}/piece", 200, 200) as art:
        outline = ("M40,60 H80 C78,30 122,30 120,60 H160 V100 C190,98 190,142 160,140 V180 H40 V140 "
                   "C70,142 70,98 40,100Z")
        art.path(outline, art.vertical(30, 180, "#ffe28a", GOLD, "#e8931c"), stroke="#9a4a0c", stroke_width=8,
                 stroke_linejoin="round")
        art.path("M52,72 H84 C86,54 100,48 106,56 C96,60 92,70 92,84 H52Z", WHITE, opacity=0.5)


def route_pieces():
    """The template's numbers for each piece of route: its middle, its length and its angle."""
    points = [HARBOUR, *ISLANDS]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0) - 150
        print(f'at="{(x0 + x1) / 2:.0f} {(y0 + y1) / 2:.0f}" size="{length:.0f} 40" '
              f'rotation="{math.degrees(math.atan2(y1 - y0, x1 - x0)):.1f}"')


if __name__ == "__main__":
    symbols()
    wheel()
    cabinet()
    backdrop()
    chart()
    piece()
    route_pieces()
