"""The locations under a roof."""

import math

from sketch import Shape, box, clip, curve, ellipse, outline, polygon, star, taper

from .scene import BOTTOM, CREAM, FLOOR, GOLD, LEAVES, LEFT, PLUM, RIGHT, ROSE, TEAL, WHITE, arch, sag, segment


def wall_around(s, openings, colours, bottom=FLOOR):
    """A wall with holes in it, over the view that was drawn before."""
    s.paint([box(LEFT, 0, RIGHT - LEFT, bottom)] + [opening if _area(opening) < 0 else opening.back()
                                                   for opening in openings], colours)


def _area(shape):
    return sum(ax * by - bx * ay for (ax, ay), (bx, by) in zip(shape, shape[1:] + shape[:1]))


def spokes(x, y, inner, outer, degrees):
    return [segment(x, y - inner, x, y - outer).turned(turn, (x, y)) for turn in degrees]


def lantern_cafe(s):
    s.band(200, 850, ("#24104a", "#6a2a8c", "#e0558f", "#ffb070"))
    s.stars(50, 480, -640, 640, 280)
    s.glow(106, 530, 90, CREAM, 0.4)
    s.disc(106, 530, 26, CREAM)
    s.skyline(850, 270, "#8a3a88", None, -700, 700)
    s.skyline(850, 180, "#4a1f6a", "#ffd98a", -700, 700)
    windows = [arch(x, 290, 340, 810) for x in (-420, 0, 420)]
    wall_around(s, windows, ("#f8dcb8", "#f2bf98", "#e39f80"))
    s.fill([box(x + y % 3 * 30, y, 70, 24, 4) for x, y in ((s.any(-1260, 1200), int(s.any(6, 30)) * 28) for _ in range(110))
            if abs(x + 60) > 690 or y < 260], "#c9765a", 0.2)
    s.line(windows, CREAM, 20, closed=True)
    for x in (-420, 0, 420):
        s.line([segment(x, 460, x, 810), segment(x - 170, 460, x + 170, 460)] + spokes(x, 460, 0, 170, (-45, 0, 45)), CREAM, 7)
        s.rect(x - 195, 810, 390, 22, CREAM, 8)
    # A light cornice, not a dark beam: a screen of 4:3 shows the picture's whole height, and a dark top reads as a bar.
    s.band(0, 40, ("#c07a58", "#a8603f"))
    s.band(36, 50, CREAM)
    s.band(850, FLOOR, ("#1f7a7a", "#175a62"))
    s.band(842, 858, CREAM)
    s.line([box(x, 882, 130, 80, 6) for x in range(LEFT, RIGHT, 158)], "#0f454e", 4, closed=True)
    s.boards(("#9a5a3c", "#57293a"), "#3a1a28")
    s.rug("#8f2450", "#f0b060", "#c23a6c", "#d4507c")
    for y in (470, 620):
        s.rect(-1130, y, 460, 16, "#6b3a34", 4)
        for k, x in enumerate(range(-1090, -690, 74)):
            colour = (TEAL, CREAM, ROSE, GOLD)[(k + y // 100) % 4]
            if y < 500:
                s.rect(x - 22, y - 72, 44, 72, colour, 10)
                s.fill([box(x - 17, y - 82, 34, 12, 3), box(x - 13, y - 44, 26, 18, 3)], "#6b3a34")
            else:
                s.ring(x + 24, y - 24, 11, 11, colour, 6)
                s.blob(f"{x - 24},{y - 44}! {x + 24},{y - 44}! {x + 16},{y - 4} {x - 16},{y - 4}", colour)
    s.rect(-1260, 830, 590, 230, ("#7d4636", "#55293a"))
    s.line([box(x, 870, 110, 150, 8) for x in range(-1230, -760, 140)], "#3f1c2c", 4, closed=True)
    s.rect(-1260, 812, 610, 26, CREAM, 8)
    s.rect(-1090, 690, 170, 122, ("#f2f0f6", "#a9a6c0"), 16)
    s.fill([box(-1070, 750, 130, 52, 6), ellipse(-1045, 720, 12), ellipse(-965, 720, 12)], "#3a2a48")
    s.fill([box(-1052, 778, 30, 24, 6), box(-990, 778, 30, 24, 6)], CREAM)
    s.fill([box(-850, 790, 140, 8, 4), box(-790, 790, 20, 24)], GOLD)
    s.rect(-832, 736, 104, 54, ("#ffd0dc", ROSE), 10)
    s.fill([ellipse(x, 734, 10) for x in (-812, -780, -748)], "#d92c44")
    s.fill(arch(-780, 680, 136, 790), WHITE, 0.28)
    s.fill(box(700, 380, 230, 290, 12), "#2c3a40", edge="#8a5236", width=16)
    s.line([segment(735, y, 830 + y % 30, y) for y in range(520, 650, 34)] +
           [segment(880, y, 896, y) for y in range(520, 650, 34)], CREAM, 5, 0.8)
    s.line([outline("780,440! 850,440! 838,482 792,482"), curve("804,428 810,416 804,404"), curve("826,428 832,416 826,404")], GOLD, 5)
    s.rect(730, 740, 400, 310, ("#3a2240", "#24122e"), 12)
    s.rect(710, 868, 440, 30, WHITE, 4)
    s.fill([box(x, 868, 10, 18) for k, x in enumerate(range(724, 1136, 18)) if k % 7 not in (2, 6)], PLUM)
    s.rect(710, 896, 440, 20, "#4a2c52", 4)
    s.fill([box(860, 780, 66, 84), box(930, 780, 66, 84)], CREAM)
    s.line([segment(x, y, x + 50, y) for x in (868, 938) for y in range(794, 860, 14)], "#6b3a34", 2, 0.6)
    s.line([box(756, 934, 348, 92, 8), box(756, 764, 84, 84, 8), box(1020, 764, 84, 84, 8)], "#b98a4c", 3, closed=True)
    s.rect(718, 730, 424, 18, "#54345c", 6)
    s.leaves(1040, 700, 1.1)
    s.pot(1040, 742, 0.55, TEAL)
    for x in (-1260, -420, 420):
        s.fairy_lights(sag(x, 150, x + 840, 150, 90), 11)
    for x, y, colour in ((-640, 330, "#ff9a3c"), (-210, 300, ROSE), (210, 300, "#ff9a3c"), (640, 310, ROSE)):
        s.lantern(x, y, 0.95, colour, 130)
    s.plant(-1120, 1300, 1.4, TEAL)


def glasshouse_gardens(s):
    s.band(0, FLOOR, ("#8fd6f0", "#d8f6ec", "#fff8d8"))
    for x, y, size in ((-700, 330, 1.2), (260, 250, 0.9), (900, 420, 1.1)):
        s.cloud(x, y, size)
    for x in range(LEFT, RIGHT, 260):
        s.bush(x, 800 + s.any(-50, 30), 200, ("#a6dcb4", "#b8e6bc"))
    s.line([segment(x, 0, x, FLOOR) for x in range(LEFT, RIGHT, 140)] +
           [segment(LEFT, y, RIGHT, y) for y in (120, 560, 740)], WHITE, 5, 0.75)
    for x in (-1260, -420, 420, 1260):
        s.line(arch(x + 420, 140, 840, FLOOR), "#2f7f72", 22)
        s.line([arch(x + 420, 400, 320, 560)] + spokes(x + 420, 560, 160, 420, range(-72, 73, 24)), WHITE, 8)
        s.line([ellipse(x, 250, 62), ellipse(x, 358, 30)], "#2f7f72", 10, closed=True)
    for x in (-900, -300, 340):
        s.beam(f"{x},0 {x + 170},0 {x + 620},1100 {x + 300},1100", "#fffbe0", 0.5)
    s.palm(-860, 960, 620, 70)
    s.palm(900, 960, 700, -80)
    for x in range(LEFT + 60, RIGHT, 200):
        s.leaves(x + 90, 920, s.any(1.6, 2.5))
        s.bush(x, 880, 115, dots=(s.pick((ROSE, "#ff8a5c", "#c08af0")), s.pick((CREAM, GOLD))), dot_size=12)
    s.band(925, FLOOR, ("#d98a62", "#b4654a"))
    s.line([segment(x, 940, x, FLOOR) for x in range(LEFT, RIGHT, 90)], "#8f4a3a", 3)
    s.band(915, 937, "#f3dcc0")
    s.chequers("#f2e2c4", "#dba07c")
    for x, y in ((-630, 330), (630, 300)):
        s.line([segment(x, 0, x, y - 110), segment(x - 56, y, x, y - 110), segment(x + 56, y, x, y - 110)], "#4a5a48", 3)
        for k in range(-2, 3):
            s.fill([ellipse(x + k * 30 + (-1) ** j * 9, y + 30 + j * 22, 13, 9) for j in range(7 - abs(k) - k % 2 * 2)], LEAVES[k % 3])
        s.bush(x, y - 6, 64, dots=(ROSE,), dot_size=8)
        s.blob(f"{x - 62},{y + 8}! {x + 62},{y + 8}! {x + 36},{y + 52} {x - 36},{y + 52}", "#a8683c")
    for x, y, colour in ((-230, 420, "#ff8a3c"), (220, 560, "#6a8cf0"), (720, 640, ROSE)):
        s.fill([outline("0,0! 16,-26 32,-16 16,2! 22,18 8,18").scaled(side, 1).turned(20).moved(x, y) for side in (-1, 1)], colour)
    s.plant(-1000, 1250, 1.6)
    s.plant(1040, 1270, 1.5, "#3a78b8")


def inkwell_library(s):
    s.band(0, FLOOR, ("#3a2036", "#6a3c3c"))
    s.glow(0, 480, 620, "#ffc880", 0.55)
    s.fill(arch(0, 200, 520, FLOOR), "#c99a6c", edge="#4a2630", width=24)
    s.disc(0, 460, 212, "#3a2444")
    for k in range(12):
        with s.placed(0, 460, turn=k * 30):
            s.blob("0,-60! 30,-130 22,-180 0,-198! -22,-180 -30,-130", ("#6ac8f0", "#ffb0c8", "#ffe08a")[k % 3])
            s.fill(ellipse(0, -184, 11).turned(15), TEAL)
    s.disc(0, 460, 50, ("#fff0b0", GOLD))
    s.line([arch(x, 720, 120, 960) for x in (-150, 0, 150)], "#8a5a44", 8, closed=True)
    spines = ("#a82c48", "#2a6a6a", "#d9a040", "#3a4a8c", "#7a3a78", "#e8d4b0", "#4a7a44")
    for x in (-1260, -940, -620, 320, 640, 960):
        s.rect(x, 60, 300, 930, "#24121f")
        for y in range(210, 900, 132):
            s.books(x + 10, y, 290, spines, 104)
            s.rect(x, y, 300, 16, "#96583a")
        s.fill(box(x, 886, 300, 104), "#74402f", edge="#4a2630", width=6)
    for x in (-950, -630, -310, 310, 630, 950):
        s.rect(x - 17, 0, 34, FLOOR, ("#7a4430", "#a8683c", "#6a382c"))
        s.fill([box(x - 25, y, 50, 16, 4) for y in (200, 870)], "#d9a040")
    # A light cornice over the shelves, not a dark beam: a screen of 4:3 shows the picture's whole height.
    s.band(0, 44, ("#a8683c", "#7a4430"))
    s.band(40, 52, "#d9a040")
    s.boards(("#8a5238", "#45202e"), "#2c1420", width=80, cross=(1040, 1120, 1240))
    s.rug("#173f48", "#d9a040", "#1f5a5c", "#2a7068")
    s.line([segment(700, 230, 770, 1050), segment(800, 230, 880, 1050)] +
           [segment(703 + k * 7.7, 270 + k * 90, 803 + k * 7.7, 270 + k * 90) for k in range(9)], "#e0a868", 13)
    s.beam("-190,520 190,520 520,1250 -520,1250", "#ffe8b0", 0.22)
    s.ground_shadow(-860, 1110, 230)
    s.fill([box(-1080, 900, 420, 60, 8), box(-1060, 950, 30, 160), box(-710, 950, 30, 160)], "#5a2c28")
    s.rect(-1095, 888, 450, 20, "#a8683c", 6)
    s.glow(-790, 810, 200)
    s.fill([box(-795, 780, 10, 104), box(-830, 876, 80, 12, 6)], GOLD)
    s.blob("-866,796! -846,752 -734,752 -714,796!", ("#4ad09a", "#17805a"))
    for k, colour in enumerate(spines[:3]):
        s.rect(-1010 + k * 8, 866 - k * 22, 120 - k * 10, 22, colour, 4)
    s.ground_shadow(1010, 1200, 110)
    s.fill([box(1000, 1040, 20, 150), box(950, 1184, 120, 18, 9)], "#5a2c28")
    s.disc(1010, 950, 92, ("#6ac0c8", "#2a6a8a"))
    s.fill([outline("960,900 1010,884 1020,930 990,960 984,1000 956,950"), outline("1046,930 1086,940 1060,1000")], "#e8d4a0")
    s.ring(1010, 950, 104, 104, GOLD, 8)


def canvas(s, x, y, width, height, ground):
    s.beam(f"{x - 20},170 {x + 20},170 {x + width * 0.8},{y + height + 120} {x - width * 0.8},{y + height + 120}", "#fff6d0", 0.8)
    s.fill(box(x - 18, 140, 36, 50, 8), "#2b2840")
    s.rect(x - width / 2 + 8, y + 12, width, height, PLUM, opacity=0.16)
    frame = box(x - width / 2, y, width, height)
    s.fill(frame, ground, edge="#2b2840", width=12)
    s.rect(x - 26, y + height + 30, 52, 26, WHITE, 3)
    return box(x - width / 2 + 6, y + 6, width - 12, height - 12)


def prism_gallery(s):
    s.band(0, FLOOR, ("#d9d2ec", "#f1ecf6", "#ddd6e8"))
    s.rect(-400, 0, 800, FLOOR, ("#bfb2e2", "#d9cff0"))
    s.band(0, 110, ("#a89ccb", "#c3b9dd"))
    s.band(132, 142, "#2b2840")
    window = canvas(s, 0, 290, 660, 470, "#fff0d6")
    for k, colour in enumerate(("#6238b0", "#3f86d0", TEAL, GOLD, "#ff8a4c", ROSE, "#fff0d6")):
        s.fill(clip(ellipse(-60, 770, 470 - k * 58), window), colour)
    s.disc(250, 370, 44, "#2b2840")
    window = canvas(s, -700, 330, 300, 400, "#1f6f78")
    s.fill(clip(ellipse(-740, 470, 84), window), GOLD)
    s.fill(clip(polygon("-900,760 -720,500 -640,620 -590,550 -500,760"), window), "#ff8f9c")
    s.leaves(-640, 720, 1.3, ("#123c4c", "#17505c"), 30, 5)
    canvas(s, 700, 330, 320, 320, WHITE)
    for k in range(9):
        x, y = 552 + k % 3 * 100, 342 + k // 3 * 100
        s.rect(x, y, 96, 96, (ROSE, "#27376b", GOLD, TEAL)[k % 4])
        s.fill(clip(ellipse(x + k % 2 * 96, y + 96 * (k % 3 > 0), 90), box(x, y, 96, 96)), (CREAM, "#ff8a4c")[k % 2])
    for x in (-1110, 1110):
        window = canvas(s, x, 380, 200, 300, "#27376b")
        for k, colour in enumerate((TEAL, ROSE, GOLD)):
            s.fill(clip(taper(f"{x - 110},{470 + k * 70} {x - 30},{430 + k * 70} {x + 30},{500 + k * 70} {x + 110},{450 + k * 70}", 26, 26), window), colour)
    s.band(966, FLOOR, WHITE)
    s.boards(("#e6c9a4", "#b98f78"), "#94684f", width=150)
    for x, colour in ((-700, TEAL), (0, ROSE), (700, GOLD)):
        s.beam(f"{x - 170},1000 {x + 170},1000 {x * 1.3 + 240},1340 {x * 1.3 - 240},1340", colour, 0.2)
    for x in (-860, 880):
        s.ground_shadow(x, 1110, 120)
        s.rect(x - 76, 880, 152, 230, (WHITE, "#d9d2e6"))
        s.rect(x + 40, 880, 36, 230, PLUM, opacity=0.1)
    s.paint(taper("-860,880 -910,810 -860,730 -812,770 -850,812 -880,760 -830,680", 40, 34, 24, 4), ("#ffe08a", "#d98a1c"))
    for points, colour in (("880,690 810,830 880,880", "#8fe8f0"), ("880,690 950,830 880,880", "#a884f0"), ("880,690 850,846 910,846", WHITE)):
        s.poly(points, colour, 0.85)
    s.line([segment(470, 0, 470, 220), curve("370,250 470,220 580,236"), segment(580, 236, 580, 270)], "#2b2840", 3)
    s.disc(370, 262, 24, ROSE)
    s.poly("552,270 612,266 586,312", GOLD)


def snowbell_lodge(s):
    s.band(150, 880, ("#4a7fd6", "#a6d2f6", "#ffe0e0"))
    for x, top, half in ((-420, 440, 420), (380, 400, 480), (-40, 330, 440)):
        peak = polygon(f"{x - half},880 {x - half * 0.3},{top + 130} {x},{top} {x + half * 0.4},{top + 190} {x + half},880")
        s.paint(peak, ("#7c90cc", "#b8c8ee"))
        s.fill(clip(peak, polygon("-300,-10 300,-10 170,230 90,170 40,250 -20,160 -90,230 -140,170 -300,260").moved(x, top)), WHITE)
        s.fill(clip(peak, polygon("0,0 -30,200 60,600 600,600 600,0").moved(x, top)), "#3a4a9c", 0.2)
    s.hills(790, 24, (WHITE, "#cfe0f8"))
    for x in range(-560, 600, 86):
        s.fir(x + s.any(-20, 20), 850 + s.any(-20, 10), s.any(110, 200), "#24605c", WHITE)
    s.fill([ellipse(s.any(-560, 560), s.any(200, 820), s.any(3, 6)) for _ in range(90)], WHITE, 0.85)
    window = polygon("-560,850 -560,430 0,190 560,430 560,850")
    wall_around(s, [window], ("#7a4228", "#b9743e"))
    for y in range(0, FLOOR, 62):
        reach = 0 if y < 180 or y > 850 else min(560, (y + 20 - 190) * 2.34)
        logs = [segment(side * reach, y, side * RIGHT, y) for side in (-1, 1)]
        s.line(logs, "#4f2820", 6, 0.7)
        s.line([log.moved(0, 14) for log in logs], "#f0b070", 7, 0.2)
    s.line(window, "#54291f", 34, closed=True)
    s.line([segment(-190, 280, -190, 850), segment(190, 280, 190, 850)], "#54291f", 14)
    s.fairy_lights(curve("-570,420 -280,310 0,190! 280,310 570,420"), 19, ("#ffe9a8", "#ff9ab8"))
    s.boards(("#a8683c", "#5c2f2c"), "#3a1a20")
    s.rug("#a82438", CREAM, "#c8364a")
    s.fill([star(x, 1170, 30, 4, 0.5).scaled(1.6, 0.9, (x, 1170)) for x in range(-560, 561, 140)], CREAM, 0.7)
    s.fill([box(-1060, 0, 340, 700), box(-1110, 680, 440, 360)], "#6c6478")
    for colour in ("#948ca0", "#a9a0ac", "#837c94"):
        s.fill([box(x + row % 2 * 14, row * 52, 72, 44, 16) for row in range(20)
                for x in (range(-1054, -800, 80) if row < 13 else range(-1102, -750, 84))
                if colour == "#948ca0" or s.any(0, 1) < 0.3], colour)
    s.rect(-1135, 664, 490, 36, "#54291f", 8)
    s.fill(arch(-890, 770, 270, 1040), "#24121f")
    s.glow(-890, 960, 380, "#ff9a3c", 0.7)
    for size, colour in ((1, "#f0562c"), (0.72, "#ffa02c"), (0.42, "#fff0a0")):
        s.fill(outline("-70,0 -84,-60 -52,-126! -36,-84! 4,-190! 34,-100! 60,-136! 84,-56 66,0").scaled(size).moved(-890, 1010), colour)
    s.line([segment(-970, 1026, -820, 1008), segment(-960, 1006, -810, 1028)], "#54291f", 24)
    for x, y in ellipse(-890, 470, 74).spaced(15):
        s.disc(x, y, 25, s.pick(LEAVES))
        s.disc(x + 6, y - 4, 6, "#e8364a")
    for turn, colour in ((-16, "#e8364a"), (16, "#3f86d0")):
        with s.placed(770, 560, turn=turn):
            s.blob("-15,230! -15,-200 0,-250! 15,-200 15,230!", colour)
            s.fill([box(-15, y, 30, 12) for y in (-150, -126, 20)], CREAM)
    s.ground_shadow(930, 1120, 210)
    s.rect(790, 790, 280, 260, ("#2a8078", "#1a5458"), 60)
    s.fill([box(750, 930, 76, 170, 34), box(1034, 930, 76, 170, 34), box(790, 1000, 280, 96, 24)], "#35968a")
    s.fill(box(860, 880, 130, 120, 24).turned(8, (925, 940)), CREAM)
    s.fill(star(925, 940, 40, 6, 0.4), "#c8364a")


def starfall_observatory(s):
    s.band(0, FLOOR, ("#0e0a30", "#2a1c6c", "#6a3a9c"))
    for x, y, colour in ((-380, 520, ROSE), (60, 380, "#6a8cff"), (420, 280, TEAL)):
        s.glow(x, y, 420, colour, 0.35)
    s.stars(300, 860, -800, 800)
    with s.placed(-250, 330, turn=-18):
        s.ring(0, 0, 124, 26, "#f0d0a0", 12, 0.85)
        s.disc(0, 0, 64, ("#ffe0a0", "#e8885c"))
        s.line("-124,0 -80,20 0,26 80,20 124,0", "#f0d0a0", 12)
    figure = polygon("120,300 200,250 290,280 330,360 430,340 470,420")
    s.line(figure, WHITE, 2, 0.5)
    s.fill([star(x, y, 14) for x, y in figure] + [taper("-20,220 -80,250 -150,290", 0, 6)], CREAM)
    s.hills(850, 30, "#1c1648", 300)
    opening = arch(0, 130, 1440, 860)
    wall_around(s, [opening], ("#1c2050", "#34407c"))
    s.line(spokes(0, 850, 730, 1600, range(-84, 85, 12)) + [arch(0, 850 - r, 2 * r, 860) for r in (900, 1100, 1300)], "#141840", 9)
    s.line(opening, "#d9a040", 22, closed=True)
    s.fill([ellipse(x, y, 5) for x, y in opening.spaced(50)], "#fff0b0")
    s.band(860, FLOOR, ("#3c4688", "#262c60"))
    s.band(850, 872, "#d9a040")
    for k, x in enumerate(range(-1200, 1201, 150)):
        s.disc(x, 930, 26, "#f3e4b8")
        s.fill(clip(ellipse(x + (k % 8 - 4) * 13 + 3, 930, 26.5), ellipse(x, 930, 26.6)), "#262c60")
    s.boards(("#3a3c84", "#1a1640"), "#12102c", width=170, cross=(1060, 1180, 1340))
    s.rug("#d9a040", "#26286a", "#30347e")
    s.fill(star(0, 0, 600, 8, 0.3).scaled(1, 0.12).moved(0, 1170), "#d9a040", 0.6)
    s.ground_shadow(860, 1110, 200)
    s.fill([polygon("820,700 900,700 940,1080 780,1080"), box(730, 1070, 260, 44, 12)], "#1c1a44", edge="#5a60a8", width=4)
    with s.placed(860, 660, turn=38):
        for x, length, half in ((150, 130, 24), (-60, 220, 52), (-400, 350, 68), (-440, 60, 80), (-80, 30, 74)):
            s.rect(x, -half, length, 2 * half, ("#fff0b0", "#e8a838", "#96581c"), 8)
        s.rect(-280, -112, 190, 28, ("#fff0b0", "#b9791c"), 8)
    s.fill(star(860, 700, 66, 14, 0.84), "#d9a040")
    s.disc(860, 700, 30, "#1c1a44")
    s.table(-850, 1130, "#5a60a8")
    s.rect(-855, 790, 10, 166, GOLD)
    s.glow(-850, 770, 190)
    for radius, turn, colour in ((80, 20, TEAL), (125, -18, ROSE), (165, 6, "#8ab0ff")):
        orbit = ellipse(-850, 770, radius, radius * 0.34).turned(turn, (-850, 770))
        s.line(orbit, GOLD, 4, closed=True)
        s.disc(*orbit[radius % 50], 15, colour)
    s.disc(-850, 770, 36, ("#fff6c0", "#ffa82c"))


def velvet_theatre(s):
    s.band(0, FLOOR, ("#1c1450", "#4a3a9c", "#b070b8"))
    s.stars(70, 700, -800, 800, 200, "#ffe9a8")
    s.glow(0, 520, 480, "#ffeec0", 0.6)
    s.disc(0, 520, 220, ("#fff8dc", "#f6d490"))
    s.fill([ellipse(-90, 450, 34), ellipse(80, 590, 48), ellipse(100, 420, 20)], "#e0b878", 0.45)
    for x, y in ((-520, 470), (540, 400)):
        s.line([segment(x - 80, 0, x - 80, y - 50), segment(x + 80, 0, x + 80, y - 50)], CREAM, 2, 0.4)
        s.cloud(x, y, 0.85, "#cdb8f0", 1)
    for x, top in ((-640, 640), (-540, 560), (-440, 680), (470, 660), (570, 590), (660, 690)):
        s.fill([box(x - 44, top, 88, 400), polygon(f"{x - 58},{top} {x},{top - 120} {x + 58},{top}")], "#3a2a80")
        s.fill(arch(x, top + 40, 26, top + 90), "#ffd98a")
    s.hills(880, 30, "#2c2268", 260)
    s.fill([outline("-10,0! -16,-26 -6,-60! 6,-60! 16,-26 10,0!").moved(x, 975) for x in range(-780, 781, 52)] +
           [box(-800, 900, 1600, 18), box(-800, 972, 1600, 18)], "#a898dc")
    s.boards(("#c07c44", "#6a3230"), "#4a2020", width=90)
    for x in (-420, 0, 420):
        s.poly(f"{x * 1.7 - 20},100 {x * 1.7 + 20},100 {x + 210},1180 {x - 210},1180", (("#fff6d0", 0.3), ("#fff6d0", 0.06)))
        s.oval(x, 1180, 210, 46, "#fff0c0", 0.34)
    for flip in (False, True):
        with s.placed(0, 0, flip=flip):
            s.drape(curve("520,0 570,330 710,620 850,760! 790,900 760,1060"), 1130,
                    (("#8f1434", "#d92c50", "#96163a"), ("#6c0e2c", "#b01e42", "#70102e")))
            s.line("846,756 940,786 1080,770", GOLD, 16)
            s.blob("850,770! 872,860! 828,860!", GOLD)
            s.rect(1070, 0, 190, 1110, ("#f0c060", "#b9791c"))
            s.line([segment(x, 330, x, 1010) for x in range(1100, 1260, 32)], "#8a5418", 8)
            s.fill([box(1050, y, 220, 44, 12) for y in (270, 1030, 1076)], "#ffdc80")
    for x in range(LEFT, RIGHT, 360):
        for k in range(4):
            s.fill(sag(x, 190 - k * 34, x + 360, 190 - k * 34, 96 - k * 8) + [(x + 360, 0), (x, 0)], ("#c02448", "#8f1434")[k % 2])
        s.line(sag(x, 192, x + 360, 192, 96), GOLD, 10)
        s.blob(f"{x},180! {x + 16},270! {x - 16},270!", GOLD)
    s.band(1330, BOTTOM, ("#4a1428", "#24101f"))
    s.band(1322, 1338, "#d9a040")
    for x in range(-1120, 1121, 280):
        s.glow(x, 1290, 150)
        s.fill(arch(x, 1284, 84, 1328), "#d9a040")


def fish(s, x, y, size, colour, flip=False):
    with s.placed(x, y, size, flip):
        s.blob("34,0! 10,-16 -20,-4! -38,-16! -32,0! -38,16! -20,4! 10,16", colour)
        s.line("4,-13 0,0 4,13", WHITE, 4, 0.7)
        s.disc(21, -3, 2.6, PLUM)


def bluewater_aquarium(s):
    s.band(0, FLOOR, ("#5fe0ec", "#1f9cd6", "#17509c"))
    for x in range(-1100, 1100, 330):
        s.beam(f"{x},0 {x + 110},0 {x + 380},900 {x + 140},900", WHITE, 0.3)
    with s.placed(40, 380, 1.1, turn=-5):
        whale = outline("-400,-10 -330,-84 -120,-100 140,-50 330,-30! 400,-110 470,-120! 420,-20! 480,60! 400,50 330,10! 120,70 -140,104 -340,64")
        s.paint(whale, ("#2464b0", "#1c4c94"))
        s.fill(clip(outline("-420,14! -260,30 -60,50 200,40! 0,160 -400,120"), whale), "#a8dcf4", 0.8)
        s.blob("-150,50! -60,60! -10,180! -100,140", "#1a4488")
        s.disc(-270, 0, 7, PLUM)
    s.hills(850, 50, "#1a5a9c", 260)
    for x in range(LEFT, RIGHT, 120):
        height = s.any(140, 380)
        s.fill(taper(f"{x},940 {x + 20},{940 - height * 0.3} {x - 16},{940 - height * 0.65} {x + 12},{940 - height}", 20, 28, 2), s.pick(("#1fa890", "#17887c")))
    for x in range(LEFT + 50, RIGHT, 190):
        colour = s.pick(("#ff7a9c", "#ffa85c", "#c88af0"))
        with s.placed(x, 930, s.any(0.7, 1.3)):
            s.line([curve(text) for text in ("0,0 0,-70 8,-130", "0,-30 -40,-60 -48,-110", "0,-44 40,-70 52,-104", "-34,-56 -70,-66 -80,-84")], colour, 17)
            s.oval(86, 0, 56, 46, s.pick(("#f0d070", "#5ad0c0", "#7a6ad0")))
    for cx, cy, colour in ((-720, 620, "#ffa02c"), (640, 700, GOLD), (-180, 680, "#ff7a9c"), (1080, 420, "#ffa02c")):
        for _ in range(7):
            fish(s, cx + s.any(-150, 150), cy + s.any(-80, 80), s.any(0.6, 1.05), colour, cx > 0)
    for x, y, size in ((-760, 370, 1), (740, 420, 1.2), (630, 290, 0.7), (-1100, 520, 0.9)):
        with s.placed(x, y, size):
            s.glow(0, 0, 130, "#ffc0f0", 0.5)
            s.line([curve(f"{k},10 {k + 10},50 {k - 8},95 {k + 6},140") for k in range(-30, 31, 15)], "#ffd8f4", 4, 0.7)
            s.blob("-52,14! -38,-30 0,-46 38,-30 52,14! 0,20", ("#ffe8fa", "#f08ad8"), 0.9)
    s.line([ellipse(s.any(LEFT, RIGHT), s.any(150, 850), s.any(4, 13)) for _ in range(60)], WHITE, 2, 0.5, closed=True)
    # The tanks reach up to a light cornice, so that a screen of 4:3, which shows the picture's whole height, has no
    # dark wall above them.
    opening = box(-930, 64, 1860, 866, 250)
    panes = [opening, box(-1500, 64, 500, 866, 200), box(1000, 64, 500, 866, 200)]
    wall_around(s, [part for pane in panes for part in clip(pane, box(LEFT, 0, 2520, FLOOR))], ("#101c48", "#1c3068"))
    s.line(panes, "#7fe8f4", 9, closed=True)
    s.band(0, 40, ("#4ab8e0", "#2a84c0"))
    s.band(36, 46, "#8ff0ff")
    s.boards(("#2470ac", "#121c50"), "#0e1640", width=200, cross=(1070, 1200))
    s.line([ellipse(s.any(-1100, 1100), s.any(1030, 1380), s.any(70, 150), s.any(8, 20)) for _ in range(36)], "#8ff0ff", 4, 0.2, closed=True)
    for x in range(-1200, 1201, 200):
        s.glow(x, 962, 50, "#8ff0ff")
        s.disc(x, 962, 7, WHITE)


def meridian_station(s):
    s.band(0, FLOOR, ("#f6c88c", "#fdeac4", "#e8b890"))
    s.skyline(800, 330, "#e2b494")
    s.line(spokes(0, 760, 0, 1500, range(-90, 91, 9)) + [arch(0, 760 - r, 2 * r, 760) for r in (300, 460, 800, 1160)], "#7a6a68", 4, 0.55)
    for radius in (620, 980, 1340):
        ribs = [arch(0, 760 - r, 2 * r, FLOOR) for r in (radius, radius + 50)]
        s.line(ribs, "#2c5a5c", 13)
        s.line(Shape(point for pair in zip(ribs[0][:33:2], ribs[1][1:33:2]) for point in pair), "#2c5a5c", 6)
    s.band(900, FLOOR, "#3a2c3c")
    for x in (-1330, -620):
        s.rect(x, 596, 690, 60, "#3a3448", 28)
        s.rect(x + 8, 636, 674, 300, ("#a82848", "#701a38"), 12)
        s.rect(x + 8, 664, 674, 136, "#f6e2b8")
        s.fill([box(x + 40 + k * 126, 678, 96, 108, 14) for k in range(5)], s.fade((0, 678), (0, 786), "#ffe9a0", "#e89a4c"), edge="#8a5a2c", width=5)
        s.line([segment(x + 20, y, x + 670, y) for y in (822, 904)], GOLD, 4)
    for x, y, size in ((800, 500, 0.6), (660, 420, 0.95), (440, 330, 1.2)):
        s.cloud(x, y, size, WHITE, 0.8)
    s.fill([polygon("790,680 776,520 874,520 860,680"), box(764, 506, 122, 24, 8), box(900, 690, 60, 190, 30), polygon("860,900 960,900 1060,990 860,990")], "#2b2840")
    s.fill(arch(600, 596, 84, 690), GOLD)
    s.rect(320, 660, 610, 230, ("#3aa884", "#1c7058", "#124a44"), 30)
    s.fill([box(x, 660, 12, 230) for x in (460, 680, 880)], GOLD)
    s.rect(100, 590, 250, 320, ("#2a9070", "#124a44"), 10)
    s.rect(80, 570, 290, 34, "#2b2840", 14)
    s.fill(box(150, 636, 150, 110, 16), "#ffe0a0", edge=GOLD, width=7)
    s.rect(90, 880, 880, 26, "#c02c40")
    s.glow(966, 730, 150)
    s.disc(962, 730, 24, "#fff6c8")
    for x in (250, 470, 690):
        s.fill(ellipse(x, 930, 92), "#2b2840", edge="#c02c40", width=14)
        s.line(spokes(x, 930, 0, 86, range(0, 360, 30)), "#c02c40", 6)
    s.line(segment(270, 950, 850, 950), "#d8dce8", 14)
    s.boards(("#d9bc9c", "#8f6c6c"), "#6a4c50", width=160, cross=(1070, 1160, 1290))
    s.band(FLOOR, 1012, "#fff0c8")
    s.band(1026, 1038, GOLD)
    s.line([segment(x, 0, x, 240) for x in (-50, 50)], "#2c5a5c", 8)
    s.fill(ellipse(0, 290, 96), CREAM, edge="#2c5a5c", width=22)
    s.ring(0, 290, 88, 88, GOLD, 6)
    s.line(spokes(0, 290, 64, 76, range(0, 360, 30)) + spokes(0, 290, 0, 44, (-60,)) + spokes(0, 290, 0, 62, (60,)), "#2b2840", 6)
    s.street_lamp(-760, 1080, 620, "#24484c")
    s.street_lamp(1120, 1080, 620, "#24484c")
    s.ground_shadow(-930, 1190, 170)
    for k, (width, colour) in enumerate(((280, "#8a4a30"), (230, "#2a7078"), (160, "#d9a040"))):
        s.rect(-930 - width / 2, 1100 - k * 88, width, 88, colour, 12)
        s.fill([box(-938 + side * width * 0.3, 1100 - k * 88, 16, 88) for side in (-1, 1)], "#3a2028", 0.6)
        s.disc(-920, 1140 - k * 88, 15, CREAM)
