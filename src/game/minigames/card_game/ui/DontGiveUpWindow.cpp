#include <utility>

#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/minigames/card_game/CardGameRewardsProvider.h"
#include "game/minigames/card_game/ui/CardGameRewardsPanel.h"

namespace hollyfen {
namespace {

/// The last offer of a continue, beside all that giving up would lose. Takes the cards turned so far, what to do when
/// the continue is bought, and what to do when it is not.
class DontGiveUpWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("items", items);
        fields("iapButton", iapButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        items->UpdateValues(args.GetOr<CardGameCards>(0));
        _onSuccess = args.GetOr<Action>(1);
        _onFail = args.GetOr<Action>(2);
        iapButton->Init(GetManager<CardGameRewardsProvider>().Config().productId);
        iapButton->onPurchaseComplete.Add(*this, &DontGiveUpWindow::OnBought);
    }

    void Back() override {
        Decline();
        AnimatedWindow::Back();
    }

private:
    void OnCloseRequested() override {
        Decline();
        AnimatedWindow::OnCloseRequested();
    }

    void OnBought() {
        _onFail = {};
        RunIfSet(_onSuccess);
        Close();
    }

    void Decline() { RunIfSet(std::exchange(_onFail, {})); }

    Ref<CardGameRewardsPanel> items;
    Ref<InAppPurchaseButton> iapButton;

    Action _onSuccess;
    Action _onFail;
};

}  // namespace

HOLLYFEN_COMPONENT(DontGiveUpWindow);

}  // namespace hollyfen
