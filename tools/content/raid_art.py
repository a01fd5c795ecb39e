"""Draws the raid's spots, shovel and shutters, and the masquerade's costume pieces, each also as the shadow that stands
in its place until it is found."""

from vector import CREAM, GOLD, GOLD_METAL, PLUM, ROSE, TEAL, VIOLET, WHITE, Picture

COSTUMES = {"peacock": ("#5fe8d6", "#0f7f92", GOLD), "moon": ("#e9e4ff", "#7b6fd0", "#fff3b8")}
# A piece not found yet: its outline in the night's colours.
SHADOW = ("#5a4580", "#34245a", "#7a68a6")


def spot():
    """A mound of fresh earth with a spade in it and a glint of what lies below: a place to dig."""
    with Picture("raid/spot", 220, 220) as art:
        art.circle(110, 120, 108, art.radial(110, 120, 108, (0.55, GOLD, 0.6), (1, GOLD, 0)))
        art.ellipse(110, 172, 92, 24, PLUM, opacity=0.35)
        art.path("M22 168Q30 112 78 100Q110 86 142 100Q190 112 198 168Q110 188 22 168Z",
                 art.vertical(88, 184, "#c8874a", "#8e5429", "#5e3419"))
        art.path("M48 132Q76 108 110 106Q126 106 138 112Q98 116 62 140Z", "#e0a468", opacity=0.7)
        for x, y, radius in ((34, 176, 8), (190, 178, 9), (70, 184, 6), (160, 186, 7), (118, 190, 5)):
            art.circle(x, y, radius, "#7a4522")
        art.path("M96 150L106 128L116 150L106 158Z", art.vertical(128, 158, *GOLD_METAL))
        art.circle(106, 142, 4, WHITE)
        # The spade, its blade sunk into the mound.
        with art.placed(150, 118, 1, 24):
            art.line("M0 -96V-6", "#6d4020", 14)
            art.line("M-1 -96V-6", "#c98a4b", 8)
            art.line("M-16 -104H16", ROSE, 12)
            art.path("M-22 -8H22V14Q22 34 0 46Q-22 34 -22 14Z",
                     art.linear(-22, 0, 22, 0, WHITE, "#c4cbe0", "#7d86a8"), stroke="#4a4f70", stroke_width=4,
                     stroke_linejoin="round")
        for x, y, size in ((58, 74, 13), (176, 60, 10)):
            art.path(f"M{x} {y - size}L{x + size * 0.3} {y - size * 0.3}L{x + size} {y}L{x + size * 0.3} {y + size * 0.3}"
                     f"L{x} {y + size}L{x - size * 0.3} {y + size * 0.3}L{x - size} {y}L{x - size * 0.3} {y - size * 0.3}Z",
                     WHITE, opacity=0.9)


def hole():
    with Picture("raid/hole", 220, 120) as art:
        art.ellipse(110, 66, 104, 48, art.vertical(18, 114, "#a9713f", "#6d4020"))
        art.ellipse(110, 62, 80, 32, art.vertical(30, 94, "#150a1e", "#3b2016"))
        for x, y, radius in ((20, 98, 9), (196, 100, 11), (172, 22, 7), (40, 24, 6)):
            art.circle(x, y, radius, "#8a5730")


def shovel():
    with Picture("raid/shovel", 130, 340) as art:
        art.line("M65 60V220", "#6d4020", 22)
        art.line("M63 60V220", "#c98a4b", 13)
        art.line("M36 14H94V38Q94 66 65 66T36 38Z", ROSE, 15)
        art.path("M14 208H116V262Q116 312 65 336Q14 312 14 262Z", art.linear(14, 0, 116, 0, WHITE, "#c4cbe0", "#7d86a8"),
                 stroke="#4a4f70", stroke_width=5, stroke_linejoin="round")
        art.path("M52 190H78V248L65 272L52 248Z", art.vertical(190, 272, *GOLD_METAL))


