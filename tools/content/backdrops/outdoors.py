"""The locations under the sky."""

import math

from sketch import Shape, box, clip, curve, ellipse, mirrored, outline, polygon, star, taper

from .scene import BOTTOM, CREAM, FLOOR, GOLD, LEFT, PLUM, RIGHT, ROSE, TEAL, WHITE, arch, sag, segment


def sailing_boat(s, x, y, size, hull, jib):
    with s.placed(x, y, size):
        s.oval(0, 34, 130, 9, PLUM, 0.15)
        s.line(segment(0, 0, 0, -300), "#5a3626", 6)
        s.blob("8,-290! 76,-160 118,-26! 8,-26!", (WHITE, "#dfe8f6"))
        s.blob("-8,-260! -8,-26! -116,-26! -76,-130", jib)
        s.poly("0,-304 44,-292 0,-280", ROSE)
        s.blob("-134,-12! 134,-12! 92,32! -100,32!", hull)
        s.line(segment(-122, 0, 120, 0), WHITE, 5)


def saltwind_harbour(s):
    s.band(0, 720, ("#3f9ae8", "#a0dcf8", "#fff4dc"))
    s.glow(-380, 260, 380, "#fffbe0", 0.9)
    for x, y, size in ((-760, 340, 1.1), (120, 380, 0.8), (520, 290, 1.2), (1120, 470, 0.9)):
        s.cloud(x, y, size)
    s.band(700, FLOOR, ("#4ac0dc", "#1c78b8"))
    s.sparkles_on_water(715, 980)
    s.blob("-1260,470! -980,500 -640,620 -380,740! -1260,760!", ("#7cc47c", "#4a9a6c"))
    for row, (base, end) in enumerate(((650, -760), (760, -500))):
        for k, x in enumerate(range(LEFT + row * 40, end, 112)):
            height = s.any(110, 160)
            s.rect(x, base - height, 104, height, ("#ff9a8c", "#ffe08a", "#8fd0f0", CREAM, "#c8a8f0")[(k + row * 2) % 5])
            s.poly(f"{x - 8},{base - height} {x + 52},{base - height - 52} {x + 112},{base - height}", "#b8483c")
            s.fill([box(x + dx, base - height + dy, 20, 28) for dx in (20, 64) for dy in (18, 66)], "#34508c", edge=WHITE, width=3)
    s.rect(LEFT, 756, 860, 28, "#a89c98", 6)
    s.blob("560,790! 640,716 800,680 1000,700 1260,660! 1260,800!", ("#9a94a8", "#5c5c80"))
    tower = polygon("736,710 764,370 836,370 864,710")
    s.fill(tower, WHITE)
    s.fill([part for y in (420, 540, 660) for part in clip(box(700, y, 200, 58), tower)], "#e8364a")
    s.poly("812,370 836,370 864,710 826,710", PLUM, 0.12)
    s.fill(box(770, 310, 60, 56), "#ffeea0", edge="#27376b", width=6)
    s.fill([box(746, 360, 108, 14, 4), polygon("756,310 800,262 844,310")], "#27376b")
    sailing_boat(s, 200, 760, 0.6, "#27376b", GOLD)
    sailing_boat(s, -210, 850, 1.05, "#e8364a", TEAL)
    sailing_boat(s, 1040, 900, 1.1, "#27376b", ROSE)
    s.birds(((-120, 330), (-40, 290), (330, 470), (620, 440)), WHITE)
    for x in range(-1470, RIGHT, 420):
        s.line([sag(x, y, x + 420, y, 44) for y in (850, 910)], "#e8cc98", 8)
    for x in range(-1050, RIGHT, 420):
        s.rect(x - 22, 820, 44, 190, ("#b07c50", "#74482f"), 10)
        s.line([segment(x - 22, y, x + 22, y + 4) for y in (846, 856, 906)], "#e8cc98", 7)
    s.boards(("#dcb080", "#96644c"), "#6a4030")
    s.ring(-630, 910, 48, 48, WHITE, 26)
    s.line([curve("-16,-45 0,-48 16,-45").turned(turn).moved(-630, 910) for turn in range(45, 360, 90)], "#e8364a", 26)
    s.bunting(sag(LEFT, 130, 0, 150, 110), 15, (ROSE, GOLD, WHITE, "#27376b"))
    s.bunting(sag(0, 150, RIGHT, 130, 110), 15, (ROSE, GOLD, WHITE, "#27376b"))
    for x, y in ((-900, 1130), (-1050, 1170)):
        s.ground_shadow(x, y, 90)
        s.blob(f"{x - 58},{y}! {x - 72},{y - 90} {x - 58},{y - 180}! {x + 58},{y - 180}! {x + 72},{y - 90} {x + 58},{y}!", ("#b87844", "#7c4830"))
        s.fill([box(x - 69, y - dy, 138, 12, 4) for dy in (46, 146)], "#45465a")
    s.line([ellipse(900, 1150 - k * 11, 96 - k * 6, 24) for k in range(4)], "#e8cc98", 12, closed=True)


