#!/usr/bin/env python3
"""Draws the true-or-false quiz (assets/art/true_false): its chest, answer plates, step marks and title badge."""

from card_art import chest
from interface_art import COLOURS, gloss
from vector import CREAM, GOLD, GOLD_METAL, PLUM, ROSE, TEAL, WHITE, Picture, heart, star, twinkle

QUIZ_CHEST = (("#b775f0", "#5a1f9c"), "#2a0c52", GOLD_METAL, "#2ed3c6")
# The plate of an answer: waiting, right and wrong.
ANSWERS = {"default": COLOURS["violet"], "correct": COLOURS["green"], "wrong": ("#ff8a8a", "#e0303f", "#8c1422")}
TICK = "M-38,2 L-12,28 L40,-30"
CROSS = "M-30,-30 L30,30 M30,-30 L-30,30"
QUESTION = ("M-30,-28 C-30,-62 30,-62 30,-28 C30,-4 4,0 4,22 M4,48 V52")


def answers():
    for name, (top, bottom, lip) in ANSWERS.items():
        with Picture(f"true_false/answer_{name}", 200, 140, (56, 56, 56, 60)) as p:
            p.rect(0, 14, 200, 126, 44, lip)
            p.rect(0, 0, 200, 128, 44, p.vertical(0, 128, top, bottom), stroke=GOLD, stroke_width=5)
            gloss(p, 14, 9, 172, 46, 26)


def marks():
    with Picture("true_false/checkmark", 128, 128) as p:
        p.circle(64, 68, 56, PLUM, opacity=0.4)
        p.circle(64, 64, 56, p.vertical(8, 120, "#8fe86c", "#27a844"), stroke=WHITE, stroke_width=6)
        with p.placed(64, 64, 0.8):
            p.line(TICK, WHITE, 18)
    for name, face in (("step", ("#ff8ab3", "#c21a5e")), ("step_final", ("#ffe680", "#f5a623"))):
        with Picture(f"true_false/{name}", 160, 160) as p:
            p.circle(80, 86, 72, PLUM, opacity=0.4)
            p.circle(80, 80, 72, p.vertical(8, 152, *GOLD_METAL))
            p.circle(80, 80, 58, p.radial(66, 58, 84, *face))
            p.path(heart(80, 84, 30), WHITE, opacity=0.92)
    for name, (frame, lens) in (("photo", (("#86e2ff", "#1e8fe3"), "#12569c")),):
        with Picture(f"true_false/{name}", 160, 160) as p:
            p.rect(14, 42, 132, 96, 20, PLUM, opacity=0.4)
            p.rect(14, 36, 132, 96, 20, p.vertical(36, 132, *frame), stroke=WHITE, stroke_width=5)
            p.rect(52, 22, 56, 22, 8, lens)
            p.circle(80, 84, 32, WHITE)
            p.circle(80, 84, 22, lens)
            p.circle(72, 76, 7, WHITE, opacity=0.7)
            p.circle(124, 56, 6, GOLD)


def title():
    """The parts of the quiz's title badge, which its figure sets bouncing."""
    with Picture("true_false/title_badge", 720, 220, (110, 0, 110, 0)) as p:
        p.rect(10, 24, 700, 186, 90, PLUM, opacity=0.45)
        p.rect(10, 10, 700, 186, 90, p.vertical(10, 196, *GOLD_METAL))
        p.rect(24, 24, 672, 158, 76, p.vertical(24, 182, "#9254dc", "#4f2191"))
        gloss(p, 50, 32, 620, 56, 28)
    for name, mark, face in (("title_true", TICK, COLOURS["green"]), ("title_false", CROSS, ANSWERS["wrong"])):
        with Picture(f"true_false/{name}", 180, 180) as p:
            p.circle(90, 96, 80, PLUM, opacity=0.4)
            p.circle(90, 90, 80, p.vertical(10, 170, *GOLD_METAL))
            p.circle(90, 90, 66, p.vertical(24, 156, face[0], face[1]))
            with p.placed(90, 90):
                p.line(mark, WHITE, 20)
    with Picture("true_false/title_question", 200, 200) as p:
        p.circle(100, 106, 88, PLUM, opacity=0.4)
        p.circle(100, 100, 88, p.vertical(12, 188, "#86e2ff", TEAL))
        p.circle(100, 100, 74, "none", stroke=WHITE, stroke_width=6, opacity=0.5)
        with p.placed(96, 108):
            p.line(QUESTION, WHITE, 22)
    with Picture("true_false/sparkle", 96, 96) as p:
        p.path(twinkle(48, 48, 44), CREAM)
        p.path(star(48, 48, 16, 7), ROSE, opacity=0.6)


if __name__ == "__main__":
    chest("quiz", *QUIZ_CHEST)
    for draw in (answers, marks, title):
        draw()
