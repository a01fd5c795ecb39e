"""Hair in two halves that mix freely: a hairline that frames the face, and a style that hangs or sits behind it."""

import math
import random

from sketch import between, clip, curve, ellipse, mirrored, outline, taper

from .piece import GOLD, both, merged, modelled, piece, shadow, solid, tone

HAIR, SHADE, LINE, LIGHT = (tone("hair", shade) for shade in (None, "shade", "line", "light"))
FOREHEAD = mirrored("0,46 31,54 45,80 46.5,110 44,136 0,150")


def lock(sheet, outer, inner, side=1, shine=(0.3,), strands=6):
    """The hair between two lines, combed along them, with a gleam at each fraction in `shine`."""
    outer, inner = curve(outer).scaled(side, 1), curve(inner).scaled(side, 1)
    chance = random.Random(round(outer[-1][0] + inner[5][1]))
    sheet.fill(outer + inner.back(), HAIR)
    sheet.fill(between(outer, inner, 0.78) + inner.back(), SHADE, 0.7)
    for k in range(strands):
        strand = between(outer, inner, (k + 0.6) / (strands + 0.3))
        sheet.fill(taper(strand.spaced(20, chance.uniform(0, 0.3), chance.uniform(0.65, 1)), 1.3), LINE, 0.45)
        for at in shine if k < strands - 1 else ():
            middle, reach = at + chance.uniform(-0.03, 0.03), chance.uniform(0.07, 0.13)
            gleam = between(outer, inner, (k + 1.1) / (strands + 0.3)).spaced(12, middle - reach, middle + reach)
            sheet.fill(taper(gleam, 2.8), LIGHT, 0.75)
    sheet.line([outer, inner], LINE, 1.1)


def hairline(target, locks):
    sheet = target.on("hairline")
    for _, inner, side in locks:
        edge = curve(inner).scaled(side, 1)
        shadow(sheet, [taper(edge.moved(0, 1), 7, 8, 5, 2)], 0.14, FOREHEAD)
    sheet.fill(mirrored("0,39 26,43 40,58! 0,60"), HAIR)
    for outer, inner, side in locks:
        lock(sheet, outer, inner, side)
    return sheet


CURTAIN = "0,38 28,37 51,58 59,100 56,138 48,164", "0,64 14,69 32,86 43,112 47,140 48,164"


@piece("centre-parting")
def centre_parting(target):
    hairline(target, [(*CURTAIN, -1), (*CURTAIN, 1)]).line("0,42 0,63", LINE)


@piece("side-parting")
def side_parting(target):
    hairline(target, [("18,39 40,45 56,78 56,112 49,132", "18,62 33,73 43,94 47,114 49,132", -1),
                      ("-20,40 10,30 44,44 61,88 59,132 47,166", "-19,62 -2,75 22,86 41,106 47,136 47,166", 1)])


@piece("wave-parting")
def wave_parting(target):
    hairline(target, [("22,40 44,48 55,76 58,102 50,126", "22,64 36,74 42,92 48,108 50,126", -1),
                      ("-24,42 -6,26 30,30 54,56 58,86 67,112 60,138 49,152",
                       "-23,65 -10,60 8,68 22,84 38,92 44,112 49,130 49,152", 1)])


@piece("swept-back")
def swept_back(target):
    half = "0,38 28,41 49,64 54,98 49,120", "0,67 18,68 36,80 45,102 49,120"
    hairline(target, [(*half, -1), (*half, 1)])


@piece("fringe")
def fringe(target):
    sheet = target.on("hairline")
    shadow(sheet, [ellipse(0, 84, 52, 17)], 0.16, FOREHEAD)
    lock(sheet, "-4,40 -32,54 -44,76 -45,99", "4,40 32,54 44,76 45,99", shine=(), strands=1)
    for left, right in ((-45, -24), (24, 45), (-25, -3), (-4, 25)):
        edge = [f"{x * 0.1},40 {x * 0.72},{50 + (45 - abs(x)) * 0.12} {x * 0.98},76 {x},{93 + abs(x) * 0.13}"
                for x in (left, right)]
        lock(sheet, *edge, shine=(0.5,), strands=3)
    for side in (-1, 1):
        lock(sheet, "0,37 28,38 51,58 58,100 56,136 48,160", "0,41 22,48 38,70 44,108 47,138 48,160", side, strands=3)


@piece("pixie")
def pixie(target):
    sheet = hairline(target, [("20,38 44,46 56,78 54,106 47,128", "20,62 34,72 43,92 45,110 47,128", -1),
                              ("-20,38 12,28 46,42 59,80 56,108 47,130", "-20,60 4,66 30,78 43,96 45,112 47,130", 1)])
    lock(sheet, "-21,42 10,42 36,64 47,102", "-21,60 -4,78 22,91 47,102", strands=5)
    lock(sheet, "-21,48 -4,58 8,78 20,96", "-22,60 -15,76 0,89 20,96", strands=3, shine=())


