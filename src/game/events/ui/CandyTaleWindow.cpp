/*
 * Shows the candy count against its maximum and runs a speech bubble that a tap dismisses. Init
 * chooses the bubble, ShowBubble puts it up and arms it after a grace time, and OnPointerPressed
 * takes it down and runs the stored callback, which is how the second tutorial line follows the
 * first. The event manager's shown flag, written on close, keeps a later opening from praising
 * again.
 */
#include <array>
#include <string_view>
#include <utility>

#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::array<std::string_view, 6> AdmirationPhrases{"Event5/AdmirationPhrases_1", "Event5/AdmirationPhrases_2",
                                                            "Event5/AdmirationPhrases_3", "Event5/AdmirationPhrases_4",
                                                            "Event5/AdmirationPhrases_5", "Event5/AdmirationPhrases_6"};
constexpr std::array<std::string_view, 2> TutorialPhrases{"Event5/Tutor_1", "Event5/Tutor_2"};
/// A bubble stays up at least this long before a tap takes it away.
constexpr Seconds BubbleGrace = 1s;

/// The candy tale: how many candies are still to find for the chocolatier's photo, and what she has to say about it.
class CandyTaleWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("slider", slider);
        fields("rewardText", rewardText);
        fields("bubble", bubble);
        fields("bubbleText", bubbleText);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const int count = _candy->GetItemsCount();
        const int maximum = _candy->GetMaxItemsCount();
        slider->SetMaxValue(static_cast<float>(maximum));
        slider->SetValue(static_cast<float>(count));
        // With 7 of 20 candies the text names the 13 that are left. At or above the maximum it is
        // empty, so a zero or negative rest is not written.
        rewardText->SetText(count < maximum ? Translate("Event5/Collect", "<sprite=0>", FormatInFull(maximum - count))
                                            : "");
        bubble->SetActive(false);
        Input::Current().onPointerPressed.Add(*this, [this](Vec2 /*where*/) { OnPointerPressed(); });

        // The tutorial goes before the praise, and the two never appear in the same opening. The
        // second line is passed as a callback because it must wait for the tap on the first.
        if (_candy->TakeTutorial()) {
            ShowBubble(TutorialPhrases[0], [this] { ShowBubble(TutorialPhrases[1]); });
        } else if (!_events->WasWindowShown()) {
            ShowBubble(Random::Pick(AdmirationPhrases));
        }
    }

private:
    // Does nothing while an earlier bubble is waiting for its tap. The callback is optional and
    // runs after the bubble has been dismissed.
    void ShowBubble(std::string_view key, Action then = {}) {
        if (_bubbleEnabled) {
            return;
        }
        _bubbleCallback = std::move(then);
        bubbleText->SetText(Translate(key));
        bubble->SetActive(true);
        // Arms the bubble only now: a tap after 0.4 s is ignored, one after 1.2 s dismisses it.
        CallAfter(*this, BubbleGrace, [this] { _bubbleEnabled = true; });
    }

    void OnPointerPressed() {
        if (!_bubbleEnabled) {
            return;
        }
        bubble->SetActive(false);
        // Cleared before the callback runs, since a callback that calls ShowBubble would be turned
        // away by a set flag. The node is hidden first for a like reason: afterwards it would hide
        // the new bubble.
        _bubbleEnabled = false;
        // Moved out before the call because the callback may store a new one in the same field.
        RunIfSet(std::exchange(_bubbleCallback, {}));
    }

    /// However it closes, the event counts as seen from now on, and its symbols begin to pay.
    void OnClose() override {
        _events->SetWasWindowShown(true);
        AnimatedWindow::OnClose();
    }

    Ref<Slider> slider;
    Ref<Label> rewardText;
    Ref<Node> bubble;
    Ref<Label> bubbleText;

    GameManagerReference<CandyTaleEventManager> _candy;
    GameManagerReference<SlotEventsManager> _events;
    // True from the end of the grace time until the tap, so false means either no bubble or one
    // that is still too fresh to dismiss.
    bool _bubbleEnabled = false;
    Action _bubbleCallback;
};

}  // namespace

HOLLYFEN_COMPONENT(CandyTaleWindow);

}  // namespace hollyfen
