"""Tops, and the jackets and aprons that go over them."""

from sketch import Shape, box, curve, ellipse, mirrored, outline, taper

from . import patterns
from .piece import GOLD, SHADOW, WHITE, both, modelled, piece, shadow, solid, tone

SIDE = "57,280 60,303 52,334 42,376 42,392! 0,392"
SHOULDER = "41,218 59,228! 59,256"


def sleeves(target, kind, layer="Sleeve", pattern=None, ease=0, cuff="main"):
    upper = target.on(f"arm{layer}*")
    if kind in ("short", "puff"):
        shape = outline("60,227 76,233 82,262 82,304! 43,308! 43,250" if kind == "short" else
                        "60,224 80,228 90,260 86,296 77,310! 45,310! 40,285 43,245")
        shadow(upper, [box(47, 300, 28, 14)])
        modelled(upper, shape, pattern=pattern, depth=6)
        if kind == "puff":
            shadow(upper, [taper(f"{x},308 {x + 3},292 {x + 3},274", 2.6) for x in (56, 66, 75)])
            solid(upper, box(44, 306, 34, 8, 3))
        return
    centre = (61, 382)
    shape = outline("60,227 75,233 80,258 78,310 75,382 71,392 61,396 51,392 47,382 43,310 44,245")
    modelled(upper, shape.scaled(1 + ease, 1 + ease / 8, centre), pattern=pattern, depth=6)
    end, wrist = (440, 14) if kind == "rolled" else (494, 10.5)
    swell = 5 if kind == "bishop" else 0
    outer = curve(f"75,383 {76 + swell / 2},410 {61 + wrist + 2 + swell * 1.6},{end - 22} {61 + wrist},{end - 6}")
    outer = outer.scaled(1 + ease, 1, centre)
    inner = outer.scaled(-1, 1, centre)
    cap = curve("47,382 51,372 61,368 71,372 75,382").scaled(1 + ease, 1 + ease, centre)
    lower = target.on(f"forearm{layer}*")
    modelled(lower, outer + inner.back() + Shape(cap[1:-1]), pattern=pattern, depth=6, edged=False)
    lower.line([outer, inner], tone("main", "line"))
    shadow(lower, [taper("49,388 57,393 66,392", 2), taper("50,400 56,403 62,403", 1.6)])
    half = wrist * (1 + ease) + 0.6
    solid(lower, box(61 - half, end - 10, half * 2, 13, 3), cuff)


def torso(target, neckline, pattern=None, shoulder=SHOULDER):
    sheet = target.on("top")
    shape = mirrored(f"{neckline} {shoulder} {SIDE}")
    modelled(sheet, shape, pattern=pattern, depth=11)
    shadow(sheet, both(taper("10,322 30,329 53,318", 5)), 0.09)
    shadow(sheet, both(taper("24,384 27,364 33,344", 2.6)) + both(taper("10,384 10,372 12,358", 2)), 0.13)
    return sheet


def buttons(sheet, heights, x=0, paint=None, radius=2.3):
    sheet.fill([ellipse(x, y, radius) for y in heights], paint or tone("main", "light"), edge=tone("main", "line"),
               width=0.8)


def overlay(sheet, shapes, tint="main", shade=None):
    """Collars, lapels and bows, which cast a little shadow."""
    for shape in shapes:
        shadow(sheet, [shape.moved(0.6, 2.6)])
        solid(sheet, shape, tint, shade)


@piece("blouse")
@piece("blouse-plaid", pattern=patterns.plaid)
def blouse(target, pattern=None):
    sheet = torso(target, "0,248! 12,228 19,204!", pattern)
    sheet.line([curve("-4,252 -4,390"), curve("4,252 4,390")], tone("main", "line"), 0.8, 0.5)
    buttons(sheet, range(266, 380, 27))
    overlay(sheet, both(outline("17,197! 28,208 35,236! 22,234! 17,250! 1,248! 13,224")), shade="light")
    sleeves(target, "rolled", pattern=pattern)


