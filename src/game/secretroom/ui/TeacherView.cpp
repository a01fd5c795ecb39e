/*
 * Runs one teacher's place in the room: labels, buff, session timer, taps and the hearts that
 * follow an experience gain. OnCreated fills the labels and subscribes to the signals; after that
 * OnUpdate polls the manager for a running session, while OnUpdated starts PlayExperience for this
 * teacher's gains. The TeacherFade that PlayExperience fires reaches the OnFade of each subscribed
 * view, its own included. _blocker decides whether a tap is passed on.
 */
#include "game/secretroom/ui/TeacherView.h"

#include <algorithm>
#include <string>

#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "game/secretroom/RoomSignals.h"
#include "game/secretroom/SecretRoomRules.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.3s;
constexpr float HeartSpread = 50.0F;
constexpr float HeartPeak = 1.5F;
constexpr Seconds HeartGrow = 0.2s;
constexpr Seconds HeartSettle = 0.1s;
constexpr Seconds HeartFlight = 0.2s;

}  // namespace

HOLLYFEN_COMPONENT(TeacherView);

void TeacherView::Describe(Fields& fields) {
    fields("bonusType", bonusType);
    fields("button", button);
    fields("levelText", levelText);
    fields("nameText", nameText);
    fields("timerText", timerText);
    fields("buffText", buffText);
    fields("timerObject", timerObject);
    fields("particles", particles);
    fields("buffImage", buffImage);
    fields("buffPlate", buffPlate);
    fields("buffsSprites", buffsSprites);
    fields("levelBackground", levelBackground);
    fields("selectedSprite", selectedSprite);
    fields("unselectedSprite", unselectedSprite);
    fields("flyPoint", flyPoint);
    fields("flyObject", flyObject);
    fields("levelUpClip", levelUpClip);
    fields("clothesClip", clothesClip);
}

TeacherBonusNew* TeacherView::Teacher() const {
    // Without the teachers' configuration there is no one to show.
    return _teachers ? _teachers->GetBonus(bonusType) : nullptr;
}

void TeacherView::OnCreated() {
    if (const TeacherBonusNew* teacher = Teacher()) {
        levelText->SetText(std::to_string(teacher->CurrentLevel()));
        nameText->SetKey(teacher->NameAlias());
    }
    // Hidden first, because ShowBuff returns early for a teacher at level 0 and would leave them
    // as they were.
    buffText->GetNode().SetActive(false);
    buffImage->GetNode().SetActive(false);
    ShowBuff();
    button->onClick.Add(*this, [this] {
        if (!_blocker) {
            onClicked.Raise(bonusType);
        }
    });
    Signals::Subscribe<TeacherBonusUpdatedSignal>(*this, &TeacherView::OnUpdated);
    Signals::Subscribe<TeacherHideSignal>(*this, [this](const TeacherHideSignal& signal) {
        // Hiding and fading share this flag, so the later signal wins: a TeacherHideSignal of
        // false also lifts a block set by OnFade.
        _blocker = signal.value;
        GetNode().SetActive(!signal.value);
    });
    Signals::Subscribe<TeacherFade>(*this, &TeacherView::OnFade);
}

void TeacherView::OnActivated() {
    // A view deactivated while faded out would otherwise come back invisible.
    GetNode().SetAlpha(1.0F);
}

void TeacherView::Activate(bool active) {
    _active = active;
    levelBackground->SetSprite(active ? selectedSprite : unselectedSprite);
}

void TeacherView::ShowBuff() {
    const TeacherBonusNew* teacher = Teacher();
    if (teacher == nullptr || teacher->CurrentLevel() <= 0) {
        return;
    }
    if (!_isBuffActive) {
        _isBuffActive = true;
        buffText->GetNode().SetActive(true);
        buffImage->GetNode().SetActive(true);
        if (buffPlate) {
            buffPlate->SetActive(true);
        }
        // A type of value 0 gives -1, which turns into the largest size_t and fails the bound
        // check, so the picture stays unchanged; type 1 takes entry 0.
        const auto index = static_cast<std::size_t>(static_cast<int>(bonusType) - 1);
        if (index < buffsSprites.size()) {
            buffImage->SetSprite(buffsSprites[index]);
        }
    }
    buffText->SetText(SecretRoomRules::BuffText(bonusType, teacher->Reward(), teacher->CurrentLevel()));
}

