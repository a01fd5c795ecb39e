#pragma once

#include <string>

#include "game/common/PlayerProgress.h"
#include "game/common/SlotMachineItem.h"
#include "game/framework/GameManagerReference.h"
#include "game/tutorial/TutorialEvent.h"

// The side events that show a single hint. Each is done from the moment it fires.

namespace hollyfen {

/// Explains a feature at the first triple of its symbol. The slot machine ends it by clearing the running events.
class TutorialCombinationEvent final : public TutorialEvent {
public:
    TutorialCombinationEvent(std::string name, std::string localization, TutorialOptions options, SlotMachineItem item);
};

/// Points at the bet button once the spin that released it is over.
class BetUnlockedEvent final : public TutorialEvent {
public:
    BetUnlockedEvent(std::string name, std::string localization, TutorialOptions options);

private:
    void OnSpinCompleted();

    bool _betBlocked = true;
};

/// Introduces the slot events, and holds their windows back until its hint is clicked.
class CollectableUnlockedEvent final : public TutorialEvent {
public:
    CollectableUnlockedEvent(std::string name, std::string localization, TutorialOptions options);

private:
    void OnShowEventTutorial();
    void OnHintClicked();

    GameManagerReference<SlotEventsProgress> _slotEvents;
};

/// Points at the VIP button when it first shows.
class VipEvent final : public TutorialEvent {
public:
    VipEvent(std::string name, std::string localization, TutorialOptions options);
};

/// Explains the bonus machine when its window first starts. The script does not play it yet.
class BonusSlotEvent final : public TutorialEvent {
public:
    BonusSlotEvent(std::string name, std::string localization, TutorialOptions options);
};

/// Lasts for the first visit to a tournament's window.
class TournamentEvent final : public TutorialEvent {
public:
    TournamentEvent(std::string name, std::string localization, TutorialOptions options);
};

}  // namespace hollyfen
