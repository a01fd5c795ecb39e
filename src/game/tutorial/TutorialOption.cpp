/*
 * Gives each option type a saved class name and names the fields it holds, so that a record's type
 * and values can be told by name. The marker options without fields have an entry in the table but
 * no Describe here, as the empty one they inherit from TutorialOption is enough.
 */
#include "game/tutorial/TutorialOption.h"

namespace hollyfen {
namespace {

// The strings stand apart from the C++ names: a struct can be renamed while its string, which
// belongs to the saved form, stays as it is.
const ClassEntry savedClasses[] = {
    SavedClass<WindowStyleOption>("Tutorial.WindowStyleOption"),
    SavedClass<BlockBackground>("Tutorial.BlockBackground"),
    SavedClass<WriteStepOption>("Tutorial.WriteStepOption"),
    SavedClass<CountdownStep>("Tutorial.CountdownStep"),
    SavedClass<TournamentDialogOption>("Tutorial.TournamentDialogOption"),
    SavedClass<ForceSwitchLocation>("Tutorial.ForceSwitchLocation"),
    SavedClass<SetCardTutorial>("Tutorial.SetCardTutorial"),
    SavedClass<ShowHintOption>("Tutorial.ShowHintOption"),
    SavedClass<ForceLocationOption>("Tutorial.ForceLocationOption"),
    SavedClass<AllowAnyInput>("Tutorial.AllowAnyInput"),
    SavedClass<CloseAllWindows>("Tutorial.CloseAllWindows"),
    SavedClass<OpenLevelWindow>("Tutorial.OpenLevelWindow"),
    SavedClass<ShowVipStatus>("Tutorial.ShowVipStatus"),
};

}  // namespace

void WindowStyleOption::Describe(Fields& fields) {
    fields("style", style);
}

void BlockBackground::Describe(Fields& fields) {
    fields("tag", tag);
    fields("interactible", interactible);
}

void WriteStepOption::Describe(Fields& fields) {
    fields("stepToWrite", stepToWrite);
}

void CountdownStep::Describe(Fields& fields) {
    fields("time", time);
}

void TournamentDialogOption::Describe(Fields& fields) {
    fields("girlIdx", girlIdx);
    fields("localization", localization);
}

void ForceSwitchLocation::Describe(Fields& fields) {
    fields("type", type);
}

void SetCardTutorial::Describe(Fields& fields) {
    fields("value", value);
}

}  // namespace hollyfen
