"""Prints in a garment's trim colour. Each takes a sheet and the shape of the cloth."""

from sketch import box, clip, ellipse, outline, star

from .piece import GOLD, tone

TRIM = tone("trim")


def _scatter(shape, step):
    left, top, right, bottom = shape.bounds()
    for row in range(int(top // step), int(bottom // step) + 2):
        for column in range(int(left // step) - 1, int(right // step) + 2):
            yield (column + row % 2 / 2) * step, row * step, (row * 7 + column * 13) % 5


def _print(sheet, shape, motifs, paint=TRIM, opacity=1):
    sheet.fill([part for motif in motifs for part in clip(motif, shape)], paint, opacity)


def _rows(shape, step, thickness):
    left, top, right, bottom = shape.bounds()
    return [box(left - 1, y, right - left + 2, thickness) for y in range(int(top // step) * step, int(bottom), step)]


def stripes(sheet, shape):
    _print(sheet, shape, _rows(shape, 15, 5.5))


def polka(sheet, shape):
    _print(sheet, shape, [ellipse(x, y, 3.2) for x, y, _ in _scatter(shape, 19)])


def plaid(sheet, shape):
    left, top, right, bottom = shape.bounds()
    columns = [box(x, top - 1, 8, bottom - top + 2) for x in range(int(left // 26) * 26 - 4, int(right), 26)]
    _print(sheet, shape, _rows(shape, 26, 8), opacity=0.3)
    _print(sheet, shape, columns, opacity=0.3)


def floral(sheet, shape):
    blooms = [(x + k * 3, y - k * 2, k) for x, y, k in _scatter(shape, 38) if shape.contains((x + k * 3, y - k * 2))]
    petal, leaf = outline("0,0! 3.2,-5 0,-8.5 -3.2,-5"), outline("7,7! 14,8 18,15! 10,14")
    _print(sheet, shape, [leaf.turned(k * 70).moved(x, y) for x, y, k in blooms], opacity=0.5)
    _print(sheet, shape, [petal.turned(k * 20 + turn).moved(x, y) for x, y, k in blooms for turn in range(0, 360, 72)])
    _print(sheet, shape, [ellipse(x, y, 1.8) for x, y, _ in blooms], GOLD)


def stars(sheet, shape):
    _print(sheet, shape, [star(x + k * 4, y + k * k, 2.6 + k * 1.1) for x, y, k in _scatter(shape, 33)], opacity=0.9)


def nordic(sheet, shape):
    _print(sheet, shape, [box(-100, y, 200, 4) for y in (252, 288, 462)])
    _print(sheet, shape, [star(x, 272, 10, 4, 0.5) for x in range(-88, 89, 22)])
    _print(sheet, shape, [star(x, y, 2.6, 4, 0.6) for x, y, _ in _scatter(shape, 20) if 300 < y < 450])
