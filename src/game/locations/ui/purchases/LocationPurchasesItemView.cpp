/*
 * Presents one girl's stages in the purchase window and reports presses of its buy button.
 * Initialize decides between an open row and a completed one, while her name and her figure arrive
 * through separate calls, so the row can stand before the figure has loaded. A click disables the
 * button before it is reported, and it stays disabled until the owner calls EnableButton.
 */
#include "game/locations/ui/purchases/LocationPurchasesItemView.h"

#include <fmt/core.h>

#include "core/text/Format.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ui/TutorialComponentGroup.h"
#include "game/locations/ui/purchases/StageProgressView.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(LocationPurchasesItemView);

void LocationPurchasesItemView::Describe(Fields& fields) {
    fields("button", button);
    fields("buttonText", buttonText);
    fields("priceText", priceText);
    fields("completedLabel", completedLabel);
    fields("girlAnimation", girlAnimation);
    fields("girlName", girlName);
    fields("girlJob", girlJob);
    fields("jobAlias", jobAlias);
    fields("progress", progress);
    fields("image", image);
    fields("stageStatusHolder", stageStatusHolder);
    fields("stageStatuses", stageStatuses);
    fields("progressAtlas", progressAtlas);
    fields("tutorialGroup", tutorialGroup);
}

void LocationPurchasesItemView::Initialize(const std::vector<StageType>& stages, int stageIndex,
                                           const BigInteger& price,
                                           const LocationStageViewsConfig::StageView* stageView) {
    const bool isOpen = stageView != nullptr;
    progress->Initialize(stages, stageIndex);
    progress->EnableHandler(isOpen);
    completedLabel->SetActive(!isOpen);
    button->SetActive(isOpen);
    buttonText->SetActive(isOpen);
    if (isOpen) {
        priceText->SetText(GetPriceValue(price));
        buttonText->SetText(Translate(stageView->button.text));
        SetStageStatus(stageIndex, static_cast<int>(stages.size()), stageView->status);
        // Each call for an open row adds a click handler and a cloned marker, so a row is
        // initialized once.
        button->onClick.Add(*this, &LocationPurchasesItemView::OnButtonClicked);
    }
}

void LocationPurchasesItemView::ShowGirl(const GirlView& girl) const {
    girlName->SetText(fmt::format("{}, {}", Translate(girl.name), girl.age));
    // The id goes into the key before translation: a format of "job_{0}" with id 4 would look up
    // "job_4".
    girlJob->SetText(Translate(FormatText(jobAlias, girl.id)));
}

void LocationPurchasesItemView::ShowFigure(const SkeletonAsset& figure, const std::vector<std::string>& skins) const {
    if (figure) {
        girlAnimation->SetSkeleton(figure);
        // A time scale of zero keeps the figure still in animation 0. The skeleton is set first,
        // as the animation and skins are chosen from it, and the snap comes last to show them all.
        girlAnimation->SetTimeScale(0.0F);
        girlAnimation->SetAnimationAt(0, false);
        girlAnimation->SetSkins(skins);
        girlAnimation->SnapToPose();
    }
}

void LocationPurchasesItemView::EnableButton() const {
    button->SetInteractable(true);
}

void LocationPurchasesItemView::SetBehaviours() const {
    tutorialGroup->EnableItems();
}

void LocationPurchasesItemView::GrayOut() const {
    const auto& tutorial = GetManager<TutorialProgress>();
    image->SetGrey(tutorial.IsAtStep("Step2_BuyGift") || tutorial.IsAtStep("Step4_Dialog"));
}

void LocationPurchasesItemView::SetStageStatus(int stageIndex, int stageCount,
                                               const LocationStageViewsConfig::ItemView& status) const {
    // With four stages, index 0 takes sample 0, indices 1 and 2 take sample 1, and index 3 takes
    // sample 2. A lone stage counts as the first, not the last.
    const std::size_t laterSample = stageIndex + 1 == stageCount ? 2 : 1;
    Clone(*stageStatuses.at(stageIndex == 0 ? 0 : laterSample), *stageStatusHolder)
        .Initialize(Translate(status.text), progressAtlas.Find(status.icon));
}

void LocationPurchasesItemView::OnButtonClicked() const {
    // Disabled before the event, so that a listener which enables the button again during the call
    // has the last word.
    button->SetInteractable(false);
    onButtonClicked.Raise();
}

}  // namespace hollyfen
