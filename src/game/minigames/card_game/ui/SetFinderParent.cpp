#include <utility>
#include <vector>

#include "core/records/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/minigames/card_game/ui/TeacherCard.h"

namespace hollyfen {
namespace {

/// A pointer that stays hidden until it can sit on a teacher's card that may be played, and then keeps to that card.
class SetFinderParent final : public Component {
public:
    void Describe(Fields& fields) override { fields("cards", cards); }

private:
    void OnStarted() override {
        SetActive(false);
        for (const Ref<TeacherCard>& card : cards) {
            AttachIfUnlocked(*card);
            card->onUnlock.Add(*this, [this, card] { AttachIfUnlocked(*card); });
        }
    }

    void AttachIfUnlocked(const TeacherCard& card) {
        if (card.IsUnlocked() && !std::exchange(_isSet, true)) {
            SetActive(true);
            GetNode().SetParent(card.GetNode());
        }
    }

    std::vector<Ref<TeacherCard>> cards;
    bool _isSet = false;
};

}  // namespace

HOLLYFEN_COMPONENT(SetFinderParent);

}  // namespace hollyfen
