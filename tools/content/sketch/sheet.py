"""Collects filled and stroked shapes and writes them as the plain SVG that the game reads."""

import math
from contextlib import contextmanager

from .geometry import Shape, curve


def _number(value):
    return f"{round(value, 1) + 0.0:g}"


def _simplified(points, tolerance):
    if len(points) < 3:
        return list(points)
    (ax, ay), (bx, by) = points[0], points[-1]
    length = math.hypot(bx - ax, by - ay)
    gaps = [abs((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / length if length > tolerance
            else math.hypot(x - ax, y - ay) for x, y in points]
    worst = max(range(1, len(points) - 1), key=gaps.__getitem__)
    if gaps[worst] <= tolerance:
        return [points[0], points[-1]]
    return _simplified(points[:worst + 1], tolerance)[:-1] + _simplified(points[worst:], tolerance)


class Sheet:
    """One picture. Wherever a method takes `shapes`, one shape or a list of them will do."""

    def __init__(self, tolerance=0.07):
        self._tolerance = tolerance
        self._gradients = []
        self._elements = []
        self._corners = Shape()

    def fill(self, shapes, paint, opacity=1, edge=None, width=1.2):
        stroke = f" stroke='{edge}' stroke-width='{width:g}' stroke-linejoin='round'" if edge else ""
        self._path(shapes, "Z", f"fill='{paint}'{stroke}", opacity, width if edge else 0)

    def line(self, lines, paint, width=1.2, opacity=1, closed=False):
        style = f"fill='none' stroke='{paint}' stroke-width='{width:g}' stroke-linecap='round' stroke-linejoin='round'"
        self._path(curve(lines) if isinstance(lines, str) else lines, "Z" if closed else "", style, opacity, width)

    def fade(self, start, end, *stops):
        """A linear gradient to paint with. A stop is a colour or (colour, opacity); they are evenly spaced."""
        place = f"x1='{_number(start[0])}' y1='{_number(start[1])}' x2='{_number(end[0])}' y2='{_number(end[1])}'"
        return self._gradient("linearGradient", place, stops)

    def halo(self, x, y, radius, *stops):
        """A radial gradient to paint with."""
        return self._gradient("radialGradient", f"cx='{_number(x)}' cy='{_number(y)}' r='{_number(radius)}'", stops)

    @contextmanager
    def placed(self, x, y, scale=1, flip=False, turn=0):
        """What is drawn inside has its origin at (x, y). `bounds` takes no account of it."""
        self._elements.append(f"<g transform='translate({_number(x)} {_number(y)}) rotate({turn:g}) "
                              f"scale({-scale if flip else scale:.3g} {scale:.3g})'>")
        yield
        self._elements.append("</g>")

    def bounds(self):
        """Whole numbers (x, y, width, height) with a clear margin, so that no edge is cut."""
        left, top, right, bottom = self._corners.bounds()
        left, top = math.floor(left) - 2, math.floor(top) - 2
        return [left, top, math.ceil(right) + 2 - left, math.ceil(bottom) + 2 - top]

    def elements(self):
        return (["<defs>" + "".join(self._gradients) + "</defs>"] if self._gradients else []) + self._elements

    def _gradient(self, kind, place, stops):
        name = f"g{len(self._gradients)}"
        text = ""
        for i, stop in enumerate(stops):
            colour, opacity = (stop, 1) if isinstance(stop, str) else stop
            text += f"<stop offset='{i / (len(stops) - 1):.2f}' stop-color='{colour}' stop-opacity='{opacity:g}'/>"
        self._gradients.append(f"<{kind} id='{name}' gradientUnits='userSpaceOnUse' {place}>{text}</{kind}>")
        return f"url(#{name})"

    def _path(self, shapes, ending, style, opacity, margin):
        data = ""
        for shape in [shapes] if isinstance(shapes, Shape) else shapes:
            left, top, right, bottom = shape.bounds()
            self._corners += [(left - margin / 2, top - margin / 2), (right + margin / 2, bottom + margin / 2)]
            points = _simplified(shape, self._tolerance)
            data += "M" + " ".join(f"{_number(x)},{_number(y)}" for x, y in points) + ending
        if data:
            faint = f" opacity='{opacity:.2g}'" if opacity < 1 else ""
            self._elements.append(f"<path d='{data}' {style}{faint}/>")
