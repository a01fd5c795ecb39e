#!/usr/bin/env python3
"""Draws the gift stands of the fifteen locations into assets/art/locations/props/stand_1 to _15.

Each is 170 x 330 and made of what its place would have to hand. A girl's first gift stands on the top surface, at
y = 40, and her second on the shelf at y = 205, which leaves the 150 units between them clear; the floor is at 312.
"""

from vector import CREAM, GOLD, GOLD_METAL, PLUM, ROSE, TEAL, WHITE, Picture, star

W, TOP, SHELF, FLOOR = 170, 40, 205, 312
WOOD = ("#c98a4b", "#8a5a2b")
DARK_WOOD = ("#7a4a2a", "#3f2414")
CHROME = (WHITE, "#c4cbe0", "#7d86a8")


def stand(number):
    return Picture(f"locations/props/stand_{number}", W, 330)


def shadow(art, width=80):
    art.ellipse(85, FLOOR, width, 14, PLUM, opacity=0.25)


def disc(art, y, radius, rim, face, top):
    """A round surface seen a little from above."""
    art.ellipse(85, y + 5, radius, radius * 0.22, rim)
    art.ellipse(85, y, radius, radius * 0.22, face)
    art.ellipse(85, y - 3, radius - 5, radius * 0.18, top)


def plank(art, y, width, colours, height=14, radius=4):
    art.rect(85 - width / 2, y - 4, width, height, radius, art.vertical(y - 4, y - 4 + height, *colours))


def crate(art, x, y, width, height, colours, edge):
    art.rect(x, y, width, height, 3, art.vertical(y, y + height, *colours), stroke=edge, stroke_width=4)
    for slat in range(1, 3):
        art.line(f"M{x + 6} {y + height * slat / 3}H{x + width - 6}", edge, 3)


def lantern_cafe():
    """A gilded bistro stand with two marble tops."""
    with stand(1) as art:
        shadow(art)
        art.line(f"M85 {TOP}V296", "#a85f14", 6)
        disc(art, SHELF, 78, "#c9761a", GOLD, CREAM)
        art.line("M16,40 C8,120 8,170 14,210 C20,260 34,280 18,312 M154,40 C162,120 162,170 156,210 C150,260 136,280 "
                 "152,312", "#e8a02a", 7)
        disc(art, TOP - 5, 78, "#c9761a", GOLD, CREAM)


def glasshouse_gardens():
    """A white plant stand with ivy, and terracotta saucers for shelves."""
    with stand(2) as art:
        shadow(art, 70)
        for x in (24, 146):
            art.rect(x - 6, TOP, 12, FLOOR - TOP, 4, "#f4f1ea", stroke="#c9c2b2", stroke_width=2)
        for y in range(70, 300, 46):
            art.line(f"M24 {y}L146 {y + 40}M146 {y}L24 {y + 40}", "#e2ddd0", 4)
        disc(art, SHELF, 70, "#9c4a26", "#d7693a", "#f08a52")
        disc(art, TOP - 4, 74, "#9c4a26", "#d7693a", "#f08a52")
        for x, y, turn in ((24, 80, -30), (146, 130, 30), (24, 240, -20), (146, 270, 25)):
            with art.placed(x, y, 1, turn):
                art.path("M0 0Q-16 -10 -12 -26Q4 -20 0 0Z", "#2c8a5a")
                art.path("M0 0Q16 6 22 -8Q8 -14 0 0Z", "#45a866")


def saltwind_harbour():
    """A fish crate on the quay, with two rope-bound posts and a plank across them."""
    with stand(3) as art:
        shadow(art, 84)
        for x in (22, 148):
            art.rect(x - 9, TOP, 18, SHELF - TOP + 10, 5, art.vertical(TOP, SHELF, *WOOD))
            for y in range(TOP + 30, SHELF, 34):
                art.line(f"M{x - 10} {y}L{x + 10} {y + 8}", "#e9d8b0", 5)
        crate(art, 8, SHELF - 4, 154, FLOOR - SHELF, ("#6f9fb8", "#3c6b85"), "#24485c")
        plank(art, SHELF - 6, 164, ("#e0c08a", "#a8804a"))
        plank(art, TOP - 6, 170, ("#e0c08a", "#a8804a"), 16)


