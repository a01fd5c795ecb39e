#pragma once

#include "game/common/ContainerType.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

// What the main screen shows, for the features whose views lie on it. The main screen's own components answer, and
// they alone change it: `GetManager<IUIContainers>().CurrentContainer()`.

/// Which of the main screen's containers is in view.
class IUIContainers : public virtual IGameManager {
public:
    /// The container in view, or the one being moved to.
    virtual ContainerType CurrentContainer() const = 0;
};

/// Whether the main screen's controls take input.
class IMainUI : public virtual IGameManager {
public:
    /// True while the controls take input, although the name reads the other way.
    virtual bool IsMainUiUnInteractable() const = 0;
};

}  // namespace hollyfen
