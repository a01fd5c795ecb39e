"""A small vector toolkit for the art generators: smooth outlines, clipping and SVG output."""

from .geometry import (Shape, between, box, clip, curve, ellipse, mirrored, outline, polygon, star, subtract, taper)
from .sheet import Sheet

__all__ = ["Shape", "Sheet", "between", "box", "clip", "curve", "ellipse", "mirrored", "outline", "polygon", "star",
           "subtract", "taper"]
