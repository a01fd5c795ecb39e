#pragma once

#include "game/framework/windows/WindowsManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/RulesTest.h"

namespace hollyfen {

/// For a feature's views, and for rules that open windows: a `RulesTest` with an engine and a window manager.
class ViewTest : public WithEngine<RulesTest> {
public:
    ViewTest() { windows.Init(); }

    /// Gives a key a template of the test's own.
    void DefineWindow(std::string_view key, std::string xml = R"(<UIWindow/>)") {
        engine.Templates().Define(fmt::format("{}/{}", WindowsManager::WindowsPath, key), std::move(xml));
    }

    WindowsManager& windows =
        Show(R"(<WindowsManager windowRoot="#self" anchor="fill" order="100"/>)").Require<WindowsManager>();
};

}  // namespace hollyfen