def coral_cove(s):
    s.band(0, 720, ("#5a3aa8", "#e8609c", "#ffa070", "#ffe49c"))
    s.glow(200, 660, 560, "#fff0b0", 0.8)
    s.disc(200, 660, 130, ("#fffbd8", "#ffd070"))
    for x, y, size in ((-480, 400, 1.2), (560, 340, 1), (-60, 280, 0.7), (-200, 590, 0.6)):
        s.cloud(x, y, size, "#ffc8c0", 0.6)
    s.blob("-760,722! -600,650 -480,664 -300,722!", "#9a4a94")
    s.band(716, FLOOR, ("#e888a8", "#3aa8c4", "#4ae0d0"))
    s.sparkles_on_water(724, 900, "#fff4c0", 40, 130, 200)
    s.sparkles_on_water(740, 920, count=40)
    s.hills(936, 14, "#f0fffa", 210)
    s.hills(962, 14, "#e0b48c", 260)
    s.hills(996, 12, ("#ffe2ac", "#e8a878"), 330)
    s.fill([ellipse(s.any(LEFT, RIGHT), s.any(1020, BOTTOM), s.any(3, 9), 2.4) for _ in range(130)], "#b87858", 0.4)
    s.birds(((-240, 440), (-170, 470), (420, 480)), "#6a2a6c")
    greens = ("#17504c", "#1f7058", "#2f9064")
    s.palm(-1060, 1060, 760, 260, greens)
    s.palm(1180, 1040, 780, -200, greens)
    s.ground_shadow(860, 1066, 240)
    s.fill([box(x, 640, 18, 420) for x in (690, 1010)], "#8a5a3c")
    s.rect(676, 880, 366, 184, ("#2ec0b8", "#1a8890"))
    s.line([segment(x, 890, x, 1060) for x in range(712, 1040, 40)], "#146a78", 3)
    s.rect(660, 864, 398, 22, CREAM, 8)
    for k in range(3):
        half, y = 250 - k * 66, 690 - k * 62
        s.paint(Shape([(860 - half * 0.55, y - 84), (860 + half * 0.55, y - 84)] +
                      [(860 + half - half * i / 10, y + i % 2 * 20) for i in range(21)]), ("#f0c878", "#b9803c"))
    s.fairy_lights(sag(690, 716, 1030, 716, 34), 6)
    s.fill(box(730, 776, 70, 88, 14), "#ffe25a", edge=WHITE, width=5)
    s.fill([box(x, 820, 28, 44, 5) for x in (830, 876)] + [ellipse(x, 848, 20, 15) for x in (950, 984)], "#ffe25a")
    for x, turn, colour in ((-850, -9, ROSE), (-730, 7, GOLD)):
        s.ground_shadow(x, 1070, 64)
        with s.placed(x, 1070, turn=turn):
            board = mirrored("0,-430! 44,-320 54,-160 38,0! 0,0")
            s.fill(board, colour)
            s.fill(clip(box(-10, -440, 20, 450), board) + clip(box(-60, -150, 120, 24), board), CREAM)
    for x, y, colour in ((-640, 1230, "#f7756a"), (700, 1210, "#c88af0"), (220, 1330, "#f7756a")):
        s.fill(star(0, 0, 38, 5, 0.42).turned(x).scaled(1, 0.6).moved(x, y), colour)


