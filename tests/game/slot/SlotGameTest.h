#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Stage.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "support/game/GameTest.h"

namespace hollyfen {

/// The whole game, with a way to its slot screen's components and signals.
class SlotGameTest : public GameTest {
public:
    SlotGameTest() { session.Options().launch.server = "none"; }

    template <class T>
    static T& Find() {
        return *Weak<T>(Stage::Current().Root().GetComponentInChildren<T>(true));
    }

    static TavelWallet& Purse() { return GetManager<TavelWallet>(); }

    /// Collects every signal of a type from now on.
    template <class T>
    const std::vector<T>& Listen() {
        const auto signals = std::make_shared<std::vector<T>>();
        Signals::Subscribe<T>(owner, [signals](const T& signal) { signals->push_back(signal); });
        _recordings.push_back(signals);
        return *signals;
    }

    Owner owner;

private:
    std::vector<std::shared_ptr<void>> _recordings;
};

}  // namespace hollyfen
