#!/usr/bin/env python3
"""Draws assets/art/slot/symbols, each on a 256 square, and their moving forms in assets/art/slot/blurred."""

import re

from item_art import BRONZE, SILVER_METAL, glints
from vector import ART, CREAM, GOLD, GOLD_METAL, ROSE, TEAL, WHITE, Picture, heart, on_circle, polygon, star

WINE = "#8f0f45"
ROSE_GLOSS = ("#ff9cc0", ROSE, "#e01d66")
INK = "#2b1650"
SHARED_ITEMS = ("coin", "coin_bag", "energy")


def symbol(name):
    return Picture(f"slot/symbols/{name}", 256, 256)


def features():
    with symbol("jackpot") as p:
        seven = "M44,30 H214 V72 C170,112 148,160 146,222 H78 C82,166 106,120 140,84 H84 V104 H44Z"
        with p.placed(0, 8):
            p.line(seven, BRONZE, 30)
        p.line(seven, p.vertical(14, 240, *GOLD_METAL), 28)
        p.line(seven, WINE, 7, fill=p.vertical(30, 222, "#ff8a9c", "#f5254f", "#bd0f3c"))
        p.path("M52,38 H206 V56 C150,48 110,66 76,76 V96 H52Z", WHITE, opacity=0.4)
        glints(p, (214, 30, 28), (60, 176, 18), (188, 190, 14))
    with symbol("raid") as p:
        sheet = "M20,56 L90,34 L166,56 L236,34 V200 L166,222 L90,200 L20,222Z"
        p.line(sheet, "#7a4315", 12, fill=p.vertical(34, 222, "#fff0c9", "#f3cd8a"))
        p.path("M90,34 L166,56 V222 L90,200Z", "#c98b3c", opacity=0.25)
        p.path("M26,150 C50,140 56,172 84,176 L88,194 L26,214Z", "#58cfe0")
        p.path("M176,60 L230,43 V84 C208,92 204,64 176,60Z", "#58cfe0")
        p.line("M36,112 L56,76 L70,100 L80,86 L96,112Z", "#2f8a4c", 5, fill="#5cc46f")
        for x, y in [(56, 136), (74, 144), (93, 146), (110, 138), (119, 121), (129, 105), (146, 98), (162, 106)]:
            p.circle(x, y, 5, "#8a4a17")
        for colour, width in [(WINE, 26), ("#f5254f", 16)]:
            p.line("M162,128 L210,178 M210,128 L162,178", colour, width)
        glints(p, (226, 120, 20))
    with symbol("hack") as p:
        p.rect(34, 40, 188, 138, 16, p.vertical(40, 178, *SILVER_METAL), stroke=INK, stroke_width=7)
        p.rect(48, 54, 160, 110, 8, p.vertical(54, 164, "#17436b", "#101c3d"))
        p.line("M96,84 L70,109 L96,134 M160,84 L186,109 L160,134 M138,76 L118,142", "#5dffb0", 11)
        p.line("M30,182 H226 L244,212 H12Z", INK, 7, fill=p.vertical(182, 212, *SILVER_METAL))
        p.rect(100, 190, 56, 10, 5, "#8794b5")
        glints(p, (216, 42, 22))
    with symbol("masquerade") as p:
        for degrees, colours in [(-8, ("#7ff0e4", "#12a0a8")), (48, ("#ffe680", "#f0971f")), (20, ROSE_GLOSS)]:
            with p.placed(176, 116, 1, degrees):
                p.path("M0,0 C-30,-40 -20,-84 0,-108 C22,-80 28,-40 0,0Z", p.vertical(-108, 0, *colours))
                p.line("M0,0 V-88", WHITE, 3, opacity=0.7)
        mask = ("M128,126 C96,96 56,112 14,96 C14,170 44,204 84,200 C108,198 114,178 128,178 "
                "C142,178 148,198 172,200 C212,204 242,170 242,96 C200,112 160,96 128,126Z")
        p.line(mask, BRONZE, 16)
        p.line(mask, GOLD, 8, fill=p.vertical(96, 204, "#b56cf5", "#5b1fa8"))
        for eye in ["M50,142 C68,128 96,138 106,162 C84,172 60,166 50,142Z",
                    "M206,142 C188,128 160,138 150,162 C172,172 196,166 206,142Z"]:
            p.line(eye, GOLD, 5, fill=CREAM)
        p.line("M128,116 L139,134 L128,152 L117,134Z", WHITE, 3, fill=TEAL)
        glints(p, (46, 66, 20))
    with symbol("dress") as p:
        p.line("M128,40 V30 C146,24 138,6 125,11 M82,58 L128,38 L174,58", BRONZE, 7)
        gown = ("M94,50 H108 C112,70 144,70 148,50 H162 C170,76 164,96 154,118 C186,146 212,184 224,222 "
                "C204,240 186,228 172,236 C154,248 142,238 128,238 C114,238 102,248 84,236 C70,228 52,240 32,222 "
                "C44,184 70,146 102,118 C92,96 86,76 94,50Z")
        p.line(gown, WINE, 8, fill=p.vertical(50, 240, *ROSE_GLOSS))
        p.path("M114,124 C100,156 88,196 84,234 L60,230 C72,190 92,150 114,124Z", WHITE, opacity=0.3)
        p.path("M142,124 C156,156 168,196 172,234 L196,230 C184,190 164,150 142,124Z", WINE, opacity=0.3)
        p.path("M128,124 L142,238 H114Z", WINE, opacity=0.16)
        p.rect(98, 108, 60, 16, 7, p.vertical(108, 124, *GOLD_METAL), stroke=BRONZE, stroke_width=3)
        p.path(heart(128, 117, 14), WHITE)
        glints(p, (200, 104, 22), (52, 130, 15))
    with symbol("quiz") as p:
        p.line("M52,26 H204 Q234,26 234,56 V164 Q234,194 204,194 H122 L66,236 L74,194 H52 Q22,194 22,164 V56 Q22,26 52,26Z",
               "#0d6470", 9, fill=p.vertical(26, 220, "#7ff0e4", TEAL, "#149aa6"))
        for drop, colour in [(6, "#0d6470"), (0, WHITE)]:
            with p.placed(0, drop):
                p.line("M96,84 C96,46 162,46 162,84 C162,108 128,106 128,130", colour, 22)
                p.circle(128, 164, 13, colour)
        p.line("M38,70 V58 Q38,42 56,42", WHITE, 8, opacity=0.7)
    with symbol("trophy") as p:
        metal = p.linear(60, 0, 196, 0, (0, "#f0a626"), (0.3, "#fff0a8"), (0.6, GOLD), (1, "#d07d14"))
        for colour, width in [(BRONZE, 20), (GOLD, 11)]:
            p.line("M68,52 H26 C24,100 50,122 86,126 M188,52 H230 C232,100 206,122 170,126", colour, width)
        p.line("M62,26 H194 C196,104 172,142 142,152 C140,174 148,186 162,194 H94 C108,186 116,174 114,152 "
               "C84,142 60,104 62,26Z", BRONZE, 6, fill=metal)
        p.rect(74, 194, 108, 40, 9, p.vertical(194, 234, "#7b3fc4", "#41197a"), stroke=INK, stroke_width=5)
        p.rect(104, 207, 48, 14, 4, GOLD)
        p.line(star(128, 82, 32, 15), WINE, 3, fill=ROSE)
        glints(p, (76, 34, 22))


