#pragma once

#include "core/async/Event.h"
#include "core/time/DateTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Button;
class CollectionItem;
class InAppPurchaseButton;
class Label;
class MoveElement;
struct CardData;
struct DiceGameConfig;
struct Progress;

/// A girl on the duel's selection page: locked, free to play, or for sale during the cooldown.
class DiceGirlCard final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const DiceGameConfig& config, const Progress& progress, const CardData& data, DateTime cooldownEnd);
    void GiveAccessToOpenGirls(DateTime cooldownEnd) const;
    void Appear() const;

    Event<> onSelected;

private:
    static constexpr std::string_view BuyLocalizationTerm = "Buttons/Buy";

    static bool IsConnectionExist();

    void OnCreated() override;
    void OnMainButtonClicked() const;
    void RequestProductPurchase() const;
    void OnProductPurchased() const { onSelected.Raise(); }

    Ref<Button> mainButton;
    Ref<Button> purchaseButton;
    Ref<Node> unlockPanel;
    /// Shown while a tap on the card starts a game.
    Ref<Node> playMark;
    Ref<MoveElement> moveElement;
    Ref<Node> canvasGroup;
    Ref<CollectionItem> collectionItem;
    /// It stays inactive, so it hears only of the purchases that this card began.
    Ref<InAppPurchaseButton> hiddenButton;
    Ref<Label> priceText;
    AudioClip appearClip;

    bool _unlocked = false;
};

}  // namespace hollyfen
