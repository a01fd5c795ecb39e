#pragma once

#include <functional>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Image;
class Label;
struct RewardItem;

/// One photo of the hack attack's store: whose it is, and while it is for sale, its price and what it pays besides.
class HackAttackPhotoView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const std::string& name, Sprite avatar, Sprite photo);
    void SetPrice(int price) const;
    /// Leaves the texts as they are without a reward.
    void SetReward(const RewardItem* reward) const;
    void SetUnlocked(bool unlocked) const;

    /// Given the tile's place among its parent's children.
    std::function<void(int index)> OnItemClicked;

private:
    void OnStarted() override;

    Ref<Button> button;
    Ref<Node> photo;
    Ref<Node> price;
    Ref<Label> priceText;
    Ref<Label> nameText;
    Ref<Image> avatarImage;
    Ref<Image> photoImage;
    Ref<Node> rewardsRoot;
    Ref<Label> moneyAmount;
    Ref<Label> energyAmount;

    Sprite _spriteCache;
};

}  // namespace hollyfen