def fillers():
    """What the cells of features that are not running show as they pass."""
    with symbol("cherries") as p:
        p.line("M78,150 C92,96 120,56 158,28 C156,76 164,116 178,156", "#3f7a24", 10)
        p.line("M158,30 C184,10 222,22 236,54 C204,68 172,58 158,30Z", "#256b2e", 5, fill="#5cc46f")
        for x, y in [(74, 180), (180, 188)]:
            p.circle(x, y, 52, p.radial(x - 16, y - 18, 76, "#ff8a9c", "#f5254f", "#a80d36"), stroke=WINE, stroke_width=6)
            p.line(f"M{x - 32},{y - 8} A34,34 0 0 1 {x - 12},{y - 31}", WHITE, 9, opacity=0.75)
    with symbol("bell") as p:
        p.circle(128, 32, 16, "none", stroke=BRONZE, stroke_width=10)
        p.circle(128, 212, 26, "#e8941f", stroke=BRONZE, stroke_width=6)
        metal = p.linear(40, 0, 216, 0, (0, "#f0a626"), (0.3, "#fff0a8"), (0.6, GOLD), (1, "#d07d14"))
        p.line("M128,42 C72,42 66,96 62,136 C60,162 44,172 34,186 H222 C212,172 196,162 194,136 C190,96 184,42 128,42Z",
               BRONZE, 7, fill=metal)
        p.rect(24, 180, 208, 26, 13, metal, stroke=BRONZE, stroke_width=7)
        p.line("M86,130 C88,100 92,78 108,66", WHITE, 9, opacity=0.75)
    with symbol("clover") as p:
        p.line("M128,122 C130,180 140,214 164,240", "#256b2e", 13)
        for quarter in range(4):
            with p.placed(128, 118, 1, 45 + quarter * 90):
                p.line(heart(0, -56, 58), "#256b2e", 6, fill=p.vertical(-110, 0, "#a4ee7a", "#33a84b"))
                p.line("M0,-8 V-62", WHITE, 4, opacity=0.5)


