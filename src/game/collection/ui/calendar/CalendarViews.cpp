/*
 * Fills the calendar's day tiles, milestone markers and milestone panel with what they are given.
 * For days and milestones, the window first makes reward views from templates under a node of its
 * choice, and one shared routine then moves them into slots. The parts here neither filter rewards
 * nor decide which day is active.
 */
#include "game/collection/ui/calendar/CalendarViews.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collection/ui/DailyRewardItem.h"
#include "game/framework/ui/motion/PopIn.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

constexpr float CollectedAlpha = 0.5F;
constexpr float LoneRewardScale = 1.6F;

/// Hides every slot, and shows slot i with view i in it.
void FillSlots(const std::vector<Ref<Node>>& slots, const std::vector<Node*>& views) {
    // Hiding comes first, so slots without a view stay hidden: two views in three slots leave the
    // third one off.
    for (const Ref<Node>& slot : slots) {
        slot->SetActive(false);
    }
    for (std::size_t index = 0; index < views.size() && index < slots.size(); ++index) {
        slots[index]->SetActive(true);
        views[index]->SetParent(*slots[index]);
        // The view was created under another node, so its position is reset within the slot.
        views[index]->SetPosition({});
    }
}

}  // namespace

HOLLYFEN_COMPONENT(DailyItem);
HOLLYFEN_COMPONENT(MilestoneItem);
HOLLYFEN_COMPONENT(MilestoneRewards);

DailyRewardItem* MakeCalendarRewardView(const std::vector<Prefab>& templates, const CalendarReward& reward,
                                        Node& parent) {
    const auto found = std::ranges::find_if(templates, [&reward](const Prefab& view) {
        const std::string& path = view.Path();
        // The slash keeps longer names out: for the alias "coins", "views/coins" matches and
        // "views/bigcoins" does not. The first match wins.
        return path == reward.alias || path.ends_with("/" + reward.alias);
    });
    if (found == templates.end()) {
        return nullptr;
    }
    auto& view = found->Instantiate<DailyRewardItem>(parent);
    view.SetAmount(reward.amount);
    return &view;
}

void DailyItem::Describe(Fields& fields) {
    fields("bg", bg);
    fields("selected", selected);
    fields("content", content);
    fields("button", button);
    fields("itemsCenter", itemsCenter);
    fields("selectPopIn", selectPopIn);
}

void DailyItem::Init(bool isCollected, bool isActive, const Sprite& activeSprite, const Sprite& inactiveSprite,
                     const Action& onClick, const std::vector<Node*>& views) {
    content->SetAlpha(isCollected ? CollectedAlpha : 1.0F);
    bg->SetSprite(isActive ? activeSprite : inactiveSprite);
    selected->SetActive(isCollected);
    button->SetInteractable(isActive);
    // A handler is added on each call for an active day, so a tile is to be initialised once.
    if (isActive) {
        button->onClick.Add(*this, onClick);
    }
    FillSlots(itemsCenter, views);
    // A day with one reward shows it large, filling its card as two or three fill it together.
    if (!itemsCenter.empty()) {
        // The slot is scaled, not the view, and goes back to 1 for any other count.
        itemsCenter.front()->SetScale(views.size() == 1 ? LoneRewardScale : 1.0F);
    }
}

void MilestoneItem::Describe(Fields& fields) {
    fields("text", text);
    fields("button", button);
    fields("active", active);
    fields("inactive", inactive);
    fields("collectedSprite", collectedSprite);
    fields("img", img);
    fields("textColor", textColor);
    fields("caption", caption);
    fields("box", box);
    fields("chestSprite", chestSprite);
    fields("giftSprite", giftSprite);
}

void MilestoneItem::Initialize(int day, const Action& onClick, bool isCollected) {
    text->SetText(std::to_string(day));
    caption->SetKey("Body/DayN", day);
    button->onClick.Add(*this, onClick);
    active->SetActive(!isCollected);
    inactive->SetActive(isCollected);
    // Only the collected look is applied here; otherwise the picture and text colour stay as they
    // were.
    if (isCollected) {
        img->SetSprite(collectedSprite);
        text->SetColor(textColor);
    }
}

void MilestoneItem::ShowBox(bool isChest) const {
    box->SetSprite(isChest ? chestSprite : giftSprite);
}

void MilestoneRewards::Describe(Fields& fields) {
    fields("itemsCenter", itemsCenter);
}

void MilestoneRewards::Init(const std::vector<Node*>& views) const {
    for (const Ref<Node>& slot : itemsCenter) {
        // One panel serves every milestone, so the earlier views are removed first. The new ones
        // are not in the slots yet and survive.
        slot->DestroyChildren();
    }
    FillSlots(itemsCenter, views);
}

}  // namespace hollyfen