def inkwell_library():
    """A book trolley: a cabinet of books below, brass rails and a leather-topped shelf above."""
    with stand(4) as art:
        shadow(art, 84)
        art.rect(8, SHELF - 4, 154, FLOOR - SHELF - 8, 4, art.vertical(SHELF, FLOOR, *DARK_WOOD))
        for k, colour in enumerate(("#a3154c", "#2b5d8a", "#c9a227", "#3d7a4f", "#7b3fa0", "#a3154c", "#2b5d8a")):
            art.rect(16 + k * 20, SHELF + 12, 17, 70 - (k % 3) * 8, 2, colour)
        for x in (30, 140):
            art.circle(x, FLOOR - 6, 9, "#2d1830")
        for x in (14, 156):
            art.line(f"M{x} {TOP}V{SHELF}", "#d9962b", 7)
        plank(art, SHELF - 6, 160, ("#8a5a3c", "#5e3419"))
        plank(art, TOP - 6, 166, ("#8a3030", "#5a1a1a"), 16)


def coral_cove():
    """Bamboo canes lashed into a frame, on a woven basket."""
    with stand(5) as art:
        shadow(art, 80)
        for x in (18, 152):
            art.rect(x - 7, TOP - 6, 14, FLOOR - TOP, 7, art.linear(x - 7, 0, x + 7, 0, "#e8d27a", "#b99a3c"))
            for y in range(TOP + 40, FLOOR, 60):
                art.line(f"M{x - 7} {y}H{x + 7}", "#8a7028", 3)
        art.path(f"M14 {SHELF}H156L146 {FLOOR - 4}H24Z", art.vertical(SHELF, FLOOR, "#e3b873", "#a8763a"))
        for y in range(SHELF + 16, FLOOR - 4, 16):
            art.line(f"M20 {y}H150", "#8a5a2b", 3, opacity=0.6)
        plank(art, SHELF - 6, 156, ("#f1dca0", "#c9a45c"), 12)
        plank(art, TOP - 6, 166, ("#f1dca0", "#c9a45c"), 14)
        art.path(star(128, TOP - 16, 11, 5), "#ff8a5c")


def prism_gallery():
    """A white plinth with a glass case on it."""
    with stand(6) as art:
        shadow(art, 76)
        art.rect(14, SHELF - 2, 142, FLOOR - SHELF, 2, art.linear(14, 0, 156, 0, WHITE, "#eceaf2", "#c9c6d6"))
        art.rect(20, TOP + 6, 130, SHELF - TOP - 8, 2, "#bfe6ff", opacity=0.22, stroke="#dff3ff", stroke_width=3)
        art.line(f"M34 {TOP + 20}L58 {TOP + 60}", WHITE, 4, opacity=0.7)
        plank(art, TOP - 6, 150, (WHITE, "#c9c6d6"), 12, 2)


def snowbell_lodge():
    """A log stump with birch branches and a log slice on top."""
    with stand(7) as art:
        shadow(art, 78)
        for x, lean in ((24, -6), (146, 6)):
            art.line(f"M{x + lean} {TOP}L{x} {SHELF + 10}", "#f2efe6", 13)
            for y in range(TOP + 24, SHELF, 36):
                art.line(f"M{x - 4} {y}h8", "#3a3a3a", 3)
        art.rect(16, SHELF, 138, FLOOR - SHELF - 6, 10, art.vertical(SHELF, FLOOR, "#8a5a3c", "#5e3419"))
        for x in range(30, 150, 24):
            art.line(f"M{x} {SHELF + 16}V{FLOOR - 16}", "#3f2414", 3, opacity=0.5)
        disc(art, SHELF, 70, "#6d4020", "#c98a4b", "#e9c18c")
        disc(art, TOP - 4, 76, "#6d4020", "#c98a4b", "#e9c18c")
        art.ellipse(85, TOP - 7, 40, 8, "none", stroke="#a8764a", stroke_width=2)
        art.path("M30 36q8 -10 16 0q8 -10 16 0", "none", stroke=WHITE, stroke_width=5)


