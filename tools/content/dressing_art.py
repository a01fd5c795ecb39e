"""Draws the back of the dressing reward's cards."""

from vector import GOLD, GOLD_METAL, WHITE, Picture, heart, twinkle

WIDTH, HEIGHT = 360, 470


def card_back():
    x, y = WIDTH // 2, HEIGHT // 2
    with Picture("dressing/card_back", WIDTH, HEIGHT) as art:
        art.rect(0, 0, WIDTH, HEIGHT, 34, art.vertical(0, HEIGHT, *GOLD_METAL))
        art.rect(11, 11, WIDTH - 22, HEIGHT - 22, 25, art.radial(x, y, 300, "#ff6fa3", "#b02a86", "#4a1f7a"))
        for row in range(7):
            for column in range(4 if row % 2 else 5):
                art.path(twinkle(60 + column * 60 + row % 2 * 30, 61 + row * 58, 14), WHITE, opacity=0.2)
        art.rect(27, 27, WIDTH - 54, HEIGHT - 54, 14, "none", stroke=GOLD, stroke_width=3, opacity=0.8)
        art.circle(x, y, 112, art.vertical(y - 112, y + 112, *GOLD_METAL))
        art.circle(x, y, 103, art.vertical(y - 103, y + 103, "#5b2696", "#2a1050"))
        with art.placed(x, y - 4):
            art.line("M-17,-52 C-17,-76 19,-76 19,-53 C19,-38 0,-40 0,-22 L-72,26 Q-80,36 -66,37 H66 Q80,36 72,26 L0,-22",
                     GOLD, 10)
            art.path(heart(0, 42, 32), art.vertical(10, 72, "#ff8db5", "#e02a6e"), stroke=WHITE, stroke_width=4)


if __name__ == "__main__":
    card_back()
