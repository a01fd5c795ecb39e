#!/usr/bin/env python3
"""Draws the opening chests and the collection's cards (assets/art/collection), and the card game (card_game)."""

from item_art import CHESTS, SILVER_METAL
from vector import CREAM, GOLD, GOLD_METAL, PLUM, ROSE, TEAL, WHITE, Picture, heart, on_circle, polygon, star, twinkle

# The exchange's chest is painted while the game runs.
PALE_CHEST = (("#d4d4d4", "#858585"), "#3c3c3c", (WHITE, "#f4f4f4", "#c4c4c4"), WHITE)
# The hack attack's chest: dark steel, circuit-teal bands and a bitcoin-orange heart.
HACK_CHEST = (("#4a5170", "#1e2238"), "#0b0d1a", (WHITE, "#7ff0e4", "#1f9c93"), "#ff9a1f")
# The masquerade's costume chest: midnight lacquer, gold and a peacock-blue heart.
MASQUERADE_CHEST = (("#7b4fc4", "#3a1f78"), "#1d0f33", GOLD_METAL, TEAL)
CARD_WIDTH, CARD_HEIGHT = 240, 320


def chest(name, wood, edge, metal, jewel):
    """The parts share one 256 square with the closed chest of assets/art/items."""
    outlined = {"stroke": edge, "stroke_width": 3}

    def part(piece):
        return Picture(f"collection/chest_{name}_{piece}", 256, 256)

    def bands(p, top, height, rivets):
        for x in (50, 180):
            p.rect(x, top, 26, height, 7, p.vertical(40, 228, *metal), **outlined)
            for y in rivets:
                p.circle(x + 13, y, 4, edge, opacity=0.55)

    with part("body") as p:
        p.rect(26, 124, 204, 102, 12, p.vertical(110, 226, *wood), **outlined)
        p.line("M28,168 H228 M28,196 H228", edge, 2.5, opacity=0.35)
        bands(p, 126, 102, (166, 206))
        p.rect(16, 118, 224, 24, 9, p.vertical(118, 142, *metal), **outlined)
        p.path("M102,108 H154 V150 Q154,172 128,182 Q102,172 102,150Z", p.vertical(108, 182, *metal), **outlined)
        if jewel:
            p.path(heart(128, 142, 17), jewel, stroke=edge, stroke_width=2.5)
        else:
            p.circle(128, 136, 8, edge)
            p.line("M128,138 V157", edge, 7)
    with part("lid") as p:
        p.path("M22,128 V102 C22,62 48,44 78,44 H178 C208,44 234,62 234,102 V128Z", p.vertical(44, 150, *wood),
               **outlined)
        p.line("M30,76 H226 M24,102 H232", edge, 2.5, opacity=0.35)
        p.line("M96,58 H160", WHITE, 8, opacity=0.4)
        bands(p, 42, 86, (66, 98))
    with part("inside") as p:
        p.path("M28,34 C34,12 56,6 82,6 H174 C200,6 222,12 228,34Z", p.vertical(6, 50, *wood), **outlined)
        p.path("M42,104 L20,42 Q17,28 32,28 H224 Q239,28 236,42 L214,104Z", p.vertical(28, 104, *metal), **outlined)
        p.path("M52,100 L35,42 H221 L204,100Z", p.vertical(42, 120, edge, wood[1], "#ffe680"))
        p.path("M20,122 L42,98 H214 L236,122Z", metal[2], **outlined)
        p.path("M36,122 L50,104 H206 L220,122Z", p.vertical(104, 122, "#ffe680", WHITE))


def card(name):
    return Picture(name, CARD_WIDTH, CARD_HEIGHT)


def blank(p, rim, ground):
    p.rect(2, 8, 236, 312, 24, PLUM, opacity=0.45)
    p.rect(2, 1, 236, 312, 24, p.vertical(0, 312, *rim))
    p.rect(11, 10, 218, 294, 16, ground)


def sunburst(p, y, colour, opacity):
    for ray in range(12):
        edges = [on_circle(120, y, 104, ray * 30 + side) for side in (-7, 7)]
        p.path(polygon([(120, y), *edges]), p.radial(120, y, 104, (0.3, colour, opacity), (1, colour, 0)))


def back(name, light, dark, emblem):
    with card(name) as p:
        blank(p, GOLD_METAL, p.radial(120, 157, 190, light, dark))
        for row in range(9):
            for column in range(6 - row % 2):
                p.path(twinkle(40 + column * 32 + row % 2 * 16, 41 + row * 29, 9), WHITE, opacity=0.2)
        p.rect(21, 20, 198, 274, 10, "none", stroke=GOLD, stroke_width=2.5)
        p.circle(120, 157, 62, p.vertical(95, 219, *GOLD_METAL))
        p.circle(120, 157, 55, dark)
        p.path(emblem, p.vertical(120, 196, *GOLD_METAL))