def food_stall(s, x, colours, goods):
    s.rect(x - 200, 640, 400, 260, ("#5a2a3c", "#c8703c"))
    s.glow(x, 780, 300, "#ffc060", 0.7)
    s.fill([box(x + dx, 600, 14, 430) for dx in (-206, 192)], "#4a2430")
    s.awning(x, 540, 470, 110, colours)
    s.rect(x - 210, 880, 420, 150, ("#8a4630", "#4f2430"))
    s.rect(x - 150, 900, 300, 80, colours[0], 8)
    s.fill([star(x + dx, 940, 24, 6, 0.6) for dx in (-90, 0, 90)], colours[1])
    s.rect(x - 224, 866, 448, 20, "#e8b070", 6)
    for dx in (-130, 0, 130):
        s.fill([ellipse(x + dx + k * 24, 826 - (k == 0) * 10, 18) for k in (-1, 1, 0)], goods)
        s.blob(f"{x + dx - 52},828! {x + dx + 52},828! {x + dx + 28},864 {x + dx - 28},864", CREAM)
        s.fill(taper(f"{x + dx},796 {x + dx + 12},766 {x + dx - 8},734 {x + dx + 6},700", 12), WHITE, 0.35)


def firefly_night_market(s):
    s.band(0, FLOOR, ("#120c34", "#3a1c68", "#a83c78"))
    s.stars(110, 520)
    s.skyline(900, 400, "#3a1c5c", "#c8709c")
    for k in range(4):
        half, y = 190 - k * 34, 800 - k * 116
        s.rect(-half * 0.62, y, half * 1.24, 200, "#4a1c48")
        s.fill([box(dx * half * 0.36 - 12, y + 26, 24, 40) for dx in (-1, 0, 1)], "#ffc870")
        s.fill(mirrored(f"0,{y - 58} {half * 0.45},{y - 44} {half * 0.8},{y - 14} {half + 26},{y - 22}! {half * 0.8},{y + 10} 0,{y + 10}"), "#24143c")
    s.line(segment(0, 400, 0, 330), GOLD, 6)
    s.band(FLOOR - 20, BOTTOM, ("#6a3860", "#24143c"))
    for row in range(9):
        y, width = 980 + row * row * 3.4 + row * 24, 70 + row * 16
        s.fill([box(x + row % 2 * width / 2, y, width - 10, 18 + row * 6, 8 + row * 2) for x in range(LEFT - 100, RIGHT, width)], "#c880a0", 0.14)
    for x, colours, goods in ((-510, ("#1f9c96", CREAM), "#ffe0a0"), (510, ("#f5a623", CREAM), "#ff8a8c")):
        with s.placed(x, 230, 0.75):
            food_stall(s, 0, colours, goods)
    food_stall(s, -940, ("#d92c44", CREAM), "#f0b050")
    food_stall(s, 940, ("#7a48c8", CREAM), "#a8e080")
    for x in (-800, 0, 800):
        s.oval(x, 1130, 380, 70, "#ffb060", 0.13)
    for string, size in ((sag(LEFT, 330, RIGHT, 330, 90), 0.5), (sag(LEFT, 110, 0, 150, 110), 0.85), (sag(0, 150, RIGHT, 110, 110), 0.85)):
        s.line(string, "#1a0e28", 3)
        for x, y in string.spaced(16 if size < 0.6 else 6, 0.07, 0.93):
            s.lantern(x, y + 60 * size, size, s.pick(("#ff4a4a", "#ff9a3c", ROSE, "#ffc83d")), y)
    for _ in range(34):
        s.glow(s.any(LEFT, RIGHT), s.any(450, 1250), s.any(10, 20), "#f0ffa0", 1)