@piece("bow-blouse")
@piece("bow-blouse-polka", pattern=patterns.polka)
def bow_blouse(target, pattern=None):
    sheet = torso(target, "0,212 18,204!", pattern)
    overlay(sheet, [mirrored("0,203 17,196! 20,208! 0,217")] + both(outline("1,218! 14,250 20,290! 7,284! 2,250")) +
            both(outline("2,217! 20,207 32,216 28,234 16,230")) + [ellipse(0, 218, 5.5, 6.5)], shade="light")
    sleeves(target, "bishop", pattern=pattern)


@piece("wrap-top")
@piece("wrap-top-floral", pattern=patterns.floral)
@piece("wrap-top-polka", pattern=patterns.polka)
def wrap_top(target, pattern=None):
    sheet = torso(target, "0,262! 15,236 24,209!", pattern)
    shadow(sheet, [taper("0,264 -18,314 -40,372", 3, 6, 2)])
    sheet.line([curve("25,210 16,237 0,264 -20,312 -42,370"), curve("-25,210 -16,237 -1,262")], tone("main", "shade"), 3)
    sleeves(target, "rolled", pattern=pattern)


@piece("turtleneck")
def turtleneck(target):
    sheet = torso(target, "0,206 18,203!")
    overlay(sheet, [mirrored("0,190 17,184! 20,208! 0,216")])
    sheet.line([curve(f"{x},192 {x * 1.1},211") for x in range(-12, 13, 6)], tone("main", "line"), 0.7, 0.4)
    sleeves(target, "long")


@piece("tee")
def tee(target):
    torso(target, "0,234 16,228 24,209!").line("-24,210 -16,229 0,235 16,229 24,210", tone("main", "shade"), 3.4)
    sleeves(target, "short")


@piece("boat-neck")
@piece("breton", pattern=patterns.stripes)
def boat_neck(target, pattern=None):
    torso(target, "0,238 26,233 44,220!", pattern, "59,228! 59,256")
    sleeves(target, "rolled", pattern=pattern)


@piece("puff-top")
@piece("puff-top-polka", pattern=patterns.polka)
def puff_top(target, pattern=None):
    sheet = torso(target, "0,256 24,254 31,246 33,214!", pattern, "59,228! 59,256")
    for x, y in curve("-28,252 0,258 28,252").spaced(9):
        solid(sheet, ellipse(x, y, 3.8, 3), shade="light", width=0.7)
    buttons(sheet, range(278, 380, 24))
    sleeves(target, "puff", pattern=pattern)


@piece("halter")
def halter(target):
    sheet = torso(target, "0,210 17,204!", shoulder="32,232 48,258")
    shadow(sheet, both(taper("6,218 14,256 20,300", 3)) + both(taper("13,216 28,252 42,290", 2.6)), 0.14)
    sheet.fill(mirrored("0,204 17,198! 19,208! 0,215"), GOLD, edge="#b9791c")


@piece("bodice")
def bodice(target):
    sheet = torso(target, "0,264! 20,248 34,215!", shoulder="54,224! 52,252")
    shadow(sheet, [taper(f"{48 - k * 2},{262 + k * 24} 6,{296 + k * 20} {-44 + k * 2},{322 + k * 16}", 3.4)
                   for k in range(4)], 0.13)
    sheet.line(both(curve("0,264 20,248 34,216")), tone("main", "light"), 2.4)


@piece("mandarin")
def mandarin(target):
    sheet = torso(target, "0,210 18,204!")
    for collar in both(outline("1,216! 4,200 17,191! 20,208!")):
        sheet.fill(collar, tone("main"), edge=tone("trim"), width=2)
    seam = curve("0,217 12,238 40,254 47,300 38,376")
    sheet.line(seam, tone("trim"), 2.2)
    sheet.line([curve(f"{x - 5},{y + 3} {x + 5},{y - 3}") for x, y in seam.spaced(4, 0.1, 0.55)], tone("trim"), 3.4)
    sleeves(target, "short")


@piece("knit")
@piece("knit-nordic", pattern=patterns.nordic)
def knit(target, pattern=None):
    sheet = torso(target, "0,220 13,216 20,205!", pattern)
    if not pattern:
        for x in (-30, 0, 30):
            cable = [taper(f"{x - 5},{y} {x},{y + 8} {x + 5},{y + 17}", 3.2) for y in range(244, 364, 12)]
            shadow(sheet, cable, 0.15)
    overlay(sheet, [mirrored("0,216 12,212 18,200! 26,208! 17,223 0,228")])
    sleeves(target, "bishop", pattern=pattern)


