/*
 * Runs three windows of the summer quest, each set up in Init after the base class has had its
 * turn. The intro window counts down the quest's time and leads on to the machine, the info window
 * writes the configured factors into its rows once, and the dialog shows one text under the root
 * chosen by its index. The dialog also hides a node outside itself, found by tag, and has to bring
 * it back whichever way it goes.
 */
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "core/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/events/EventWindows.h"
#include "game/events/bonusslot/BonusPayout.h"
#include "game/events/bonusslot/BonusSlotMachineConfig.h"
#include "game/events/bonusslot/SummerQuestManager.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// The summer quest's door: how long it still runs, and the way to the machine.
class SummerQuestIntroWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("questButton", questButton);
        fields("timer", timer);
        fields("timerLocalizationKey", timerLocalizationKey);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        questButton->onClick.Add(*this, &SummerQuestIntroWindow::QuestButtonPressed);
        ShowTimeLeft();
        CallEveryFrame(*this, [this] { ShowTimeLeft(); });
    }

private:
    void QuestButtonPressed() {
        // A press that comes while the window is closing is dropped, or it would open the machine
        // a second time.
        if (IsClosing()) {
            return;
        }
        Close();
        Windows().Open(WindowsList::BonusSlotMachineWindow);
    }

    void ShowTimeLeft() {
        TimeSpan left = _summerQuest->GetTimeLeft();
        // Past the end the window closes itself, and the text holds at zero instead of counting
        // below it. At exactly zero it stays until a later reading.
        if (left < TimeSpan::Zero()) {
            left = TimeSpan::Zero();
            Close();
        }
        timer->SetText(Translate(timerLocalizationKey, FormatTotalHours(left)));
    }

    Ref<Button> questButton;
    Ref<Label> timer;
    std::string timerLocalizationKey = "SummerQuest/EndsIn";
    GameManagerReference<SummerQuestManager> _summerQuest;
};

HOLLYFEN_COMPONENT(SummerQuestIntroWindow);

/// The bonus machine's paytable, written from its configuration.
class SummerQuestInfoWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("topGirlsRow", topGirlsRow);
        fields("middleGirlsRow", middleGirlsRow);
        fields("lowGirlsRow", lowGirlsRow);
        fields("cocktail", cocktail);
        fields("lifebuoy", lifebuoy);
        fields("anchor", anchor);
        fields("any1", any1);
        fields("any2", any2);
        fields("mixed", mixed);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const BonusSlotMachineConfig& config = GetManager<SummerQuestManager>().MachineConfig();
        // An item without a row in the configuration shows a factor of 0, and the end of the list
        // is not read.
        const auto triple = [&](BonusSlotMachineItem item) {
            const auto row = std::ranges::find(config.multipliers, item, &BonusSlotMachineTripleMultiplier::item);
            return row != config.multipliers.end() ? row->multiplier : 0.0F;
        };
        using enum BonusSlotMachineItem;
        // Some rows are named differently from the items they show: topGirlsRow takes the Joker
        // triple and lifebuoy takes Circle. The last three come from fields of their own, not from
        // the table of triples.
        const std::pair<Label*, float> rows[] = {
            {&*topGirlsRow, triple(Joker)},         {&*middleGirlsRow, triple(Girl2)}, {&*lowGirlsRow, triple(Girl1)},
            {&*cocktail, triple(Cocktail)},         {&*lifebuoy, triple(Circle)},      {&*anchor, triple(Anchor)},
            {&*any2, config.jokerDoubleMultiplier}, {&*any1, config.jokerMultiplier},  {&*mixed, config.loseMultiplier},
        };
        for (const auto& [label, factor] : rows) {
            label->SetText("X" + TrimFloat(factor));
        }
    }

private:
    Ref<Label> topGirlsRow;
    Ref<Label> middleGirlsRow;
    Ref<Label> lowGirlsRow;
    Ref<Label> cocktail;
    Ref<Label> lifebuoy;
    Ref<Label> anchor;
    Ref<Label> any1;
    Ref<Label> any2;
    Ref<Label> mixed;
};

HOLLYFEN_COMPONENT(SummerQuestInfoWindow);

/// A line of the summer quest's girl. The woman beside the machine steps aside while she speaks here.
class BonusSlotMachineDialog final : public AnimatedWindow {
public:
    static constexpr std::string_view GirlTag = "bonus_slot_machine_girl";

    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("roots", roots);
        fields("texts", texts);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // The arguments go by position: the side to show, the translation key of its text, and the
        // action to run on closing.
        _idx = args.GetOr<int>(0);
        _text = args.GetOr<std::string>(1);
        _callback = args.GetOr<Action>(2);
        // Only the side that shows has its words laid out: a hidden label is laid out all the same.
        if (_idx >= 0 && _idx < std::ssize(texts)) {
            // The cast relies on the sign test above: an index of -1 would turn into a huge one.
            texts[static_cast<std::size_t>(_idx)]->SetText(Translate(_text));
        }
        for (std::size_t i = 0; i < roots.size(); ++i) {
            // An index that matches no root hides them all.
            roots[i]->SetActive(static_cast<int>(i) == _idx);
        }
        SetGirlActive(false);
    }

protected:
    // The girl returns as soon as closing is asked for. The exchange empties _callback before it
    // runs, so that a second request cannot run it again.
    void OnCloseRequested() override {
        SetGirlActive(true);
        AnimatedWindow::OnCloseRequested();
        RunIfSet(std::exchange(_callback, {}));
    }

private:
    // Covers a dialog destroyed without a close request, which would otherwise leave the girl
    // hidden. After a normal close it repeats a step already done.
    void OnDestroyed() override { SetGirlActive(true); }

    // Does nothing when no node carries the tag, so the dialog also works where the girl is
    // absent.
    static void SetGirlActive(bool active) {
        if (Node* girl = FindTagged(GirlTag)) {
            girl->SetActive(active);
        }
    }

    std::vector<Ref<Node>> roots;
    std::vector<Ref<Label>> texts;
    int _idx = 0;
    std::string _text;
    Action _callback;
};

HOLLYFEN_COMPONENT(BonusSlotMachineDialog);

}  // namespace
}  // namespace hollyfen
