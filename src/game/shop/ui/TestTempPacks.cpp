/*
 * Turns key presses into calls on the temporary packs manager and writes the results to the log.
 */
#include "game/shop/ui/TestTempPacks.h"

#include <map>

#include "core/Log.h"
#include "engine/input/Input.h"
#include "game/shop/TempPacksManager.h"

namespace hollyfen {
namespace {

const std::map<std::string, std::string_view> PacksByKey{{"1", "AchievementPack"}, {"2", "pack_1"}, {"3", "pack_2"}};

void LogTimeLeft(const TempPackInfo& pack) {
    Log::Info("Pack [{}] has {:.0f} s left", pack.packId, pack.timeLeft.count());
}

}  // namespace

HOLLYFEN_COMPONENT(TestTempPacks);

void TestTempPacks::OnCreated() {
    Input::Current().onKeyPressed.Add(*this, &TestTempPacks::OnKey);
}

void TestTempPacks::OnKey(const std::string& key) {
    // The subscription stays in place while the component is disabled, so each key press has to be
    // checked here.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Tested first, so that shift with 1 starts a pack instead of logging. Shift does not matter
    // for A and D, while 2 and 3 do nothing without it.
    if (Input::Current().IsKeyHeld("Left Shift") && PacksByKey.contains(key)) {
        Activate(PacksByKey.at(key));
    } else if (key == "1") {
        for (const auto& [digit, id] : PacksByKey) {
            // Packs that the manager reports no info for are left out of the log.
            if (const auto pack = _packs->GetPackInfo(id)) {
                LogTimeLeft(*pack);
            }
        }
    } else if (key == "A") {
        LogAll();
    } else if (key == "D") {
        _packs->DenyAllPacks();
    }
}

void TestTempPacks::Activate(std::string_view id) {
    // A refusal does not tell its cause, so the message names both.
    if (_packs->ActivatePack(id, true)) {
        Log::Info("Pack [{}] successfully activated!", id);
    } else {
        Log::Info("Pack [{}] already exists or not in config!", id);
    }
}

void TestTempPacks::LogAll() const {
    Log::Info("----------");
    for (const TempPackInfo& pack : _packs->GetActivePacksInfo()) {
        LogTimeLeft(pack);
    }
    Log::Info("----------");
}

}  // namespace hollyfen
