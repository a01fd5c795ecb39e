"""The secret room: the lounge that the three teachers keep for their club's members after hours.

Nobody is drawn in it, as the teachers stand in front of it. Their feet come higher on the picture than in a location, so
the floor starts higher too, and the wall behind them is lit warm enough to set off every outfit they wear.
"""

from sketch import Shape, box, clip, curve, ellipse, outline, polygon, star

from .scene import BOTTOM, CREAM, GOLD, LEFT, PLUM, RIGHT, ROSE, TEAL, WHITE, arch, sag, segment

FLOOR = 900
WOOD, DARK_WOOD, BRASS = "#6a3028", "#3a1622", "#d9a040"
VELVET = ("#b8325a", "#7a1a3c")


def wallpaper(s):
    s.band(0, FLOOR, ("#2a1040", "#5c1f4e", "#8a3450"))
    s.fill([box(x, 120, 34, FLOOR - 120) for x in range(LEFT + 20, RIGHT, 96)], "#ffc8a0", 0.05)
    s.fill([star(x + (y // 72) % 2 * 48, y, 13, 4, 0.4) for x in range(LEFT + 40, RIGHT, 96) for y in range(186, 620, 72)],
           GOLD, 0.16)
    # The ceiling is seen only on a screen of 4:3, right behind the counters: no panels there that would pass for empty
    # ones of the interface, only the wallpaper's own shade under a gold moulding.
    s.band(0, 112, ("#2a1040", "#341248"))
    s.band(104, 126, ("#ffd98a", "#b9791c"))


def wainscot(s, top=640):
    s.band(top, FLOOR, (WOOD, DARK_WOOD))
    s.line([box(x, top + 40, 150, FLOOR - top - 80, 10) for x in range(LEFT + 20, RIGHT, 180)], "#24101c", 5, 0.6,
           closed=True)
    s.line([box(x + 3, top + 43, 150, FLOOR - top - 80, 10) for x in range(LEFT + 20, RIGHT, 180)], "#c07858", 2, 0.4,
           closed=True)
    s.band(top - 14, top + 8, ("#ffd98a", "#b9791c"))
    s.band(FLOOR - 26, FLOOR, "#24101c")


def cups(s, x, y, count, colours, gap=56):
    for k in range(count):
        cx, colour = x + k * gap, colours[k % len(colours)]
        s.oval(cx, y - 2, 24, 6, PLUM, 0.3)
        s.blob(f"{cx - 20},{y - 40}! {cx + 20},{y - 40}! {cx + 16},{y - 4} {cx - 16},{y - 4}", colour)
        s.ring(cx + 24, y - 24, 9, 10, colour, 5)
        s.line(segment(cx - 20, y - 40, cx + 20, y - 40), WHITE, 3, 0.5)


def jar(s, x, y, height, filling, fruit=None):
    s.rect(x - 30, y - height, 60, height, ((WHITE, 0.45), (WHITE, 0.25)), 12)
    s.rect(x - 26, y - height * 0.75, 52, height * 0.75 - 4, filling, 10)
    if fruit:
        s.fill([ellipse(x + dx, y - height * share, 11) for dx, share in ((-10, 0.3), (12, 0.5), (-6, 0.62))], fruit)
        s.fill([ellipse(x + dx, y - height * share, 6) for dx, share in ((-10, 0.3), (12, 0.5), (-6, 0.62))], CREAM, 0.8)
    s.rect(x - 34, y - height - 14, 68, 18, BRASS, 6)
    s.line(segment(x - 18, y - height + 14, x - 18, y - 16), WHITE, 5, 0.5)


def pitcher(s, x, y, colours):
    s.blob(f"{x - 34},{y}! {x - 40},{y - 60} {x - 26},{y - 110}! {x + 22},{y - 110}! {x + 44},{y - 126}! {x + 36},{y - 60} "
           f"{x + 34},{y}!", ((WHITE, 0.5), (WHITE, 0.3)))
    s.blob(f"{x - 32},{y - 4}! {x - 38},{y - 56} {x - 30},{y - 80}! {x + 32},{y - 80}! {x + 34},{y - 56} {x + 32},{y - 4}!",
           colours)
    s.line(curve(f"{x + 34},{y - 96} {x + 62},{y - 76} {x + 36},{y - 30}"), WHITE, 8, 0.6)


def coffee_machine(s, x, y, size):
    with s.placed(x, y, size):
        s.ground_shadow(0, 0, 120)
        s.rect(-110, -190, 220, 190, ("#f2d7a0", BRASS, "#8a5418"), 18)
        s.rect(-90, -232, 180, 50, ("#8a5418", "#5a3010"), 14)
        s.disc(0, -206, 20, (GOLD, "#b9791c"))
        s.disc(0, -206, 9, PLUM)
        s.fill([box(dx - 12, -108, 24, 34, 4) for dx in (-52, 52)], "#3a2028")
        s.fill([box(dx - 22, -40, 44, 36, 6) for dx in (-52, 52)], CREAM)
        s.line([segment(dx, -74, dx, -48) for dx in (-52, 52)], "#5a3010", 6, 0.7)
        s.line(segment(-92, -150, -92, -18), WHITE, 6, 0.4)
        s.line([curve(f"{dx},-244 {dx + 14},-290 {dx - 6},-330") for dx in (-40, 0, 40)], WHITE, 7, 0.3)


def bar(s, counter=740):
    """The alcove behind the middle host, with its shelves of cups and jars and the counter in front."""
    niche = arch(0, 280, 640, FLOOR - 40)
    s.paint(niche, ("#ffd590", "#f0965c", "#a03c48"))
    s.glow(0, 500, 340, "#fff0c0", 0.5)
    for y in (450, 590):
        s.rect(-320, y, 640, 18, ("#8a4a30", "#5a2a22"), 4)
        s.oval(0, y + 20, 300, 8, PLUM, 0.12)
    cups(s, -220, 450, 4, (CREAM, TEAL, ROSE, CREAM), 52)
    cups(s, 70, 450, 4, (ROSE, CREAM, TEAL, GOLD), 52)
    jar(s, -250, 590, 100, ("#ffe36a", "#f0b020"), "#fff08a")
    jar(s, -170, 590, 80, ("#8a5030", "#4a2418"))
    pitcher(s, 160, 590, ("#fff08a", "#f0c030"))
    jar(s, 256, 590, 90, ("#ff9ab8", "#e85a8a"), "#ffd0dc")
    s.line(niche, "#24101c", 30, closed=True)
    s.line(niche, "#ffd98a", 14, closed=True)
    s.disc(0, 250, 54, ("#fff0b0", GOLD, "#b9791c"))
    s.ring(0, 250, 54, 54, "#8a5418", 5)
    s.fill(star(0, 250, 34, 5, 0.45), ROSE)
    s.fill(star(0, 244, 12, 4, 0.3), WHITE, 0.8)
    s.ground_shadow(0, FLOOR + 30, 420)
    s.rect(-380, counter + 24, 760, FLOOR + 20 - counter - 24, (WOOD, "#4a1c26"), 10)
    s.fill([box(x, counter + 60, 120, FLOOR - counter - 70, 10) for x in range(-350, 300, 140)], VELVET[1],
           edge="#24101c", width=5)
    s.line([box(x + 12, counter + 72, 96, FLOOR - counter - 94, 8) for x in range(-350, 300, 140)], GOLD, 3, 0.5,
           closed=True)
    s.rect(-404, counter, 808, 32, ("#ffd98a", BRASS, "#8a5418"), 12)
    coffee_machine(s, 196, counter, 0.6)
    pitcher(s, -210, counter, ("#fff08a", "#f0c030"))
    cups(s, -120, counter, 2, (CREAM, ROSE), 60)


def window(s, x, moon):
    """A tall window onto the town at night, its curtains drawn back but for the lit panes."""
    pane = arch(x, 230, 300, 700)
    s.paint(pane, ("#160a32", "#3a1f6a", "#8a3a7c"))
    inside = box(x - 150, 230, 300, 470)
    s.fill(clip(Shape([(x + dx, 480 + (dx * 7) % 60 + s.any(-30, 30)) for dx in range(-150, 151, 30)] +
                      [(x + 150, 700), (x - 150, 700)]), inside), "#2a1850")
    s.fill([box(x + s.any(-140, 120), s.any(520, 660), 10, 14) for _ in range(26)], "#ffd98a", 0.8)
    s.fill([star(x + s.any(-130, 130), s.any(280, 440), s.any(3, 7), 4, 0.3) for _ in range(14)], WHITE, 0.8)
    if moon:
        s.glow(x + 50, 330, 110, CREAM, 0.35)
        s.disc(x + 50, 330, 40, ("#fff8dc", "#f6d490"))
        s.disc(x + 68, 320, 34, "#2a1448")
    s.line([segment(x, 250, x, 700), segment(x - 150, 470, x + 150, 470)], "#24101c", 10)
    s.line(pane, "#24101c", 26, closed=True)
    s.line(pane, GOLD, 8, closed=True)
    s.rect(x - 180, 690, 360, 26, ("#ffd98a", BRASS), 8)
    for side in (-1, 1):
        wall = x + side * 230
        s.drape(curve(f"{x + side * 120},190 {x + side * 100},420 {x + side * 150},540! "
                      f"{x + side * 170},700 {x + side * 140},{FLOOR - 30}"), wall, (VELVET, ("#9a2248", "#5a1030")), 8, 190)
        s.line(curve(f"{x + side * 150},540 {x + side * 190},556 {x + side * 230},544"), GOLD, 12)
        s.blob(f"{x + side * 150},550! {x + side * 166},640! {x + side * 134},640!", GOLD)
    s.rect(x - 260, 170, 520, 24, ("#ffd98a", BRASS), 12)
    s.fill([ellipse(x + side * 262, 182, 20) for side in (-1, 1)], GOLD)


def floor_lamp(s, x):
    s.glow(x, 300, 300, "#ffd590", 0.55)
    s.beam(f"{x - 70},350 {x + 70},350 {x + 150},{FLOOR} {x - 150},{FLOOR}", "#fff0c0", 0.18)
    s.ground_shadow(x, FLOOR + 14, 80)
    s.oval(x, FLOOR + 6, 50, 12, "#8a5418")
    s.rect(x - 6, 340, 12, FLOOR - 340, ("#ffd98a", "#8a5418"))
    shade = polygon(f"{x - 56},250 {x + 56},250 {x + 90},350 {x - 90},350")
    s.paint(shade, ("#fff0c0", "#ffb878", "#f08a6c"))
    s.line([segment(x + dx, 352, x + dx * 1.02, 372) for dx in range(-86, 87, 12)], ROSE, 5)
    s.line(segment(x - 90, 350, x + 90, 350), GOLD, 6)
    s.line(segment(x - 56, 250, x + 56, 250), GOLD, 6)


def sconce(s, x, y):
    s.glow(x, y - 30, 170, "#ffd590", 0.55)
    s.fill([box(x - 6, y - 10, 12, 60, 4), ellipse(x, y + 54, 22, 10)], BRASS)
    s.blob(f"{x - 26},{y - 10}! {x + 26},{y - 10}! {x + 40},{y - 70}! {x - 40},{y - 70}!", ("#fff0c0", "#ffb070"))


def frame(s, x, y, width, height, colours):
    s.rect(x - width / 2 + 10, y + 12, width, height, PLUM, opacity=0.25)
    picture = box(x - width / 2, y, width, height)
    s.fill(picture, colours[0], edge="#b9791c", width=18)
    for k, colour in enumerate(colours[1:]):
        s.fill(clip(ellipse(x + (k - 1) * width * 0.3, y + height * (0.9 - k * 0.12), width * (0.5 - k * 0.08)),
                    box(x - width / 2 + 9, y + 9, width - 18, height - 18)), colour)


def sofa(s, x):
    """A velvet settee with its cushions, and its table with a cup and a candle."""
    s.ground_shadow(x, FLOOR + 20, 300)
    s.rect(x - 270, 650, 540, 170, ("#2a9a90", "#176a68"), 70)
    s.fill([box(x - 230 + k * 154, 670, 150, 150, 40) for k in range(3)], "#22857c")
    s.fill([ellipse(x - 230 + k * 154 + 75, 720, 6) for k in range(3)], "#155c58")
    s.rect(x - 250, 790, 500, 80, ("#2fb0a4", "#1c7c76"), 26)
    s.fill([box(x - 320, 700, 110, 200, 50), box(x + 210, 700, 110, 200, 50)], "#1f8a80")
    s.fill([ellipse(x + side * 265, 708, 55, 22) for side in (-1, 1)], "#36bcae")
    s.fill([box(x + dx, FLOOR - 36, 20, 40, 6) for dx in (-300, 280)], DARK_WOOD)
    s.fill(box(x - 200, 700, 120, 110, 30).turned(-12, (x - 140, 755)), (GOLD))
    s.fill(box(x + 60, 706, 120, 110, 30).turned(10, (x + 120, 760)), ROSE)
    s.fill(star(x + 120, 760, 28, 5, 0.45), CREAM, 0.8)


def side_table(s, x, y):
    s.table(x, y, "#8a4a30", DARK_WOOD)
    cups(s, x - 40, y - 178, 1, (CREAM,))
    s.glow(x + 50, y - 230, 90, "#ffd590", 0.6)
    s.rect(x + 38, y - 226, 24, 44, CREAM, 6)
    s.fill(outline(f"{x + 50},{y - 250} {x + 58},{y - 234} {x + 50},{y - 224} {x + 42},{y - 234}"), GOLD)


def piano(s, x):
    """An upright piano with lemonade and flowers on its lid."""
    s.ground_shadow(x, FLOOR + 20, 260)
    s.rect(x - 240, 560, 480, FLOOR + 10 - 560, ("#3a1a30", "#1d0c1c"), 14)
    s.rect(x - 260, 546, 520, 30, ("#5a2a40", "#2a1020"), 10)
    s.line([box(x - 200, 600, 170, 110, 8), box(x + 30, 600, 170, 110, 8)], GOLD, 3, 0.5, closed=True)
    s.rect(x - 250, 730, 500, 40, "#24101c", 6)
    s.rect(x - 236, 734, 472, 30, CREAM, 4)
    s.fill([box(x - 230 + k * 20.5, 734, 11, 18) for k in range(23) if k % 7 not in (2, 6)], PLUM)
    s.fill([box(x - 226, 770, 24, FLOOR - 780), box(x + 202, 770, 24, FLOOR - 780)], "#2a1020")
    s.rect(x - 60, 660, 120, 70, CREAM, 6)
    s.line([segment(x - 48, y, x + 48, y) for y in range(676, 724, 10)], "#6a3a4a", 2, 0.6)
    pitcher(s, x + 110, 546, ("#fff08a", "#f0c030"))
    s.rect(x - 65, 470, 70, 76, (TEAL, "#176a68"), 16)
    s.leaves(x - 30, 470, 1, spread=60, count=7)
    blooms = [(x - 30 + dx, 380 + dy) for dx, dy in ((-40, 20), (0, -10), (36, 16), (-14, 50), (26, 58))]
    s.fill([ellipse(bx, by, 16) for bx, by in blooms], ROSE)
    s.fill([ellipse(bx, by, 6) for bx, by in blooms], GOLD)


def clock(s, x, y):
    """The wall clock, at ten to midnight."""
    s.disc(x + 6, y + 8, 62, PLUM, 0.3)
    s.disc(x, y, 62, ("#ffd98a", BRASS, "#8a5418"))
    s.disc(x, y, 50, CREAM)
    s.fill([ellipse(x, y - 40, 5).turned(turn, (x, y)) for turn in range(0, 360, 30)], "#6a3a4a")
    s.line([segment(x, y, x, y - 28).turned(-8, (x, y)), segment(x, y, x, y - 40).turned(-60, (x, y))], PLUM, 7)
    s.disc(x, y, 7, ROSE)


def floor(s):
    s.band(FLOOR, BOTTOM, ("#8a4630", "#4a1e26", "#2a1020"))
    planks = [segment(k * 120, FLOOR, k * 120 * 2.6, BOTTOM) for k in range(-12, 13)]
    s.line(planks + [segment(LEFT, y, RIGHT, y) for y in (990, 1110, 1290)], "#2a1020", 3, 0.45)
    s.band(FLOOR, FLOOR + 80, ((PLUM, 0.35), (PLUM, 0)))
    for k, colour in enumerate(("#4a1036", GOLD, "#8f2450", "#b8325a")):
        s.oval(0, 1130, 1000 - k * 40, 170 - k * 12, colour)
    s.fill([star(x, 1130, 34, 4, 0.45).scaled(1.8, 0.8, (x, 1130)) for x in range(-720, 721, 180)], GOLD, 0.55)
    s.ring(0, 1130, 820, 120, GOLD, 5, 0.6)


def evening_club(s):
    wallpaper(s)
    wainscot(s)
    sconce(s, -1130, 250)
    clock(s, 1130, 300)
    frame(s, -1130, 330, 180, 220, ("#2a1850", "#8a3a7c", ROSE, GOLD))
    for x, moon in ((-700, True), (700, False)):
        window(s, x, moon)
    bar(s)
    floor(s)
    sofa(s, -1010)
    piano(s, 1030)
    for x in (-380, 380):
        floor_lamp(s, x)
    for x in (-1260, 0):
        s.fairy_lights(sag(x, 128, x + 1260, 128, 60), 15, ("#ffe9a8", "#ffb0c8"))
    side_table(s, -1110, 1240)
    s.plant(1120, 1290, 1, TEAL)
