/*
 * Shows what a chest on the map holds, in a popup set beside it. `Init` takes the chest's position
 * and gift from the window arguments, uses the signs of the position to choose an arrow and the
 * side to shift to, and leaves the prizes to `GiftPrizes`. That helper works on references to the
 * widgets, so the popup can build one just for the call.
 */
#include "game/common/ui/MapInfoPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/QuestRecords.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

float SignOf(float value) {
    // Zero counts as positive, so a chest on an axis still gets an arrow and a full shift.
    return value >= 0.0F ? 1.0F : -1.0F;
}

}  // namespace

HOLLYFEN_COMPONENT(MapInfoPopup);

std::string MapPrizeAmount(int amount) {
    return FormatGrouped(amount);
}

void GiftPrizes::Show(const TournamentQuestGift* gift) const {
    // Everything is hidden first, so prizes of a gift shown earlier do not linger, and a null gift
    // leaves all three hidden.
    bucksPrize.SetActive(false);
    energyPrize.SetActive(false);
    puzzlePrize.SetActive(false);
    if (gift == nullptr) {
        return;
    }
    for (const QuestRewardConfig& reward : gift->rewards) {
        // Amounts are not added up: with two money rewards of 100 and 50, the label ends at 50,
        // the later one.
        if (reward.rewardType == QuestRewardType::Money && reward.amount > 0) {
            SetActiveBucksPrize(reward.amount);
        } else if (reward.rewardType == QuestRewardType::Energy && reward.amount > 0) {
            SetActiveEnergyPrize(reward.amount);
        }
    }
    // The puzzle prize does not depend on the reward list; it is shown for every gift that is not
    // null.
    SetActivePuzzlePrize();
}

void GiftPrizes::SetActiveBucksPrize(int amount) const {
    bucksPrize.SetActive(true);
    bucksAmount.SetText(MapPrizeAmount(amount));
}

void GiftPrizes::SetActiveEnergyPrize(int amount) const {
    energyPrize.SetActive(true);
    energyAmount.SetText(std::to_string(amount));
}

void GiftPrizes::SetActivePuzzlePrize() const {
    puzzlePrize.SetActive(true);
}

void MapInfoPopup::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("root", root);
    fields("topLeftArrow", topLeftArrow);
    fields("topRightArrow", topRightArrow);
    fields("bottomLeftArrow", bottomLeftArrow);
    fields("bottomRightArrow", bottomRightArrow);
    fields("costText", costText);
    fields("bucksPrize", bucksPrize);
    fields("bucksAmount", bucksAmount);
    fields("energyPrize", energyPrize);
    fields("energyAmount", energyAmount);
    fields("puzzlePrize", puzzlePrize);
    fields("popupShift", popupShift);
}

void MapInfoPopup::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    // The caller must pass the chest's position as argument 1 and the gift as argument 2.
    const Vec2 chest = args.Get<Vec2>(1);
    const auto& gift = args.Get<TournamentQuestGift>(2);
    const float sx = SignOf(chest.x);
    const float sy = SignOf(chest.y);
    Image& arrow = sx > 0 ? (sy > 0 ? *topRightArrow : *bottomRightArrow) : (sy > 0 ? *topLeftArrow : *bottomLeftArrow);
    // Only the chosen arrow is switched on and the others are not touched, so all four must start
    // out hidden.
    arrow.GetNode().SetActive(true);
    // The shift runs towards the origin on both axes. A chest at (300, -200) with a shift of (50,
    // 40) takes the bottom right arrow and puts the root at (250, -160).
    root->SetPosition({chest.x - sx * popupShift.x, chest.y - sy * popupShift.y});

    GiftPrizes{*bucksPrize, *bucksAmount, *energyPrize, *energyAmount, *puzzlePrize}.Show(&gift);
    if (costText) {
        costText->SetText(std::to_string(gift.pointsRequired));
    }
}

}  // namespace hollyfen
