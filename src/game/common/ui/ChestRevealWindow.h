#pragma once

#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class Label;
class SkeletonGraphic;

/// Shows rewards that are already paid coming out of a chest: the chest drops and springs open, the items pop in one
/// by one and, once the last is out, stay until the player asks to go on, then float away. The quiz's chest and reward
/// steps and the hack attack's chest are such windows; they differ only in the template's timing and in how they fill
/// the texts, which a derived window does in its `Init` before the reveal starts. Without a chest the items simply pop
/// in.
class ChestRevealWindow : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;
    /// Asks to go on, as a tap does.
    void Back() override { Close(); }

protected:
    /// Shows `texts` in the template's labels, in order; labels without a text keep the template's.
    void SetTexts(const std::vector<std::string>& texts) const;
    /// Runs once the items have gone, just before the window leaves.
    void SetCompletion(Action completion) { _completion = std::move(completion); }

private:
    /// Only marks the request: the items first finish popping, and then leave.
    void OnCloseRequested() override { _closeRequested = true; }

    Task<> Reveal();
    Task<> DropChest();
    Task<> OpenChest();
    Task<> Present();
    Task<> Leave();

    OptionalRef<SkeletonGraphic> graphic;
    std::vector<Ref<Node>> objects;
    std::vector<Ref<Label>> text;
    Ref<Node> tapToContinue;
    /// How far the chest falls, in design units; 0 for none.
    float dropDistance = 170.0F;
    /// The track of "open"; "idle_open" always loops on track 0.
    int openTrack = 0;
    /// Whether the items wait until the chest has opened, or start with the opening.
    bool presentsAfterOpen = false;
    /// Between the start of the presentation and the first item.
    Seconds presentationHold = 1.25s;
    AudioClip openClip;
    AudioClip itemClip;

    Action _completion;
    bool _closeRequested = false;
};

}  // namespace hollyfen
