#pragma once

#include <vector>

#include "core/async/Event.h"
#include "core/math/Color.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Image;
class Label;

/// One tab of a `WindowTabs`, and the page that it shows.
class TabItem final : public Component {
public:
    static constexpr float SelectedScale = 1.1F;
    static constexpr Seconds ScaleTime = 0.2s;

    void Describe(Fields& fields) override;

    Node& Content() const { return *content; }
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);

    /// They show from the next `SetSelected`.
    void SetTextColors(Color color, Color selectedColor);

    /// Raised for a click on the selected tab too.
    Event<> onTabClicked;

private:
    void OnCreated() override;
    void OnClick();

    Ref<Button> button;
    Ref<Image> image;
    Sprite activeSprite;
    Sprite inactiveSprite;
    OptionalRef<Label> text;
    AudioClip audioClip;
    Ref<Node> content;
    Color _color;
    Color _selectedColor;
    bool _isSelected = false;
};

/// Switches between the pages of one window.
class WindowTabs final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnTabClicked(const TabItem& tab) const { Select(&tab); }

    /// A position outside the list selects none.
    void SetTabActive(int index) const { Select(FindTab(index)); }

    /// Counts only before the tabs start, as in a window's `Init`. A position outside the list changes nothing.
    void SetDefaultTab(int index);

    /// A position outside the list is an argument error.
    TabItem& GetTab(int index) const;

private:
    void OnStarted() override;
    TabItem* FindTab(int index) const;
    void Select(const TabItem* chosen) const;

    std::vector<Ref<TabItem>> tabItems;
    OptionalRef<TabItem> defaultTab;
    Color color;
    Color selectedColor;
};

}  // namespace hollyfen