def firefly_night_market():
    """A little market cart with a striped canopy."""
    with stand(8) as art:
        shadow(art, 84)
        for x in (18, 152):
            art.line(f"M{x} {TOP + 10}V{SHELF}", "#3a2440", 6)
        art.rect(8, SHELF - 4, 154, FLOOR - SHELF - 26, 4, art.vertical(SHELF, FLOOR, "#c0392b", "#7a1f16"))
        art.rect(14, SHELF + 10, 142, 8, 2, GOLD)
        for x in (36, 134):
            art.circle(x, FLOOR - 14, 18, "#3a2440")
            art.circle(x, FLOOR - 14, 8, GOLD)
        for k in range(6):
            art.path(f"M{4 + k * 27} {TOP - 8}h27v20q-13.5 10 -27 0z", ROSE if k % 2 else CREAM)
        plank(art, TOP - 10, 170, ("#3a2440", "#1d0f33"), 8)


def starfall_observatory():
    """A brass instrument stand on three legs, with a star-chart top."""
    with stand(9) as art:
        shadow(art, 80)
        art.line(f"M85 {SHELF}L20 {FLOOR - 4}M85 {SHELF}L150 {FLOOR - 4}M85 {SHELF}V{FLOOR - 2}", "#b36a12", 7)
        art.line(f"M85 {TOP}V{SHELF}", "#d9962b", 9)
        disc(art, SHELF, 72, "#1b2a5c", "#27407a", "#34529a")
        disc(art, TOP - 4, 78, "#b36a12", GOLD, "#1b2a5c")
        for x, y in ((60, 34), (98, 30), (118, 38)):
            art.path(star(x, y, 6, 2.5), WHITE)


def amber_orchard():
    """An apple crate full of apples, with a second crate on posts over it."""
    with stand(10) as art:
        shadow(art, 84)
        for x in (16, 154):
            art.rect(x - 6, TOP, 12, SHELF - TOP, 3, art.vertical(TOP, SHELF, *WOOD))
        crate(art, 8, SHELF + 2, 154, FLOOR - SHELF - 8, ("#e0a868", "#a8763a"), "#6d4020")
        for k in range(6):
            art.circle(22 + k * 25, SHELF + 4, 12, "#d63a2f" if k % 3 else "#e8b52c")
        plank(art, SHELF - 10, 162, ("#e0c08a", "#a8804a"), 10)
        art.rect(0, TOP - 8, 170, 22, 3, art.vertical(TOP - 8, TOP + 14, "#e0a868", "#a8763a"), stroke="#6d4020",
                 stroke_width=3)
        art.path("M124 40q6 -18 22 -20q-4 16 -22 20z", "#45a866")


def velvet_theatre():
    """A velvet pedestal between brass posts and a red rope."""
    with stand(11) as art:
        shadow(art, 84)
        art.rect(12, SHELF - 2, 146, FLOOR - SHELF - 4, 6, art.vertical(SHELF, FLOOR, "#b3163c", "#5a0a1e"))
        art.rect(12, SHELF + 8, 146, 8, 0, GOLD)
        art.rect(12, FLOOR - 22, 146, 8, 0, GOLD)
        for x in (14, 156):
            art.line(f"M{x} {TOP + 6}V{SHELF}", art.vertical(TOP, SHELF, *GOLD_METAL), 9)
            art.circle(x, TOP + 4, 9, GOLD)
        art.path(f"M14 {TOP + 40}Q85 {TOP + 100} 156 {TOP + 40}", "none", stroke="#c0163c", stroke_width=8,
                 stroke_linecap="round")
        disc(art, TOP - 4, 80, "#b36a12", GOLD, "#fff0a8")