def apple_tree(s, x, y, size, foliage):
    with s.placed(x, y, size):
        s.ground_shadow(0, 0, 170)
        s.fill([taper("0,0 -8,-160 6,-360", 76, 48, 30), taper("-4,-190 -70,-270 -130,-380", 30, 12), taper("0,-220 70,-290 120,-390", 28, 12)], "#6a3c2c")
        for bx, by, radius in ((-150, -420, 160), (150, -430, 160), (0, -540, 190)):
            s.bush(bx, by, radius, foliage, ("#dc2c3c",), 15)


def amber_orchard(s):
    s.band(0, 800, ("#6ab4e8", "#cfe8ec", "#ffe4a4"))
    s.glow(-200, 560, 520, "#fff6c8", 0.9)
    for x, y, size in ((-330, 340, 1), (300, 290, 0.8)):
        s.cloud(x, y, size)
    s.hills(680, 46, "#c4c48c", 480)
    s.hills(760, 36, ("#e8c060", "#c89840"), 560)
    golden, russet = ("#c8782c", "#e8a030", "#f6c448"), ("#5c7c34", "#86a03c", "#b4bc4c")
    for k, x in enumerate(range(-700, 60, 150)):
        apple_tree(s, x, 826 + k % 2 * 14, 0.24, (golden, russet)[k % 2])
    with s.placed(300, 880):
        s.rect(190, -330, 96, 330, ("#e8e0dc", "#b0a4b0"))
        s.fill(arch(238, -384, 104, -326), "#6c7490")
        s.poly("-190,0 -190,-210 -120,-320 0,-376 120,-320 190,-210 190,0", ("#d9443c", "#a02c38"))
        s.line([segment(x, -200, x, 0) for x in range(-160, 190, 32)], "#7c2030", 2, 0.5)
        s.line(polygon("-206,-196 -126,-326 0,-384 126,-326 206,-196"), "#54303c", 20)
        s.line([polygon("-84,0 -84,-160 84,-160 84,0 -84,-160 0,-160 0,0 0,-160 84,-160 -84,0"), ellipse(0, -260, 30)], CREAM, 9)
    s.hills(880, 12, ("#a8b84c", "#5c8438"))
    s.fill([polygon("-11,0 -11,-104 0,-120 11,-104 11,0").moved(x, 980) for x in range(LEFT, RIGHT, 70)] +
           [box(LEFT, y, 2520, 14) for y in (890, 940)], CREAM)
    s.oval(0, 1190, 860, 150, ("#e8c488", "#c8945c"))
    s.line([curve("-9,-16 0,0! 1,-22! 3,0! 12,-15").moved(s.any(LEFT, RIGHT), s.any(1000, BOTTOM)) for _ in range(90)], "#6c8c34", 3, 0.6)
    apple_tree(s, -900, 1070, 1.25, golden)
    apple_tree(s, 960, 1060, 1.2, russet)
    s.line([segment(-800, 1090, -850, 660), segment(-726, 1090, -786, 660)] +
           [segment(-805 - k * 8, 1040 - k * 68, -733 - k * 9.4, 1040 - k * 68) for k in range(6)], "#d9a468", 10)
    s.rect(740, 1000, 230, 120, ("#f6d470", "#d9a040"), 20)
    s.fill([box(x, 1000, 7, 120) for x in (796, 906)], "#96602c")
    for x, y in ((-980, 1200), (1020, 1190)):
        s.ground_shadow(x, y, 100)
        s.fill([ellipse(x + dx * 34, y - 92 - (2 - abs(dx)) * 10, 22) for dx in (-2, 2, -1, 1, 0)], "#dc2c3c", edge="#96182c", width=2)
        s.poly(f"{x - 96},{y - 90} {x + 96},{y - 90} {x + 74},{y} {x - 74},{y}", ("#c88c4c", "#8a5430"))
        s.line([segment(x - 82, y - dy, x + 82, y - dy) for dy in (28, 58)], "#6a3c2c", 4)
    for colour in golden:
        s.fill([outline("0,-13! 8,0 0,13! -8,0").turned(s.any(0, 180)).moved(s.any(LEFT, RIGHT), s.any(300, BOTTOM)) for _ in range(20)], colour)


