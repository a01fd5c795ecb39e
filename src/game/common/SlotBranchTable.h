#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "core/Errors.h"
#include "core/async/Owner.h"
#include "core/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/common/SlotMachineItem.h"

namespace hollyfen {

/// What a spin has won: the feature, how many of its symbol are on the line, and the bet.
struct SlotWin {
    SlotMachineItem feature = SlotMachineItem::Money;
    int symbols = 0;
    int bet = 0;
};

/// What the machine lends a triple's branch. `SlotBranches` is the one on the slot screen.
class SlotBranchHost {
public:
    /// What the branch starts ends with it, so a branch's coroutine takes it as its first argument.
    virtual Owner& Lifetime() = 0;
    virtual void ResumeAutoSpin() = 0;
    /// Locks the spin button altogether, or frees it.
    virtual void SetSpinBlocked(bool blocked) = 0;
    /// Keeps the bet as it is, or lets it change again.
    virtual void SetBetBlocked(bool blocked) = 0;
    /// A symbol's picture on the reels, from which its rewards set off.
    virtual Sprite SymbolSprite(SlotMachineItem symbol) const = 0;
    /// One of a symbol's extra pictures, such as the running slot event's item.
    virtual Sprite ExtraSymbolSprite(SlotMachineItem symbol, int index) const = 0;
    /// Flies energy into the machine, as a dressing pays it back.
    virtual Task<> AnimateEnergyPayBack(int energy) = 0;
    /// The slot screen, on which a feature keeps its own parts.
    virtual const Node& Screen() const = 0;

    /// A feature's own part of the slot screen, such as its scene or its payout.
    template <class T>
    T& Part() const {
        T* part = Screen().GetComponentInChildren<T>(true);
        if (part == nullptr) {
            throw Error("The slot screen has no part that a branch needs");
        }
        return *part;
    }

protected:
    ~SlotBranchHost() = default;
};

/// Where the slot meets the features that its triples start. Each feature registers its branch from its own files, with
/// an entry at namespace scope, and the machine plays whatever is registered; the branch also tells whether its feature
/// runs and how its symbol looks, so that the slot knows its features only through this table:
///
///     void StartQuiz(SlotBranchHost& slot, const SlotWin& win) { PlayQuiz(slot.Lifetime(), win.bet); }
///     const SlotBranchTable::Entry quiz(SlotMachineItem::TrueOrFalse, {.start = &StartQuiz, .stopsAutoSpin = true});
class SlotBranchTable {
public:
    /// Stops the reels: on the line that was drawn, or on the one given in its place.
    using Land = std::function<void(std::optional<SlotLine> instead)>;

    struct Branch {
        /// Plays the feature. It pays, reports the spin as collected, frees what it blocked and resumes auto-spin.
        std::function<void(SlotBranchHost& slot, const SlotWin& win)> start;
        /// Whether the symbol starts the feature at any count on the line, and not only as a triple. Empty is never.
        std::function<bool()> startsAtAnyCount;
        /// May keep the reels turning once the triple is drawn: it then answers true and calls `land` when it is
        /// ready. Empty, or false, lets them stop as usual.
        std::function<bool(int bet, const Land& land)> holdReels;
        /// Whether an open tutorial hint is closed before the feature starts.
        bool waitsForHint = true;
        /// Whether auto-spin ends for good, and not only pauses while the feature plays.
        bool stopsAutoSpin = false;
        /// Whether the feature runs now, so that its symbol may come onto the reels. Empty is always.
        std::function<bool()> runs;
        /// Which of the symbol's extra pictures the reels show now; nothing for its own. Empty is always its own.
        std::function<std::optional<int>()> look;
        /// A symbol that leaves the reels while this feature runs, and the extra picture that it shows meanwhile.
        std::optional<std::pair<SlotMachineItem, int>> standsInFor;
    };

    /// Registers a branch for as long as the program runs. One feature has one branch.
    class Entry {
    public:
        Entry(SlotMachineItem feature, Branch branch);
    };

    SlotBranchTable() = delete;

    /// Null for a symbol that starts nothing.
    static const Branch* Find(SlotMachineItem feature);

    /// Whether the symbol may come onto the reels now: its feature runs, and no running feature stands in for it.
    static bool Runs(SlotMachineItem symbol);
    /// Which of the symbol's extra pictures the reels show now; nothing for its own picture.
    static std::optional<int> Look(SlotMachineItem symbol);
};

}  // namespace hollyfen
