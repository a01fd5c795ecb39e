#pragma once

#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class SkeletonGraphic;
struct CardGameChangeLevelSignal;
struct GirlView;

/// The figure across the card table. As the levels rise she changes, behind a cloud, into other outfits.
class CardGameOpponent : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// The skins of one complete outfit.
    using Outfit = std::vector<std::string>;

    /// Shows her in the first of the outfits, which has one for each look stage.
    void Begin(SkeletonGraphic& figure, std::vector<Outfit> outfits);

private:
    void OnCreated() override;

    void OnLevelChanged(const CardGameChangeLevelSignal& signal);
    Task<> ChangeBehindCloud();
    void ShowStage() const;

    Ref<Node> cloud;
    AudioClip changeClip;

    Weak<SkeletonGraphic> _figure;
    std::vector<Outfit> _outfits;
    int _prevIdx = 0;
};

/// One of the three teachers.
class CardGameGirlsController final : public CardGameOpponent {
public:
    void Describe(Fields& fields) override;

    void Initialize(int teacherIndex);

private:
    std::vector<Ref<SkeletonGraphic>> girls;
};

/// A girl of the location.
class CardGameGirlsLocationController final : public CardGameOpponent {
public:
    void Describe(Fields& fields) override;

    Task<> Initialize(GirlView girl);

private:
    Ref<SkeletonGraphic> skeletonGraphic;
};

}  // namespace hollyfen
