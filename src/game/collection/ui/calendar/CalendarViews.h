#pragma once

#include <vector>

#include "core/math/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "game/collection/calendar/CalendarRewards.h"

namespace hollyfen {

class Button;
class DailyRewardItem;
class Image;
class Label;
class LocalizedText;
class PopInElement;

/// The view of a calendar reward: the template named by its alias, showing the amount. Null when none is named so.
DailyRewardItem* MakeCalendarRewardView(const std::vector<Prefab>& templates, const CalendarReward& reward,
                                        Node& parent);

/// One day of the calendar's row.
class DailyItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The views go into the slots in order; the click counts only on the active day.
    void Init(bool isCollected, bool isActive, const Sprite& activeSprite, const Sprite& inactiveSprite,
              const Action& onClick, const std::vector<Node*>& views);

    Node& Content() const { return *content; }
    const PopInElement& SelectPopIn() const { return *selectPopIn; }
    const std::vector<Ref<Node>>& ItemsCenter() const { return itemsCenter; }

private:
    Ref<Image> bg;
    Ref<Node> selected;
    Ref<Node> content;
    Ref<Button> button;
    std::vector<Ref<Node>> itemsCenter;
    Ref<PopInElement> selectPopIn;
};

/// A milestone of the calendar's bar: its day, and what it pays on a click.
class MilestoneItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(int day, const Action& onClick, bool isCollected);
    /// What its rewards come out of: a chest, or a gift box.
    void ShowBox(bool isChest) const;

    /// Where the milestone's panel hangs while it is shown.
    Node& Active() const { return *active; }

private:
    Ref<Label> text;
    Ref<Button> button;
    Ref<Node> active;
    Ref<Node> inactive;
    Sprite collectedSprite;
    Ref<Image> img;
    Color textColor;
    /// "Day 7" beside the medal's bare number.
    Ref<LocalizedText> caption;
    Ref<Image> box;
    Sprite chestSprite;
    Sprite giftSprite;
};

/// The panel of what a milestone pays.
class MilestoneRewards final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const std::vector<Node*>& views) const;

    const std::vector<Ref<Node>>& ItemsCenter() const { return itemsCenter; }

private:
    std::vector<Ref<Node>> itemsCenter;
};

}  // namespace hollyfen
