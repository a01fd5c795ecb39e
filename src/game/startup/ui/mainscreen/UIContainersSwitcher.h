#pragma once

#include <vector>

#include "core/async/Event.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/ui/MainScreen.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

class LocationBlock;
struct TutorialEventFiredSignal;

/// Owns which of the main screen's containers is in view, and slides from one to the next.
class UIContainersSwitcher final : public Component, public IUIContainers {
public:
    void Describe(Fields& fields) override;

    ContainerType CurrentContainer() const override { return _currentContainer; }

    /// A move that is interrupted by another never completes.
    void MoveTo(ContainerType containerType, Seconds duration, Seconds delay);
    void SwitchContainer(int displacement);

    Event<> onAnimationComplete;

private:
    struct Container {
        void Describe(Fields& fields);

        ContainerType type = ContainerType::SlotMachine;
        Ref<Node> container;
    };

    void OnCreated() override;
    Node* FindContainer(ContainerType type) const;
    Tween AnimateMove(float endValue, Seconds duration, Seconds delay);
    void FinishMove(ContainerType from);

    void OnSwipeDetected(const SwipeSignal& signal);
    void OnSwitchUIContainer(const SwitchUIContainerSignal& signal);
    void OnTutorialEvent(const TutorialEventFiredSignal& signal);

    /// The containers' parent. They lie side by side in it by their anchors, so that a slide suits any screen width.
    Ref<Node> strip;
    std::vector<Container> uiContainers;
    ContainerType startContainer = ContainerType::SlotMachine;
    Seconds moveDuration{};
    Seconds moveDelay{};
    Ease moveEase = Ease::InOutCubic;
    AudioClip switchSound;
    OptionalRef<LocationBlock> locationBlock;

    ContainerType _currentContainer = ContainerType::DailyBonus;
    Tween _sequence;
    bool _blocker = false;
    bool _skipAnimation = false;
    bool _slotAnimation = false;
};

}  // namespace hollyfen
