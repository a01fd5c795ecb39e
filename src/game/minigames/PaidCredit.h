#pragma once

#include <string_view>

namespace hollyfen {

/// A stored count of something paid for, such as a game or a continue. Every purchase adds one and the window spends
/// it, so a purchase that outlives its window, or the whole run, is honoured in the next game.
class PaidCredit {
public:
    explicit constexpr PaidCredit(std::string_view key) : _key(key) {}

    bool Has() const { return Count() > 0; }
    void Add() const;
    /// Does nothing when there is none.
    void Spend() const;

private:
    int Count() const;

    std::string_view _key;
};

}  // namespace hollyfen
