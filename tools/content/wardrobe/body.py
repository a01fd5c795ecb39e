"""Neck, arms, hands and lower legs: all of the skin that clothes leave to be seen."""

from sketch import box, clip, curve, ellipse, mirrored, outline, subtract, taper

from .piece import GOLD, WHITE, both, merged, modelled, piece, solid, tone

SKIN, SHADE, LINE, LIGHT = (tone("skin", shade) for shade in (None, "shade", "line", "light"))

LEG = outline("8,630! 59,630! 52,690 49,722 51,772 43,850 33,915 34,934 38,962 38,980 29,994 17,986 13,962 14,936 "
              "15,912 13,850 9,780 13,728 11,690")


def limb(sheet, shape, edges):
    """Skin outlined only along `edges`, so that a joint shows no seam."""
    sheet.fill(shape, SKIN)
    sheet.fill(subtract(shape, shape.moved(-4.5, 0.3)), SHADE, 0.55)
    sheet.line(edges, LINE, 1.1)


def neck(target, half_width):
    sheet = target.on("neck")
    side = f"{half_width},150 {half_width},184 {half_width + 4},204 40,220 60,230"
    shape = mirrored(f"0,148 {side.replace(',150', ',150!')} 57,250 50,280! 0,290")
    sheet.fill(shape, SKIN)
    sheet.fill(clip(outline("-30,140! 30,140! 26,180 8,197 -8,193 -26,176"), shape), SHADE)
    sheet.line(both(curve(side)), LINE, 1.1)
    sheet.fill(both(taper("6,229 16,226 36,227", 2)), SHADE, 0.9)


def finger(text, width=5.6):
    line = curve(text)
    return [taper(line, width + 0.8, width, width - 1.4), ellipse(*line[-1], (width - 1.4) / 2)]


def hand(target, name, palm, fingers, held=None):
    sheet = target.on("hand*", name)
    if held:
        held(sheet)
    digits = [finger(text) for text in fingers]
    merged(sheet, [outline(palm)] + [part for digit in digits for part in digit], "skin")
    for digit in digits[:-1]:
        sheet.line(type(digit[0])(digit[0][8:27]), LINE, 0.7, 0.6)
    sheet.fill(ellipse(61, 500, 7.6, 7), SKIN)


def lemonade(sheet):
    """A glass that stands upright when the hand points at the figure's middle."""
    glass = outline("30,524! 30,556! 84,552! 84,528!")
    sheet.line("78,538 20,534 12,526", "#ff4f8b", 2.6)
    sheet.fill(glass, "#eaf8ff", 0.75, edge="#9ac4d8")
    sheet.fill(outline("40,527! 40,553! 81,550! 81,530!"), "#ffe25a")
    sheet.fill(ellipse(30, 555, 8), "#fff3a8", edge=GOLD, width=2)
    sheet.line("36,530 76,532", WHITE, 2, 0.7)


def hands(target):
    palm = "54,500 68,500 71,520 71,538 60,541 51,534 51,518"
    hand(target, "relaxed", palm, ["68,532 69,550 66,562", "64,534 64,556 60,570", "59,534 58,556 54,570",
                                   "54,532 53,550 50,564", "54,512 47,528 45,544"])
    hand(target, "open", palm, ["68,532 74,547 78,558", "64,534 68,554 70,569", "59,534 60,556 60,573",
                                "54,532 52,552 50,568", "54,514 44,526 37,538"])
    hand(target, "point", palm, ["68,530 68,542 64,546", "64,532 63,545 60,549", "59,532 59,545 57,548",
                                 "54,532 53,554 53,572", "54,512 48,526 50,540"])
    hand(target, "fist", palm, ["68,530 69,540 66,544", "64,532 64,543 62,547", "59,532 59,543 57,547",
                                "54,532 53,542 53,546", "54,512 48,524 51,536"])
    hand(target, "glass", "54,500 68,500 73,516 72,530 60,532 52,528 51,516",
         ["72,524 74,536 73,546", "67,526 68,540 67,551", "61,526 62,540 61,552", "55,526 56,538 55,550",
          "54,510 48,518 46,526"], lemonade)


@piece("body", neck_width=15)
@piece("broad-body", neck_width=21)
def body(target, neck_width):
    neck(target, neck_width)
    upper = outline("61,229 74,235 78,256 76,300 73,350 72,382 61,393 50,382 48,345 45,290 46,245")
    limb(target.on("arm*"), upper, upper + upper[:1])
    outer, inner = curve("72,383 73.5,410 71,455 68.5,503"), curve("50,385 48.5,410 51,455 53.5,503")
    limb(target.on("forearm*"), outer + inner.back() + curve("50,382 53,374 61,371 69,374 72,382"), [outer, inner])
    hands(target)
    for radius, opacity in ((104, 0.08), (84, 0.1), (62, 0.12)):
        target.on("shadow").fill(ellipse(0, 990, radius, radius * 0.17), "#1d0f33", opacity)
    leg = target.on("leg*")
    solid(leg, LEG, "skin")
    leg.fill(subtract(LEG, LEG.moved(-6, 0.3)), SHADE, 0.55)
    leg.fill(taper("27,745 26,810 24,900", 6), LIGHT, 0.4)
    leg.fill(taper("21,722 30,729 40,722", 2.4), SHADE)


@piece("display-bust")
def display_bust(target):
    """What accessories are shown on when nobody wears them."""
    sheet = target.on("neck")
    modelled(sheet, mirrored("0,150 16,150! 18,198 40,218 66,230! 44,262 0,274"))
    modelled(target.on("head"), mirrored("0,44 32,52 47,80 49,110 46,134 36,156 17,173 0,179"))


@piece("display-foot")
def display_foot(target):
    """What shoes are shown on when nobody wears them."""
    modelled(target.on("leg*"), clip(LEG, box(0, 895, 60, 110))[0], depth=4)
