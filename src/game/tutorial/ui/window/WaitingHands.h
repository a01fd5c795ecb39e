#pragma once

#include <string>
#include <string_view>

namespace hollyfen {

/// The steps whose hand waits for its control, which cannot be pressed yet, as Date while a gift's photo still flies
/// to the chat. The guide's panel waits with the hand, so that she never asks for a tap that would do nothing.
namespace WaitingHands {

/// What a hand reports every frame: the step that it waits in, or nothing.
void Set(const void* hand, std::string step);
bool Waits(std::string_view step);

}  // namespace WaitingHands

}  // namespace hollyfen