def collection_cards():
    rarities = [("#a8f0e6", "#1b9d98", SILVER_METAL), ("#a9dcff", "#2a6fd0", SILVER_METAL),
                ("#dcb2ff", "#6d2cc0", GOLD_METAL), ("#ffb7d0", "#d62a6c", GOLD_METAL),
                ("#fff3b0", "#ee8a14", GOLD_METAL)]
    for stars, (light, dark, rim) in enumerate(rarities, 1):
        with card(f"collection/card_{stars}") as p:
            blank(p, rim, p.radial(120, 132, 180, light, dark))
            sunburst(p, 132, WHITE, 0.7)
            p.path("M11,244 H229 V288 Q229,304 213,304 H27 Q11,304 11,288Z", PLUM, opacity=0.62)
            p.rect(11, 242, 218, 4, 0, rim[1])
            for x, y, size in ((38, 40, 13), (204, 212, 10), (34, 206, 7)):
                p.path(twinkle(x, y, size), WHITE, opacity=0.9)
    back("collection/card_back", "#7b3fc4", "#2c1257", star(120, 160, 42, 19))


def gift_box():
    """The calendar's gift box, in a body and a lid that its figure lifts off, on one 256 square."""
    ribbon_edge = "#dd8a1c"
    with Picture("collection/gift_body", 256, 256) as p:
        p.rect(42, 110, 172, 120, 14, p.vertical(110, 230, "#f2307a", "#c21a5e"))
        p.rect(42, 110, 172, 16, 0, "#a3134f", opacity=0.6)
        p.rect(108, 110, 40, 120, 0, p.vertical(110, 230, *GOLD_METAL))
    with Picture("collection/gift_lid", 256, 256) as p:
        ribbon = p.vertical(20, 130, *GOLD_METAL)
        p.rect(28, 82, 200, 48, 12, p.vertical(82, 130, "#ff94ba", ROSE))
        p.rect(108, 82, 40, 48, 0, ribbon)
        p.line("M128,80 C100,8 40,30 68,70 C78,82 108,82 128,80 C156,8 216,30 188,70 C178,82 148,82 128,80Z",
               ribbon_edge, 5, fill=ribbon)
        p.ellipse(128, 76, 19, 15, GOLD, stroke=ribbon_edge, stroke_width=5)


def calendar():
    """The calendar's day tiles and its milestone medals."""
    for name, rim, ground in (("day", ("#c9a2ff", "#7b3fc4", "#4a1f7a"), ("#6a2fb0", "#3a1566")),
                              ("day_active", GOLD_METAL, ("#ff7fb0", "#d62a6c"))):
        with Picture(f"collection/{name}", 220, 300, slices=(40, 40, 40, 40)) as p:
            p.rect(2, 10, 216, 288, 28, PLUM, opacity=0.45)
            p.rect(2, 2, 216, 288, 28, p.vertical(0, 290, *rim))
            p.rect(12, 12, 196, 268, 20, p.vertical(12, 280, *ground))
            p.rect(24, 22, 172, 40, 14, WHITE, opacity=0.12)
    for name, metal, face in (("milestone", GOLD_METAL, ("#ff7fb0", "#c21a5e")),
                              ("milestone_done", ("#e6e6f0", "#a7a7bf", "#6c6c88"), ("#3fe0d2", "#148f86"))):
        with Picture(f"collection/{name}", 160, 160) as p:
            p.circle(80, 86, 72, PLUM, opacity=0.4)
            p.circle(80, 80, 72, p.vertical(8, 152, *metal))
            p.circle(80, 80, 58, p.radial(68, 60, 80, *face))
            p.path(star(80, 80, 48, 22), WHITE, opacity=0.18)


def playing_cards():
    back("card_game/back_1", "#ff5f97", "#8c1446", heart(120, 160, 36))
    back("card_game/back_2", "#4aa8ff", "#163a8c", polygon([(120, 114), (153, 157), (120, 200), (87, 157)]))
    back("card_game/back_3", "#a55cf0", "#3c1678", twinkle(120, 157, 48))
    with card("card_game/front") as p:
        blank(p, GOLD_METAL, p.vertical(10, 304, WHITE, CREAM, "#ffe3b8"))
        sunburst(p, 128, GOLD, 0.8)
        p.path(heart(35, 36, 12), ROSE)
        p.path(heart(205, 36, 12), ROSE)
    with card("card_game/joker") as p:
        blank(p, SILVER_METAL, p.radial(120, 150, 190, "#5b2a8f", "#160a28"))
        sunburst(p, 160, ROSE, 0.5)
        jester(p)


