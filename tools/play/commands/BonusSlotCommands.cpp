/*
 * Lets a script decide what the coming spins of a bonus machine show. The command parses three
 * symbols into a line and queues it in a provider laid over the one registered before. Each spin
 * takes the oldest line, and once the queue is empty the wrapped provider draws again. The layer
 * goes in through ArrangeBonusSpins or, failing that, with the first command.
 */
#include <deque>
#include <memory>

#include "core/Errors.h"
#include "core/records/EnumNames.h"
#include "game/events/bonusslot/BonusSpinResultProvider.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/commands/Arranged.h"

namespace hollyfen {
namespace {

/// Gives the bonus machine the lines that a script has arranged, and then whatever the game's own provider draws.
class ArrangedBonusSpins final : public IBonusSpinProvider {
public:
    /// The one of this game, which another provider may since have wrapped in turn.
    static ArrangedBonusSpins& Installed() {
        // A provider may still be referenced after it has stopped being alive, so both are checked
        // before lines are queued on it.
        if (auto installed = _installed.lock(); installed != nullptr && installed->IsAlive()) {
            return *installed;
        }
        // The present provider is looked up before the new one is registered. The other way round,
        // the new one would find itself, and an empty queue would call itself without end.
        auto provider = std::make_shared<ArrangedBonusSpins>(ManagersHolder::TryGetShared<IBonusSpinProvider>());
        ManagersHolder::AddManager<IBonusSpinProvider>(provider);
        _installed = provider;
        return *provider;
    }

    explicit ArrangedBonusSpins(std::shared_ptr<IBonusSpinProvider> provider) : _provider(std::move(provider)) {}

    void Queue(BonusSlotLine line) { _lines.push_back(line); }

    BonusSlotLine GetSpinResult() override {
        if (_lines.empty()) {
            return _provider->GetSpinResult();
        }
        const BonusSlotLine line = _lines.front();
        _lines.pop_front();
        return line;
    }
    BonusSlotLine GetRandomItems() override { return _provider->GetRandomItems(); }
    void SetWeights(BonusSpinResultWeights weights) override { _provider->SetWeights(std::move(weights)); }
    BonusSpinResultWeights& GetWeights() override { return _provider->GetWeights(); }

private:
    static inline std::weak_ptr<ArrangedBonusSpins> _installed;

    std::shared_ptr<IBonusSpinProvider> _provider;
    std::deque<BonusSlotLine> _lines;
};

void NextBonusSpin(PlaySession& /*session*/, PlayArguments& arguments) {
    const auto take = [&] {
        const std::string word = arguments.Word();
        const auto item = ParseEnum<BonusSlotMachineItem>(word);
        if (!item) {
            throw ArgumentError("\"" + word + "\" is none of: Anchor Circle Cocktail Girl1 Girl2 Joker Bonus");
        }
        return *item;
    };
    // Braces evaluate from left to right, so the symbols keep the order of the script. All three
    // are parsed before Queue runs, so a wrong word queues nothing.
    ArrangedBonusSpins::Installed().Queue({take(), take(), take()});
}

}  // namespace

void ArrangeBonusSpins() {
    // With no provider registered there is nothing to lay this one over, so nothing happens.
    if (ManagersHolder::TryGetShared<IBonusSpinProvider>() != nullptr) {
        ArrangedBonusSpins::Installed();
    }
}

namespace {

const PlayCommands commands{
    {"next-bonus-spin", "A B C", "queues the symbols of a bonus machine's spin: Anchor, Joker, Bonus...",
     NextBonusSpin},
};

}  // namespace
}  // namespace hollyfen
