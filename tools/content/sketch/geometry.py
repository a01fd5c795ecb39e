"""Shapes as lists of points, y down.

Outlines are written as the points that they pass through, "0,10 20,30! 40,10": the line is smooth except at a point
marked with "!". The game's SVG reader has no clip paths, so shading and patterns are clipped here.
"""

import math

STEPS = 10


class Shape(list):
    """A run of (x, y) points."""

    def moved(self, dx, dy):
        return Shape((x + dx, y + dy) for x, y in self)

    def scaled(self, sx, sy=None, about=(0, 0)):
        sy = sx if sy is None else sy
        return Shape((about[0] + (x - about[0]) * sx, about[1] + (y - about[1]) * sy) for x, y in self)

    def flipped(self):
        return self.scaled(-1, 1)

    def turned(self, degrees, about=(0, 0)):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return Shape((x * cos - y * sin, x * sin + y * cos) for x, y in self.moved(-about[0], -about[1])).moved(*about)

    def back(self):
        return Shape(reversed(self))

    def __add__(self, other):
        return Shape(list(self) + list(other))

    def bounds(self):
        xs, ys = zip(*self)
        return min(xs), min(ys), max(xs), max(ys)

    def spaced(self, count, start=0.0, end=1.0):
        """`count` evenly spaced points between two fractions of the length."""
        lengths = [0.0]
        for a, b in zip(self, self[1:]):
            lengths.append(lengths[-1] + math.dist(a, b))
        points, i = Shape(), 0
        for k in range(count):
            goal = lengths[-1] * (start + (end - start) * k / (count - 1))
            while i < len(self) - 2 and lengths[i + 1] < goal:
                i += 1
            points.append(_mix(self[i], self[i + 1], (goal - lengths[i]) / (lengths[i + 1] - lengths[i] or 1)))
        return points

    def contains(self, point):
        x, y = point
        inside = False
        for (ax, ay), (bx, by) in zip(self, self[1:] + self[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return inside


def _mix(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def _knots(text):
    return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in text.split()]


def _spline(knots, closed):
    count = len(knots)

    def handle(i, towards):
        x, y, corner = knots[i % count]
        other = knots[(i + towards) % count]
        if corner or (not closed and i in (0, count - 1)):
            return _mix((x, y), other, 0.25)
        away = knots[(i - towards) % count]
        near, far = math.dist((x, y), other[:2]), math.dist((x, y), away[:2])
        dx = (other[0] - x) / near + (x - away[0]) / far
        dy = (other[1] - y) / near + (y - away[1]) / far
        reach = 0.36 * near / (math.hypot(dx, dy) or 1)
        return x + dx * reach, y + dy * reach

    points = Shape()
    for i in range(count if closed else count - 1):
        a, b, c, d = knots[i], handle(i, 1), handle(i + 1, -1), knots[(i + 1) % count]
        for step in range(STEPS):
            t = step / STEPS
            middle = _mix(b, c, t)
            points.append(_mix(_mix(_mix(a, b, t), middle, t), _mix(middle, _mix(c, d, t), t), t))
    return points if closed else points + [knots[-1][:2]]


def curve(text):
    """An open line."""
    return _spline(_knots(text), False)


def outline(text):
    """A closed shape."""
    return _spline(_knots(text), True)


def polygon(text):
    """A closed shape with straight sides."""
    return Shape(knot[:2] for knot in _knots(text))


def mirrored(text):
    """A symmetric shape from its right half, which starts and ends on x = 0."""
    half = _knots(text)
    return _spline(half + [(-x, y, corner) for x, y, corner in reversed(half[1:-1])], True)


def ellipse(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    count = max(12, min(96, int(9 * math.sqrt(max(rx, ry)))))
    return Shape((x + rx * math.cos(math.tau * i / count), y + ry * math.sin(math.tau * i / count))
                 for i in range(count))


def box(x, y, width, height, radius=0):
    corners = [(x + width - radius, y + height - radius), (x + radius, y + height - radius),
               (x + radius, y + radius), (x + width - radius, y + radius)]
    steps = range(7) if radius else [0]
    return Shape((cx + radius * math.cos(math.radians(90 * k + 15 * s)),
                  cy + radius * math.sin(math.radians(90 * k + 15 * s)))
                 for k, (cx, cy) in enumerate(corners) for s in steps)


def star(x, y, radius, points=4, waist=0.3):
    return Shape((x + radius * (waist if i % 2 else 1) * math.sin(math.pi * i / points),
                  y - radius * (waist if i % 2 else 1) * math.cos(math.pi * i / points)) for i in range(2 * points))


def between(a, b, t):
    """The line that runs at fraction `t` from line `a` to line `b`."""
    return Shape(_mix(p, q, t) for p, q in zip(a.spaced(40), b.spaced(40)))


def taper(line, *widths):
    """A brush stroke along a line. One width gives a stroke that is pointed at both ends."""
    line = (curve(line) if isinstance(line, str) else line).spaced(28)
    left, right = Shape(), Shape()
    for i, (x, y) in enumerate(line):
        t = i / (len(line) - 1)
        if len(widths) == 1:
            width = widths[0] * max(math.sin(math.pi * t), 0.01) ** 0.8
        else:
            k = min(int(t * (len(widths) - 1)), len(widths) - 2)
            width = widths[k] + (widths[k + 1] - widths[k]) * (t * (len(widths) - 1) - k)
        (ax, ay), (bx, by) = line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]
        half = max(width, 0.02) / 2 / (math.hypot(bx - ax, by - ay) or 1)
        left.append((x - (by - ay) * half, y + (bx - ax) * half))
        right.append((x + (by - ay) * half, y - (bx - ax) * half))
    return left + right.back()


def _crossings(first, second):
    """For each of two shapes, its points and its crossings with the other in order, as (point, crossing or None)."""
    marks = [[[] for _ in first], [[] for _ in second]]
    edges = list(enumerate(zip(second, second[1:] + second[:1])))
    for i, (a, b) in enumerate(zip(first, first[1:] + first[:1])):
        top, bottom = min(a[1], b[1]), max(a[1], b[1])
        for j, (c, d) in edges:
            if (c[1] < top and d[1] < top) or (c[1] > bottom and d[1] > bottom):
                continue
            cross = (b[0] - a[0]) * (d[1] - c[1]) - (b[1] - a[1]) * (d[0] - c[0])
            if cross == 0:
                continue
            t = ((c[0] - a[0]) * (d[1] - c[1]) - (c[1] - a[1]) * (d[0] - c[0])) / cross
            u = ((c[0] - a[0]) * (b[1] - a[1]) - (c[1] - a[1]) * (b[0] - a[0])) / cross
            if 0 <= t < 1 and 0 <= u < 1:
                marks[0][i].append((t, _mix(a, b, t), (i, j)))
                marks[1][j].append((u, _mix(a, b, t), (i, j)))
    return [[node for point, found in zip(shape, mark) for node in [(point, None)] + [m[1:] for m in sorted(found)]]
            for shape, mark in zip((first, second), marks)]


def _combine(shape, other, keep_inside):
    other = other.moved(0.00137, 0.00071)  # so that no point of one lies exactly on the other
    rings = _crossings(shape, other)
    starts_inside = other.contains(shape[0])
    forwards, places = [{}, {}], [{}, {}]
    for side, entering in enumerate((starts_inside != keep_inside, not shape.contains(other[0]))):
        for place, (_, crossing) in enumerate(rings[side]):
            if crossing:
                forwards[side][crossing], places[side][crossing] = entering, place
                entering = not entering
    if not places[0]:
        if starts_inside == keep_inside:
            return [shape]
        return [other] if keep_inside and shape.contains(other[0]) else []
    pieces, waiting = [], dict(places[0])
    while waiting:
        crossing, side, piece = next(iter(waiting)), 0, Shape()
        while waiting.pop(crossing, None) is not None:
            place, step = places[side][crossing], 1 if forwards[side][crossing] else -1
            crossing = None
            while not crossing:
                place = (place + step) % len(rings[side])
                point, crossing = rings[side][place]
                piece.append(point)
            side = 1 - side
        pieces.append(piece)
    return pieces


def clip(shape, window):
    """The pieces of `shape` that lie in `window`."""
    return _combine(shape, window, True)


def subtract(shape, bite):
    """The pieces of `shape` that lie outside `bite`, which must not be a hole in it."""
    return _combine(shape, bite, False)
