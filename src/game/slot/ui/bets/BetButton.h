#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class Image;
class LocalizedText;
class TavelWallet;
struct TavelWalletUpdate;

/// Steps through the bets on offer. A tier of bets, once opened by the energy held, stays open until the energy runs
/// out; opening one shows the super-bet window and its banner.
class BetButton final : public Component {
public:
    void Describe(Fields& fields) override;

    int CurrentBet() const { return _currentBet; }
    /// The tutorial holds the bet at 1 with this.
    void SetDisabled(bool isDisabled);

    /// While set, a click changes nothing.
    bool blocker = false;

private:
    void OnCreated() override;
    /// The bets on offer, after bringing the tier up to date.
    std::span<const int> Bets();
    void SetBet(int bet);
    void OnWalletUpdated(const TavelWalletUpdate& update);
    void OnButtonClicked();
    void OnBetBannerClick() { OpenSuperBetWindow(0s); }
    /// The newest request replaces one that still waits.
    void OpenSuperBetWindow(Seconds delay);
    Task<> ShowSuperBet(Seconds delay);
    bool IsScreenFree() const;

    Ref<Button> button;
    Ref<Image> image;
    Ref<LocalizedText> text;
    std::string betTextTemplate;
    Ref<Button> superBetBanner;

    GameManagerReference<TavelWallet> _wallet;
    int _currentBet = 0;
    bool _interactable = true;
    bool _secretRoom = false;
    Task<> _show;
};

}  // namespace hollyfen
