#include "engine/scene/Stage.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "engine/templates/Prefab.h"

namespace hollyfen {
namespace {

/// Layouts that keep resizing each other are left for the next frame.
constexpr int MaxLayoutPasses = 8;

}  // namespace

Stage::Stage() {
    _root._inScene = true;
    _root._activeInScene = true;
    SetScreen(DesignSize);
}

Stage::~Stage() {
    _root.DestroyChildren();
    FreeDestroyed();
}

void Stage::SetScreen(Vec2 pixels, std::optional<Rect> safeAreaPixels) {
    _screenSize = {std::max(pixels.x, 1.0F), std::max(pixels.y, 1.0F)};
    const Rect safe = safeAreaPixels.value_or(Rect{{}, _screenSize});
    _safeArea = {ScreenToWorld({safe.min.x, safe.max.y}), ScreenToWorld({safe.max.x, safe.min.y})};
    _root.SetSize(_screenSize / PixelsPerUnit());
    LogFailure([this] { onScreenChanged.Raise(); });
}

float Stage::PixelsPerUnit() const {
    return std::min(_screenSize.x / DesignSize.x, _screenSize.y / DesignSize.y);
}

Vec2 Stage::ScreenToWorld(Vec2 pixel) const {
    return (pixel - _screenSize / 2.0F) * Vec2{1.0F, -1.0F} / PixelsPerUnit();
}

Vec2 Stage::WorldToScreen(Vec2 point) const {
    return point * Vec2{1.0F, -1.0F} * PixelsPerUnit() + _screenSize / 2.0F;
}

void Stage::KeepAcrossScenes(Node& node) {
    if (node.Parent() != &_root) {
        node.SetParent(_root);
    }
    std::erase(_kept, Weak<Node>());
    _kept.emplace_back(node);
}

void Stage::StartComponents() {
    while (!_starting.empty()) {
        for (const auto& component : std::exchange(_starting, {})) {
            if (!component) {
                continue;
            }
            // One that was switched off again before its start enrols anew when it is next activated.
            component->_enrolled = component->_running;
            if (component->_running) {
                LogFailure([&] { component->OnStarted(); });
                for (Components* phase : {&_fixedStep, &_update, &_animate, &_lateUpdate}) {
                    phase->push_back(component);
                }
            }
        }
    }
}

void Stage::SwitchScene() {
    if (!_nextScene) {
        return;
    }
    for (Node* node : _root.Children()) {
        if (std::ranges::find(_kept, node, &Weak<Node>::Get) == _kept.end()) {
            node->Destroy();
        }
    }
    _sceneName = *std::exchange(_nextScene, std::nullopt);
    LogFailure([this] {
        Prefab::Parse("Scenes/" + _sceneName).Instantiate(_root);
        onSceneLoaded.Raise(_sceneName);
    });
}

void Stage::Layout() {
    for (int pass = 0; pass < MaxLayoutPasses && !_layout.empty(); ++pass) {
        for (const auto& component : std::exchange(_layout, {})) {
            if (component) {
                LogFailure([&] { component->OnLayout(); });
                // Cleared afterwards, so that the changes a layout makes do not ask for it again.
                component->_layoutRequested = false;
            }
        }
    }
}

void Stage::FreeDestroyed() {
    while (!_destroyed.empty()) {
        const auto freed = std::exchange(_destroyed, {});
    }
}

void Stage::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnPauseChanged(paused); });
    if (paused) {
        LogFailure([this] { onSuspended.Raise(); });
    }
}

void Stage::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnFocusChanged(focused); });
}

void Stage::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnQuit(); });
    LogFailure([this] { onSuspended.Raise(); });
}

void Stage::Run(Components& components, void (Component::*hook)()) {
    for (auto& entry : components) {
        if (Component* component = entry.Get(); component != nullptr && component->_running) {
            LogFailure([&] { (component->*hook)(); });
            if (std::exchange(component->_idle, false)) {
                entry = nullptr;
            }
        }
    }
    std::erase_if(components, [](const Weak<Component>& entry) { return !entry; });
}

void Stage::NotifyAll(const std::function<void(Component&)>& notify) const {
    for (Component* component : _root.GetComponentsInChildren<Component>()) {
        if (component->IsAlive()) {
            LogFailure([&] { notify(*component); });
        }
    }
}

}  // namespace hollyfen
