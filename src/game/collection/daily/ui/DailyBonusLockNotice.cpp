#include "core/async/Scheduler.h"
#include "engine/ui/Label.h"
#include "game/collection/daily/LocationBlock.h"
#include "game/common/DailyBonusSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds PopGrow{0.15};
constexpr Seconds PopSettle{0.1};

/// Tells a player who asks for the daily wheel before it opens that it is locked, and how much more play it waits
/// for, so that the menu entry and the swipe never seem to do nothing.
class DailyBonusLockNotice final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("panel", panel);
        fields("timeLabel", timeLabel);
        fields("locationBlock", locationBlock);
        fields("shownFor", shownFor);
    }

private:
    void OnCreated() override {
        panel->SetActive(false);
        Countdown& countdown = Countdown::On(*timeLabel);
        countdown.SetPattern(ShortCountdownPattern);
        countdown.SetWording([](const std::string& time) { return Translate("DailyBonus/OpensIn", time); });
        Signals::Subscribe<DailyBonusLockedSignal>(*this, &DailyBonusLockNotice::Show);
        Signals::Subscribe<DailyBonusUnlockedSignal>(*this, [this] { panel->SetActive(false); });
    }

    void Show() {
        Countdown::On(*timeLabel).Follow([this] { return TimeSpan(locationBlock->TimeToOpen()); });
        _hideAt = Scheduler::Current().GameTime() + shownFor;
        if (!panel->IsActive()) {
            panel->SetActive(true);
            panel->SetScale(0.0F);
            PopScale(*panel, PopPeak, PopGrow, PopSettle);
        }
    }

    void OnUpdate() override {
        if (panel->IsActive() && Scheduler::Current().GameTime() >= _hideAt) {
            panel->SetActive(false);
        }
    }

    Ref<Node> panel;
    Ref<Label> timeLabel;
    Ref<LocationBlock> locationBlock;
    Seconds shownFor{3.0};

    Seconds _hideAt{};
};

}  // namespace

HOLLYFEN_COMPONENT(DailyBonusLockNotice);

}  // namespace hollyfen