def fronts(target, opening, hem, shoulder="44,216 63,226! 63,256"):
    """The two halves of a jacket: `opening` runs from the hem up to the neck, `hem` down the side."""
    sheet = target.on("jacket")
    half = outline(f"{opening} {shoulder} 60,282 62,304 55,340 {hem}")
    for shape in both(half):
        sheet.fill(shape.scaled(0.94, 1).moved(0, 2), SHADOW, 0.13)
    for shape in both(half):
        modelled(sheet, shape, depth=7)
    return sheet


def lapels(sheet, point):
    overlay(sheet, both(outline(f"20,200! 34,210 43,236! 35,241! 44,250! 28,296 {point}! 17,270")), shade="light")


@piece("blazer")
def blazer(target):
    sheet = fronts(target, "22,482! 6,430 0,366! 15,290 20,202!", "47,384 64,425 77,474!")
    lapels(sheet, "1,362")
    buttons(sheet, (372, 398), 3, GOLD, 3.2)
    sheet.line(both(curve("34,432 60,427")), tone("main", "line"), 2)
    sleeves(target, "long", "Jacket", ease=0.14)


@piece("coat")
def coat(target):
    sheet = fronts(target, "42,690! 30,520 20,384 18,290 20,202!", "50,384 74,450 90,560 102,676!")
    lapels(sheet, "20,350")
    shadow(sheet, both(taper("52,470 64,570 72,680", 5)))
    sheet.line(both(curve("50,455 66,490")), tone("main", "line"), 2.4)
    for x in (-32, 32):
        buttons(sheet, (366, 402, 438), x, "#5a3a2a", 3.2)
    sleeves(target, "long", "Jacket", ease=0.2)


@piece("cardigan")
def cardigan(target):
    sheet = fronts(target, "24,474! 18,384 18,290 22,205!", "50,384 66,425 76,466!")
    sheet.line(both(curve("25,208 21,290 21,384 27,471")), tone("main", "shade"), 6)
    buttons(sheet, range(300, 460, 32), -22, "#fff4e0")
    sheet.line(both(curve("30,468 73,461")), tone("main", "shade"), 7)
    sleeves(target, "bishop", "Jacket", ease=0.14)


@piece("biker")
def biker(target):
    sheet = fronts(target, "20,396! 18,290 20,202!", "50,372 51,390!")
    overlay(sheet, both(outline("20,200! 36,210 50,238! 36,240! 48,262! 19,306! 18,250")), shade="shade")
    sheet.line(both(curve("21,308 22,392")) + both(curve("34,352 45,332")), "#dfe3ee", 1.8)
    sheet.fill(both(ellipse(41, 260, 1.8)) + both(ellipse(43, 234, 1.8)), "#dfe3ee")
    sheet.fill(both(taper("50,280 52,300 47,326", 3)), WHITE, 0.25)
    sleeves(target, "long", "Jacket", ease=0.14)


@piece("waistcoat")
def waistcoat(target):
    sheet = fronts(target, "16,424! 0,402! 0,310! 20,262 30,212!", "45,380 50,404!", "52,222! 50,256")
    buttons(sheet, range(320, 400, 23), 0, GOLD, 2.8)
    sheet.line(both(curve("20,372 37,368")), tone("main", "line"), 1.8)


@piece("apron", skirt=True)
@piece("dungarees", skirt=False)
def apron(target, skirt):
    sheet = target.on("jacket")
    overlay(sheet, both(taper("27,280 32,245 34,214", 8, 8)))
    below = "58,440 68,520 70,620 60,634 0,638" if skirt else "48,400! 0,402"
    modelled(sheet, mirrored(f"0,272 33,272! 37,330 44,380! {below}"))
    sheet.fill(both(ellipse(27, 280, 3.4)), GOLD, edge="#b9791c", width=0.8)
    top = 470 if skirt else 300
    solid(sheet, mirrored(f"0,{top} 22,{top}! 22,{top + 28} 0,{top + 40}"), shade="shade")
    solid(sheet, box(-45, 376, 90, 13, 4), shade="shade")