def jester(p):
    p.path(polygon([(62, 226), (50, 262), (86, 252), (92, 286), (120, 262), (148, 286), (154, 252), (190, 262),
                    (178, 226)]), TEAL, stroke="#0f6f6a", stroke_width=3)
    p.ellipse(120, 190, 56, 60, p.vertical(130, 250, WHITE, "#e6d8f2"))
    p.path("M66,152 C62,118 48,108 30,128 C30,74 92,72 116,140Z", ROSE)
    p.path("M174,152 C178,118 192,108 210,128 C210,74 148,72 124,140Z", TEAL)
    p.path("M90,144 C88,96 104,66 126,44 C128,80 152,98 150,144Z", p.vertical(44, 144, *GOLD_METAL))
    p.path("M62,146 Q120,124 178,146 L176,164 Q120,144 64,164Z", "#8b45d6")
    for x, y in ((30, 134), (210, 134), (127, 40)):
        p.circle(x, y, 11, GOLD, stroke="#b5650f", stroke_width=2.5)
    p.line("M86,188 Q97,175 108,188 M132,188 Q143,175 154,188", PLUM, 5)
    p.path("M88,210 Q120,220 152,210 Q144,238 120,238 Q96,238 88,210Z", "#b3164f")
    p.path("M93,213 Q120,221 147,213 L144,221 Q120,228 96,221Z", WHITE)
    p.circle(120, 201, 8, ROSE)


def table():
    with Picture("card_game/table", 2200, 720) as p:
        def oval(inset, fill, **style):
            p.ellipse(1100, 560, 1090 - inset, 552 - inset * 0.8, fill, **style)

        oval(0, p.vertical(0, 400, "#a8652f", "#5d2e12"))
        oval(12, "none", stroke="#d99553", stroke_width=5, opacity=0.6)
        oval(44, p.vertical(30, 500, *GOLD_METAL))
        oval(54, "#0a4547")
        oval(64, p.radial(1100, 260, 1050, "#1fa79a", "#0d5c60", "#083840"))
        oval(104, "none", stroke=GOLD, stroke_width=3, opacity=0.4)


def club_room():
    with Picture("card_game/room", 2520, 1440) as p:
        p.rect(0, 0, 2520, 1440, 0, p.radial(1260, 620, 1400, "#6a2f8f", "#321457", PLUM))
        for x in (720, 1260, 1800):
            arch = f"M{x - 190},940 V480 a190,190 0 0 1 380,0 V940Z"
            p.path(arch, p.vertical(290, 940, "#170c3a", "#4b2a8a", "#c0558f"), stroke="#b9853a", stroke_width=12)
            p.line(f"M{x},292 V940 M{x - 188},520 H{x + 188}", "#b9853a", 6)
            for dx, y, size in ((-110, 440, 12), (70, 380, 9), (120, 620, 13), (-70, 690, 8)):
                p.path(twinkle(x + dx, y, size), CREAM, opacity=0.85)
        p.rect(0, 960, 2520, 480, 0, p.vertical(960, 1440, "#41193f", "#1c0a24"))
        p.rect(0, 950, 2520, 14, 0, "#b9853a")
        for x in (990, 1530):
            p.circle(x, 560, 170, p.radial(x, 560, 170, (0, GOLD, 0.5), (1, GOLD, 0)))
            p.line(f"M{x},580 V650", "#b9853a", 9)
            p.path(polygon([(x - 24, 520), (x + 24, 520), (x + 42, 590), (x - 42, 590)]), "#ffe9a8")
        for start, step in ((0, 1), (2520, -1)):
            for fold in reversed(range(6)):
                near, far = start + step * fold * 80, start + step * (fold * 80 + 96)
                p.path(f"M{near},0 H{far} Q{far},700 {far - step * fold * 22},980 V1440 H{near - step * fold * 22}Z",
                       p.linear(near - step * 60, 0, far, 0, "#4d0a2c", "#a81d55", "#6a0f3a"))


def cloud():
    puffs = [(300, 130, 110), (180, 230, 115), (420, 230, 120), (130, 400, 115), (470, 410, 115), (170, 580, 125),
             (440, 590, 125), (300, 690, 120), (300, 310, 160), (300, 500, 170)]
    with Picture("card_game/cloud", 600, 820) as p:
        for x, y, radius in puffs:
            p.circle(x, y, radius, p.radial(x - radius * 0.25, y - radius * 0.35, radius * 1.4, WHITE, WHITE, "#ecc9f5"))
        for x, y, size in ((190, 250, 36), (420, 440, 46), (240, 600, 28)):
            p.path(twinkle(x, y, size), GOLD)


def entry_icon():
    with Picture("card_game/icon", 256, 256) as p:
        for x, degrees, fill, mark in ((84, -20, "#a55cf0", GOLD), (172, 20, "#4aa8ff", GOLD), (128, 0, CREAM, ROSE)):
            with p.placed(x, 126 + abs(degrees) * 0.6, 1, degrees):
                p.rect(-56, -82, 112, 164, 14, fill, stroke=GOLD, stroke_width=7)
                p.path(heart(0, 2, 34), mark)


if __name__ == "__main__":
    for level, colours in enumerate(CHESTS, 1):
        chest(level, *colours)
    chest("pale", *PALE_CHEST)
    chest("hack", *HACK_CHEST)
    chest("masquerade", *MASQUERADE_CHEST)
    for draw in (collection_cards, gift_box, calendar, playing_cards, table, club_room, cloud, entry_icon):
        draw()