def event_items():
    with symbol("playoff") as p:
        p.circle(128, 128, 108, p.radial(96, 88, 160, "#ffc078", "#fb8a24", "#cf560c"), stroke="#6e2c08", stroke_width=8)
        with p.placed(128, 128, 1, 20):
            p.line("M0,-107 V107 M-107,0 H107 M-74,-77 C-30,-36 -30,36 -74,77 M74,-77 C30,-36 30,36 74,77", "#6e2c08", 7)
        p.line("M48,96 A86,86 0 0 1 84,54", WHITE, 9, opacity=0.6)
    with symbol("gallery_boom") as p:
        p.line("M130,28 C62,28 16,76 16,132 C16,190 62,228 118,228 C156,228 134,190 156,178 C182,164 240,186 240,120 "
               "C240,66 194,28 130,28Z", "#7a4315", 8, fill=p.vertical(28, 228, "#ffe2ae", "#e5a75a"))
        for x, y, colour in [(64, 146, ROSE), (76, 90, "#f7931e"), (128, 66, "#3fbf5a"), (182, 82, "#2f9bf0")]:
            p.circle(x, y, 22, colour)
            p.circle(x - 7, y - 7, 6, WHITE, opacity=0.6)
        p.circle(102, 190, 15, "#7a4315")
        with p.placed(186, 168, 1, -38):
            p.line("M-7,-24 H7 L3,80 H-3Z", INK, 5, fill="#8a4fd8")
            p.line("M-9,-26 C-22,-48 -4,-60 0,-76 C14,-56 20,-44 9,-26Z", WINE, 4, fill=ROSE)
    with symbol("rock_fest") as p, p.placed(122, 134, 1.06, 42):
        p.line("M-14,-138 H14 L11,-100 H-11Z", INK, 6, fill="#e5a75a")
        p.line("M-12,-8 C-26,-2 -34,-12 -38,-30 C-58,-10 -42,14 -44,30 C-74,70 -54,110 0,110 C54,110 74,70 44,30 "
               "C42,18 54,4 42,-16 C36,0 24,2 12,-8Z", WINE, 7, fill=p.vertical(-30, 110, *ROSE_GLOSS))
        p.ellipse(0, 52, 30, 38, CREAM)
        p.rect(-9, -102, 18, 124, 3, "#7a4315", stroke=INK, stroke_width=4)
        for y in (36, 56, 78):
            p.rect(-16, y, 32, 9, 3, INK)
        p.line("M-4,-126 V80 M4,-126 V80", "#fff0a8", 2)
    with symbol("photo_session") as p:
        p.rect(40, 56, 34, 24, 6, ROSE, stroke=INK, stroke_width=6)
        p.line("M90,76 L104,46 H160 L174,76Z", INK, 7, fill="#cfd8ea")
        p.rect(16, 74, 224, 144, 26, p.vertical(74, 218, *SILVER_METAL), stroke=INK, stroke_width=7)
        p.rect(20, 114, 216, 72, 0, p.vertical(114, 186, TEAL, "#149aa6"))
        p.circle(132, 146, 58, p.vertical(88, 204, *GOLD_METAL), stroke=INK, stroke_width=7)
        p.circle(132, 146, 40, p.radial(120, 132, 56, "#8a7bf0", INK))
        p.circle(118, 131, 11, WHITE, opacity=0.8)
        glints(p, (210, 84, 34))
    with symbol("love_poetry") as p, p.placed(128, 130, 1, -8):
        p.rect(-108, -76, 216, 152, 16, p.vertical(-76, 76, "#ffe3ee", "#ffb9d2"), stroke=WINE, stroke_width=7)
        p.line("M-102,70 L-26,0 M102,70 L26,0", "#e76a9b", 5)
        p.line("M-100,-72 H100 L0,22Z", WINE, 6, fill=CREAM)
        p.line(heart(0, 14, 38), WINE, 5, fill=p.vertical(-24, 52, "#ff8a9c", "#e3123f"))
    with symbol("candy_tale") as p, p.placed(128, 128, 1.04, -32):
        for side in (0, 180):
            with p.placed(0, 0, 1, side):
                p.line("M52,-10 L108,-48 Q124,-30 114,-16 Q128,0 114,16 Q124,30 108,48 L52,10Z", "#0d6470", 6,
                       fill=p.vertical(-48, 48, "#9ff7ec", TEAL))
                p.line("M70,-8 L102,-18 M70,8 L102,18", "#0d6470", 4, opacity=0.45)
        p.circle(0, 0, 66, WHITE)
        for sixth in range(6):
            with p.placed(0, 0, 1, sixth * 60):
                p.path("M0,0 C-20,-20 -18,-46 0,-66 A66,66 0 0 1 36,-55 C10,-44 -2,-24 0,0Z", ROSE)
        p.circle(0, 0, 66, "none", stroke=WINE, stroke_width=7)
        p.line("M-28,-42 A50,50 0 0 1 18,-47", WHITE, 9, opacity=0.8)


