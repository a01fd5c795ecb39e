"""A wardrobe piece, and the brushes that give all pieces one style.

The figure stands on x = 0 with her crown at y = 44 and her toes at y = 1000. Limbs are drawn once, on the right and
hanging straight down. Colours are placeholders such as "{main.shade}", which the game fills in for each wearer.
"""

from sketch import Sheet, clip, subtract

SHADOW = "#2a0f3d"
GOLD = "#ffc83d"
WHITE = "#ffffff"

CATALOGUE = {}


class Piece:
    """The pictures of one piece, by slot of the rig and attachment name."""

    def __init__(self):
        self.sheets = {}

    def on(self, slot, attachment=None):
        """The sheet for a slot. A slot ending in "*" stands for its left and right forms."""
        return self.sheets.setdefault((slot, attachment or slot.rstrip("*")), Sheet())


def piece(name, **options):
    """Lists the decorated function as the painter of a piece. It may be stacked to list variants."""

    def register(paint):
        CATALOGUE[name] = lambda target: paint(target, **options)
        return paint

    return register


def tone(tint, shade=None):
    return "{" + tint + (f".{shade}" if shade else "") + "}"


def both(shape):
    return [shape, shape.flipped()]


def solid(sheet, shapes, tint="main", shade=None, width=1.1):
    sheet.fill(shapes, tone(tint, shade), edge=tone(tint, "line"), width=width)


def shadow(sheet, shapes, opacity=0.16, within=None):
    if within:
        shapes = [part for shape in shapes for part in clip(shape, within)]
    sheet.fill(shapes, SHADOW, opacity)


def modelled(sheet, shape, tint="main", pattern=None, depth=9, edged=True):
    """A rounded form lit from the upper left."""
    left, top, right, _ = shape.bounds()
    sheet.fill(shape, tone(tint))
    if pattern:
        pattern(sheet, shape)
    sheet.fill(shape, sheet.fade((left, top), (right, top), (SHADOW, 0.05), (WHITE, 0.1), (WHITE, 0), (SHADOW, 0.08)))
    shadow(sheet, subtract(shape, shape.moved(-depth, -0.4)), 0.13)
    if edged:
        sheet.line(shape, tone(tint, "line"), 1.2, closed=True)


def merged(sheet, shapes, tint):
    """Several shapes under one outline."""
    sheet.line(shapes, tone(tint, "line"), 2.2, closed=True)
    for shape in shapes:
        sheet.fill(shape, tone(tint))
