#pragma once

#include <vector>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "core/time/DateTime.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "game/common/TeacherBonusType.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class LocalizedText;
class TeacherBonusManager;
class TeacherBonusNew;
struct TeacherBonusUpdatedSignal;
struct TeacherFade;

/// One teacher in the room: her level, name, bonus and the time left of her session. It plays the hearts of a new
/// level, and tells the room when she is tapped; the room chooses which one is selected.
class TeacherView final : public Component {
public:
    void Describe(Fields& fields) override;

    TeacherBonusType BonusType() const { return bonusType; }
    /// Shows whether she is the one chosen.
    void Activate(bool active);
    bool IsChosen() const { return selected && _active; }
    Node& FlyPoint() const { return *flyPoint; }
    /// Her running session was started by the free button.
    bool freeBonus = false;
    bool selected = false;

    /// A tap that the view does not block, with her type.
    Event<TeacherBonusType> onClicked;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;

    TeacherBonusNew* Teacher() const;
    void ShowBuff();
    void OnUpdated(const TeacherBonusUpdatedSignal& signal);
    void OnFade(const TeacherFade& signal);
    Task<> PlayExperience(bool newLevel);

    TeacherBonusType bonusType = TeacherBonusType::None;
    Ref<Button> button;
    Ref<Label> levelText;
    Ref<LocalizedText> nameText;
    Ref<Label> timerText;
    Ref<Label> buffText;
    Ref<Node> timerObject;
    std::vector<Ref<Node>> particles;
    Ref<Image> buffImage;
    /// What the buff's text and picture sit on, shown with them.
    OptionalRef<Node> buffPlate;
    /// Her type minus 1 picks one.
    std::vector<Sprite> buffsSprites;
    Ref<Image> levelBackground;
    Sprite selectedSprite;
    Sprite unselectedSprite;
    Ref<Node> flyPoint;
    /// A heart.
    Prefab flyObject;
    AudioClip levelUpClip;
    AudioClip clothesClip;

    bool _active = false;
    bool _blocker = false;
    bool _isBuffActive = false;
    bool _running = false;
    bool _particlesSet = false;
    DateTime _shownEnd;
    Task<> _experience;
    GameManagerReference<TeacherBonusManager> _teachers;
};

}  // namespace hollyfen
