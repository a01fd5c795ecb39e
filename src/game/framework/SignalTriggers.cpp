/*
 * Lets a template fire a signal by naming its type. `NamedSignal` holds the name and its arguments
 * as strings; on `Fire` it picks a maker from a table, the maker parses the strings into the
 * concrete struct, and that goes out on the bus wrapped in a `Signal`. One component fires from
 * the click event of the button on its node, the other straight from the pointer click.
 */
#include "game/framework/SignalTriggers.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "engine/templates/FieldBinder.h"
#include "engine/ui/Button.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/SoundSignals.h"

namespace hollyfen {
namespace {

using Arguments = std::vector<std::string>;

// `Members` sets both the number and the order of the arguments: the comma fold runs left to
// right, so the first string fills the first member listed.
template <class T, auto... Members>
Signal Make(const Arguments& arguments) {
    // The fold advances the iterator without looking for the end, so the counts must match first.
    // `HideMainUISignal` takes exactly one string; `RestartGameSignal` takes none, and a single
    // one raises the error.
    if (arguments.size() != sizeof...(Members)) {
        throw ArgumentError(fmt::format("{} takes {} arguments", TypeName(typeid(T)), sizeof...(Members)));
    }
    T signal;
    [[maybe_unused]] auto argument = arguments.begin();
    (ParseInto(ValueOf(signal.*Members), *argument++), ...);
    return {signal};
}

/// A signal as a template describes it.
struct NamedSignal {
    void Describe(Fields& fields) {
        fields("typeName", typeName);
        fields("signalParams", signalParams);
    }

    /// A name of no class at all is an error.
    void Fire() const {
        static const std::map<std::string, Signal (*)(const Arguments&)> Makers{
            {"RestartGameSignal", Make<RestartGameSignal>},
            {"HideMainUISignal", Make<HideMainUISignal, &HideMainUISignal::value>},
            {"BlockMainUISignal", Make<BlockMainUISignal, &BlockMainUISignal::value>},
            {"MuteFxMusicSignal", Make<MuteFxMusicSignal, &MuteFxMusicSignal::value>},
            {"MuteBackgroundMusicSignal", Make<MuteBackgroundMusicSignal, &MuteBackgroundMusicSignal::value>},
            {"SwitchMusicSignal", Make<SwitchMusicSignal, &SwitchMusicSignal::musicClip>},
        };
        // The name is looked up only on firing, so a wrong one goes unnoticed until the first
        // click.
        if (const auto maker = Makers.find(typeName); maker != Makers.end()) {
            Signals::Fire(maker->second(signalParams));
        } else if (ComponentClasses::Find(typeName) != nullptr) {
            Log::Info("Type name {} is not child type of Signal.", typeName);
        } else {
            throw ArgumentError(fmt::format("There is no class '{}'", typeName));
        }
    }

    std::string typeName;
    Arguments signalParams;
};

/// Fires a signal when the button on its node is clicked.
class ButtonSignalTrigger final : public Component {
public:
    void Describe(Fields& fields) override { fields("signal", signal); }

private:
    void OnStarted() override {
        // Without a signal the node needs no `Button`.
        if (signal) {
            GetNode().Require<Button>().onClick.Add(*this, [this] { signal->Fire(); });
        }
    }

    std::optional<NamedSignal> signal;
};

/// Fires a signal when the pointer is pressed and released over its node.
class OnMouseDownFireSignal final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override { _signal.Describe(fields); }

private:
    void OnPointerClick(const PointerEvent& /*event*/) override { _signal.Fire(); }

    NamedSignal _signal;
};

}  // namespace

HOLLYFEN_COMPONENT(ButtonSignalTrigger);
HOLLYFEN_COMPONENT(OnMouseDownFireSignal);

}  // namespace hollyfen
