#pragma once

#include <optional>
#include <string>

#include "core/async/Event.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/minigames/FreeGameCooldown.h"
#include "game/minigames/PaidCredit.h"

namespace hollyfen {

class Button;
class CollectionItem;
class InAppPurchaseButton;
class MoveElement;

/// An opponent on a minigame's selection page: locked, free to play, or for sale during the cooldown.
class OpponentCard : public Component {
public:
    void Describe(Fields& fields) override;

    void Appear() const;
    bool IsUnlocked() const { return _terms && _terms->unlocked; }

    /// Her game is to start. If it was paid for, the credit is still there for the window to spend.
    Event<> onSelected;

protected:
    struct Terms {
        bool unlocked;
        FreeGameCooldown cooldown;
        PaidCredit paidGames;
    };

    void Offer(Terms terms, const std::string& productId);
    /// Takes her name and picture from her card set.
    void ShowGirl(int girlId) const;

    Ref<Node> unlockPanel;

private:
    void OnUpdate() override;

    Ref<Button> mainButton;
    Ref<InAppPurchaseButton> purchaseButton;
    Ref<MoveElement> moveElement;
    Ref<CollectionItem> collectionItem;
    AudioClip appearClip;

    std::optional<Terms> _terms;
};

}  // namespace hollyfen
