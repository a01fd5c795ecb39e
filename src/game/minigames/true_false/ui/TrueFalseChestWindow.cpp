#include <string>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/math/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/assets/ResourceLoadTask.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/minigames/MinigameWindows.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "game/minigames/true_false/ui/TurnTimer.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::string_view GirlsFolder = "Prefabs/UI/TrueFalse/";
constexpr int Greetings = 5;

/// The quiz's entry: its host of the moment, what the quiz is, the time left of her turn and the chest for sale. The
/// chest is paid by the quiz; the window hides while it opens, and then starts a quiz at the chest's bet.
class TrueFalseChestWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("iapButton", iapButton);
        fields("timer", timer);
        fields("infoButton", infoButton);
        fields("group", group);
        fields("girlRoot", girlRoot);
        fields("text", text);
        fields("bubble", bubble);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        iapButton->Init(_quiz->Config().productId);
        text->SetText(Translate("TrueOrFalse/EventDescr", "<sprite=0>"));
        if (!std::exchange(_start, true)) {
            _greeting = Translate(fmt::format("TrueOrFalse/Hello_{}", Random::Range(1, Greetings + 1)));
        }
        _purchase = iapButton->onPurchaseComplete.Add(*this, &TrueFalseChestWindow::OnPurchaseCompleted);
        infoButton->onClick.Add(*this, &TrueFalseChestWindow::OnInfoButtonClicked);
        FollowQuizTurn(*timer, true);
        LoadGirl();
    }

    /// Keeps the window open with nothing shown.
    void Hide() const { group->SetAlpha(0.0F); }

    void SetSkin(const std::string& name) const {
        Log::Info("[TrueFalseChestWindow] Wearing {}", name);
        if (_girl) {
            _girl->SetSkin(name);
            _girl->SnapToPose();
        }
    }

private:
    /// Whether a greeting has been chosen in this run of the game.
    static inline bool _start = false;

    Task<> LoadGirl() {
        const auto found = _quiz->Config().girlsConfigs.find(_quiz->CurrentGirlId());
        if (found == _quiz->Config().girlsConfigs.end()) {
            co_return;
        }
        const Prefab girl =
            co_await ResourceLoadTask<Prefab>::LoadAsync(std::string(GirlsFolder) + found->second.girlPath);
        if (girl) {
            _girl = &girl.Instantiate(*girlRoot).Require<SkeletonGraphic>();
            SetSkin(std::to_string(_quiz->RewardIdTaken() + 1));
        }
    }

    Task<> OnPurchaseCompleted() {
        // One chest for one window.
        _purchase.Cancel();
        Hide();
        co_await _quiz->OpenChest();
        _quiz->ShowWindow(_quiz->Config().chestStartBet);
        Close();
    }

    void OnInfoButtonClicked() {
        const TrueFalseChestConfig& chest = _quiz->ChestConfig();
        Windows().Open(WindowsList::TrueFalseChestInfoWindow2, {chest.minMoney, chest.maxMoney, chest.minEnergy,
                                                                chest.maxEnergy, chest.minCurrency, chest.maxCurrency});
    }

    Ref<InAppPurchaseButton> iapButton;
    Ref<Label> timer;
    Ref<Button> infoButton;
    Ref<Node> group;
    Ref<Node> girlRoot;
    Ref<Label> text;
    Ref<Node> bubble;

    Subscription _purchase;
    std::string _greeting;
    Weak<SkeletonGraphic> _girl;
    GameManagerReference<TrueFalseManager> _quiz;
};

}  // namespace

HOLLYFEN_COMPONENT(TrueFalseChestWindow);

}  // namespace hollyfen
