#!/usr/bin/env python3
"""Draws assets/art/items: currencies, coin piles, gifts, chests and the candy tale's jar, each on a 256 square."""

from vector import GOLD, GOLD_METAL, PLUM, WHITE, Picture, heart, on_circle, polygon, star, twinkle

BRONZE = "#b5650f"
SILVER_METAL = (WHITE, "#cfd8ea", "#8794b5")
# Wood, outline, metal and jewel.
CHESTS = [(("#c9803f", "#7d431b"), "#4a250d", SILVER_METAL, None),
          (("#ffb62e", "#c2630e"), "#6b3506", GOLD_METAL, "#ff4f8b"),
          (("#4fb8ff", "#1b5cb8"), "#0f2f66", SILVER_METAL, "#2ed3c6")]
BOLT = "M26,-108 L-70,16 L-10,16 L-30,108 L70,-26 L8,-26Z"


def item(name):
    return Picture(f"items/{name}", 256, 256)


def glints(p, *places):
    for x, y, size in places:
        p.path(twinkle(x, y, size), WHITE)


def ground(p, width=116):
    p.ellipse(128, 228, width, 16, PLUM, opacity=0.28)


def coin(p, x, y, radius, degrees=0):
    with p.placed(x, y, radius / 100, degrees):
        p.circle(0, 9, 100, BRONZE)
        p.circle(0, 0, 100, p.vertical(-100, 100, *GOLD_METAL))
        p.circle(0, 0, 74, "#d98416")
        p.circle(0, 3, 71, p.vertical(-70, 74, "#eda023", "#f9bb35"))
        p.path(heart(0, 9, 44), "#d98416")
        p.path(heart(0, 4, 44), p.vertical(-40, 46, "#fffbdc", "#ffe98c"))
        p.line("M-78,-38 A87,87 0 0 1 -30,-82", WHITE, 8, opacity=0.75)


def bitcoin(p, x, y, radius, degrees=0):
    """The hack attack's coin: orange, with a barred B."""
    letter = ("M-30,-52 V52 H14 C44,52 54,38 54,22 C54,6 42,-4 28,-6 C40,-10 48,-20 48,-32 C48,-46 38,-52 14,-52Z")
    holes = ["M-8,-32 H12 C22,-32 26,-28 26,-22 C26,-16 20,-12 12,-12 H-8Z",
             "M-8,8 H16 C26,8 32,12 32,20 C32,28 26,32 16,32 H-8Z"]
    face = "#ffa836"
    with p.placed(x, y, radius / 100, degrees):
        p.circle(0, 9, 100, "#a4470a")
        p.circle(0, 0, 100, p.vertical(-100, 100, "#ffd28a", "#ff9a1f", "#d9620b"))
        p.circle(0, 0, 76, "#e06f10")
        p.circle(0, 3, 73, face)
        p.line("M-12,-70 V-48 M10,-70 V-48 M-12,48 V70 M10,48 V70", WHITE, 12)
        with p.placed(0, 6):
            p.path(letter, "#b9520c")
        p.path(letter, WHITE)
        for hole in holes:
            p.path(hole, face)
        p.line("M-78,-38 A87,87 0 0 1 -30,-82", WHITE, 8, opacity=0.75)


def stack(p, x, bottom, coins, radius=42):
    """Coins lying on each other, seen from the side."""
    thickness, depth = 15, radius * 0.38
    for level in range(coins):
        left, top = x - radius + (level * 5 % 7 - 3), bottom - (level + 1) * thickness
        p.path(f"M{left},{top} v{thickness} a{radius},{depth:.1f} 0 0 0 {radius * 2},0 v-{thickness}Z",
               p.linear(x - radius, 0, x + radius, 0, (0, "#d98416"), (0.3, GOLD), (1, BRONZE)),
               stroke="#9c540b", stroke_width=1.5)
        p.ellipse(left + radius, top, radius, depth, "#ffe680")
    p.ellipse(left + radius, top, radius * 0.7, depth * 0.66, "#f5ad2a")


