#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "game/secretroom/teachersday/TeachersWheelConfig.h"

namespace hollyfen {

class Image;
class Label;

/// One sector of the teachers' wheel: the item's picture until it is won, then what a repeat of it pays.
class TeachersWheelItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `clothes` is the teacher's, where a clothes item's picture is found.
    void Initialize(const TeacherWheelItem& item, const SpriteAtlas& clothes, bool collected);
    void SetCollected() const;
    Sprite GetSprite() const;
    /// Where the item's picture is, in the world.
    Vec2 ItemPosition() const;
    void Show(Seconds duration) const;
    void Hide(Seconds duration) const;

    /// A repeat's money, energy and crystals swell and rise away, and the sector comes back.
    Task<> AnimateRewards();
    /// The won photo's picture swells and settles.
    Task<> AnimatePhoto();

    /// 1000 and less as it stands, more in thousands: 1500 shows as "1k".
    static std::string MoneyText(int money);

private:
    Ref<Image> itemImage;
    Ref<Node> rewards;
    Ref<Label> moneyText;
    Ref<Label> energyText;
    /// Shows only while a repeat pays.
    Ref<Node> crystalIcon;
    Sprite photoIcon;
};

}  // namespace hollyfen
