#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class TempPacksManager;

/// Drives the temporary packs from a keyboard during development. Left shift with 1, 2 or 3 starts a test pack; 1
/// alone logs their time left, A logs every running pack, and D denies them all.
class TestTempPacks final : public Component {
private:
    void OnCreated() override;

    void OnKey(const std::string& key);
    void Activate(std::string_view id);
    void LogAll() const;

    GameManagerReference<TempPacksManager> _packs;
};

}  // namespace hollyfen
