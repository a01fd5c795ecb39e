#include "engine/ui/Button.h"
#include "game/common/CardGameContext.h"
#include "game/common/PlayerProgress.h"
#include "game/common/WindowsList.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/GrayScaleChildrenComponent.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/minigames/MinigameWindows.h"
#include "game/minigames/card_game/CardGameRules.h"

namespace hollyfen {
namespace {

/// Makes the button on its node open the card game's selection page.
class OpenCardGameButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("cardGameId", cardGameId); }

private:
    void OnStarted() override {
        GetNode().Require<Button>().onClick.Add(
            *this, [this] { GetManager<IWindowManager>().Open(WindowsList::CardGameWindow, {cardGameId}); });
    }

    int cardGameId = CardGameContext::TeacherGame;
};

/// The way from a location to another card game with its girls. From the third location on it shows, grey, before any
/// of them plays.
class OpenCardLocationButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", button);
        fields("greyScale", greyScale);
    }

private:
    static constexpr int FirstAnnouncedLocation = 2;

    void OnStarted() override { button->onClick.Add(*this, &OpenCardLocationButton::OnClick); }

    void OnUpdate() override {
        const int location = _locations->CurrentLocationIndex();
        button->SetActive(HasOpponent(location >= FirstAnnouncedLocation ? 0 : location));
        greyScale->SetGrayscale(!HasOpponent(location));
    }

    bool HasOpponent(int location) const {
        return _locations->IsAnyGirlProgressForLocationBiggerThan(location, CardGameLockedProgress);
    }

    void OnClick() const {
        if (!HasOpponent(_locations->CurrentLocationIndex())) {
            _windows->Open(WindowsList::UnlockFourPopup);
            return;
        }
        Signals::Fire(HideMainUISignal{true});
        const CardGameContext context{.cardGameId = CardGameContext::LocationGame,
                                      .callback = [] { Signals::Fire(HideMainUISignal{false}); }};
        _windows->Open(WindowsList::CardGameWindow, {context});
    }

    /// On another node, since it is hidden while this one watches.
    Ref<Button> button;
    Ref<GrayScaleChildrenComponent> greyScale;

    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<IWindowManager> _windows;
};

}  // namespace

HOLLYFEN_COMPONENT(OpenCardGameButton);
HOLLYFEN_COMPONENT(OpenCardLocationButton);

}  // namespace hollyfen