def bolt(p, x, y, scale, degrees=0):
    with p.placed(x, y, scale, degrees):
        p.line(BOLT, "#12569c", 26)
        p.line(BOLT, "#5fd0ff", 14)
        p.line(BOLT, "#fff6c2", 4, fill=p.vertical(-108, 108, "#fff6a8", "#ffd23d", "#ff9d1f"))
        p.path("M19,-88 L-54,8 L-30,8Z", WHITE, opacity=0.7)


def gem(p, x, y, scale, shades, degrees=0):
    light, bright, middle, dark = shades
    with p.placed(x, y, scale, degrees):
        p.line("M-58,-76 H58 L104,-20 L0,100 L-104,-20Z", dark, 14, fill=middle)
        for facet, shade in [("M-58,-76 L-40,-20 H-104Z", bright), ("M-58,-76 H0 L-40,-20Z", light),
                             ("M0,-76 L40,-20 H-40Z", bright), ("M0,-76 H58 L40,-20Z", light),
                             ("M-40,-20 H40 L0,100Z", p.vertical(-20, 100, light, bright))]:
            p.path(facet, shade)
        p.path("M40,-20 H104 L0,100Z", dark, opacity=0.45)


def currencies():
    with item("coin") as p:
        coin(p, 128, 123, 118)
    with item("energy") as p:
        bolt(p, 128, 128, 1.02, 4)
    with item("bitcoin") as p:
        bitcoin(p, 128, 123, 118)
    with item("bitcoins") as p:
        ground(p)
        for x, y, radius, degrees in [(84, 150, 70, -14), (172, 150, 70, 12), (128, 104, 84, 0)]:
            bitcoin(p, x, y, radius, degrees)
        glints(p, (206, 56, 22))
    with item("heart") as p:
        p.path(heart(128, 140, 116), "#a3134f")
        p.path(heart(128, 130, 116), p.vertical(24, 240, "#ff94ba", "#ff4f8b", "#e6216b"))
        p.line("M40,92 C40,64 60,50 80,52", WHITE, 14, opacity=0.65)
    with item("heart_empty") as p:
        p.path(heart(128, 134, 116), "#dfd0dc")
    with item("star") as p:
        p.line(star(128, 142, 108, 54), BRONZE, 24, fill=BRONZE)
        face = p.vertical(14, 230, *GOLD_METAL)
        p.line(star(128, 134, 108, 54), face, 24, fill=face)
        for tip in range(5):
            p.path(polygon([(128, 134), on_circle(128, 134, 108, tip * 72), on_circle(128, 134, 54, tip * 72 - 36)]),
                   WHITE, opacity=0.38)
    with item("star_empty") as p:
        p.line(star(128, 138, 108, 54), "#b7a6c9", 24, fill="#b7a6c9")
    with item("crystal") as p:
        gem(p, 128, 120, 1.1, ("#d9fffb", "#7ff0e4", "#2ed3c6", "#127f8c"))
        glints(p, (70, 56, 26))
    with item("jewel") as p:
        p.circle(128, 168, 66, "none", stroke=BRONZE, stroke_width=26)
        p.circle(128, 164, 66, "none", stroke=p.vertical(90, 240, *GOLD_METAL), stroke_width=22)
        gem(p, 128, 60, 0.62, ("#ffe3ee", "#ff9cc0", "#ff4f8b", "#a3134f"))
        glints(p, (196, 34, 22))
    with item("gold") as p:
        ground(p)
        for x, y in [(70, 190), (186, 190), (128, 122)]:
            with p.placed(x, y):
                p.line("M-44,-26 H44 L56,32 H-56Z", BRONZE, 5, fill=p.vertical(-26, 32, GOLD, "#e8941f"))
                p.line("M-34,-46 H34 L44,-26 H-44Z", BRONZE, 5, fill="#fff0a8")
                p.path(heart(0, 4, 15), "#fff0a8")
        glints(p, (176, 72, 24))
    with item("gold_bar") as p:
        # One large ingot with a round socket on its face, where a template sets the emblem it carries.
        ground(p, 118)
        with p.placed(128, 146):
            p.line("M-96,-28 H96 L116,66 H-116Z", BRONZE, 6, fill=p.vertical(-28, 66, GOLD, "#e8941f"))
            p.line("M-74,-74 H74 L96,-28 H-96Z", BRONZE, 6, fill=p.vertical(-74, -28, "#fffbdc", "#ffe07a"))
            p.line("M-62,-62 H12", WHITE, 7, opacity=0.7)
            p.line("M-84,-12 L-92,44", WHITE, 8, opacity=0.45)
            p.circle(0, 20, 40, "#c9740f")
            p.circle(0, 18, 36, p.vertical(-18, 54, "#fff0a8", "#ffd35c"))
        glints(p, (204, 62, 22), (44, 92, 14))
    with item("key") as p:
        for drop, paint in [(8, BRONZE), (0, p.vertical(-120, 120, *GOLD_METAL))]:
            with p.placed(130, 122 + drop, 1.04, 40):
                p.line(heart(0, -70, 42), paint, 22)
                p.line("M0,-26 V116 M-17,-6 H17 M0,72 H32 M0,106 H40", paint, 22)
        glints(p, (216, 120, 20))
    with item("vip") as p:
        crown = "M40,196 L20,80 L82,128 L128,50 L174,128 L236,80 L216,196Z"
        p.line(crown, BRONZE, 12, fill=p.vertical(50, 196, *GOLD_METAL))
        p.rect(32, 186, 192, 38, 14, p.vertical(186, 224, "#9254dc", "#4f2191"), stroke=GOLD, stroke_width=7)
        for x, y in [(22, 74), (128, 42), (234, 74)]:
            p.circle(x, y, 16, "#fff4e0", stroke=BRONZE, stroke_width=5)
        for x in (76, 128, 180):
            p.circle(x, 205, 8, "#7ff0e4")
        p.path(heart(128, 146, 26), "#f2307a")


