#pragma once

#include "engine/scene/Component.h"
#include "game/framework/ManagersHolder.h"
#include "game/server/ServerConnector.h"
#include "game/shop/InAppHandler.h"

namespace hollyfen {

class AudioManager;
class InputBlocker;
class LoadingView;
class SaveManager;
class ScenePoolManager;
class TavelNotifications;
class WindowsManager;

/// The first scene: it holds what lives as long as the process, across scenes and restarts, and opens the loading
/// scene. Every start of the game sets these objects up again, on its new bus.
class PersistentObjects final : public Component, public IGameManager {
public:
    static PersistentObjects& Instance();

    void Describe(Fields& fields) override;

    /// What the start-up itself needs, before there is a save.
    void InitInterface() const;
    void InitServices() const;
    void InitNotifications() const;

    ServerConnector& Connector() { return _connector; }

private:
    void OnCreated() override;
    void OnStarted() override;

    Ref<TavelNotifications> tavelNotifications;
    Ref<AudioManager> audioManager;
    Ref<ScenePoolManager> poolManager;
    Ref<SaveManager> saveManager;
    Ref<WindowsManager> windowsManager;
    Ref<InputBlocker> inputBlocker;
    Ref<LoadingView> loadingView;

    ServerConnector _connector;
    InAppHandler _inAppHandler;
};

}  // namespace hollyfen