def balloon(s, x, y, size, colours):
    with s.placed(x, y, size):
        s.line([segment(side * 22, 130, side * 16, 170) for side in (-1, 1)], "#5a3626", 3)
        s.rect(-20, 166, 40, 30, "#8a5430", 6)
        envelope = mirrored("0,-110 76,-82 106,-8 78,70 24,134! 0,134")
        for k, width in enumerate((1, 0.76, 0.48, 0.17)):
            s.fill(envelope.scaled(width, 1), colours[k % 2])
        s.fill(envelope, s.fade((-106, 0), (106, 0), (WHITE, 0.25), (WHITE, 0), (PLUM, 0.25)))


def mirage_oasis(s):
    s.band(0, 800, ("#3c58b0", "#a890d8", "#ffb8a0", "#ffecb0"))
    s.stars(40, 300)
    s.glow(-220, 690, 460, "#fff8d0", 0.9)
    s.disc(-220, 690, 76, "#fffbe4")
    for x, y, size, colours in ((-620, 390, 1.15, (ROSE, CREAM)), (220, 330, 0.8, (TEAL, GOLD)), (620, 460, 0.55, ("#7a48c8", CREAM)), (-190, 430, 0.36, ("#f47a2c", CREAM))):
        balloon(s, x, y, size, colours)
    s.poly("60,760 130,650 210,644 240,700 330,690 400,770", "#c8808c")
    s.hills(740, 34, ("#f0a880", "#d9806c"), 380)
    s.hills(820, 44, ("#f8c080", "#d98050"), 520)
    s.hills(920, 22, ("#ffdca0", "#dc9460"), 640)
    s.line([curve("-90,0 -30,-8 30,6 90,-2").moved(s.any(LEFT, RIGHT), s.any(1020, BOTTOM)) for _ in range(40)], "#c07848", 3, 0.4)
    s.oval(-280, 962, 560, 56, "#88b068")
    s.oval(-280, 962, 520, 44, ("#a0ecec", "#28a8c0"))
    s.sparkles_on_water(944, 984, count=14, reach=360, x=-280)
    s.palm(-800, 990, 470, -70)
    s.palm(-1010, 1060, 700, 60)
    for x in (-860, -720, 230):
        s.leaves(x, 996, 1.1)
    s.ground_shadow(880, 1056, 380)
    for k in range(10):
        left, right = 560 + k * 64, 624 + k * 64
        s.rect(left + 0.5, 730, 64, 324, ("#b83048", CREAM)[k % 2])
        s.fill(curve(f"880,490 {(880 + left) / 2},640 {left + (left - 880) * 0.1},740") +
               curve(f"{right + (right - 880) * 0.1},740 {(880 + right) / 2},640 880,490"), ("#d9405c", "#fff8ec")[k % 2])
    s.blob("880,750! 930,920 1020,1054! 740,1054! 830,920", ("#4a1c38", "#a8503c"))
    s.line(segment(880, 490, 880, 420), "#5a3626", 6)
    s.poly("880,420 950,440 880,460", TEAL)
    s.fill([polygon("-16,0 16,0 0,30").moved(x, 738) for x in range(544, 1230, 32)], GOLD)
    s.lantern(880, 900, 0.5, "#ffb040", 760)
    for k, colour in enumerate(("#1c6878", GOLD, "#a82c50")):
        s.poly(f"{-620 + k * 22},{1090 + k * 9} {620 - k * 22},{1090 + k * 9} {780 - k * 34},{1270 - k * 12} {-780 + k * 34},{1270 - k * 12}", colour)
    for radius, colour in ((54, GOLD), (34, "#1c6878")):
        s.fill([star(0, 0, radius, 4, 0.6).scaled(1.7, 0.9).moved(x, 1176) for x in range(-525, 526, 210)], colour, 0.8)
    s.ground_shadow(-900, 1190, 80)
    s.paint(mirrored("0,-190 34,-190! 24,-156 66,-104 58,-40 30,0! 0,0").moved(-900, 1190), ("#e08c50", "#a04c34"))
    s.line("-960,1090 -930,1106! -900,1090! -870,1106! -840,1090", CREAM, 6)


