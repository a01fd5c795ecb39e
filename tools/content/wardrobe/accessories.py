"""Jewellery, scarves, glasses and hats."""

from sketch import box, curve, ellipse, mirrored, outline, star, taper

from .hair import FOREHEAD
from .piece import GOLD, WHITE, both, modelled, piece, shadow, solid, tone

MAIN, SHADE, LINE, LIGHT = (tone("main", shade) for shade in (None, "shade", "line", "light"))


def bead(sheet, x, y, radius):
    solid(sheet, ellipse(x, y, radius), width=0.6)
    sheet.fill(ellipse(x - radius * 0.3, y - radius * 0.3, radius * 0.35), WHITE, 0.8)


def wire(sheet, lines, width, closed=False):
    sheet.line(lines, LINE, width + 1, closed=closed)
    sheet.line(lines, MAIN, width, closed=closed)


@piece("hoops")
def hoops(target):
    wire(target.on("earrings"), both(ellipse(50, 146, 7.5, 11)), 2.2, True)


@piece("studs")
def studs(target):
    for x in (-49.5, 49.5):
        bead(target.on("studs"), x, 134, 3)


@piece("drops")
def drops(target):
    sheet = target.on("earrings")
    sheet.line(both(curve("49.5,134 49.5,144")), GOLD, 1.4)
    solid(sheet, both(outline("49.5,141! 54,153 49.5,159 45,153")), width=0.7)
    sheet.fill([ellipse(x, 152, 1.3, 2.2) for x in (-51, 48)] + both(ellipse(49.5, 134, 1.8)), WHITE, 0.8)


@piece("pearls")
def pearls(target):
    for x, y in curve("-21,207 -18,228 0,241 18,228 21,207").spaced(15):
        bead(target.on("necklace"), x, y, 3.1)


@piece("pendant")
def pendant(target):
    sheet = target.on("necklace")
    sheet.line(both(curve("19,205 13,226 0,240")), GOLD, 1.2)
    bead(sheet, 0, 244, 4.8)


@piece("collar")
def collar(target):
    sheet = target.on("necklace")
    line = curve("-20,206 -15,222 0,229 15,222 20,206")
    for x, y in line.spaced(9, 0.14, 0.86):
        solid(sheet, outline("0,0! 2.8,8 0,13! -2.8,8").turned(-x * 2.6).moved(x, y), width=0.7)
    wire(sheet, line, 3)


@piece("kerchief")
def kerchief(target):
    sheet = target.on("necklace")
    for shape in (mirrored("0,199 16,192! 19,204! 0,212"), outline("13,207! 32,206 46,218! 28,220"),
                  outline("13,207! 26,224 26,246! 13,228"), ellipse(13, 208, 5)):
        solid(sheet, shape)


@piece("scarf")
def scarf(target):
    sheet = target.on("necklace")
    modelled(sheet, outline("-34,220! -10,226! -14,290 -12,352! -38,350! -39,290"), depth=5)
    sheet.line([curve(f"{x},352 {x},362") for x in range(-36, -11, 5)], SHADE, 2.2)
    modelled(sheet, mirrored("0,198 19,189 31,204 30,224 0,240"), depth=5)
    shadow(sheet, [taper("-24,202 0,214 26,200", 3), taper("-26,216 0,228 24,217", 3)], 0.2)


@piece("bangles")
def bangles(target):
    wire(target.on("wrist*"), [curve(f"51,{y} 61,{y + 2.5} 71,{y}") for y in (486, 491, 496)], 2.4)


@piece("glasses", lens=outline("7,110 22,106 41,105! 39,121 26,129 11,124"), width=2.4)
@piece("spectacles", lens=ellipse(23, 117, 15.5, 14), width=1.3)
def glasses(target, lens, width):
    sheet = target.on("glasses")
    sheet.fill(both(lens), WHITE, 0.12)
    wire(sheet, both(lens), width, True)
    wire(sheet, [curve("-7,113 0,111 7,113")] + both(curve("40,111 49,110")), width)


@piece("sunglasses")
def sunglasses(target):
    sheet = target.on("hat")
    wire(sheet, curve("-52,68 -40,52 0,47 40,52 52,68"), 2.4)
    lenses = both(outline("5,45 22,41 40,46 38,61 24,65 9,59"))
    sheet.fill(lenses, sheet.fade((0, 42), (0, 66), "#241438", "#7a4a9a"), edge=MAIN, width=2.6)
    sheet.line([curve("14,56 22,46"), curve("-30,57 -22,46")], WHITE, 2, 0.45)