def shutter():
    """The top half; the bottom one is its mirror image."""
    with Picture("raid/shutter", 1260, 360) as art:
        for slat in range(8):
            top = slat * 42
            art.rect(0, top, 1260, 43, 0, art.vertical(top, top + 42, "#6a30ab", VIOLET, "#2c1254"))
        art.rect(0, 336, 1260, 24, 0, art.vertical(336, 360, *GOLD_METAL))
        for x in range(30, 1260, 60):
            art.circle(x, 348, 4.5, "#b36a12")


def costume(name, light, dark, trim, suffix=""):
    def piece(kind):
        return Picture(f"masquerade/{name}_{kind}{suffix}", 256, 256)

    with piece("mask") as art:
        for x in (-38, 0, 38):
            art.path(f"M196 112Q{170 + x} 40 {206 + x} 8Q{232 + x / 3:.0f} 66 196 112Z", art.vertical(8, 112, trim, dark))
        art.path("M10 104Q70 84 128 122Q186 84 246 104Q240 196 172 192Q146 190 128 168Q110 190 84 192Q16 196 10 104Z",
                 art.vertical(90, 196, light, dark), stroke=trim, stroke_width=6, stroke_linejoin="round")
        art.path("M48 134Q80 118 106 150Q70 172 48 134ZM208 134Q176 118 150 150Q186 172 208 134Z",
                 PLUM if not suffix else dark)
    with piece("gown") as art:
        art.path("M104 14Q128 34 152 14L186 34L172 62L158 56L150 100Q214 170 226 236Q128 260 30 236Q42 170 106 100L98 56"
                 "L84 62L70 34Z", art.vertical(14, 250, light, dark))
        art.line("M116 110Q90 170 82 242M140 110Q166 170 174 242M128 110V246", dark, 3)
        art.rect(103, 92, 50, 13, 6, trim)
    with piece("shoes") as art:
        for offset in ("translate(26 -40)", "translate(-6 14)"):
            art.path("M30 96Q56 84 70 116Q110 176 160 170Q212 178 222 208H128Q96 196 62 156L56 208H44Q18 140 30 96Z",
                     art.vertical(90, 208, light, dark), stroke=dark, stroke_width=3, transform=offset)
            art.circle(166, 178, 12, trim, transform=offset)


def peacock_fan(shadow=False):
    light, dark, trim = SHADOW if shadow else (TEAL, "#0f7f92", GOLD)
    metal = (SHADOW[2], SHADOW[0], SHADOW[1]) if shadow else GOLD_METAL
    with Picture("masquerade/peacock_fan" + ("_missing" if shadow else ""), 256, 256) as art:
        for angle in range(-54, 55, 18):
            turn = f"rotate({angle} 128 200)"
            art.path("M128 200Q92 90 128 52Q164 90 128 200Z", art.vertical(52, 200, light, dark), transform=turn)
            art.ellipse(128, 92, 12, 17, trim, transform=turn)
            art.circle(128, 94, 7, dark if shadow else VIOLET, transform=turn)
        art.rect(119, 184, 18, 56, 9, art.vertical(184, 240, *metal))


def moon_necklace(shadow=False):
    bead, rim = (SHADOW[0], SHADOW[1]) if shadow else (CREAM, "#b9aee6")
    metal = (SHADOW[2], SHADOW[0], SHADOW[1]) if shadow else GOLD_METAL
    with Picture("masquerade/moon_necklace" + ("_missing" if shadow else ""), 256, 256) as art:
        for place in range(-7, 8):
            art.circle(128 + place * 14.5, 142 - 2.4 * place * place, 11, bead, stroke=rim, stroke_width=2)
        art.path("M140 152A48 48 0 1 0 176 214A38 38 0 1 1 140 152Z", art.vertical(152, 246, *metal))


if __name__ == "__main__":
    spot()
    hole()
    shovel()
    shutter()
    for costume_name, colours in COSTUMES.items():
        costume(costume_name, *colours)
        costume(costume_name, *SHADOW, suffix="_missing")
    for shadow in (False, True):
        peacock_fan(shadow)
        moon_necklace(shadow)