def firework(s, x, y, radius, colour):
    s.glow(x, y, radius * 1.5, colour, 0.4)
    for reach, count, paint in ((1, 22, colour), (0.6, 14, CREAM)):
        tips = [(math.cos(math.tau * k / count) * radius * reach, math.sin(math.tau * k / count) * radius * reach) for k in range(count)]
        s.fill([taper(f"{x + dx * 0.3},{y + dy * 0.3} {x + dx * 0.7},{y + dy * 0.7} {x + dx},{y + dy + radius * 0.08}", 0, radius / 26) for dx, dy in tips] +
               [star(x + dx * 1.1, y + dy * 1.1 + radius * 0.11, radius / 22) for dx, dy in tips], paint)


def skyline_terrace(s):
    s.band(0, FLOOR, ("#0e0a30", "#2c1868", "#8a3490", "#f0708c"))
    s.stars(130, 560)
    for x, y, radius, colour in ((-620, 370, 170, ROSE), (-190, 290, 110, TEAL), (230, 360, 150, GOLD), (680, 310, 130, "#b88aff"), (1080, 200, 120, ROSE), (-1080, 180, 110, GOLD)):
        firework(s, x, y, radius, colour)
    s.skyline(FLOOR, 440, ("#5a2c88", "#8a3c8c"), "#e8a0c0")
    s.skyline(FLOOR, 300, "#261650", "#ffd98a")
    s.band(850, FLOOR, "#b8e0ff", 0.16)
    s.line([segment(x, 850, x, FLOOR) for x in range(LEFT, RIGHT, 210)] +
           [polygon("0,0 105,-66 210,0 105,66 0,0").moved(x, 920) for x in range(LEFT, RIGHT, 210)], "#d9a040", 5)
    s.band(838, 854, ("#fff0b0", "#d9a040"))
    s.chequers("#4a3888", "#2c2060", width=170)
    s.rug(GOLD, "#e8dcf4", "#cdbcea")
    s.fill(star(0, 0, 560, 12, 0.5).scaled(1, 0.12).moved(0, 1170), GOLD, 0.5)
    for flip in (False, True):
        with s.placed(0, 0, flip=flip):
            s.rect(1000, 0, 70, 1050, (CREAM, "#b8a4d0"))
            s.fill([box(984, 1020, 102, 40, 6), box(990, 400, 90, 18, 6)], "#d9a040")
            s.blob("1000,0! 880,0! 920,380 1000,640! 950,1000! 1000,1000!", WHITE, 0.3)
            s.fairy_lights(sag(0, 120, 1030, 200, 70), 12)
            for y in range(60, 420, 90):
                s.bush(1036, y, 76, dots=(ROSE, CREAM), dot_size=10)
            s.ground_shadow(800, 1100, 110)
            s.blob("710,900! 890,900! 830,980 870,1100! 730,1100! 770,980", (WHITE, "#c0b0dc"))
            s.oval(800, 900, 90, 15, WHITE)
            s.rect(766, 972, 68, 14, GOLD, 6)
            s.glow(770, 850, 110)
            s.fill([box(762, 856, 16, 42, 3), ellipse(770, 842, 6, 11)], "#fff0b0")
            s.rect(816, 856, 28, 42, GOLD, 8)
            s.bush(830, 830, 44, dots=(ROSE,), dot_size=8)
