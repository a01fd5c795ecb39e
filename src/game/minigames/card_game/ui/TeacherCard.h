#pragma once

#include <vector>

#include "core/async/Event.h"
#include "engine/scene/Component.h"
#include "game/minigames/card_game/CardData.h"

namespace hollyfen {

class Button;
class CollectionItem;
class InAppPurchaseButton;
class MoveElement;
struct CardGameConfig;

/// One opponent on the card game's selection page, teacher or girl. It starts the free game, or sells one.
class TeacherCard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `girlProgress` counts only in the location game.
    void Initialize(const CardGameConfig& config, const CardData& data, int girlProgress);
    void Appear() const;

    bool IsUnlocked() const { return _unlocked; }

    Event<> onSelected;
    /// Raised once the card knows whether it is locked.
    Event<> onUnlock;

private:
    void OnUpdate() override;

    void ShowGirl(int girlId) const;
    void OnPlayClicked() const;

    Ref<Button> mainButton;
    Ref<InAppPurchaseButton> purchaseButton;
    Ref<Node> unlockPanel;
    Ref<Node> unlockPanelTeacher;
    Ref<MoveElement> moveElement;
    Ref<CollectionItem> collectionItem;
    /// One for each mode.
    std::vector<Ref<Node>> gameTypeRoot;

    int _cardGameId = 0;
    bool _unlocked = false;
};

}  // namespace hollyfen