def piles():
    with item("coins_1") as p:
        ground(p, 96)
        stack(p, 100, 206, 5, 54)
        coin(p, 172, 176, 52, 12)
    with item("coins_2") as p:
        ground(p)
        for x, bottom, coins in [(128, 184, 8), (60, 206, 5), (196, 204, 6)]:
            stack(p, x, bottom, coins, 46)
        coin(p, 130, 188, 46, -8)
        glints(p, (186, 62, 20))
    with item("coins_3") as p:
        ground(p, 124)
        for x, bottom, coins in [(92, 170, 8), (166, 170, 9), (44, 200, 6), (212, 200, 6), (128, 204, 6), (76, 222, 2)]:
            stack(p, x, bottom, coins, 38)
        coin(p, 172, 200, 38, 14)
        glints(p, (40, 60, 22), (222, 60, 16))
    with item("coin_bag") as p:
        ground(p)
        cloth = p.linear(40, 60, 220, 230, "#b374f0", "#5a24a0")
        p.line("M100,80 L78,30 Q102,42 114,24 Q132,42 148,24 Q160,42 180,30 L156,80Z", "#3c1670", 6, fill=cloth)
        p.line("M100,78 C20,124 4,232 100,232 H156 C252,232 236,124 156,78Z", "#3c1670", 6, fill=cloth)
        p.line("M76,124 Q52,152 54,184", WHITE, 9, opacity=0.35)
        p.line("M96,80 H160", GOLD, 16)
        coin(p, 128, 160, 44)
        stack(p, 218, 230, 3, 32)
    with item("energy_2") as p:
        bolt(p, 80, 134, 0.76, -10)
        bolt(p, 160, 128, 0.94, 8)
    with item("energy_3") as p:
        bolt(p, 62, 146, 0.66, -20)
        bolt(p, 194, 146, 0.66, 24)
        bolt(p, 128, 128, 1.0, 3)
        glints(p, (52, 44, 20), (214, 40, 16))
    with item("crystals") as p:
        shades = ("#d9fffb", "#7ff0e4", "#2ed3c6", "#127f8c")
        gem(p, 68, 160, 0.56, shades, -22)
        gem(p, 188, 160, 0.56, shades, 22)
        gem(p, 128, 128, 0.8, shades)
        glints(p, (60, 56, 22), (210, 64, 16))


