/*
 * Plays a stored script of spins in front of another spin provider. InstallIfNeeded puts the
 * wrapper into the manager registry, the constructor loads the mapping and the position from
 * DataStorage, and GetSpinResult picks a line and then moves the position on. Advance stores each
 * move, so a provider built later resumes at the same spin. Once the position reaches the
 * mapping's size, GetSpinResult passes calls straight through.
 */
#include "game/tutorial/TutorialSpinResultProvider.h"

#include <numeric>

#include "core/math/Random.h"
#include "core/records/SavedArray.h"
#include "game/common/ScriptedSpins.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

constexpr int BlankSpinCount = 3;
constexpr int Unscripted = -1;

SavedArray<int> DrawMapping() {
    using enum SlotMachineItem;
    SavedArray<int> mapping(TutorialSpinResultProvider::ScriptedSpinCount, Unscripted);
    // With ten spins this leaves 10 - 3 - 1 = 6 places, numbered 3 to 8, one for each of the six
    // symbols below. A longer symbol list would leave Pick with an empty vector.
    std::vector<int> freeSpins(mapping.size() - BlankSpinCount - 1);
    std::iota(freeSpins.begin(), freeSpins.end(), BlankSpinCount);
    for (const SlotMachineItem symbol : {Money, Wallet, Raid, Jackpot, Dressing, Energy}) {
        const int spin = Random::Pick(freeSpins);
        std::erase(freeSpins, spin);
        mapping[spin] = static_cast<int>(symbol);
    }
    mapping.back() = static_cast<int>(Wallet);
    return mapping;
}

std::vector<int> LoadMapping(DataStorage& storage) {
    constexpr std::string_view Key = TutorialSpinResultProvider::TutorialSpinMapping;
    if (!storage.TryGetShared<SavedArray<int>>(Key)) {
        storage.PutData(Key, DrawMapping());
    }
    return *storage.TryGetShared<SavedArray<int>>(Key);
}

const ScriptedSpins::Entry scripted([] { return TutorialSpinResultProvider::InstallIfNeeded() != nullptr; });

}  // namespace

bool TutorialSpinResultProvider::AreSpinsOver() {
    return ScriptedSpinsOver();
}

TutorialSpinResultProvider* TutorialSpinResultProvider::InstallIfNeeded() {
    if (AreSpinsOver()) {
        return nullptr;
    }
    auto provider = ManagersHolder::TryGetShared<ISpinProvider>();
    // A second wrapper over the first would count every spin twice.
    if (auto* installed = dynamic_cast<TutorialSpinResultProvider*>(provider.get())) {
        return installed;
    }
    const auto wrapper = std::make_shared<TutorialSpinResultProvider>(std::move(provider));
    ManagersHolder::AddManager<ISpinProvider>(wrapper);
    return wrapper.get();
}

// Members initialise in declaration order, so _dataStorage exists before the mapping and the index
// are read through it.
TutorialSpinResultProvider::TutorialSpinResultProvider(std::shared_ptr<ISpinProvider> provider)
    : _provider(std::move(provider)),
      _spinMapping(LoadMapping(*_dataStorage)),
      _currentSpinIdx(_dataStorage->TryGetData(TutorialSpinIndex, 0)) {}

SlotLine TutorialSpinResultProvider::GetSpinResult() {
    if (IsComplete()) {
        return _provider->GetSpinResult();
    }
    // Taken before Advance, since ScriptedResult reads the index that Advance changes.
    SlotLine result = ScriptedResult();
    Advance(_currentSpinIdx + 1);
    return result;
}

void TutorialSpinResultProvider::Finish() {
    if (!IsComplete()) {
        // Jumps to the end in one move, so the completion signal goes out once, however many spins
        // remained.
        Advance(static_cast<int>(std::ssize(_spinMapping)));
    }
}

void TutorialSpinResultProvider::Advance(int spinIndex) {
    _currentSpinIdx = spinIndex;
    _dataStorage->PutData(TutorialSpinIndex, _currentSpinIdx);
    // The index is set and stored before the signal, so a handler already finds IsComplete true.
    if (IsComplete()) {
        Signals::Fire(TutorialSpinsCompletedSignal{});
    }
}

SlotLine TutorialSpinResultProvider::ScriptedResult() const {
    if (_currentSpinIdx < BlankSpinCount) {
        return _provider->GetRandomItems();
    }
    // Index 2 still gives random items; index 3 is the first to reach the mapping.
    const int symbol = _spinMapping[_currentSpinIdx];
    return symbol == Unscripted ? _provider->GetSpinResult()
                                : SlotLine(ReelCount, static_cast<SlotMachineItem>(symbol));
}

}  // namespace hollyfen
