"""The canvas of a backdrop, and the things that many places have.

x runs from -1260 to 1260 and y from 0 to 1440. A 16:9 screen shows x within 960 and y from 180 to 1260. The three
figures stand at about y = 1180, at x = -420, 0 and 420.
"""

import math
import random

from sketch import Shape, Sheet, box, clip, curve, ellipse, outline, polygon, star, taper

LEFT, RIGHT, BOTTOM, FLOOR = -1260, 1260, 1440, 990
PLUM, GOLD, ROSE, TEAL, CREAM, WHITE = "#1d0f33", "#ffc83d", "#ff4f8b", "#2ed3c6", "#fff4e0", "#ffffff"
LEAVES = ("#1f6b4f", "#2c8a5a", "#45a866")


def arch(x, top, width, bottom):
    """A round-headed opening centred on x."""
    radius = width / 2
    head = [(x - radius * math.cos(math.pi * i / 32), top + radius - radius * math.sin(math.pi * i / 32))
            for i in range(33)]
    return Shape(head + [(x + radius, bottom), (x - radius, bottom)])


def sag(x0, y0, x1, y1, drop):
    """A string hung between two points."""
    return Shape((x0 + (x1 - x0) * i / 24, y0 + (y1 - y0) * i / 24 + drop * (1 - (i / 12 - 1) ** 2)) for i in range(25))


def segment(x0, y0, x1, y1):
    return Shape([(x0, y0), (x1, y1)])