def shop_packs():
    """The larger packs of the shop: each has more than the one before it."""
    with item("coins_4") as p:
        ground(p, 124)
        for x, bottom, coins in [(70, 196, 9), (128, 188, 11), (186, 196, 9), (40, 224, 4), (216, 224, 4)]:
            stack(p, x, bottom, coins, 36)
        coin(p, 96, 206, 34, -14)
        coin(p, 168, 210, 34, 10)
        glints(p, (40, 70, 20), (220, 58, 18))
    with item("coins_5") as p:
        ground(p, 124)
        for x, bottom, coins in [(64, 150, 6), (128, 140, 7), (192, 150, 6),
                                 (40, 206, 6), (100, 204, 8), (160, 204, 8), (218, 206, 6)]:
            stack(p, x, bottom, coins, 32)
        coin(p, 128, 212, 36)
        glints(p, (32, 46, 22), (226, 40, 18), (128, 20, 14))
    with item("coins_6") as p:
        ground(p, 124)
        glow = p.radial(128, 120, 120, (0, "#fff4c0", 0.9), (1, "#ffc83d", 0))
        p.circle(128, 120, 118, glow)
        for x, bottom, coins in [(52, 140, 6), (104, 126, 8), (156, 126, 8), (206, 140, 6),
                                 (34, 208, 6), (86, 206, 8), (142, 206, 9), (198, 208, 7)]:
            stack(p, x, bottom, coins, 30)
        coin(p, 70, 214, 32, -16)
        coin(p, 190, 216, 32, 14)
        glints(p, (28, 40, 24), (230, 36, 22), (128, 14, 18), (236, 150, 14))
    with item("energy_1") as p:
        bolt(p, 128, 128, 1.0, 6)
    with item("energy_4") as p:
        for x, y, scale, degrees in [(58, 150, 0.6, -24), (198, 150, 0.6, 24), (96, 120, 0.8, -8), (160, 120, 0.8, 10)]:
            bolt(p, x, y, scale, degrees)
        glints(p, (40, 40, 20), (220, 44, 16))
    with item("energy_5") as p:
        p.circle(128, 128, 112, p.radial(128, 128, 112, (0, "#dff6ff", 0.9), (1, "#5fd0ff", 0)))
        for x, y, scale, degrees in [(48, 160, 0.52, -30), (208, 160, 0.52, 30), (76, 106, 0.66, -14),
                                     (180, 106, 0.66, 16), (128, 132, 0.96, 2)]:
            bolt(p, x, y, scale, degrees)
        glints(p, (36, 36, 22), (222, 36, 18), (128, 12, 14))
    with item("energy_6") as p:
        p.circle(128, 128, 120, p.radial(128, 128, 120, (0, "#fffbe0", 0.95), (1, "#5fd0ff", 0)))
        for x, y, scale, degrees in [(40, 170, 0.5, -34), (216, 170, 0.5, 34), (56, 96, 0.56, -20), (200, 96, 0.56, 22),
                                     (96, 140, 0.74, -8), (160, 140, 0.74, 10), (128, 104, 0.9, 0)]:
            bolt(p, x, y, scale, degrees)
        glints(p, (28, 30, 24), (230, 30, 22), (128, 10, 16), (236, 220, 14))


