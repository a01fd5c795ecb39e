/*
 * Registers this object as a manager when it is created, asks the stage to keep its node, and then
 * loads the loading screen. The Init methods only pass the call on to the referenced objects, so
 * their caller decides when each group is set up.
 */
#include "game/startup/ui/loading/PersistentObjects.h"

#include "engine/scene/Stage.h"
#include "game/common/InputBlocker.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/GlobalRoutineHost.h"
#include "game/framework/pool/ScenePoolManager.h"
#include "game/framework/sound/AudioManager.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/server/notifications/TavelNotifications.h"
#include "game/server/saves/SaveManager.h"
#include "game/startup/ui/loading/LoadingView.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(PersistentObjects);

PersistentObjects& PersistentObjects::Instance() {
    // Finds the object through the manager registry, so it depends on OnCreated having registered
    // it.
    return GetManager<PersistentObjects>();
}

void PersistentObjects::Describe(Fields& fields) {
    fields("tavelNotifications", tavelNotifications);
    fields("audioManager", audioManager);
    fields("poolManager", poolManager);
    fields("saveManager", saveManager);
    fields("windowsManager", windowsManager);
    fields("inputBlocker", inputBlocker);
    fields("loadingView", loadingView);
}

void PersistentObjects::InitInterface() const {
    windowsManager->Init();
    loadingView->Init();
}

void PersistentObjects::InitServices() const {
    poolManager->Init();
    audioManager->Init();
    GlobalRoutineHost::Instance().Init();
    saveManager->Init();
    inputBlocker->Init();
}

void PersistentObjects::InitNotifications() const {
    tavelNotifications->Initialize();
}

void PersistentObjects::OnCreated() {
    ManagersHolder::AddManager(*this);
    // Has to come before OnStarted loads the next scene, or this node would go away with the scene
    // it came in.
    Stage::Current().KeepAcrossScenes(GetNode());
}

void PersistentObjects::OnStarted() {
    Stage::Current().LoadScene("LoadingScreen");
}

}  // namespace hollyfen
