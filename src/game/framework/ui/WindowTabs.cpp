/*
 * Joins tab buttons to pages so that one choice updates them all. A click travels from
 * TabItem::OnClick through onTabClicked to WindowTabs, whose Select marks the chosen tab and shows
 * its page while it resets the others. The choice itself is stored only in each tab's _isSelected.
 */
#include "game/framework/ui/WindowTabs.h"

#include <fmt/core.h>

#include "core/Errors.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/assets/DefaultResources.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(TabItem);
HOLLYFEN_COMPONENT(WindowTabs);

void TabItem::Describe(Fields& fields) {
    fields("button", button);
    fields("image", image);
    fields("activeSprite", activeSprite);
    fields("inactiveSprite", inactiveSprite);
    fields("text", text);
    fields("audioClip", audioClip);
    fields("content", content);
}

void TabItem::SetSelected(bool selected) {
    _isSelected = selected;
    // Only the scale takes time; sprite and text colour change at once.
    Tween::Scale(*this, selected ? SelectedScale : 1.0F, ScaleTime);
    image->SetSprite(selected ? activeSprite : inactiveSprite);
    if (text) {
        text->SetColor(selected ? _selectedColor : _color);
    }
}

void TabItem::SetTextColors(Color color, Color selectedColor) {
    _color = color;
    _selectedColor = selectedColor;
}

void TabItem::OnCreated() {
    button->onClick.Add(*this, &TabItem::OnClick);
}

void TabItem::OnClick() {
    // A click on the selected tab makes no sound, but is still raised below. The check must come
    // before the event, whose handler may select this tab.
    if (!_isSelected) {
        AudioCommands::Play(audioClip ? audioClip : DefaultResources::Instance().defaultTriggerData.clip);
    }
    onTabClicked.Raise();
}

void WindowTabs::Describe(Fields& fields) {
    fields("tabItems", tabItems);
    fields("defaultTab", defaultTab);
    fields("color", color);
    fields("selectedColor", selectedColor);
}

void WindowTabs::SetDefaultTab(int index) {
    if (TabItem* tab = FindTab(index)) {
        defaultTab = tab;
    }
}

TabItem& WindowTabs::GetTab(int index) const {
    TabItem* tab = FindTab(index);
    if (tab == nullptr) {
        throw ArgumentError(fmt::format("There is no tab {} among {}", index, tabItems.size()));
    }
    return *tab;
}

void WindowTabs::OnStarted() {
    for (const auto& tab : tabItems) {
        // The handler holds a reference to the entry in tabItems, so the list must not be resized
        // afterwards.
        tab->onTabClicked.Add(*this, [this, &tab] { OnTabClicked(*tab); });
        tab->SetTextColors(color, selectedColor);
    }
    // Comes after the loop because SetSelected reads the text colours set there. Without a default
    // tab, every page is switched off.
    Select(defaultTab.Get());
}

TabItem* WindowTabs::FindTab(int index) const {
    return index >= 0 && index < std::ssize(tabItems) ? tabItems[static_cast<std::size_t>(index)].Get() : nullptr;
}

void WindowTabs::Select(const TabItem* chosen) const {
    for (const auto& tab : tabItems) {
        // A null choice matches no tab, which is how an index outside the list deselects
        // everything.
        tab->SetSelected(tab.Get() == chosen);
        tab->Content().SetActive(tab.Get() == chosen);
    }
}

}  // namespace hollyfen