def gift():
    with item("gift") as p:
        ground(p, 100)
        ribbon = p.vertical(20, 230, *GOLD_METAL)
        p.rect(42, 110, 172, 120, 14, p.vertical(110, 230, "#f2307a", "#c21a5e"))
        p.rect(42, 120, 172, 20, 0, "#a3134f", opacity=0.6)
        p.rect(28, 82, 200, 48, 12, p.vertical(82, 130, "#ff94ba", "#ff4f8b"))
        p.rect(108, 82, 40, 148, 0, ribbon)
        p.line("M128,80 C100,8 40,30 68,70 C78,82 108,82 128,80 C156,8 216,30 188,70 C178,82 148,82 128,80Z",
               "#dd8a1c", 5, fill=ribbon)
        p.ellipse(128, 76, 19, 15, GOLD, stroke="#dd8a1c", stroke_width=5)


def candy_jar():
    """Yuki's glass jar, which the sweets from the reels fill, with a bow on its lid."""
    sweets = (("#ff4f8b", "#ffd0e0"), ("#2ed3c6", "#c9fff8"), ("#ffc83d", "#fff0a8"), ("#a06bff", "#e3d2ff"))
    with item("candy_jar") as p:
        ground(p, 96)
        p.rect(54, 70, 148, 158, 40, p.vertical(70, 228, "#e9f6ff", "#b9d4ef"), opacity=0.55)
        for index, (x, y) in enumerate(((92, 196), (132, 204), (170, 194), (108, 160), (150, 166), (88, 124),
                                        (128, 128), (168, 130))):
            dark, light = sweets[index % len(sweets)]
            p.circle(x, y, 19, dark)
            p.path(f"M{x - 13},{y - 6} Q{x},{y - 20} {x + 13},{y - 6} Q{x},{y + 4} {x - 13},{y - 6}Z", light)
        p.rect(54, 70, 148, 158, 40, "none", stroke="#7fa6cf", stroke_width=5)
        p.line("M74,96 V196", WHITE, 9, opacity=0.6)
        p.rect(62, 48, 132, 30, 10, p.vertical(48, 78, "#ff94ba", "#ff4f8b"))
        p.line("M128,48 C104,10 66,26 88,44 C98,52 114,50 128,48 C152,10 190,26 168,44 C158,52 142,50 128,48Z",
               "#c21a5e", 4, fill="#ff4f8b")
        glints(p, (186, 92, 12), (70, 210, 8))


def chests():
    for level, (wood, edge, metal, jewel) in enumerate(CHESTS, 1):
        with item(f"chest_{level}") as p:
            ground(p)
            band = p.vertical(40, 228, *metal)
            outlined = {"stroke": edge, "stroke_width": 4}
            p.rect(26, 124, 204, 102, 12, p.vertical(110, 226, *wood), **outlined)
            p.path("M22,128 V102 C22,62 48,44 78,44 H178 C208,44 234,62 234,102 V128Z", p.vertical(44, 150, *wood),
                   **outlined)
            p.line("M30,76 H226 M24,102 H232 M28,168 H228 M28,196 H228", edge, 3, opacity=0.35)
            p.line("M96,58 H160", WHITE, 8, opacity=0.4)
            for x in (50, 180):
                p.rect(x, 42, 26, 186, 7, band, **outlined)
                for y in (66, 98, 166, 206):
                    p.circle(x + 13, y, 4, edge, opacity=0.55)
            p.rect(16, 118, 224, 24, 9, p.vertical(118, 142, *metal), **outlined)
            p.path("M102,108 H154 V150 Q154,172 128,182 Q102,172 102,150Z", p.vertical(108, 182, *metal), **outlined)
            if jewel:
                p.path(heart(128, 142, 17), jewel, stroke=edge, stroke_width=3)
                glints(p, *[(222, 48, 20), (30, 52, 15), (238, 178, 12)][:level])
            else:
                p.circle(128, 136, 8, edge)
                p.line("M128,138 V157", edge, 7)


if __name__ == "__main__":
    for draw in (currencies, piles, shop_packs, gift, candy_jar, chests):
        draw()
