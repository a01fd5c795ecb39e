/*
 * Picks phrases for the girls and shows them in their bubbles, in answer to taps, gifts, finished
 * dialogs, a return to the location and long idleness. The handlers build a phrase key and pass it
 * to Show, directly or through ShowRandom, which picks the speaker. Show is the common gate: it
 * checks the tutorial and starts the pause that holds back tap phrases. Three times steer the
 * rest: the last activity, the moment of leaving and the end of that pause.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/math/Random.h"
#include "core/text/Format.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "game/common/BubbleTextsConfig.h"
#include "game/common/LocationSignals.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/ui/scene/LocationGirlView.h"
#include "game/locations/ui/scene/LocationView.h"

namespace hollyfen {
namespace {

constexpr auto BubbleTextsConfigName = "BubbleTexts";
// Counted from the last phrase of whatever kind, since Show sets it, and not just from the last
// tap.
constexpr auto DelayBetweenBubblesOnClick = 2s;

/// Decides which of the location's girls says what, and when. Nobody speaks until the tutorial is over.
class TextBubblesController final : public Component {
public:
    void Describe(Fields& fields) override { fields("locationView", locationView); }

private:
    void OnCreated() override {
        const auto config = GetManager<ConfigManager>().TryGetConfig<BubbleTextsConfig>(BubbleTextsConfigName);
        // Without its texts the component switches itself off before it subscribes to anything, so
        // no handler runs with an empty config.
        if (!config) {
            SetEnabled(false);
            return;
        }
        _config = *config;
        // Gives the first switch to the location a starting point, as OnDeactivated may not have
        // run by then.
        _exitTime = Clock::Now();

        locationView->onLocationInitialized.Add(*this, &TextBubblesController::OnLocationViewUpdated);
        Input::Current().onPointerPressed.Add(*this, &TextBubblesController::RestartIdleWait);
        Input::Current().onKeyPressed.Add(*this, &TextBubblesController::RestartIdleWait);
        Signals::Subscribe<UIContainerSwitchSignal>(*this, &TextBubblesController::OnContainerSwitched);
        Signals::Subscribe<DialogsProgressCompletedSignal>(*this, &TextBubblesController::OnProgressCompleted);
        Signals::Subscribe<GiftGivenSignal>(*this, &TextBubblesController::OnGiftGiven);
        Signals::Subscribe<LocationGirlSelectedSignal>(*this, &TextBubblesController::OnGirlSelected);
        // A window over the location would leave her words peeking out behind its frame.
        Signals::Subscribe<WindowOpenedSignal>(*this, [this](const WindowOpenedSignal&) { HideBubbles(); });
    }

    void OnActivated() override {
        // The time spent inactive must not count as idleness, or a phrase could come on the first
        // update.
        RestartIdleWait();
        _clickCounts.clear();
    }

    // The start of the absence that OnContainerSwitched measures against comebackTimeSpan.
    void OnDeactivated() override { _exitTime = Clock::Now(); }

    void OnUpdate() override {
        if (Clock::Now() - _lastShowTime >= _config.idlenessTimeSpan) {
            ShowRandom(RandomPhrase(_config.roomIdlenessPhraseAlias, _config.roomIdlenessPhrasesCount));
            // Restarts even when ShowRandom stayed silent, for example because a window was open.
            // The next try then comes a full idle span later and not on the next update.
            RestartIdleWait();
        }
    }

    void RestartIdleWait() { _lastShowTime = Clock::Now(); }

    // Runs for each new scene, because its girls are new objects without handlers. The tap counts
    // start over with them.
    void OnLocationViewUpdated() {
        _clickCounts.clear();
        for (const int girlId : locationView->GetGirlIdList()) {
            locationView->GetGirl(girlId)->onGirlClicked.Add(*this, [this, girlId] { OnGirlClicked(girlId); });
        }
        // The exchange clears the flag as it reads it, so the first scene brings a greeting and
        // later ones do not.
        if (std::exchange(_isFirstTime, false)) {
            Greet();
        }
    }

    void OnGirlClicked(int girlId) {
        // Taps during the pause are dropped entirely: they neither advance the count nor hide the
        // bubble on show.
        if (Clock::Now() < _nextTimeBubbleOnClickAllowed) {
            return;
        }
        RestartIdleWait();
        HideBubbles();
        int& clickCount = _clickCounts[girlId];
        // Counts from 1 to maxClickCount and then starts again: with a maximum of 3 the taps give
        // 1, 2, 3, 1. A new girl's entry starts at 0, so her first tap gives 1, the number that
        // goes into the phrase key.
        clickCount = clickCount >= _config.maxClickCount ? 1 : clickCount + 1;
        Show(girlId, FormatText(_config.clickedGirlNormalPhraseAlias, girlId, clickCount));
    }

    void OnContainerSwitched(const UIContainerSwitchSignal& signal) {
        // A short absence brings no greeting; the time away has to reach comebackTimeSpan.
        if (signal.isSwitched && signal.currentContainer == ContainerType::Location &&
            Clock::Now() - _exitTime >= _config.comebackTimeSpan) {
            Greet();
        }
    }

    void OnProgressCompleted(const DialogsProgressCompletedSignal& signal) {
        Show(signal.value, FormatText(_config.progressCompletedPhraseAlias, signal.value));
    }

    void OnGiftGiven(const GiftGivenSignal& signal) {
        Show(signal.girlId, RandomPhrase(_config.giftGivenPhraseAlias, _config.giftGivenPhrasesCount));
    }

    void OnGirlSelected(const LocationGirlSelectedSignal& signal) {
        SetEnabled(!signal.isSelected);
        if (signal.isSelected) {
            HideBubbles();
        }
    }

    /// The key of one of the phrases, which the bubble translates, and translates again when the language changes.
    std::string RandomPhrase(const std::string& alias, int count) {
        // The upper bound is exclusive, hence the + 1: a count of 3 draws from 1 to 3. A count of
        // 0 or less is raised to 1, which leaves phrase 1.
        return FormatText(alias, _chance.NextInt(1, std::max(count, 1) + 1));
    }

    void Greet() { ShowRandom(RandomPhrase(_config.comeBackPhrasesAlias, _config.comeBackPhrasesCount)); }

    void ShowRandom(const std::string& phraseKey) {
        // Phrases with a random speaker are dropped while a window is open. Those that go straight
        // to Show do not pass this check.
        if (_windows->IsOpenAnyWindow()) {
            return;
        }
        // The list is empty while no scene is loaded, and drawing an index from it would have no
        // valid result.
        if (const std::vector<int> girlIds = locationView->GetGirlIdList(); !girlIds.empty()) {
            Show(girlIds[_chance.NextInt(0, static_cast<int>(girlIds.size()))], phraseKey);
        }
    }

    void Show(int girlId, const std::string& phraseKey) {
        if (!_tutorialController->TutorialCompleted()) {
            return;
        }
        // Set before the girl is looked up, so the pause starts even if she is not in the scene.
        _nextTimeBubbleOnClickAllowed = Clock::Now() + DelayBetweenBubblesOnClick;
        if (const LocationGirlView* girl = locationView->GetGirl(girlId)) {
            girl->ShowPhrase(phraseKey);
        }
    }

    // Does nothing without a scene, since GetGirls is then empty.
    void HideBubbles() const {
        for (const LocationGirlView* girl : locationView->GetGirls()) {
            girl->HideBubble();
        }
    }

    Ref<LocationView> locationView;

    GameManagerReference<TutorialProgress> _tutorialController;
    GameManagerReference<IWindowManager> _windows;
    BubbleTextsConfig _config;
    /// Its own, so that small talk never changes what the game draws.
    SeededRandom _chance{static_cast<std::uint64_t>(Clock::UtcNow().Ticks())};
    /// How far each girl is through her tap phrases, by her id.
    std::map<int, int> _clickCounts;
    DateTime _lastShowTime;
    DateTime _exitTime;
    DateTime _nextTimeBubbleOnClickAllowed;
    bool _isFirstTime = true;
};

}  // namespace

HOLLYFEN_COMPONENT(TextBubblesController);

}  // namespace hollyfen