@piece("quiff")
def quiff(target):
    hairline(target, [("22,42 42,48 52,76 51,100 47,120", "24,68 38,72 42,90 45,104 47,120", -1),
                      ("-26,46 -12,26 26,27 50,50 54,88 47,120", "-25,69 -4,66 20,68 38,73 43,94 47,120", 1)])


def curls(sheet, centres, radius, seed=1):
    chance = random.Random(seed)
    puffs = [(x, y, radius * chance.uniform(0.85, 1.15)) for x, y in centres]
    merged(sheet, [ellipse(*puff) for puff in puffs], "hair")
    for x, y, size in puffs:
        ring = ellipse(x, y, size * 0.6).turned(chance.uniform(150, 260), (x, y))
        sheet.fill(taper(type(ring)(ring[:len(ring) // 2]), size * 0.17), LIGHT, 0.55)
        sheet.fill(taper(type(ring)(ring[len(ring) // 2:-1]).moved(1, 2), size * 0.16), LINE, 0.5)


@piece("curly-hairline")
def curly_hairline(target):
    sheet = target.on("hairline")
    rim = curve("-53,106 -47,78 -28,59 0,54 28,59 47,78 53,106")
    shadow(sheet, [taper(rim.moved(0, 9), 6, 14, 14, 6)], 0.14, FOREHEAD)
    curls(sheet, rim.scaled(1.06, 1.24, (0, 106)).spaced(11) + rim.spaced(14), 10.5)


@piece("crop")
def crop(target):
    sheet = target.on("hairline")
    shape = mirrored("0,37 30,43 49,68 52,98 48,116! 43,96 37,76 20,68 0,67")
    solid(sheet, shape, "hair")
    chance = random.Random(2)
    spots = [(chance.uniform(-50, 50), chance.uniform(40, 100)) for _ in range(220)]
    sheet.fill([ellipse(x, y, 1.1) for x, y in spots if shape.contains((x, y))], LIGHT, 0.4)


def mass(target, half):
    """The hair behind the neck, which lies in shadow."""
    sheet = target.on("hairBack")
    sheet.fill(mirrored(half), sheet.fade((0, 60), (0, 190), HAIR, SHADE, LINE), edge=LINE)
    return sheet


@piece("long-hair")
def long_hair(target):
    sheet = mass(target, "0,38 42,48 61,100 67,180 74,270 56,330 0,346")
    for side in (-1, 1):
        lock(sheet, "40,48 62,100 68,180 75,270", "30,60 44,110 44,190 46,270", side, (0.5,))
    lock(target.on("locks"), "54,96 63,160 64,230 58,290 42,338", "40,110 38,160 32,220 33,285 42,338", 1, (0.3, 0.62))


@piece("waves")
def waves(target):
    sheet = mass(target, "0,38 42,48 62,96 66,136 78,176 74,214 84,256 60,302 0,318")
    for side in (-1, 1):
        lock(sheet, "40,48 63,96 67,136 80,176 76,214 86,256", "30,60 44,110 42,150 50,186 46,220 52,256", side, (0.6,))
    front = target.on("locks")
    lock(front, "56,100 62,138 73,174 66,212 73,252 62,290 44,318", "42,110 38,150 42,182 32,218 38,256 44,286 44,318",
         1, (0.32, 0.68))
    lock(front, "56,110 62,144 70,176 63,210 64,240 46,272", "44,120 41,154 46,184 39,214 45,244 46,272", -1, (0.4,), 4)


@piece("bob", end=178)
@piece("lob", end=214)
def bob(target, end):
    sheet = mass(target, f"0,38 42,48 61,100 64,{end - 36} 50,{end - 3} 0,{end - 4}")
    for side in (-1, 1):
        lock(sheet if end < 200 else target.on("locks"), f"42,50 62,98 68,{end - 42} 59,{end - 10} 34,{end + 3}",
             f"34,66 42,110 40,{end - 44} 37,{end - 20} 34,{end + 3}", side, (0.62,))


def cloud_of_curls(sheet, shape, radius):
    sheet.fill(shape, HAIR)
    left, top, right, bottom = shape.bounds()
    centre = (left + right) / 2, (top + bottom) / 2
    around = (right - left + bottom - top) * math.pi / 2
    rings = [point for scale in (1, 0.78, 0.56)
             for point in shape.scaled(scale, about=centre).spaced(max(3, int(around * scale / radius / 1.35)))]
    curls(sheet, rings, radius)
    sheet.fill(shape, sheet.halo(0, 150, 70, (LINE, 0.9), (LINE, 0.6), (LINE, 0)))


@piece("afro")
def afro(target):
    cloud_of_curls(target.on("knot"), ellipse(0, 92, 72, 70), 14)


@piece("curls")
def long_curls(target):
    cloud_of_curls(target.on("hairBack"), mirrored("0,40 40,48 62,96 74,160 72,216 44,240 0,236"), 13)
    for side in (-1, 1):
        curls(target.on("locks"), curve("58,130 56,190 52,250").scaled(side, 1).spaced(9), 12, side)


@piece("high-puff")
def high_puff(target):
    cloud_of_curls(target.on("knot"), ellipse(0, 26, 36, 24), 11)


def knot(sheet, x, y, radius):
    solid(sheet, ellipse(x, y, radius, radius * 0.88), "hair")
    for k, reach in enumerate((0.82, 0.64, 0.46, 0.28)):
        arc = curve("-1,0.35 -0.7,-0.55 0.1,-0.88 0.9,-0.3").scaled(radius * reach).moved(x + k, y + k)
        sheet.fill(taper(arc, 2), LINE if k % 2 else LIGHT, 0.65)


@piece("bun", places=[(0, 27, 26)])
@piece("low-bun", places=[(36, 160, 26)])
@piece("twin-buns", places=[(-43, 44, 21), (43, 44, 21)])
def bun(target, places):
    for place in places:
        knot(target.on("knot"), *place)


@piece("ponytail")
def ponytail(target):
    sheet = target.on("hairBack")
    lock(sheet, "8,44 34,18 68,36 82,100 80,170 90,230 70,300", "14,60 30,56 40,76 44,120 42,180 54,240 70,300",
         shine=(0.2, 0.55), strands=7)
    sheet.line("18,34 30,37 37,46", GOLD, 5)


def plait(sheet, path, width):
    points = path.spaced(int(len(path.spaced(2)) + math.dist(path[0], path[-1]) / (width * 0.52)))
    x, y = points[-1]
    lock(sheet, f"{x - 4},{y} {x - 9},{y + 18} {x},{y + 40}", f"{x + 4},{y} {x + 9},{y + 18} {x},{y + 40}", strands=3)
    for i, (px, py) in reversed(list(enumerate(points))):
        size, lean = width * (1 - 0.4 * i / len(points)), 1 if i % 2 else -1
        cx = px + lean * size * 0.25
        solid(sheet, ellipse(cx, py, size * 0.42, size * 0.75).turned(lean * 30, (cx, py)), "hair", width=1)
        sheet.fill(ellipse(cx, py, size * 0.09, size * 0.42).turned(lean * 30, (cx, py)), LIGHT, 0.6)
    sheet.line(f"{x - 5},{y + 7} {x + 5},{y + 7}", GOLD, 4)


@piece("braid", sides=(1,), width=21)
@piece("plaits", sides=(-1, 1), width=16)
def braid(target, sides, width):
    mass(target, "0,40 42,50 53,100 46,140 30,168 0,174")
    for side in sides:
        plait(target.on("locks"), curve("44,150 45,200 44,250 40,300").scaled(side, 1), width)


@piece("box-braids")
def box_braids(target):
    mass(target, "0,38 42,48 60,100 66,180 68,260 50,310 0,322")
    for side in (-1, 1):
        for k in range(6):
            sheet = target.on("locks" if k < 4 else "hairBack")
            path = curve(f"{36 + k * 2.4},{76 - k} {44 + k * 3.6},120 {38 + k * 6},200 "
                         f"{34 + k * 7},{300 + k % 3 * 12}").scaled(side, 1)
            sheet.line(path, LINE, 7.6)
            sheet.line(path, HAIR, 5.6)
            sheet.fill([ellipse(x, y, 2, 0.9).turned(30, (x, y)) for x, y in path.spaced(40)], LIGHT, 0.55)
            if k % 2 == 0:
                sheet.line(path.spaced(2, 0.86, 0.88), GOLD, 6.4)


@piece("hijab")
def hijab(target):
    drape = mirrored("0,150 50,150! 48,190 60,220 70,238! 44,272 0,290")
    modelled(target.on("locks"), drape, "hair")
    folds = [taper(f"{-46 - k * 4},{176 + k * 18} {-6 + k * 2},{206 + k * 22} {46 + k * 4},{166 + k * 22}", 4)
             for k in range(4)]
    shadow(target.on("locks"), folds, 0.2, drape)
    sheet = target.on("hairline")
    solid(sheet, mirrored("0,56 30,62 42,90! 22,78 0,75"), "hair", "light")
    for side in (-1, 1):
        lock(sheet, "0,33 32,38 56,68 61,116 52,162 26,190 0,197", "0,62 20,67 38,86 45,118 39,150 20,173 0,180", side,
             (), 2)


@piece("headwrap")
def headwrap(target):
    sheet = target.on("headwear")
    wrap = mirrored("0,14 36,18 59,44 59,80 51,108! 38,82 0,66!")
    modelled(sheet, wrap, "hair")
    for side in (-1, 1):
        bands = [taper(f"{side * 58},{92 - k * 17} {side * 30},{64 - k * 13} {side * -4},{54 - k * 11}", 4)
                 for k in range(4)]
        shadow(sheet, bands, 0.22, wrap)
        sheet.fill([part for band in bands for part in clip(band.moved(0, -5), wrap)], LIGHT, 0.7)
    for leaf in both(outline("0,44! 8,12 32,0! 30,28")):
        solid(sheet, leaf, "hair")
    solid(sheet, ellipse(0, 44, 11, 13), "hair", "light")
