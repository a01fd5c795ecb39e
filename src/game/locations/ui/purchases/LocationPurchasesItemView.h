#pragma once

#include <string>
#include <vector>

#include "core/async/Event.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "game/locations/LocationStageViewsConfig.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class SkeletonGraphic;
class StageProgressView;
class StageStatusView;
class TutorialComponentGroup;
struct GirlView;

/// One girl's row in the purchase window: who she is, her stages, and the price of the next.
class LocationPurchasesItemView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a stage view the row reads as completed.
    void Initialize(const std::vector<StageType>& stages, int stageIndex, const BigInteger& price,
                    const LocationStageViewsConfig::StageView* stageView);
    /// Her name and work.
    void ShowGirl(const GirlView& girl) const;
    /// Without a figure the row shows no girl.
    void ShowFigure(const SkeletonAsset& figure, const std::vector<std::string>& skins) const;

    /// The button goes dead with each click.
    void EnableButton() const;

    /// Makes this the row that the tutorial points at.
    void SetBehaviours() const;
    /// Has the row stand back while the tutorial points at another.
    void GrayOut() const;

    Event<> onButtonClicked;

private:
    void SetStageStatus(int stageIndex, int stageCount, const LocationStageViewsConfig::ItemView& status) const;
    void OnButtonClicked() const;

    Ref<Button> button;
    Ref<Label> buttonText;
    Ref<Label> priceText;
    Ref<Node> completedLabel;
    Ref<SkeletonGraphic> girlAnimation;
    Ref<Label> girlName;
    Ref<Label> girlJob;
    /// The format of her job's translation key; {0} is her id.
    std::string jobAlias;
    Ref<StageProgressView> progress;
    Ref<Image> image;
    Ref<Node> stageStatusHolder;
    /// Samples of the marker: for the first stage, a middle one and the last.
    std::vector<Ref<StageStatusView>> stageStatuses;
    SpriteAtlas progressAtlas;
    Ref<TutorialComponentGroup> tutorialGroup;
};

}  // namespace hollyfen
