#!/usr/bin/env python3
"""Draws every wardrobe piece into assets/figures/cast/wardrobe/, and lists the girls' clothes in DressingItems."""

import importlib
import json
from pathlib import Path

from wardrobe.piece import CATALOGUE, Piece

ASSETS = Path(__file__).resolve().parents[2] / "assets"
PAINTERS = ["accessories", "body", "bottoms", "faces", "hair", "tops"]
CLOTHES_TYPES = ["Accessories", "Shirt", "Skirt", "Shoes"]
GIRLS = 45


def write_pieces(folder):
    for painter in PAINTERS:
        importlib.import_module(f"wardrobe.{painter}")
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.json"):
        old.unlink()
    for name, paint in CATALOGUE.items():
        piece = Piece()
        paint(piece)
        layers = [json.dumps({"slot": slot, "attachment": attachment,
                              **dict(zip(("x", "y", "width", "height"), sheet.bounds())),
                              "svg": "".join(sheet.elements())})
                  for (slot, attachment), sheet in piece.sheets.items()]
        (folder / f"{name}.json").write_text('{"layers": [\n' + ",\n".join(layers) + "\n]}\n")


def write_dressing_items(path):
    items = ",\n".join("      " + json.dumps({"type": kind, "defaultSkins": [f"{kind.lower()}/default"],
                                              "specialSkins": [f"{kind.lower()}/special"]}) for kind in CLOTHES_TYPES)
    girls = ",\n".join(f'    {{"girlId": {girl}, "items": [\n{items}\n    ]}}' for girl in range(1, GIRLS + 1))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'{{\n  "girls": [\n{girls}\n  ]\n}}\n')


if __name__ == "__main__":
    write_pieces(ASSETS / "figures/cast/wardrobe")
    write_dressing_items(ASSETS / "configs/DressingItems.json")
