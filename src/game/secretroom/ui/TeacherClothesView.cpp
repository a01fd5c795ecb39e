/*
 * Keeps a skeleton figure's skins and animation in step with its teacher's current level. Dress
 * runs once at creation and again whenever a TeacherExperienceAnimationSignal arrives with false,
 * which TeacherView fires once its hearts have flown. Each run reads the level afresh from
 * TeacherBonusManager, so the signal need not carry it.
 */
#include <optional>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/skeleton/SkeletonClothesSwitcher.h"
#include "game/secretroom/RoomSignals.h"
#include "game/secretroom/SecretRoomRules.h"
#include "game/secretroom/TeacherBonusManager.h"

namespace hollyfen {
namespace {

/// Dresses a teacher's figure in the look of her level, and again once the hearts of a new level have flown.
class TeacherClothesView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("teacherBonusType", teacherBonusType);
        fields("figure", figure);
        fields("clothesStates", clothesStates);
    }

private:
    void OnCreated() override {
        // Dress dereferences the switcher, so it has to be built first.
        _switcher.emplace(Weak<SkeletonGraphic>(*figure));
        Dress();
        Signals::Subscribe<TeacherExperienceAnimationSignal>(*this,
                                                             [this](const TeacherExperienceAnimationSignal& signal) {
                                                                 // The teacher is not checked here: a gain by one of
                                                                 // them dresses each subscribed figure again, by its
                                                                 // own level.
                                                                 if (!signal.value) {
                                                                     Dress();
                                                                 }
                                                             });
    }

    void Dress() {
        const auto* teachers = ManagersHolder::TryGetManager<TeacherBonusManager>();
        const TeacherBonusNew* teacher = teachers != nullptr ? teachers->GetBonus(teacherBonusType) : nullptr;
        // Without the manager or the teacher the figure keeps the look it has, as it does when no
        // entry fits the level.
        if (teacher == nullptr) {
            return;
        }
        if (const auto* state = SecretRoomRules::ClothesForLevel(clothesStates, teacher->CurrentLevel())) {
            _switcher->UpdateSkins(state->skins);
            _switcher->SetAnimation(state->animationIndex);
        }
    }

    TeacherBonusType teacherBonusType = TeacherBonusType::None;
    Ref<SkeletonGraphic> figure;
    std::vector<SecretRoomRules::TeacherClothes> clothesStates;
    std::optional<SkeletonClothesSwitcher> _switcher;
};

}  // namespace

HOLLYFEN_COMPONENT(TeacherClothesView);

}  // namespace hollyfen