def tournament_badges():
    with symbol("tournament_0") as p:
        p.line("M128,62 C70,36 24,74 34,128 C44,184 96,236 128,240 C160,236 212,184 222,128 C232,74 186,36 128,62Z",
               WINE, 8, fill=p.radial(98, 104, 150, "#ff8a9c", "#f5254f", "#bd0f3c"))
        for row, count in enumerate((4, 3, 2, 1)):
            for seed in range(count):
                p.ellipse(128 + (seed - (count - 1) / 2) * 42, 120 + row * 31, 5, 8, "#fff0a8")
        p.line("M128,54 Q128,28 142,14", "#256b2e", 11)
        p.line("M128,46 L88,28 L96,52 L56,66 L98,76 L96,102 L128,82 L160,102 L158,76 L200,66 L160,52 L168,28Z",
               "#256b2e", 6, fill="#5cc46f")
    with symbol("tournament_1") as p:
        shield = "M128,18 C158,36 190,42 220,40 C226,140 196,204 128,238 C60,204 30,140 36,40 C66,42 98,36 128,18Z"
        p.line(shield, BRONZE, 20)
        p.line(shield, p.vertical(18, 238, *GOLD_METAL), 12, fill=p.vertical(18, 238, "#b56cf5", "#4a1f9a"))
        p.line("M84,156 L72,90 L106,114 L128,72 L150,114 L184,90 L172,156Z", BRONZE, 5, fill=p.vertical(72, 156, *GOLD_METAL))
        p.circle(128, 134, 10, ROSE)
    with symbol("tournament_2") as p, p.placed(128, 128, 1, -10):
        def corner(column, row):
            return -80 + column * 36, -88 + row * 32 + (0, -10, -4, 8, 12, 2)[column]
        p.line(polygon([corner(c, 0) for c in range(6)] + [corner(c, 4) for c in range(5, -1, -1)]), INK, 12, fill=WHITE)
        p.path(polygon([corner(c, 0) for c in range(6)] + [corner(c, 4) for c in range(5, -1, -1)]), WHITE)
        for column in range(5):
            for row in range(column % 2, 4, 2):
                p.path(polygon([corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                corner(column, row + 1)]), INK)
        p.line("M-88,-96 V108", BRONZE, 18)
        p.line("M-88,-96 V108", GOLD, 9)
        p.circle(-88, -100, 13, ROSE, stroke=WINE, stroke_width=4)
    with symbol("tournament_3") as p:
        for colour, width in [("#12569c", 24), ("#9fe6ff", 13)]:
            for sixth in range(6):
                with p.placed(128, 128, 1, sixth * 60):
                    p.line("M0,0 V-108 M-26,-88 L0,-64 L26,-88", colour, width)
        p.line(polygon(on_circle(128, 128, 32, sixth * 60) for sixth in range(6)), "#12569c", 6, fill=WHITE)


def smear(source, name, folder="slot/blurred"):
    """The picture reader has no blur filter, so motion is faint copies of the solid shapes laid along the way."""
    lines = source.read_text().splitlines()[1:-1]
    body_start = lines.index("</defs>") + 1 if "</defs>" in lines else 0
    solid = "".join(line for line in lines[body_start:] if not re.search(r' opacity="', line))
    ghosts = [(-48, 0.06), (48, 0.06), (-36, 0.1), (36, 0.1), (-24, 0.16), (24, 0.16), (-12, 0.26), (12, 0.26), (0, 0.34)]
    copies = [f'<g opacity="{opacity}" transform="translate(10 {64 + shift}) scale(0.92 1)">{solid}</g>'
              for shift, opacity in ghosts]
    target = ART / folder / f"{name}.svg"
    target.parent.mkdir(parents=True, exist_ok=True)
    root = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="384" viewBox="0 0 256 384">'
    target.write_text("\n".join([root, *lines[:body_start], *copies, "</svg>\n"]))


if __name__ == "__main__":
    features()
    fillers()
    event_items()
    tournament_badges()
    for picture in [*(ART / "slot" / "symbols").glob("*.svg"), *(ART / "items" / f"{n}.svg" for n in SHARED_ITEMS)]:
        smear(picture, picture.stem)
