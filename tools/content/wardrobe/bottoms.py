"""Skirts, trousers and shoes."""

import math

from sketch import Shape, box, clip, curve, ellipse, outline, taper

from . import patterns
from .piece import GOLD, WHITE, modelled, piece, shadow, solid, tone

HIP = "42,384 57,420 72,465"


def waistband(sheet, belt=False):
    band = outline("-43,374! 0,377 43,374! 46,393! 0,397 -46,393!")
    if belt:
        sheet.fill(band, "#5b3626", edge="#34191c")
        sheet.line(box(-8, 378, 16, 17, 4), GOLD, 2.8, closed=True)
    else:
        solid(sheet, band, shade="shade")


def hem(width, y, ripples, depth):
    """From right to left, dipping in the middle as a circle of cloth does."""
    return Shape((width * (1 - i / 40), y + width * 0.13 * math.sin(math.pi * i / 80) +
                  depth * math.sin(math.pi * ripples * i / 80) ** 2) for i in range(1, 80))


def skirt(target, side, ripples=5, depth=6, pattern=None, folds=True):
    sheet = target.on("skirt")
    edge = curve(f"{HIP} {side}")
    width, y = edge[-1]
    shape = edge + hem(width, y, ripples, depth) + edge.flipped().back()
    modelled(sheet, shape, pattern=pattern, depth=14)
    for k in range(1, ripples) if folds else ():
        at = 1 - 2 * k / ripples
        fold = curve(f"{at * 36},{402 + k % 2 * 30} {at * 68},500 {at * width},{y + 30}")
        shadow(sheet, [taper(fold, 0.5, 4, width * 0.14)], 0.16, shape)
        sheet.fill(clip(taper(fold.moved(-width * 0.13, 0).spaced(20, 0.2, 1), width * 0.07), shape), WHITE, 0.11)
    waistband(sheet)
    return sheet, shape


@piece("a-line")
@piece("a-line-polka", pattern=patterns.polka)
@piece("a-line-plaid", pattern=patterns.plaid)
@piece("a-line-floral", pattern=patterns.floral)
def a_line(target, pattern=None):
    skirt(target, "94,570 120,700", pattern=pattern)


@piece("pleated")
def pleated(target):
    sheet, shape = skirt(target, "88,600 104,780", 14, 3, folds=False)
    pleats = [taper(f"{k * 5.6},398 {k * 10.2},480 {k * 12.4},600 {k * 14.9},810", 1, 4, 7) for k in range(-6, 7)]
    shadow(sheet, pleats, 0.17, shape)


@piece("pencil")
@piece("pencil-plaid", pattern=patterns.plaid)
def pencil(target, pattern=None):
    sheet, _ = skirt(target, "76,520 70,620 61,728", 1, 0, pattern, False)
    shadow(sheet, [taper("-56,470 -10,500 40,496", 4), taper("-44,520 0,542 46,536", 3)], 0.09)
    sheet.fill([ellipse(28 + k, 414 + k * 22, 2.8) for k in range(3)], GOLD)


@piece("maxi")
@piece("maxi-floral", pattern=patterns.floral)
@piece("maxi-stars", pattern=patterns.stars)
def maxi(target, pattern=None):
    skirt(target, "88,620 112,890", 6, 7, pattern)


@piece("gown")
@piece("gown-stars", pattern=patterns.stars)
def gown(target, pattern=None):
    sheet, _ = skirt(target, "79,560 86,700 112,850 146,948", 7, 8, pattern)
    sheet.line("-43,386 0,390 43,386", GOLD, 3)
    sheet.fill(ellipse(0, 389, 6.5), GOLD, edge="#b9791c")


@piece("tiered")
def tiered(target):
    sheet, shape = skirt(target, "96,600 128,810", 9, 6)
    for y, width in ((530, 84), (665, 105), (802, 126)):
        frill = hem(width, y, 9, 4)
        shadow(sheet, [taper(frill.moved(0, 6), 7, 7)], 0.14, shape)
        sheet.line(frill, tone("trim"), 4.4)


@piece("wrap-skirt")
@piece("wrap-skirt-floral", pattern=patterns.floral)
def wrap_skirt(target, pattern=None):
    sheet, shape = skirt(target, "80,580 88,770", 3, 8, pattern, False)
    edge = curve("34,396 30,520 0,680 -48,784")
    shadow(sheet, [taper(edge.moved(4, 0), 3, 9, 12)] +
           [taper(f"32,{400 + k * 8} -10,{440 + k * 44} -66,{470 + k * 76}", 4) for k in range(3)], 0.15, shape)
    sheet.line(edge, tone("main", "line"))
    for tie in (outline("34,390! 52,420 58,480! 44,470"), outline("34,390! 36,430 30,466! 24,430"), ellipse(34, 389, 7)):
        solid(sheet, tie, shade="light")