@piece("mask")
def mask(target):
    sheet = target.on("mask")
    for side in (-1, 1):
        rim = ellipse(23, 116, 18, 13).turned(-8, (23, 116)).scaled(side, 1)
        sheet.fill(outline("36,104! 50,98 60,84! 58,108 42,126!").scaled(side, 1), MAIN, edge=GOLD)
        sheet.line(rim, GOLD, 10, closed=True)
        sheet.line(rim, MAIN, 7.4, closed=True)
    sheet.fill(star(0, 108, 9), GOLD)


@piece("headband")
def headband(target):
    solid(target.on("hat"), taper("-53,92 -42,60 0,45 42,60 53,92", 3, 9, 10, 9, 3))
    target.on("hat").fill(taper("-38,56 -22,46 -2,43", 2), WHITE, 0.5)


@piece("flower")
def flower(target):
    sheet = target.on("hat")
    sheet.fill([outline("0,0! 10,-10 8,-28! -4,-14").turned(turn).moved(-48, 80) for turn in (20, 190)], "#3f9a5c")
    for turn in range(0, 360, 72):
        solid(sheet, outline("0,0! 8,-9 5,-17 -5,-17 -8,-9").turned(turn).moved(-48, 80), width=0.8)
    sheet.fill(star(-48, 80, 9, 5, 0.4), SHADE)
    sheet.fill(ellipse(-48, 80, 3.2), GOLD)


@piece("tiara")
def tiara(target):
    sheet = target.on("hat")
    band = curve("-38,57 0,46 38,57")
    for x, y in band.spaced(7, 0.08, 0.92):
        height = 24 - abs(x) * 0.42
        solid(sheet, outline(f"0,0! 5,{-height * 0.45} 0,{-height}! -5,{-height * 0.45}").moved(x, y), width=0.7)
        sheet.fill(ellipse(x, y - height * 0.45, 1.9, 2.8), WHITE)
    wire(sheet, band, 3)


def hat(target, brim_height):
    sheet = target.on("hat")
    shadow(sheet, [ellipse(0, brim_height, 60, 14)], 0.16, FOREHEAD)
    return sheet


@piece("beret")
def beret(target):
    sheet = hat(target, 62)
    sheet.line("4,22 7,12", LINE, 4)
    modelled(sheet, outline("-50,66 -56,48 -30,24 16,19 58,36 74,62 56,74 10,58"), depth=8)
    sheet.line("-48,65 0,56 52,72", SHADE, 4)


@piece("beanie")
def beanie(target):
    sheet = hat(target, 78)
    solid(sheet, star(0, 14, 16, 14, 0.82), "trim")
    modelled(sheet, mirrored("0,20 34,28 55,56 58,76! 0,70"))
    modelled(sheet, mirrored("0,56 34,59 59,70! 59,92! 32,81 0,78"))
    sheet.line([curve(f"{x},{59 + x * x / 280} {x},{76 + x * x / 250}") for x in range(-49, 50, 7)], LINE, 1, 0.4)


@piece("sun-hat", brim=108, crown="0,16 30,20 46,42 50,64! 0,68")
@piece("fedora", brim=80, crown="0,20! 20,12 40,22 50,64! 0,68")
def brimmed_hat(target, brim, crown):
    tilt = (-5, (0, 66))
    solid(target.on("hatBack"), ellipse(0, 78, brim, brim * 0.27).turned(*tilt), shade="shade")
    sheet = hat(target, 76)
    modelled(sheet, mirrored(f"0,50 {brim * 0.6},56 {brim},77! {brim * 0.55},76 0,78").turned(*tilt))
    modelled(sheet, mirrored(crown).turned(*tilt))
    solid(sheet, mirrored("0,54 47,49! 50,64! 0,69").turned(*tilt), "trim")


@piece("peaked-cap")
def peaked_cap(target):
    sheet = hat(target, 78)
    modelled(sheet, mirrored("0,18 40,24 64,42 53,66! 0,62"))
    solid(sheet, mirrored("0,54 53,58! 53,74! 0,70"), "trim")
    solid(sheet, mirrored("0,68 52,72! 32,83 0,87"), "trim", "shade")
    sheet.line("-50,70 0,67 50,70", GOLD, 2.4)
    sheet.fill(star(0, 42, 10, 5, 0.5), GOLD)


@piece("headphones")
def headphones(target):
    sheet = target.on("hat")
    wire(sheet, curve("-59,108 -54,60 0,31 54,60 59,108"), 6)
    for cup in both(box(50, 100, 18, 38, 9)):
        modelled(sheet, cup, depth=4)
