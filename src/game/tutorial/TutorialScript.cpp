/*
 * Holds the tutorial's content as data: the main steps in playing order, and the one-time events
 * that run beside them. Some events are groups, written as classes that pass their rows of
 * sub-events to TriggeredGroup; the others are built from a name, a text and options.
 * TutorialController takes both lists when it starts, keeps them and listens to their entries,
 * while the options tell it and the scene what to do meanwhile. Names end up in storage, so
 * changing one affects existing saves.
 */
#include "game/tutorial/TutorialScript.h"

#include <string>
#include <utility>

#include "game/common/SecretRoomSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/VipSignals.h"
#include "game/tutorial/events/EventGroup.h"
#include "game/tutorial/events/SimpleEvents.h"

namespace hollyfen {
namespace {

using enum WindowStyle;
using Panel = WindowStyleOption;
using Overlay = BlockBackground;
using Lock = ForceLocationOption;

// Whether a step becomes the place to resume from when it turns current. An unsaved step leaves
// the earlier stored one in place.
constexpr bool Saved = true;
constexpr bool NotSaved = false;

class SecretRoomReworkEvent final : public TriggeredGroup<SecretRoomShowReworkFinish> {
public:
    // Each row is one sub-event: name, translation key, options. Options are looked up by type, so
    // their order in a row is free, and of two of the same kind Find would return just the first.
    SecretRoomReworkEvent()
        : TriggeredGroup("SecretRoomRework", {
                                                 {"SecretRoom1_rework",
                                                  "SecretRoom/Tutorial/Step_01",
                                                  {Panel(SecretRoomTutorial1), Overlay("SecretRoom1_rework")}},
                                                 {"SecretRoom2_rework",
                                                  "SecretRoom/Tutorial/Step_02",
                                                  {Panel(SecretRoomTutorial2), Overlay("SecretRoom2_rework")}},
                                                 {"SecretRoom3_rework",
                                                  "SecretRoom/Tutorial/Step_03",
                                                  {Panel(SecretRoomTutorial3), Overlay("SecretRoom3_rework")}},
                                                 {"SecretRoom4_rework",
                                                  "SecretRoom/Tutorial/Step_04",
                                                  {Panel(SecretRoomTutorial4), Overlay("SecretRoom4_rework")}},
                                                 {"SecretRoom5_rework",
                                                  "SecretRoom/Tutorial/Step_05",
                                                  {Panel(SecretRoomTutorial5), Overlay("SecretRoom5_rework")}},
                                                 {"SecretRoom6_rework",
                                                  "SecretRoom/Tutorial/Step_05",
                                                  {Panel(SecretRoomTutorial5), Overlay("SecretRoom6_rework")}},
                                                 {"SecretRoom7_rework",
                                                  "SecretRoom/Tutorial/Step_06",
                                                  {Panel(SecretRoomTutorial5), Overlay("SecretRoom6_rework")}},
                                             }) {}
};

class TeachersDayEvent final : public TriggeredGroup<CrystalsSpendTutorialStart> {
public:
    // The first sub-event has an empty key, so ShownEventText passes over it and looks on for an
    // event with text. The last one carries a wait of 3 seconds.
    TeachersDayEvent()
        : TriggeredGroup("TeachersDay",
                         {
                             {"TeachersDayEvent0", "", {Overlay("TeachersDayEvent0")}},
                             {"TeachersDayEvent1",
                              "TeacherTask/Tutor_01",
                              {Panel(SecretRoomTutorial1), Overlay("TeachersDayEvent1")}},
                             {"TeachersDayEvent2",
                              "TeacherTask/Tutor_02",
                              {Panel(SecretRoomTutorial1), CountdownStep(3.0F), Overlay("TeachersDayEvent2")}},
                         }) {}
};

class CardGameTeacherEvent final : public TriggeredGroup<CardGameTeacherShow> {
public:
    CardGameTeacherEvent()
        : TriggeredGroup("CardGameTeacher", {
                                                {"CardGameTeacher1",
                                                 "SecretRoom/TeachersBored",
                                                 {Panel(SecretRoomTutorial6), Overlay("CardGameTeacher1")}},
                                                {"CardGame2", "KEY_TUTOR_CARD03", {Overlay("CardGame2")}},
                                                {"CardGame3", "KEY_TUTOR_CARD03", {Overlay("CardGame3")}},
                                            }) {}
};

class VipContinueEvent final : public TriggeredGroup<VipWindowOpenSignal> {
public:
    // All three rows use the same text key. Vip1 is not among them, as it is an event of its own
    // in MakeTutorialEvents.
    VipContinueEvent()
        : TriggeredGroup("VipContinue", {
                                            {"Vip0", "Tutorial/VipClub_2", {OpenLevelWindow()}},
                                            {"Vip2", "Tutorial/VipClub_2", {Panel(BottomWindow), Overlay("Vip2")}},
                                            {"Vip3", "Tutorial/VipClub_2", {Overlay("Vip3")}},
                                        }) {}

private:
    void OnLastStepCompleting() override { Signals::Fire(VipTutorialComplete{}); }
};

// The four symbol hints differ in name, text and symbol; the panel and the hold on the slot
// machine are the same for all.
std::unique_ptr<TutorialEvent> TripleHint(std::string name, std::string text, SlotMachineItem symbol) {
    return std::make_unique<TutorialCombinationEvent>(
        std::move(name), std::move(text), TutorialOptions{Panel(SpinResultWindow), ShowHintOption()}, symbol);
}

// Serves the kinds built from just a name, a text and options, and returns them as the base
// pointer that the event list holds.
template <class Kind>
std::unique_ptr<TutorialEvent> Make(std::string name, std::string text, TutorialOptions options) {
    return std::make_unique<Kind>(std::move(name), std::move(text), std::move(options));
}

}  // namespace

// The order is the logic: a completed step leads to the next row, a row above the current one
// counts as completed, and a new player starts at the first. Names must be unique, since steps are
// found by name, and a save whose step name is gone starts again at the first row.
std::vector<TutorialStep> MakeTutorialSteps() {
    // Stopping in Step2_GirlsInfo_relations resumes at Step2_GirlsInfo, the last saved row before
    // it. Stopping in Step3_BuyGiftComplete resumes at Step3_Menu, because WriteStepOption stores
    // that row. Step5_CompleteDialog is the one row that leaves the input unlimited, while
    // Step7_Swipe has no Lock and an overlay that does not catch hits.
    return {
        {"Step1_Greetings", Saved, "Tutorial/2021/Step_1", {Panel(TopWindow), Lock(), Overlay("main")}},
        {"Step2_GirlsInfo", Saved, "Tutorial/2021/Step_2", {Panel(TopWindow), Lock(), Overlay("Step2_GirlsInfo")}},
        {"Step2_GirlsInfo_bio",
         NotSaved,
         "Tutorial/2021/Step_3",
         {Panel(CenterWindow), Lock(), Overlay("Step2_GirlsInfo_bio")}},
        {"Step2_GirlsInfo_relations",
         NotSaved,
         "Tutorial/2021/Step_4",
         {Panel(TopWindow), Lock(), Overlay("Step2_GirlsInfo_relations")}},
        {"Step2_GirlsInfo_back", NotSaved, "NewTutorial/Step_1", {Lock(), Overlay("Step2_GirlsInfo_back")}},
        {"Step1_Menu", Saved, "Tutorial/2021/Step_6", {Panel(CenterWindow), Lock(), Overlay("girls")}},
        {"Step2_BuyGift", NotSaved, "Tutorial/2021/Step_7", {Panel(TopWindow), Lock(), Overlay("girls")}},
        // The gift and the dialog are paid for by now, so a later start must not buy them again.
        {"Step3_BuyGiftComplete", NotSaved, "Tutorial/2021/Step_7", {WriteStepOption("Step3_Menu")}},
        {"Step3_Menu", Saved, "Tutorial/2021/Step_8", {Panel(CenterWindow), Lock(), Overlay("main")}},
        {"Step4_Dialog", NotSaved, "Tutorial/2021/Step_8", {Panel(TopWindow), Lock(), Overlay("main")}},
        {"Step5_CompleteDialog", NotSaved, "", {AllowAnyInput(), WriteStepOption("Step6_CompleteLocations")}},
        {"Step6_CompleteLocations", Saved, "NewTutorial/Step_6", {Panel(TopWindow), Lock(), Overlay("main")}},
        {"Step7_Swipe", Saved, "Tutorial/2021/Step_9", {Panel(TopWindow), Overlay("main", false)}},
        {std::string(FirstSpinStep), Saved, "Tutorial/2021/Step_10", {Panel(SlotsWindow), Overlay("slots")}},
    };
}

// A finished event is remembered under its name, Raid as tEvent_Raid, so the names must differ
// from each other, and a renamed event could run again for players who have done it.
std::vector<std::unique_ptr<TutorialEvent>> MakeTutorialEvents() {
    std::vector<std::unique_ptr<TutorialEvent>> events;
    events.push_back(TripleHint("Raid", "NewTutorial/Step_9", SlotMachineItem::Raid));
    events.push_back(TripleHint("TrueFalse", "TrueOrFalse/Tutorial", SlotMachineItem::TrueOrFalse));
    events.push_back(TripleHint("Dressing", "NewTutorial/Step_10", SlotMachineItem::Dressing));
    events.push_back(TripleHint("Jackpot", "NewTutorial/Step_11", SlotMachineItem::Jackpot));
    events.push_back(std::make_unique<SecretRoomReworkEvent>());
    events.push_back(std::make_unique<TeachersDayEvent>());
    events.push_back(Make<BetUnlockedEvent>("BetUnlocked", "Tutorial/X3",
                                            {Panel(SlotsWindow), Overlay("BetUnlocked"), Lock(), ShowHintOption()}));
    events.push_back(Make<CollectableUnlockedEvent>("CollectableUnlocked", "CollectableEvent/GuidePhrase",
                                                    {Panel(SlotsWindowBG), Overlay("CollectableUnlocked"), Lock()}));
    events.push_back(std::make_unique<CardGameTeacherEvent>());
    events.push_back(std::make_unique<VipContinueEvent>());
    events.push_back(
        Make<VipEvent>("Vip1", "Tutorial/VipClub_1", {Panel(BottomRightWindow), Overlay("Vip1"), CloseAllWindows()}));
    // The event itself has no text; its two translation keys travel in the option.
    events.push_back(Make<TournamentEvent>("Tournament", "",
                                           {TournamentDialogOption({0, 1}, {"Event/Tutorial1", "Event/Tutorial2"})}));
    // The pointers keep each event at a fixed address when the vector moves, which the
    // controller's listeners and its list of current events rely on.
    return events;
}

}  // namespace hollyfen
