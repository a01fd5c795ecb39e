#pragma once

#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class ISaveSystem;

/// Decides when the game is saved: at the end of each frame in which something asked for it or a currency changed,
/// every few seconds anyway, and when the application pauses or quits. It lives as long as the application.
class SaveManager final : public Component {
public:
    static constexpr Seconds UpdateTime = 5s;

    /// Listens to the current bus, so every start-up calls it.
    void Init();

    /// Makes a save due at the end of this frame.
    void Save() { _needSave = true; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateUpdate() override;
    void OnPauseChanged(bool paused) override;
    void OnDestroyed() override;

    void SaveAtOnce();
    void DeleteSaveAndQuit() const;
    /// Null before the first start-up has made one, and between a restart and the next.
    ISaveSystem* LiveSaveSystem() const;

    GameManagerReference<ISaveSystem> _saveSystem;
    bool _needSave = false;
    /// No frame has run since the save made for a pause or for quitting.
    bool _isSaved = false;
};

}  // namespace hollyfen
