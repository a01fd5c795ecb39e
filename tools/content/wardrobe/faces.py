"""Heads and features. Eyes, brows and lips each come in every expression that the rig shows."""

import random

from sketch import between, clip, curve, ellipse, mirrored, outline, subtract, taper

from .piece import WHITE, both, piece, solid, tone

SKIN, SHADE, LINE, LIGHT = (tone("skin", shade) for shade in (None, "shade", "line", "light"))
LASH = "#22101f"
BROW_LINE = "0,44 32,52 47,80"


@piece("oval-face", jaw="49,110 46,134 36,156 17,173 0,179")
@piece("heart-face", jaw="50,110 46,133 33,156 13,174 0,179")
@piece("round-face", jaw="50,112 48,136 38,158 18,173 0,177")
@piece("square-face", jaw="49,110 47,136 40,156 18,174 0,178")
@piece("long-face", jaw="47,110 45,136 36,159 16,177 0,182")
@piece("strong-face", jaw="49,110 48,138 42,163 19,180 0,183", blush=0.08)
def face(target, jaw, blush=0.3):
    sheet = target.on("head")
    solid(sheet, both(ellipse(49, 123, 6, 12).turned(10, (49, 123))), "skin")
    sheet.fill(both(taper("51,116 52.5,122 50,130", 2.4)), SHADE)
    shape = mirrored(f"{BROW_LINE} {jaw}")
    sheet.fill(shape, SKIN)
    sheet.fill(shape, sheet.halo(-6, 112, 62, (LIGHT, 0.35), (LIGHT, 0.15), (LIGHT, 0)))
    sheet.fill(subtract(shape, shape.moved(-5, -2)), SHADE, 0.5)
    for x in (-28, 28):
        glow = sheet.halo(x, 138, 17, ("#ff4f6b", blush), ("#ff4f6b", blush / 2), ("#ff4f6b", 0))
        sheet.fill(clip(ellipse(x, 138, 17), shape), glow)
    sheet.line(shape, LINE, 1.1, closed=True)


def open_eye(sheet, side, upper, lower, look):
    upper, lower = upper.scaled(side, 1), lower.scaled(side, 1)
    white = upper + type(lower)(lower.back()[1:-1])
    x = 22.5 * side + look
    sheet.fill(white, "#fffaf6")
    iris = sheet.fade((x, 110), (x, 123), tone("main", "line"), tone("main"), tone("main", "light"))
    sheet.fill(clip(ellipse(x, 116, 7), white), tone("main", "line"))
    sheet.fill(clip(ellipse(x, 116, 6.1), white), iris)
    sheet.fill(clip(ellipse(x, 115.8, 3.1), white), "#160a18")
    sheet.fill(subtract(white, white.moved(0, 2.6)), "#3a1c40", 0.25)
    sheet.fill([ellipse(x - 2.4, 113.9, 1.7), ellipse(x + 2.8, 118.8, 0.8)], WHITE, 0.95)
    sheet.fill(taper(lower.spaced(12, 0.15, 1), 0.2, 0.8, 1.4), LASH, 0.6)


def lashes(sheet, lid, wing):
    x, y = lid[-1]
    if not wing:
        sheet.fill(both(taper(lid, 0.8, 2, 2, 1.2)), LASH)
        return
    sheet.fill(both(taper(lid.moved(0, -0.5), 0.6, 2.2, 3, 3.2)), LASH)
    sheet.fill(both(taper(f"{x - 3},{y - 1.6} {x + 1},{y - 1} {x + wing},{y - wing * 0.9}", 3, 2.6, 0)), LASH)
    for lx, ly in lid.spaced(2, 0.68, 0.84):
        sheet.fill(both(taper(f"{lx - 1},{ly} {lx + 2},{ly - 1.6} {lx + 4},{ly - 4.2}", 1.8, 1.2, 0)), LASH)


@piece("almond-eyes", top="10.5,119.5 16,112.6 24,110.4 31,112.4 36,116.5", bottom="16,121 24,122 31,120.6")
@piece("round-eyes", top="11,119.5 15,112.8 23,110.4 31,112.4 35.5,117.5", bottom="16,121.6 23,122.8 31,121.4", wing=4)
@piece("taper-eyes", top="10.5,120 16,113.8 24,111.6 31,112.6 36.5,115.4", bottom="16,121 24,121.4 31,119.6", crease=2.4)
@piece("hooded-eyes", top="10.5,119 16,113.2 24,111.6 31,113.2 36,117.6", bottom="16,121 24,122 31,120.8", crease=3,
       wing=4)
@piece("cat-eyes", top="10.5,120.4 16,113.4 24,110.8 31,111.6 36.5,114.4", bottom="16,121.6 24,121.8 32,119.2", wing=6.5)
@piece("plain-eyes", top="11,118.6 16,113.4 23,111.8 30,113.4 34.5,117.8", bottom="16,120.6 23,121.4 30,120.4", wing=0,
       crease=3)
def eyes(target, top, bottom, wing=5, crease=4.4):
    corners = top.split()[0], top.split()[-1]
    upper, lower = curve(top), curve(f"{corners[0]} {bottom} {corners[1]}")
    fold = upper.moved(0.4, -crease)
    lids = {"open": upper, "shut": between(upper, lower, 0.95), "glad": between(upper, lower, 0.22).moved(0, 2)}
    for name, lid in lids.items():
        sheet = target.on("eyes", name)
        if wing:
            paint = sheet.fade((0, 102), (0, 116), ("#7a2f55", 0), ("#7a2f55", 0.36))
            sheet.fill(both(upper.scaled(1.1, 1, (12, 0)).moved(0, -7) + lid.back()), paint)
        if name == "open":
            sheet.fill(both(taper(fold.spaced(12, 0.14, 0.92), 1)), LINE, 0.65)
            for side in (-1, 1):
                open_eye(sheet, side, upper, lower, 0)
        lashes(sheet, lid, wing)


