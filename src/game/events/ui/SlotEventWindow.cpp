/*
 * Fills a slot event's window once from the events manager and the wallet, then leaves it to run
 * by itself. Init sets the slider, reward, missing points and activity gains from one reading, so
 * points earned while the window is open don't move them. After that only the countdown and a
 * check each frame are at work, and the check closes the window. Closing records in the manager
 * that the window was shown.
 */
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "core/math/BigInteger.h"
#include "core/text/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/SlotActivityPoints.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/Countdown.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

// One entry for each reward type: Init shows the entries whose type matches the reward and hides
// the others.
struct SlotEventRewardImage {
    SlotEventRewardType rewardType = SlotEventRewardType::Money;
    Ref<Node> image;

    void Describe(Fields& fields) {
        fields("rewardType", rewardType);
        fields("image", image);
    }
};

// Here rewardType holds an activity, not a reward; Init matches it with the activityType of the
// event's config.
struct SlotEventActivityText {
    SlotEventActivityType rewardType = SlotEventActivityType::Raid;
    Ref<Label> text;

    void Describe(Fields& fields) {
        fields("rewardType", rewardType);
        fields("text", text);
    }
};

/// A scheduled slot event: the milestone aimed at and its reward, the points still missing, what each activity earns,
/// and the time left. It goes when the event may no longer show.
class SlotEventWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("slider", slider);
        fields("rewardImages", rewardImages);
        fields("rewardAmount", rewardAmount);
        fields("pointsLeft", pointsLeft);
        fields("activityRewardTexts", activityRewardTexts);
        fields("timer", timer);
        fields("timerPlate", timerPlate);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const SlotEventRewardConfig* reward = _events->GetCurrentReward();
        const SlotEventConfig* event = _events->CurrentEventConfig();
        // With no current reward the slider, the pictures and both labels keep what the layout
        // gave them.
        if (reward != nullptr) {
            const BigInteger balance = _wallet->GetCurrency(TavelCurrencyType::EventItems);
            slider->SetMaxValue(static_cast<float>(reward->GetEventPoints()));
            slider->SetValue(static_cast<float>(balance.ToInt32Clamped()));
            for (const SlotEventRewardImage& entry : rewardImages) {
                entry.image->SetActive(entry.rewardType == reward->rewardType);
            }
            rewardAmount->SetText(FormatThousands(reward->GetReward()));
            // The label's text is read as the form and then overwritten, so the placeholders are
            // there for one filling only. With 500 points asked for and 120 held, {0} becomes 380.
            pointsLeft->SetText(
                FormatText(pointsLeft->Text(), BigInteger(reward->GetEventPoints()) - balance, descriptionItemTag));
        }
        if (event != nullptr) {
            for (const SlotActivityRewardConfig& activity : event->activityRewards) {
                // An activity with no label here is passed over, and a label whose activity the
                // event doesn't reward keeps its own text.
                for (const SlotEventActivityText& entry : activityRewardTexts) {
                    if (entry.rewardType == activity.activityType) {
                        entry.text->SetText(FormatGain(activity.reward));
                    }
                }
            }
        }
        // A time left with no end says nothing.
        timerPlate->SetActive(_events->HasEnd());
        Countdown& countdown = Countdown::On(*timer);
        countdown.SetPattern(TotalHoursCountdownPattern);
        countdown.SetWording([this](const std::string& time) { return Translate(timerLocalizationKey, time); });
        countdown.Follow([this] { return _events->TimeLeft(); });
        // The check runs each frame, so _closed is set before Close to keep later frames from
        // asking again while the window is still going.
        CallEveryFrame(*this, [this] {
            if (!_events->CanShowWindow() && !_closed) {
                _closed = true;
                Close();
            }
        });
    }

private:
    void OnClose() override {
        // Recorded at the close rather than at the opening, whichever way the close came about.
        _events->SetWasWindowShown(true);
        AnimatedWindow::OnClose();
    }

    Ref<Slider> slider;
    std::vector<SlotEventRewardImage> rewardImages;
    Ref<Label> rewardAmount;
    /// Its own text is the form: {0} the points missing, {1} the event's item.
    Ref<Label> pointsLeft;
    std::vector<SlotEventActivityText> activityRewardTexts;
    Ref<Label> timer;
    Ref<Node> timerPlate;

    /// What stands for the event's item in the points left, and the form of the time left.
    const std::string descriptionItemTag = "<sprite=0>";
    const std::string timerLocalizationKey = "Body/Timeleft0";

    GameManagerReference<SlotEventsManager> _events;
    GameManagerReference<TavelWallet> _wallet;
    bool _closed = false;
};

}  // namespace

HOLLYFEN_COMPONENT(SlotEventWindow);

}  // namespace hollyfen
