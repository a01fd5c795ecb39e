/*
 * Reads the tutorial's running step, and fixes the symbols of its scripted spins by saving a
 * mapping under the key that TutorialSpinResultProvider names.
 */
#include <string>

#include "core/records/EnumNames.h"
#include "game/framework/DataStorage.h"
#include "game/tutorial/TutorialSpinResultProvider.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

constexpr int FirstTriple = 3;
constexpr int Unscripted = -1;

std::string GetStep(PlaySession& /*session*/, PlayArguments& /*arguments*/) {
    const TutorialStep* step = RunningStep();
    return step != nullptr ? step->Name() : "none";
}

void ScriptTriples(PlaySession& /*session*/, PlayArguments& arguments) {
    // The first three entries stay at -1, so the first symbol given lands at index 3, which is the
    // fourth spin.
    SavedArray<int> mapping(FirstTriple, Unscripted);
    while (std::ssize(mapping) < TutorialSpinResultProvider::ScriptedSpinCount) {
        const auto symbol = ParseEnum<SlotMachineItem>(arguments.Word());
        if (!symbol) {
            throw Error("there is no such symbol");
        }
        mapping.push_back(static_cast<int>(*symbol));
    }
    // Saved only once all the words have been parsed, so an unknown symbol leaves the stored
    // mapping as it was.
    GetManager<DataStorage>().PutData(TutorialSpinResultProvider::TutorialSpinMapping, mapping);
}

const PlayCommands commands{
    {"get step", "", "the tutorial's current step, or \"none\"", {}, GetStep},
    {"first-triples", "SYMBOL x7", "fixes a new player's spins 4 to 10, before the reels are first shown",
     ScriptTriples},
};

}  // namespace
}  // namespace hollyfen