class Scene(Sheet):
    """Wherever a method takes `colours`, a tuple is a gradient from top to bottom."""

    def __init__(self, seed):
        super().__init__(tolerance=0.25)
        self.chance = random.Random(seed)

    def any(self, low, high):
        return self.chance.uniform(low, high)

    def pick(self, choices):
        return self.chance.choice(choices)

    def paint(self, shapes, colours, opacity=1):
        if isinstance(colours, tuple):
            _, top, _, bottom = (shapes if isinstance(shapes, Shape) else Shape(sum(shapes, []))).bounds()
            colours = self.fade((0, top), (0, bottom), *colours)
        self.fill(shapes, colours, opacity)

    def rect(self, x, y, width, height, colours, radius=0, opacity=1):
        self.paint(box(x, y, width, height, radius), colours, opacity)

    def band(self, top, bottom, colours, opacity=1):
        self.rect(LEFT, top, RIGHT - LEFT, bottom - top, colours, opacity=opacity)

    def oval(self, x, y, rx, ry, colours, opacity=1):
        self.paint(ellipse(x, y, rx, ry), colours, opacity)

    def disc(self, x, y, radius, colours, opacity=1):
        self.oval(x, y, radius, radius, colours, opacity)

    def poly(self, points, colours, opacity=1):
        self.paint(polygon(points), colours, opacity)

    def blob(self, points, colours, opacity=1):
        self.paint(outline(points), colours, opacity)

    def ring(self, x, y, rx, ry, colour, width, opacity=1):
        self.line(ellipse(x, y, rx, ry), colour, width, opacity, closed=True)

    def glow(self, x, y, radius, colour="#ffdf8a", strength=0.6):
        stops = [(colour, round(strength * share, 2)) for share in (1, 0.45, 0.14, 0)]
        self.fill(box(x - radius, y - radius, 2 * radius, 2 * radius), self.halo(x, y, radius, *stops))

    def beam(self, points, colour=WHITE, strength=0.25):
        self.poly(points, ((colour, strength), (colour, 0)))

    def ground_shadow(self, x, y, width):
        self.oval(x, y, width, width * 0.16, PLUM, 0.22)

    def stars(self, count, bottom, left=LEFT, right=RIGHT, top=0, colour=WHITE):
        spots = [(self.any(left, right), self.any(top, bottom)) for _ in range(count)]
        self.fill([star(x, y, self.any(2, 4), 3, 0.9) for x, y in spots[count // 6:]], colour, 0.75)
        self.fill([star(x, y, self.any(7, 14), 4, 0.25) for x, y in spots[:count // 6]], colour)

    def cloud(self, x, y, size, colour=WHITE, opacity=0.9):
        with self.placed(x, y, size):
            self.blob("-170,0! -150,-34 -104,-42! -76,-88 -14,-90! 30,-122 92,-96 104,-52! 160,-42 184,0!", colour,
                      opacity)

    def hills(self, y, swell, colours, step=420):
        crest = " ".join(f"{x},{y + swell * self.any(0.4, 1) * (-1) ** i:.0f}"
                         for i, x in enumerate(range(LEFT - 200, RIGHT + step + 200, step)))
        self.paint(curve(crest) + [(RIGHT + 700, BOTTOM), (LEFT - 200, BOTTOM)], colours)

    def skyline(self, base, tallest, colours, lit=None, left=LEFT, right=RIGHT):
        towers, windows, x = [], [], left
        while x < right:
            width, height = self.any(60, 130), self.any(0.35, 1) * tallest
            towers.append(box(x, base - height, width, height))
            if height > tallest * 0.82:
                towers.append(polygon(f"0,0 {width * 0.3},-70 {width * 0.6},0").moved(x + width * 0.2, base - height))
            windows += [box(x + column, base - row, 9, 13) for column in range(12, int(width) - 16, 20)
                        for row in range(30, int(height) - 10, 28) if self.any(0, 1) < 0.36]
            x += width + self.any(-8, 10)
        self.paint(towers, colours)
        if lit:
            self.fill(windows, lit, 0.85)

    def boards(self, colours, seam, top=FLOOR, width=110, cross=()):
        """A floor whose lines run towards the middle of the far wall."""
        self.band(top, BOTTOM, colours)
        self.line([segment(k * width, top, k * width * 2.4, BOTTOM) for k in range(-13, 14)] +
                  [segment(LEFT, y, RIGHT, y) for y in cross], seam, 3, 0.45)
        self.band(top, top + 70, ((PLUM, 0.3), (PLUM, 0)))

    def chequers(self, light, dark, top=FLOOR, width=130):
        self.band(top, BOTTOM, light)
        rows = [top + (BOTTOM - top) * (k / 6) ** 1.45 for k in range(7)]

        def corner(column, y):
            return column * width * (1 + 1.4 * (y - top) / (BOTTOM - top)), y

        self.fill([Shape([corner(c, near), corner(c + 1, near), corner(c + 1, far), corner(c, far)])
                   for r, (far, near) in enumerate(zip(rows, rows[1:])) for c in range(-10, 10) if (r + c) % 2], dark)
        self.band(top, top + 120, ((PLUM, 0.3), (PLUM, 0)))

    def rug(self, *colours):
        for k, colour in enumerate(colours):
            self.oval(0, 1170, 740 - k * 36, 104 - k * 11, colour)

    def drape(self, edge, wall_x, colours, folds=9, top=0):
        """A curtain gathered from its free edge to a straight side and hung from `top`, its folds taking turns in
        `colours`."""
        for k in range(folds):
            fold = Shape((x + (wall_x - x) * k / folds, y) for x, y in edge)
            self.paint(fold + [(wall_x, edge[-1][1]), (wall_x, top)], colours[k % 2])

    def fairy_lights(self, string, count, colours=("#ffe9a8",), wire="#3a2440"):
        self.line(string, wire, 3)
        for k, (x, y) in enumerate(string.spaced(count, 0.03, 0.97)):
            self.glow(x, y + 12, 44, colours[k % len(colours)], 0.55)
            self.oval(x, y + 12, 8, 11, colours[k % len(colours)])

    def bunting(self, string, count, colours):
        self.line(string, CREAM, 3)
        for k, (x, y) in enumerate(string.spaced(count, 0.03, 0.97)):
            self.fill(polygon("-24,0 24,0 0,58").moved(x, y), colours[k % len(colours)])

    def awning(self, x, y, width, height, colours, count=8):
        step = width / count
        for k in range(count):
            low, high = x - width / 2 + k * step, x + (k * step - width / 2) * 0.8
            self.poly(f"{high},{y} {high + step * 0.8},{y} {low + step},{y + height} {low},{y + height}", colours[k % 2])
            self.blob(f"{low},{y + height - 1}! {low + step},{y + height - 1}! {low + step * 0.85},{y + height + 24} "
                      f"{low + step * 0.15},{y + height + 24}", colours[k % 2])
        self.rect(x - width / 2, y + height - 5, width, 8, PLUM, opacity=0.12)

    def frond(self, x, y, length, degrees, colour):
        """A palm leaf that leaves (x, y) at an angle from straight up, and droops."""
        dx, dy = math.sin(math.radians(degrees)) * length, -math.cos(math.radians(degrees)) * length
        rib = curve(f"{x},{y} {x + dx * 0.5},{y + dy * 0.62 - abs(dx) * 0.12} {x + dx},{y + dy + abs(dx) * 0.3}")
        points = rib.spaced(15, 0.12, 1)
        blades = []
        for k, ((ax, ay), (bx, by)) in enumerate(zip(points, points[1:])):
            reach = 1.4 + 2.4 * math.sin(math.pi * (k + 1) / 16)
            for side in (-50, 50):
                tip = Shape([(ax + (bx - ax) * reach, ay + (by - ay) * reach)]).turned(side, (ax, ay))[0]
                blades.append(Shape([(ax, ay), tip, (bx + (bx - ax) * 0.3, by + (by - ay) * 0.3)][::side // 50]))
        self.fill(blades, colour)
        self.line(rib, colour, length / 60)

    def palm(self, x, y, height, lean, greens=LEAVES, bark="#8a5a3c"):
        trunk = curve(f"{x},{y} {x + lean * 0.25},{y - height * 0.5} {x + lean},{y - height}")
        self.fill(taper(trunk, height / 15, height / 22, height / 28), bark)
        self.line([segment(px - height / 50, py, px + height / 50, py + 5) for px, py in trunk.spaced(16)], PLUM, 3, 0.2)
        for k, degrees in enumerate((-118, 118, -48, 50, -84, 84, -14, 20)):
            self.frond(x + lean, y - height, height * 0.44, degrees, greens[k * len(greens) // 8])

    def leaves(self, x, y, size, greens=LEAVES, spread=70, count=9):
        leaf = outline("0,0! 9,-44 20,-70 0,-104! -20,-70 -9,-44")
        for k in sorted(range(count), key=lambda k: k % len(greens)):
            with self.placed(x, y, size * self.any(0.8, 1.1), turn=round(spread * (2 * k / (count - 1) - 1))):
                self.fill(leaf, greens[k % len(greens)])
                self.line(segment(0, 0, 0, -92), WHITE, 1.2, 0.25)

    def pot(self, x, y, size, colour="#c8643c"):
        with self.placed(x, y, size):
            self.ground_shadow(0, 0, 62)
            self.poly("-48,-84 48,-84 35,0 -35,0", colour)
            self.poly("20,-84 48,-84 35,0 14,0", PLUM, 0.16)
            self.rect(-54, -98, 108, 20, colour, 6)

    def plant(self, x, y, size, colour="#c8643c"):
        self.leaves(x, y - 84 * size, size * 2.3, spread=52)
        self.pot(x, y, size, colour)

    def bush(self, x, y, radius, greens=LEAVES, dots=(), dot_size=9):
        for k, colour in enumerate(greens):
            reach = radius * (0.62 - k * 0.14)
            self.fill([ellipse(x + reach * math.cos(a * 0.9 + k) * 1.25 - k * radius * 0.08,
                               y + reach * math.sin(a * 0.9 + k) * 0.8 - k * radius * 0.1,
                               radius * self.any(0.3, 0.44)) for a in range(7)] + [ellipse(x, y - k * 12, reach)], colour)
        for colour in dots:
            places = [(x + radius * self.any(-0.85, 0.85), y + radius * self.any(-0.6, 0.5)) for _ in range(7)]
            self.fill([ellipse(px, py, dot_size) for px, py in places], colour)
            self.fill([ellipse(px - dot_size / 4, py - dot_size / 4, dot_size / 3) for px, py in places], CREAM, 0.7)

    def fir(self, x, y, height, colour, snow=None):
        for k in range(4):
            half, low = height * (0.3 - k * 0.06), y - height * k * 0.2
            tier = polygon(f"{x - half},{low} {x},{low - height * 0.4} {x + half},{low}")
            self.fill(tier, colour)
            if snow:
                self.fill(clip(tier, tier.moved(-half * 0.9, -height * 0.04)), snow, 0.85)

    def books(self, x, y, width, colours, height=92):
        spines, bands, end = {colour: [] for colour in colours}, [], x + width
        while x < end - 26:
            thick, tall = self.any(15, 28), height * self.any(0.7, 1)
            if self.any(0, 1) > 0.06:
                spines[self.pick(colours)].append(box(x, y - tall, thick - 2, tall))
                bands += [box(x + 2, y - tall * share, thick - 6, 3) for share in (0.2, 0.82)]
            x += thick
        for colour, shapes in spines.items():
            self.fill(shapes, colour)
        self.fill(bands, GOLD, 0.7)

    def table(self, x, y, top=CREAM, leg="#2d1830"):
        self.ground_shadow(x, y, 90)
        self.oval(x, y - 4, 56, 11, leg)
        self.rect(x - 8, y - 170, 16, 166, leg)
        self.oval(x, y - 164, 122, 24, leg)
        self.oval(x, y - 172, 122, 24, top)

    def lantern(self, x, y, size, colour, hang=0):
        self.glow(x, y, 150 * size, colour, 0.5)
        self.line(segment(x, hang, x, y), "#3a2440", 3)
        with self.placed(x, y, size):
            self.fill(ellipse(0, 0, 50, 44), self.halo(0, 4, 54, "#fff3c0", colour, colour))
            self.line([ellipse(0, 0, rx, 44) for rx in (16, 36)], PLUM, 1.6, 0.2, closed=True)
            self.fill([box(-19, -50, 38, 10, 3), box(-19, 40, 38, 10, 3), box(-3, 50, 6, 30, 3)], "#d9962b")

    def street_lamp(self, x, y, height, iron="#27304a"):
        with self.placed(x, y - height):
            self.glow(0, -40, 170)
            self.fill([box(-7, 0, 14, height), box(-20, height - 70, 40, 70, 8), polygon("-48,-80 0,-118 48,-80")], iron)
            self.fill(polygon("-36,-80 36,-80 22,0 -22,0"), "#ffeeb0", edge=iron, width=6)

    def sparkles_on_water(self, top, bottom, colour=WHITE, count=70, reach=RIGHT, x=0):
        glints = [(x + self.any(-reach, reach), self.any(top, bottom), self.any(14, 56)) for _ in range(count)]
        self.line([segment(gx - half, gy, gx + half, gy) for gx, gy, half in glints], colour, 4, 0.45)

    def birds(self, places, colour):
        self.line([curve("-26,-2 -12,-11 0,2! 12,-11 26,-2").moved(x, y) for x, y in places], colour, 4)

    def svg(self):
        self.fill(box(LEFT, 0, RIGHT - LEFT, BOTTOM), self.halo(0, 720, 1560, (PLUM, 0), (PLUM, 0), (PLUM, 0.06), (PLUM, 0.4)))
        body = "\n".join(self.elements())
        return (f"<svg xmlns='http://www.w3.org/2000/svg' width='2520' height='1440' viewBox='0 0 2520 1440'>\n"
                f"<g transform='translate(1260 0)'>\n{body}\n</g>\n</svg>\n")
