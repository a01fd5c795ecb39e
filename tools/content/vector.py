"""A small SVG writer that keeps to what the game's picture reader draws: shapes, paths and gradients."""

import math
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"

PLUM = "#1d0f33"
VIOLET = "#4a1f7a"
ROSE = "#ff4f8b"
GOLD = "#ffc83d"
TEAL = "#2ed3c6"
CREAM = "#fff4e0"
WHITE = "#ffffff"
GOLD_METAL = ("#fff0a8", GOLD, "#dd8a1c")


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


class Picture:
    """One SVG file. `slices` are the nine-slice borders: left, top, right, bottom. A soft picture names the `finest`
    scale that is worth rasterising."""

    def __init__(self, name, width, height, slices=None, finest=None):
        self.name, self.width, self.height, self.slices, self.finest = name, width, height, slices, finest
        self._gradients = {}
        self._body = []

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        if error is None:
            self._save()

    def linear(self, x1, y1, x2, y2, *stops):
        """A paint. Stops are colours spread evenly, or (offset, colour[, opacity])."""
        return self._gradient("linearGradient", _attributes(x1=x1, y1=y1, x2=x2, y2=y2), stops)

    def vertical(self, top, bottom, *stops):
        return self.linear(0, top, 0, bottom, *stops)

    def radial(self, x, y, radius, *stops):
        return self._gradient("radialGradient", _attributes(cx=x, cy=y, r=radius), stops)

    def rect(self, x, y, width, height, radius, fill, **style):
        self._shape("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **style)

    def circle(self, x, y, radius, fill, **style):
        self._shape("circle", cx=x, cy=y, r=radius, fill=fill, **style)

    def ellipse(self, x, y, radius_x, radius_y, fill, **style):
        self._shape("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)

    def path(self, outline, fill, **style):
        self._shape("path", d=outline, fill=fill, **style)

    def line(self, outline, colour, width, fill="none", **style):
        """A path stroked with round ends and corners."""
        self.path(outline, fill, stroke=colour, stroke_width=width, stroke_linecap="round",
                  stroke_linejoin="round", **style)

    def placed(self, x, y, scale=1, degrees=0):
        """A `with` block whose shapes are moved, turned and scaled together."""
        return _Group(self._body, f"translate({number(x)} {number(y)}) rotate({degrees}) scale({number(scale)})")

    def _shape(self, tag, **attributes):
        self._body.append(f"<{tag} {_attributes(**attributes)}/>")

    def _gradient(self, tag, geometry, stops):
        content = ""
        for index, stop in enumerate(stops):
            offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
            content += f"<stop {_attributes(offset=offset, stop_color=colour, stop_opacity=(opacity or [None])[0])}/>"
        key = (tag, geometry, content)
        return f"url(#g{self._gradients.setdefault(key, len(self._gradients))})"

    def _save(self):
        slices = " ".join(map(str, self.slices)) if self.slices else None
        root = _attributes(xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height,
                           viewBox=f"0 0 {self.width} {self.height}", data_slice=slices, data_finest=self.finest)
        gradients = [f'<{tag} id="g{index}" gradientUnits="userSpaceOnUse" {geometry}>{content}</{tag}>'
                     for (tag, geometry, content), index in self._gradients.items()]
        definitions = ["<defs>", *gradients, "</defs>"] if gradients else []
        file = ART / f"{self.name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("\n".join([f"<svg {root}>", *definitions, *self._body, "</svg>\n"]))


class _Group:
    def __init__(self, body, transform):
        self._body, self._transform = body, transform

    def __enter__(self):
        self._body.append(f'<g transform="{self._transform}">')

    def __exit__(self, *_):
        self._body.append("</g>")


def _attributes(**attributes):
    return " ".join(f'{name.replace("_", "-")}="{number(value)}"'
                    for name, value in attributes.items() if value is not None)


def polygon(points):
    return "M" + " L".join(f"{number(x)},{number(y)}" for x, y in points) + "Z"


def on_circle(x, y, radius, degrees):
    """The point at an angle that runs clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, tips=5):
    return polygon(on_circle(x, y, inner if step % 2 else outer, step * 180 / tips) for step in range(tips * 2))


def heart(x, y, size):
    """A heart about 2 * size wide."""
    curves = [((-0.3, 0.68), (-1, 0.2), (-1, -0.35)), ((-1, -0.95), (-0.22, -1.1), (0, -0.48)),
              ((0.22, -1.1), (1, -0.95), (1, -0.35)), ((1, 0.2), (0.3, 0.68), (0, 0.95))]

    def at(point):
        return f"{number(x + point[0] * size * 1.0)},{number(y + point[1] * size * 1.0)}"

    return f"M{at((0, 0.95))} " + " ".join("C" + " ".join(map(at, curve)) for curve in curves) + "Z"


def twinkle(x, y, size):
    """A four-pointed glint with hollow sides."""
    outline = f"M{number(x)},{number(y - size)}"
    for quarter in range(4):
        waist, tip = on_circle(x, y, size * 0.16, quarter * 90 + 45), on_circle(x, y, size, quarter * 90 + 90)
        outline += f" Q{number(waist[0])},{number(waist[1])} {number(tip[0])},{number(tip[1])}"
    return outline + "Z"