void TeacherView::OnUpdate() {
    const TeacherBonusNew* teacher = Teacher();
    // Teacher() is null whenever _teachers is empty, so the null test also guards the use of
    // _teachers.
    const bool runs =
        teacher != nullptr && std::ranges::any_of(_teachers->GetCurrentBonuses(),
                                                  [teacher](const auto& bonus) { return bonus.get() == teacher; });
    if (runs) {
        // _running still holds the last frame's state here. The countdown restarts only when a
        // session begins or its end moves, not on each frame.
        if (!_running || teacher->expirationDate != _shownEnd) {
            _shownEnd = teacher->expirationDate;
            Countdown::On(*timerText).CountTo(_shownEnd);
        }
    } else {
        // Cleared on each frame without a session, so a value set before the manager lists the
        // bonus does not last.
        freeBonus = false;
        if (_running) {
            Countdown::On(*timerText).Stop();
        }
    }
    // _particlesSet forces one pass on the first frame; without a session runs equals _running
    // then, and the timer and particles would keep their initial state.
    if (runs != _running || !_particlesSet) {
        _particlesSet = true;
        _running = runs;
        timerObject->SetActive(runs);
        for (const auto& particle : particles) {
            particle->SetActive(runs);
        }
    }
}

void TeacherView::OnUpdated(const TeacherBonusUpdatedSignal& signal) {
    if (signal.type != bonusType) {
        return;
    }
    ShowBuff();
    // The buff text has changed by now, while PlayExperience holds the new level number back until
    // the hearts have popped in.
    _experience = PlayExperience(signal.newLevel);
    if (const TeacherBonusNew* teacher = Teacher()) {
        nameText->SetKey(teacher->NameAlias());
    }
}

void TeacherView::OnFade(const TeacherFade& signal) {
    // A false value shows everyone again; a true one leaves only the teacher of the signal's type.
    // The block applies at once, not after the fade.
    const bool shown = !signal.value || signal.type == bonusType;
    Tween::Fade(GetNode(), shown ? 1.0F : 0.0F, FadeTime);
    _blocker = !shown;
}

Task<> TeacherView::PlayExperience(bool newLevel) {
    if (newLevel) {
        AudioCommands::Play(levelUpClip);
    }
    Signals::Fire(TeacherExperienceAnimationSignal{true});
    std::vector<Node*> hearts;
    const int count = Random::Range(5, 9);
    for (int heart = 0; heart < count; ++heart) {
        Node& copy = flyObject.Instantiate(*flyPoint);
        copy.SetPosition({Random::Range(-HeartSpread, HeartSpread), Random::Range(-HeartSpread, HeartSpread)});
        copy.SetScale(0.0F);
        hearts.push_back(&copy);
    }
    // Each heart waits for the one before: five take 5 * (0.2 + 0.1) = 1.5 s to pop in, and later
    // 5 * 0.2 = 1 s to fly.
    for (Node* heart : hearts) {
        co_await PopScale(*heart, HeartPeak, HeartGrow, HeartSettle);
    }
    // The other teachers stay faded out and deaf to taps until the TeacherFade with false that
    // follows the flight.
    if (newLevel) {
        Signals::Fire(TeacherFade{bonusType, true, false});
    }
    if (const TeacherBonusNew* teacher = Teacher()) {
        levelText->SetText(std::to_string(teacher->CurrentLevel()));
    }
    for (Node* heart : hearts) {
        co_await FlyAlong(*heart, nameText->GetNode().WorldPosition(), {.duration = HeartFlight});
        heart->Destroy();
    }
    if (newLevel) {
        Signals::Fire(TeacherFade{bonusType, false});
        AudioCommands::Play(clothesClip);
    }
    Signals::Fire(TeacherExperienceAnimationSignal{false});
}

}  // namespace hollyfen