def bluewater_aquarium():
    """A rock of coral with kelp growing up each side, and a shell on top."""
    with stand(12) as art:
        shadow(art, 80)
        for x, side in ((20, 1), (150, -1)):
            art.path(f"M{x} {SHELF}Q{x + 18 * side} {SHELF - 60} {x - 4 * side} {TOP + 60}Q{x - 14 * side} {TOP + 20} "
                     f"{x} {TOP}", "none", stroke="#2c8a5a", stroke_width=10, stroke_linecap="round")
        art.path(f"M10 {FLOOR - 4}Q4 {SHELF + 30} 30 {SHELF}H140Q166 {SHELF + 30} 160 {FLOOR - 4}Z",
                 art.vertical(SHELF, FLOOR, "#5aa0c8", "#2a5f8a"))
        for x, y, r in ((40, 250, 10), (110, 270, 12), (76, 236, 7), (136, 232, 6)):
            art.circle(x, y, r, "#ff8a7a", opacity=0.8)
        disc(art, SHELF, 66, "#2a5f8a", "#5aa0c8", "#8ccbe8")
        art.path(f"M6 {TOP}Q85 {TOP - 40} 164 {TOP}Q85 {TOP + 18} 6 {TOP}Z", art.vertical(TOP - 30, TOP + 12, "#fff0e6",
                                                                                           "#f3b8a8"))
        for x in range(30, 150, 22):
            art.line(f"M85 {TOP + 8}L{x} {TOP - 14}", "#e0907a", 2)


def meridian_station():
    """A luggage trolley: suitcases below, a brass frame and a case on top."""
    with stand(13) as art:
        shadow(art, 84)
        art.line(f"M14 {TOP}V{FLOOR - 18}H156V{TOP}", "#d9962b", 7, fill="none")
        art.rect(20, SHELF + 4, 130, 50, 6, art.vertical(SHELF, SHELF + 54, "#2b5d8a", "#1b3c5c"))
        art.rect(28, SHELF + 56, 116, 36, 6, art.vertical(SHELF + 56, SHELF + 92, "#a3154c", "#6a0d30"))
        art.line(f"M70 {SHELF + 2}h30", "#1d0f33", 5)
        for x in (30, 140):
            art.circle(x, FLOOR - 8, 10, "#2d1830")
        plank(art, SHELF - 6, 150, ("#d9962b", "#8a5a12"), 8)
        art.rect(8, TOP - 12, 154, 26, 6, art.vertical(TOP - 12, TOP + 14, "#a0683a", "#6d4020"))
        art.rect(60, TOP - 20, 50, 10, 4, "none", stroke="#3f2414", stroke_width=4)
        for x in (24, 146):
            art.rect(x - 4, TOP - 12, 8, 26, 0, GOLD)


def mirage_oasis():
    """A clay urn holding up a palm-wood frame and a woven tray."""
    with stand(14) as art:
        shadow(art, 70)
        for x in (20, 150):
            art.line(f"M{x} {TOP}V{SHELF + 4}", "#8a5a3c", 9)
        art.path(f"M40 {SHELF}H130Q160 {SHELF + 50} 118 {FLOOR - 4}H52Q10 {SHELF + 50} 40 {SHELF}Z",
                 art.vertical(SHELF, FLOOR, "#e08a4a", "#a3502a"))
        art.path(f"M30 {SHELF + 40}Q85 {SHELF + 56} 140 {SHELF + 40}", "none", stroke=TEAL, stroke_width=6)
        disc(art, SHELF, 72, "#8a5a3c", "#c98a4b", "#e0b070")
        disc(art, TOP - 4, 80, "#a8763a", "#e3b873", "#f1dca0")
        for x in range(20, 160, 16):
            art.line(f"M{x} {TOP - 10}l8 8", "#a8763a", 2)


def skyline_terrace():
    """A chrome high table with glass tops and a heavy round foot."""
    with stand(15) as art:
        shadow(art, 66)
        art.line(f"M85 {TOP}V{FLOOR - 8}", art.linear(78, 0, 92, 0, *CHROME), 12)
        disc(art, FLOOR - 10, 56, "#7d86a8", "#c4cbe0", WHITE)
        disc(art, SHELF, 66, "#7d86a8", "#bfe6ff", "#e6f6ff")
        disc(art, TOP - 4, 80, "#7d86a8", "#bfe6ff", "#e6f6ff")
        art.path(f"M40 {TOP - 6}L66 {TOP - 12}", "none", stroke=WHITE, stroke_width=4, stroke_linecap="round")


PLACES = [lantern_cafe, glasshouse_gardens, saltwind_harbour, inkwell_library, coral_cove, prism_gallery,
          snowbell_lodge, firefly_night_market, starfall_observatory, amber_orchard, velvet_theatre,
          bluewater_aquarium, meridian_station, mirage_oasis, skyline_terrace]

if __name__ == "__main__":
    for paint in PLACES:
        paint()
