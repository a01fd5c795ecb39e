#include "engine/Engine.h"

namespace hollyfen {

Engine::~Engine() {
    _stage.Root().DestroyChildren();
    _scheduler.EndFrame();
}

void Engine::Step(Seconds elapsed) {
    _scheduler.BeginFrame(elapsed);
    _stage.StartComponents();
    for (_unsteppedTime += _scheduler.DeltaTime(); _unsteppedTime >= FixedStepTime; _unsteppedTime -= FixedStepTime) {
        _stage.FixedStep();
    }
    _stage.Update();
    _scheduler.WakeTasks();
    _tweener.Advance(_scheduler.DeltaTime());
    _stage.Animate();
    _stage.LateUpdate();
    _stage.SwitchScene();

    // Whatever was made during this frame is started and laid out before it is first drawn.
    _stage.StartComponents();
    _stage.Layout();

    // Tasks go first: their locals may still point into destroyed nodes.
    _scheduler.EndFrame();
    _stage.FreeDestroyed();
}

}  // namespace hollyfen
