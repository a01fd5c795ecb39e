#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/math/Rect.h"

namespace hollyfen {

class Node;

/// The three shapes that every window is laid out for: the common phone, a tablet's 4:3 and a very wide screen.
inline constexpr const char* LayoutSizes[] = {"1280x720", "1024x768", "2520x1080"};

/// Where a label's text is drawn, which a label without a size of its own may overflow.
Rect TextRect(const Node& label);
/// The visible node that the query finds, as it covers the screen.
Rect VisibleRect(std::string_view query);
/// Where the text of the visible label that the query finds is drawn.
Rect VisibleTextRect(std::string_view query);

/// Where the visible node's own graphic draws, as a figure's pose does beyond the frame that it is fitted into.
Rect DrawnRect(std::string_view query);

/// Whole within: a text in its pill, a button in its window, a window on the screen.
testing::AssertionResult IsInside(const Rect& inner, const Rect& outer);
/// No part in common, as two buttons must have.
testing::AssertionResult IsApart(const Rect& first, const Rect& second);
/// The screen's rectangle.
Rect ScreenRect();

}  // namespace hollyfen