def trousers(target, slot, leg, crease, pattern=None, belt=False):
    sheet = target.on(slot)
    shape = outline(f"-0.6,384! {HIP.replace('384', '384!')} {leg} 2,560 -0.6,516!")
    modelled(sheet, shape, pattern=pattern, depth=8)
    shadow(sheet, [taper(crease, 2.6), taper("2,512 14,504 28,490", 2.6)], 0.2)
    sheet.line("32,398 40,424 60,436", tone("main", "line"), 1, 0.7)
    waistband(target.on("skirt"), belt)
    return sheet


@piece("wide-trousers", end=952)
@piece("culottes", end=815)
def wide_trousers(target, end):
    sheet = trousers(target, "trouser*", f"76,530 73,700 76,{end}! 40,{end + 6} 3,{end}! 5,720",
                     f"26,400 37,560 39,{end}")
    sheet.fill(taper(f"24,520 27,700 26,{end - 10}", 8), WHITE, 0.1)


SLIM_LEG = "74,520 63,630 52,716 53,775 44,850 38,902! 11,902! 10,850 6,780 10,720 6,650"


@piece("slim-trousers")
@piece("slim-trousers-plaid", pattern=patterns.plaid)
def slim_trousers(target, pattern=None):
    trousers(target, "legging*", SLIM_LEG, "30,420 36,560 31,720 25,896", pattern, True)


@piece("jeans")
def jeans(target):
    sheet = trousers(target, "legging*", SLIM_LEG, "16,716 30,724 46,714", belt=True)
    sheet.fill(taper("38,500 36,600 31,700", 22), WHITE, 0.13)
    sheet.line("67,470 69,520 58,630 48,716 49,775 35,890", "#f0c070", 0.8, 0.7)
    solid(sheet, box(9, 888, 31, 16, 3), shade="light")


def shoe(target, shape):
    sheet = target.on("shoe*")
    modelled(sheet, outline(shape), depth=4)
    sheet.fill(taper("19,978 21,986 26,992", 2.6), WHITE, 0.5)
    return sheet


@piece("pumps")
def pumps(target):
    solid(target.on("shoe*"), outline("12,950! 18,950! 16,990! 13.5,990!"), shade="shade")
    shoe(target, "13,940! 16,962 26,974 35,964 36,944! 41,968 39,986 30,1002! 16,988 11,966")


@piece("flats")
def flats(target):
    sheet = shoe(target, "13,948! 17,966 26,972 35,966 37,950! 41,972 40,990 29,999 16,992 11,970")
    sheet.fill([ellipse(22, 975, 4, 2.6), ellipse(31, 975, 4, 2.6)], GOLD)


@piece("sandals")
def sandals(target):
    sheet = target.on("shoe*")
    solid(sheet, taper("12,966 16,989 29,997 39,985 40,966", 1, 4, 4, 4, 1))
    straps = [curve(text) for text in ("14,922 24,926 34,922", "14,934 37,962", "34,934 13,962", "14,976 26,973 39,976")]
    sheet.line(straps, tone("main", "line"), 5)
    sheet.line(straps, tone("main"), 3.4)


@piece("boots", shaft="9,876! 25,880 42,876! 38,920")
@piece("tall-boots", shaft="7,830 4,780 6,748! 30,754 55,746! 55,782 46,852 38,920")
def boots(target, shaft):
    sheet = shoe(target, f"{shaft} 42,966 41,988 29,1000 15,991 10,966 11,920")
    sheet.line("11,930 24,936 38,930", tone("main", "line"), 3.4)
    sheet.fill(box(29, 929, 6, 8, 1.5), GOLD)
    sheet.fill(taper("18,884 18,904 18,924", 3), WHITE, 0.25)


@piece("sneakers")
def sneakers(target):
    sheet = shoe(target, "12,932! 24,938 36,932! 42,966 43,988 28,998 12,991 9,966")
    sheet.line("10,984 16,994 28,998 38,995 43,984", tone("trim"), 4.4)
    sheet.line([curve(f"19,{y} 32,{y}") for y in (948, 956, 964)], tone("trim"), 2)