@piece("arched-brows", line="9,103 19,99.4 30,97.4 40,102.4", widths=(3.4, 3.6, 2.8, 0.3))
@piece("soft-brows", line="9.5,102.4 19,99 29,98.6 39,103", widths=(2.6, 3.2, 2.4, 0.3))
@piece("straight-brows", line="9,102.6 19,100.6 30,99.6 39.5,102.6", widths=(3.6, 4, 3.2, 0.5))
@piece("heavy-brows", line="8,105 19,102.6 30,102 40,105", widths=(5, 5.6, 4.8, 1.6))
def brows(target, line, widths):
    brow = taper(line, *widths)
    for name, shape in (("calm", brow), ("raised", brow.moved(0, -3)), ("sad", brow.turned(13, (30, 100)))):
        sheet = target.on("brows", name)
        sheet.fill(both(shape), tone("hair", "line"))
        sheet.fill(both(shape), "#24121a", 0.42)


@piece("slim-nose", width=6.4, tip=141)
@piece("button-nose", width=6, tip=139.5)
@piece("broad-nose", width=8.6, tip=141)
def nose(target, width, tip):
    sheet = target.on("nose")
    sheet.fill(taper(f"6,112 4,124 {width - 0.6},{tip - 4}", 2.6), SHADE, 0.75)
    sheet.fill(mirrored(f"0,{tip - 1.6} {width},{tip - 3}! {width * 0.6},{tip + 0.6} 0,{tip + 2.4}"), SHADE, 0.9)
    sheet.fill(both(taper(f"1.6,{tip + 0.6} {width * 0.6},{tip - 0.8} {width},{tip - 0.8}", 1.6)), LINE, 0.9)
    sheet.fill([ellipse(-0.8, tip - 5.4, 2.2, 1.7), taper(f"-0.6,118 -0.8,125 -0.8,{tip - 8}", 1.8)], LIGHT, 0.6)


def mouth(sheet, width, corner, gap, full, tint):
    """`corner` is the height of the mouth's corners, `gap` how far the lips part."""
    y = 154 - gap * 0.2
    end = f"{width},{corner}!"
    lips = mirrored(f"0,{y - 3.2 * full}! 3.8,{y - 4.4 * full} {width * 0.62},{(y + corner) / 2 - 2.6 * full} {end} "
                    f"{width * 0.6},{(y * 3 + corner) / 4 + gap * 0.8 + 5 * full} 0,{y + gap + 6.4 * full}")
    sheet.fill(lips.moved(0, 2).scaled(0.6, 1), SHADE, 0.7)
    sheet.fill(lips, sheet.fade((0, y - 3), (0, y + gap + 4), tone(tint, "shade"), tone(tint)))
    upper = f"0,{y + 0.7} {width * 0.5},{(y * 3 + corner) / 4 + 0.2}"
    if gap:
        opening = mirrored(f"{upper} {width - 1},{corner + 0.2}! {width * 0.52},{y + gap * 0.76} 0,{y + gap + 0.6}")
        sheet.fill(opening, "#4a1226")
        sheet.fill(clip(ellipse(0, y + gap + 2, 7, 3.6), opening), "#d9566e")
        sheet.fill(clip(ellipse(0, y - 3, width + 1, 7.6), opening), "#fffaf4")
    else:
        half = curve(f"{upper} {width + 0.6},{corner - 0.2}")
        sheet.fill(taper(half.flipped().back() + half[1:], 0.7, 1.3, 1.3, 0.7), tone(tint, "line"))
    sheet.fill(taper(f"-5.4,{y + gap + 2.6} -1,{y + gap + 3.4} 3.6,{y + gap + 2.9}", 1.7), WHITE, 0.42)
    sheet.fill(both(taper(f"{width},{corner - 1.8} {width + 1.4},{corner - 0.6} {width + 1.6},{corner + 1.2}", 0.9)),
               LINE, 0.55)


@piece("full-lips", width=14.5, full=1.2)
@piece("bow-lips", width=13, full=1.02)
@piece("wide-lips", width=16, full=0.92)
@piece("plain-lips", width=15.5, full=0.6)
def lips(target, width, full):
    for name, stretch, corner, gap in (("smile", 1.04, 149.8, 0), ("grin", 1.1, 149.4, 5), ("laugh", 1.1, 148.8, 9),
                                       ("oh", 0.72, 155, 6), ("sad", 0.88, 156.4, 0)):
        mouth(target.on("mouth", name), width * stretch, corner, gap, full * (0.86 if gap else 1), "main")


@piece("freckles")
def freckles(target):
    chance = random.Random(4)
    dots = [ellipse(side * chance.uniform(9, 34), chance.uniform(127, 138), chance.uniform(0.55, 0.95))
            for side in (-1, 1) for _ in range(11)]
    target.on("marks").fill(dots, LINE, 0.55)


@piece("mole")
def mole(target):
    target.on("marks").fill(ellipse(23, 146, 1.2), "#4a2420")


@piece("beard", opacity=1, chin=192)
@piece("stubble", opacity=0.3, chin=183)
def beard(target, opacity, chin):
    shape = mirrored(f"0,168 14,165 21,153 34,146 44,132 46,112! 50,112! 49,140 43,165 21,{chin - 3} 0,{chin}")
    moustache = mirrored("0,145! 8,143.6 18,147 22,155! 12,150 0,149.4")
    for part in (shape, moustache):
        target.on("marks").fill(part, tone("hair"), opacity)
