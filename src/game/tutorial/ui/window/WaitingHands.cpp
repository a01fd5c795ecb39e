/*
 * Keeps one list of hands and their steps for the whole process; a hand's address serves only as a
 * key.
 */
#include "game/tutorial/ui/window/WaitingHands.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace hollyfen {
namespace {

std::vector<std::pair<const void*, std::string>>& Hands() {
    static std::vector<std::pair<const void*, std::string>> hands;
    return hands;
}

}  // namespace

void WaitingHands::Set(const void* hand, std::string step) {
    auto& hands = Hands();
    // Erasing first leaves a hand at most one entry, and makes an empty step a plain removal.
    std::erase_if(hands, [hand](const auto& entry) { return entry.first == hand; });
    if (!step.empty()) {
        hands.emplace_back(hand, std::move(step));
    }
}

bool WaitingHands::Waits(std::string_view step) {
    return std::ranges::any_of(Hands(), [step](const auto& entry) { return entry.second == step; });
}

}  // namespace hollyfen
