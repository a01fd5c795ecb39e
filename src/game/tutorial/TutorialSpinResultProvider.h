#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/ISpinProvider.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DataStorage;

/// Scripts a new player's first ten spins: three blanks, six different triples in an order drawn once per player, and
/// a last big win. Everything else goes to the provider that it wraps.
class TutorialSpinResultProvider final : public ISpinProvider {
public:
    static constexpr std::string_view TutorialSpinMapping = "TutorialSpinMapping";
    static constexpr std::string_view TutorialSpinIndex = TutorialProgress::ScriptedSpinIndexKey;
    static constexpr int ScriptedSpinCount = TutorialProgress::ScriptedSpinCount;

    /// What the features ask that wait for the scripted spins to end.
    static bool AreSpinsOver();

    /// While scripted spins remain, registers a wrapper in place of the registered provider and gives it. The slot
    /// machine calls it through `ScriptedSpins::Start`.
    static TutorialSpinResultProvider* InstallIfNeeded();

    explicit TutorialSpinResultProvider(std::shared_ptr<ISpinProvider> provider);

    bool IsComplete() const { return _currentSpinIdx >= std::ssize(_spinMapping); }

    /// Counts the remaining scripted spins as played, as the last of them would: stored, raised and fired. Does nothing
    /// once they are over.
    void Finish();

    SlotLine GetSpinResult() override;
    SlotLine GetRandomItems() override { return _provider->GetRandomItems(); }
    void SetWeights(SpinResultWeights weights) override { _provider->SetWeights(std::move(weights)); }
    SpinResultWeights& GetWeights() override { return _provider->GetWeights(); }

private:
    SlotLine ScriptedResult() const;
    void Advance(int spinIndex);

    std::shared_ptr<ISpinProvider> _provider;
    GameManagerReference<DataStorage> _dataStorage;
    /// For each spin, the symbol of its triple, or -1.
    std::vector<int> _spinMapping;
    int _currentSpinIdx;
};

}  // namespace hollyfen
