#pragma once

#include "core/async/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/Tweener.h"

namespace hollyfen {

/// Runs the phases of a frame in their order. It needs no window and no sound device: whoever owns it hands in the
/// time and the input, and draws the stage if it wants to.
class Engine {
public:
    static constexpr Seconds FixedStepTime = 20ms;

    explicit Engine(Scheduler& scheduler) : _scheduler(scheduler) {}
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Step(Seconds elapsed);

    Stage& GetStage() { return _stage; }
    Input& GetInput() { return _input; }
    TemplateLibrary& Templates() { return _templates; }

private:
    Scheduler& _scheduler;
    TemplateLibrary _templates;
    Tweener _tweener;
    Stage _stage;
    Input _input{_stage};
    Seconds _unsteppedTime{};
};

}  // namespace hollyfen
