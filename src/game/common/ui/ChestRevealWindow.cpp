/*
 * Runs the reveal as a chain of coroutines that Init starts: Reveal brings in the chest, Present
 * pops in the items and waits for the request to go on, and Leave clears them away and closes the
 * window. A request to close merely sets _closeRequested, which Present reads after the last pop,
 * so every way through Reveal ends in the same Leave.
 */
#include "game/common/ui/ChestRevealWindow.h"

#include <algorithm>
#include <utility>

#include "core/async/Wait.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds DropTime = 0.66s;
constexpr float DropGrowth = 2.0F;
constexpr Seconds AfterDrop = 0.5s;
constexpr float ItemPeak = 1.15F;
constexpr Seconds PopTime = 0.3s;
constexpr Seconds BetweenItems = 0.2s;
constexpr Seconds LeaveTime = 0.3s;
constexpr float LeaveRise = 100.0F;
constexpr Seconds BeforeClosing = 0.3s;

Tween Pop(Node& node, float end) {
    // Splits 0.3 seconds into about 0.1 and 0.2. With an end of 0 the same pop makes a node vanish
    // instead of appear.
    return PopScale(node, ItemPeak, PopTime * 0.33, PopTime * 0.66, end);
}

}  // namespace

HOLLYFEN_COMPONENT(ChestRevealWindow);

void ChestRevealWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("graphic", graphic);
    fields("objects", objects);
    fields("text", text);
    fields("tapToContinue", tapToContinue);
    fields("dropDistance", dropDistance);
    fields("openTrack", openTrack);
    fields("presentsAfterOpen", presentsAfterOpen);
    fields("presentationHold", presentationHold);
    fields("openClip", openClip);
    fields("itemClip", itemClip);
}

void ChestRevealWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    // Items start at nothing, so that they stay unseen until Present pops each one to full size.
    for (const Ref<Node>& item : objects) {
        item->SetScale(0.0F);
    }
    // Asked for only once there is nothing more to come.
    tapToContinue->SetActive(false);
    tapToContinue->SetScale(0.0F);
    // Not awaited: Init returns while the reveal goes on, which gives a derived Init time to set
    // its texts.
    Reveal();
}

void ChestRevealWindow::SetTexts(const std::vector<std::string>& texts) const {
    for (std::size_t i = 0; i < std::min(texts.size(), text.size()); ++i) {
        text[i]->SetText(texts[i]);
    }
}

Task<> ChestRevealWindow::Reveal() {
    // A derived window fills its texts after the base's `Init`; the first frame shows them filled.
    co_await NextFrame();
    if (graphic) {
        co_await DropChest();
    }
    co_await Delay(AfterDrop);
    if (!graphic) {
        co_await Present();
    } else if (presentsAfterOpen) {
        co_await OpenChest();
        co_await Present();
    } else {
        // Not awaited, so the opening and the presentation run side by side, and presentationHold
        // sets how far the items trail it.
        OpenChest();
        co_await Present();
    }
}

Task<> ChestRevealWindow::DropChest() {
    Node& chest = graphic->GetNode();
    if (dropDistance > 0.0F) {
        // Not awaited, so the fall and the growth below share the same 0.66 seconds.
        Tween::MoveWorld(chest, chest.WorldPosition() - Vec2{0.0F, dropDistance}, DropTime);
    }
    co_await Tween::Scale(chest, chest.Scale() * DropGrowth, DropTime);
}

Task<> ChestRevealWindow::OpenChest() {
    AudioCommands::Play(openClip);
    const SkeletonGraphic::Entry open = graphic->SetAnimation(openTrack, "open", false);
    const Completion<> opened;
    const auto loopOpen = [this, opened] {
        graphic->SetAnimation(0, "idle_open", true);
        opened.Complete();
    };
    open->onComplete.Add(*this, loopOpen);
    // If another animation takes the track before "open" ends, this still ends the wait. Otherwise
    // a window with presentsAfterOpen would never show its items.
    open->onReplaced.Add(*this, [opened] { opened.Complete(); });
    co_await opened.GetTask();
}

Task<> ChestRevealWindow::Present() {
    // With a chest and the default timing, the first item comes 0.66 + 0.5 + 1.25 = 2.41 seconds
    // after the first frame. Without a chest, or once the opening has been awaited, there is no
    // extra hold.
    co_await Delay(presentsAfterOpen || !graphic ? Seconds{} : presentationHold);
    for (const Ref<Node>& item : objects) {
        // An item that the template or a derived window has switched off costs neither sound nor
        // time here.
        if (item->IsActive()) {
            AudioCommands::Play(itemClip);
            co_await Pop(*item, 1.0F);
            co_await Delay(BetweenItems);
        }
    }
    tapToContinue->SetActive(true);
    co_await Pop(*tapToContinue, 1.0F);
    // A tap made while the items were still popping is remembered in the flag and counts here, so
    // no second tap is needed.
    co_await WaitUntil([this] { return _closeRequested; });
    co_await Leave();
}

Task<> ChestRevealWindow::Leave() {
    co_await Pop(*tapToContinue, 0.0F);
    for (const Ref<Node>& item : objects) {
        // Rises while the awaited fade runs. Items leave one after another, each taking 0.3 + 0.2
        // seconds, so three need 1.5 seconds.
        Tween::MoveWorld(*item, item->WorldPosition() + Vec2{0.0F, LeaveRise}, LeaveTime);
        co_await Tween::Fade(*item, 0.0F, LeaveTime);
        co_await Delay(BetweenItems);
    }
    co_await Delay(BeforeClosing);
    // The exchange empties the member before the call, so the completion cannot run twice.
    RunIfSet(std::exchange(_completion, {}));
    // Names the base explicitly: this class's own override would just set the flag again and leave
    // the window open.
    AnimatedWindow::OnCloseRequested();
}

}  // namespace hollyfen
