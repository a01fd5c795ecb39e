#pragma once

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/templates/Prefab.h"
#include "support/core/CoreTest.h"
#include "support/engine/Pointer.h"

namespace hollyfen {

/// Adds an engine, which the frames step, to a fixture.
template <class Fixture>
class WithEngine : public Fixture {
public:
    /// Puts a template, given as text, on the stage.
    Node& Show(std::string xml) {
        const std::string path = "Test" + std::to_string(++_shown);
        engine.Templates().Define(path, std::move(xml));
        return Prefab::Parse(path).Instantiate(root);
    }

    /// The node of that name, anywhere on the stage.
    Node& Named(std::string_view name) const { return *Weak<Node>(root.Find(name)); }

    Engine engine{this->scheduler};
    Node& root = engine.GetStage().Root();

protected:
    void RunFrame(Seconds elapsed) override { engine.Step(elapsed); }

private:
    int _shown = 0;
};

class AssetsTest : public CoreTest {
    Assets _assets{"assets"};
    Ambient<Assets>::Scope _installed{_assets};
};

/// An empty stage, and the game's own assets.
using EngineTest = WithEngine<AssetsTest>;

}  // namespace hollyfen
