#pragma once

namespace hollyfen {

/// A control that the tutorial may keep off the screen for some of its steps. The tutorial's hiding component on the
/// same node tells it whether it may show, so that a feature's control hears the tutorial without knowing its views.
class ITutorialGated {
public:
    virtual void OnTutorialAllows(bool allowed) = 0;

protected:
    ITutorialGated() = default;
    ITutorialGated(const ITutorialGated&) = default;
    ITutorialGated& operator=(const ITutorialGated&) = default;
    ~ITutorialGated() = default;
};

}  // namespace hollyfen
