#pragma once

#include <functional>

namespace hollyfen {

/// A new player's first spins, which the tutorial scripts in place of the drawn ones. The tutorial registers how they
/// start, with an entry at namespace scope; the slot machine starts them as it first shows, and hears their end in
/// `TutorialSpinsCompletedSignal`.
class ScriptedSpins {
public:
    class Entry {
    public:
        /// `start` puts the scripted spins in place of the drawn ones while some remain, and answers whether any do.
        explicit Entry(std::function<bool()> start);
    };

    ScriptedSpins() = delete;

    /// Whether scripted spins remain, which the next spins now play. False where nothing scripts them.
    static bool Start();
};

}  // namespace hollyfen
