#!/usr/bin/env python3
"""Draws the locations' backdrops, and the evening club's, into assets/art/locations/."""

from pathlib import Path

from backdrops import club, indoors, outdoors
from backdrops.scene import Scene

FOLDER = Path(__file__).resolve().parents[2] / "assets/art/locations"
PLACES = [
    indoors.lantern_cafe, indoors.glasshouse_gardens, outdoors.saltwind_harbour, indoors.inkwell_library,
    outdoors.coral_cove, indoors.prism_gallery, indoors.snowbell_lodge, outdoors.firefly_night_market,
    indoors.starfall_observatory, outdoors.amber_orchard, indoors.velvet_theatre, indoors.bluewater_aquarium,
    indoors.meridian_station, outdoors.mirage_oasis, outdoors.skyline_terrace,
]

if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for number, paint in enumerate(PLACES, 1):
        scene = Scene(seed=number)
        paint(scene)
        (FOLDER / f"backdrop_{number}.svg").write_text(scene.svg())
    scene = Scene(seed=len(PLACES) + 1)
    club.evening_club(scene)
    (FOLDER / "evening_club.svg").write_text(scene.svg())
