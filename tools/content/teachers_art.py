"""Draws the teachers' day: their wheel, in the evening club's colours, and the marks of the quest board."""

from daily_wheel_art import wheel
from vector import CREAM, GOLD_METAL, PLUM, TEAL, VIOLET, Picture

# Clothes and photos take turns round the wheel, so they alternate dusk violet and lamp gold.
WHEEL_COLOURS = [("#b58af0", VIOLET), ("#ffe6a3", "#d99a1c")]


def board_marks():
    """The check that a done task wears."""
    with Picture("teachers/done", 96, 96) as art:
        art.circle(48, 48, 44, art.vertical(4, 92, "#5ff0d0", "#109c8c"), stroke=CREAM, stroke_width=5)
        art.path("M26 50L42 66L72 32", "none", stroke=CREAM, stroke_width=10, stroke_linecap="round",
                 stroke_linejoin="round")


def spotlight():
    """The lamp-lit floor on which the teacher of the week stands."""
    with Picture("teachers/stage", 900, 260) as art:
        art.ellipse(450, 150, 430, 100, art.radial(450, 150, 430, (0, "#ffe6a3", 0.8), (0.6, TEAL, 0.25),
                                                    (1, PLUM, 0)))
        art.ellipse(450, 150, 300, 60, "none", stroke=art.vertical(90, 210, *GOLD_METAL), stroke_width=6,
                    opacity=0.7)


if __name__ == "__main__":
    wheel("teachers/wheel", WHEEL_COLOURS)
    board_marks()
    spotlight()
