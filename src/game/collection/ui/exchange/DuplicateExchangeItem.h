#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/collection/exchange/DuplicateExchangeConfig.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class ColoredChest;
class IWindowManager;
class Image;
class Label;
class LocalizedText;

/// One offer of the duplicate exchange: its chest, what it may pay, its price, and from which location it is open.
class DuplicateExchangeItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const DuplicateExchangeConfig::DuplicateItem& item, bool isActive, bool isEnoughCurrency, Action onClick);
    void OnInfoClick() const;

private:
    Ref<Label> moneyReward;
    Ref<Label> energyReward;
    Ref<LocalizedText> unlocksAt;
    Ref<Label> price;
    std::string unlocksLocalization;
    Ref<Node> rewardCanvas;
    Ref<Button> mainButton;
    /// The button's picture, greyed while the price is out of reach.
    Ref<Image> greyscale;
    Ref<Button> infoButton;
    Ref<Node> lockedRoot;
    Ref<Node> unlockedRoot;
    Ref<ColoredChest> chest;

    GameManagerReference<IWindowManager> _windowsManager;
    std::vector<std::string> result;
};

}  // namespace hollyfen
