/*
 * Shows or hides the button that opens the duel window on its selection page. The configuration is
 * loaded once at the start, and availability is then worked out again on each location switch and
 * once a second.
 */
#include <algorithm>

#include "core/async/Wait.h"
#include "engine/scene/Component.h"
#include "game/common/DiceGameContext.h"
#include "game/common/PlayerProgress.h"
#include "game/common/WindowsList.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/minigames/dice/DiceGameConfig.h"

namespace hollyfen {
namespace {

constexpr Seconds RefreshInterval = 1s;

/// The location screen's way to the duel's selection page. It shows once a girl of the location is ready to play.
class DiceGameButton final : public Component {
public:
    void Describe(Fields& fields) override { fields.Method("OnItemClicked", *this, &DiceGameButton::OnItemClicked); }

private:
    void OnStarted() override {
        _config = DiceGameConfig::Load();
        _locations->locationSwitchedEvent.Add(*this, &DiceGameButton::UpdateButton);
        // Dialog progress can change without a location switch, so the event alone would leave the
        // button out of date.
        CallRepeatedly(*this, RefreshInterval, RefreshInterval, [this] { UpdateButton(); });
        UpdateButton();
    }

    void UpdateButton() const { SetActive(IsAvailable()); }

    // One girl with stored progress and an open duel is enough. A girl without progress is passed
    // over, and a location without a duel hides the button. The cooldown plays no part here.
    bool IsAvailable() const {
        const std::vector<GirlView>* girls = _config.GirlsAt(_locations->CurrentLocationIndex());
        return girls != nullptr && std::ranges::any_of(*girls, [this](const GirlView& girl) {
                   const Progress* progress = _locations->Progress().FindGirl(girl.id);
                   return progress != nullptr && _config.IsDuelOpen(*progress);
               });
    }

    void OnItemClicked() const {
        _windows->Open(WindowsList::DiceGameWindow, {DiceGameContext{.showGirlsSelection = true, .callback = {}}});
    }

    DiceGameConfig _config;
    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<IWindowManager> _windows;
};

}  // namespace

HOLLYFEN_COMPONENT(DiceGameButton);

}  // namespace hollyfen
