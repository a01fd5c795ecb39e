#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Ambient.h"
#include "core/async/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"

namespace hollyfen {

/// The tree of everything on screen: the loaded scene and the nodes that outlive it. It calls the components' hooks.
class Stage {
public:
    /// Screens are laid out for this size. A screen of another shape shows all of it, and more along one axis.
    static constexpr Vec2 DesignSize{1920.0F, 1080.0F};

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage& Current() { return Ambient<Stage>::Get(); }

    /// Fills the screen, with its pivot at the centre.
    Node& Root() { return _root; }
    /// The placements of the nodes below the root, as drawing and hit testing see them.
    PlacementCache& Placements() { return _placements; }

    /// In pixels from the screen's top-left corner, as devices report them. Without a safe area, all is safe.
    void SetScreen(Vec2 pixels, std::optional<Rect> safeAreaPixels = std::nullopt);
    Vec2 ScreenSize() const { return _screenSize; }
    float PixelsPerUnit() const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// What the screen shows, and the part of it that controls may use, in world space.
    Rect View() const { return _root.LocalRect(); }
    Rect SafeArea() const { return _safeArea; }
    Event<> onScreenChanged;

    /// Replaces the scene, near the end of this frame, with the template "Scenes/<name>".
    void LoadScene(std::string name) { _nextScene = std::move(name); }
    /// Changes just before the new scene's components are created.
    const std::string& SceneName() const { return _sceneName; }
    Event<std::string> onSceneLoaded;

    /// Moves the node to the top of the tree, where scene loads leave it alone.
    void KeepAcrossScenes(Node& node);

    // The phases of a frame, which the engine runs.
    void StartComponents();
    void FixedStep() { Run(_fixedStep, &Component::OnFixedStep); }
    void Update() { Run(_update, &Component::OnUpdate); }
    void Animate() { Run(_animate, &Component::OnAnimate); }
    void LateUpdate() { Run(_lateUpdate, &Component::OnLateUpdate); }
    void SwitchScene();
    void Layout();
    void FreeDestroyed();

    // These reach the components of every active node.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    /// Follows the notice of a pause or of quitting, once every component has had its say. No frame may come after it.
    Event<> onSuspended;

private:
    friend class Component;
    friend class Node;

    using Components = std::vector<Weak<Component>>;

    void QueueStart(Component& component) { _starting.emplace_back(component); }
    void QueueLayout(Component& component) { _layout.emplace_back(component); }
    void Bury(std::unique_ptr<Node> node) { _destroyed.push_back(std::move(node)); }
    static void Run(Components& components, void (Component::*hook)());
    void NotifyAll(const std::function<void(Component&)>& notify) const;

    Ambient<Stage>::Scope _scope{*this};
    Node _root{"Stage"};
    PlacementCache _placements;
    std::vector<Weak<Node>> _kept;
    std::vector<std::unique_ptr<Node>> _destroyed;
    Components _starting;
    Components _fixedStep;
    Components _update;
    Components _animate;
    Components _lateUpdate;
    Components _layout;
    std::string _sceneName;
    std::optional<std::string> _nextScene;
    Vec2 _screenSize;
    Rect _safeArea;
};

}  // namespace hollyfen
