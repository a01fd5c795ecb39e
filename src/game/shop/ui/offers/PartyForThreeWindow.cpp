/*
 * Turns the offer's counter into what each step shows, and carries a bought step from payment
 * through its flip, the window's exit, the reward overlays and any chests to a refreshed entrance.
 * Init matches views, configured steps and callbacks by index. A free step goes from its click
 * straight to PayStep, while a paid one waits until its store button reports completion. The
 * animator reports the end of an exit through a callback, which PayStep awaits before it shows the
 * rewards. One flag, held from the click to the end of that sequence, turns down close requests in
 * between.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/ShopSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/ui/motion/FadeElements.h"
#include "game/framework/ui/motion/MoveElement.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/WindowAnimators.h"
#include "game/server/CheckConnectionManager.h"
#include "game/shop/WeeklyOffer.h"
#include "game/shop/WeeklyOfferPurchases.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds StepInterval = 0.2s;
constexpr Seconds HeaderInterval = 0.1s;
/// How much a step swells as it turns over to its tick.
constexpr float FlipPeak = 1.25F;
constexpr std::string_view BuyKey = "Buttons/Buy";

}  // namespace

/// The flip of a step that has just been bought.
class BuyItem final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("checkFade", checkFade);
        fields("fader", fader);
        fields("rotateTime", rotateTime);
    }

    // Narrows the node to zero width, switches the fader on while the node is edge-on and so
    // cannot be seen changing, then lets PopScale bring it back. With rotateTime at its default of
    // 0.5s, half is 0.25s for each phase. The closing delay leaves the finished step in view
    // before the awaiting PayStep goes on to the window's exit.
    Task<> Animate() {
        co_await checkFade->FadeIn();
        const Seconds half = rotateTime / 2;
        Node& node = GetNode();
        co_await Tween::Scale(node, Vec2{0.0F, FlipPeak}, half).SetEase(Ease::InOutQuad);
        fader->GetNode().SetActive(true);
        co_await PopScale(node, FlipPeak, half, half);
        co_await Delay(0.25s);
    }

    /// A step taken before the window opened: ticked and dimmed without the flip.
    void ShowTaken() const {
        checkFade->Show();
        fader->GetNode().SetActive(true);
    }

private:
    Ref<FadeInElement> checkFade;
    Ref<Image> fader;
    Seconds rotateTime = 0.5s;
};

HOLLYFEN_COMPONENT(BuyItem);

/// One step of a party offer: its coins and energy, and a free button or a price.
class PartyForThreeItem final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("items", items);
        fields("button", button);
        fields("iapButton", iapButton);
        fields("lockItem", lockItem);
        fields("check", check);
        fields("text", text);
        fields("background", background);
        fields("chest", chest);
        fields("buyItem", buyItem);
    }

    // Rewards fill the labels by position, so the caller's order of coins, then energy must match
    // the order of items. Surplus rewards or labels are left alone. The click handler goes to one
    // button only: the free one wins if both are set, and a step with neither gets no handler.
    void Init(const std::vector<int>& rewards, Action onClick) {
        for (std::size_t i = 0; i < rewards.size() && i < items.size(); ++i) {
            items[i]->SetText(FormatGrouped(rewards[i], InFull));
        }
        if (button) {
            button->onClick.Add(*this, std::move(onClick));
        } else if (iapButton) {
            iapButton->GetButton().onClick.Add(*this, std::move(onClick));
        }
    }

    // Does nothing for a step without a store button or an offer without a product id, so the
    // window can call it for each step alike.
    void TryToInitIAPButton(const std::string& productId) const {
        if (iapButton && !productId.empty()) {
            iapButton->Init(productId);
        }
    }

    void SetEnabled(bool enabled) {
        if (button) {
            button->SetInteractable(enabled);
        }
        if (iapButton) {
            // As the store's own button does, a frame later.
            CallAfter(*this, 0s, [this, enabled] { iapButton->GetButton().SetInteractable(enabled); });
        }
    }

    void SetLock(bool locked) const {
        if (lockItem) {
            lockItem->SetActive(locked);
        }
    }

    // Ticking also puts the step in its taken look, while chest, text and background show only on
    // an unticked step. Passing false hides the check node but leaves whatever ShowTaken has
    // already switched on.
    void SetCheck(bool checked) const {
        if (check) {
            check->SetActive(checked);
        }
        if (checked) {
            buyItem->ShowTaken();
        }
        // The three nodes are optional, so a step laid out without one of them is simply skipped
        // here.
        for (const auto& shownUnchecked : {chest, text, background}) {
            if (shownUnchecked) {
                shownUnchecked->SetActive(!checked);
            }
        }
    }

    BuyItem& Flip() const { return *buyItem; }
    OptionalRef<InAppPurchaseButton>& Store() { return iapButton; }

private:
    std::vector<Ref<Label>> items;
    OptionalRef<Button> button;
    OptionalRef<InAppPurchaseButton> iapButton;
    OptionalRef<Node> lockItem;
    OptionalRef<Node> check;
    OptionalRef<Node> text;
    OptionalRef<Node> background;
    OptionalRef<Node> chest;
    Ref<BuyItem> buyItem;
};

HOLLYFEN_COMPONENT(PartyForThreeItem);

/// The staged entrance and exit of the party window: the frame, the header, each step, then the bottom line.
class PartyForThreeAnimator final : public WindowAnimator {
public:
    void Describe(Fields& fields) override {
        fields("mainCanvas", mainCanvas);
        fields("header", header);
        fields("items", items);
        fields("canvases", canvases);
        fields("bottomElement", bottomElement);
    }

    // Both tasks take the callback by value. The reference passed in may be gone by the time the
    // first wait ends, whereas the coroutine keeps its own copy until it runs it.
    void Appear(const Action& done) override { RunAppear(done); }
    void Disappear(const Action& done) override { RunDisappear(done); }

private:
    // Most moves are started without being awaited, so they overlap, and only the delays space
    // them. With three items the bottom line starts after about 0.2 + 0.1 + 3 × 0.2 = 0.9s. Since
    // that last move is awaited, the callback runs once it has ended.
    Task<> RunAppear(Action done) {
        mainCanvas->FadeCanvas(1.0F);
        co_await Delay(StepInterval);
        header->Appear();
        co_await Delay(HeaderInterval);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // There may be fewer canvases than items; an item without one still moves, just with
            // no fade of its own.
            if (i < canvases.size()) {
                canvases[i]->FadeCanvas(1.0F);
            }
            items[i]->Appear();
            co_await Delay(StepInterval);
        }
        co_await bottomElement->Appear();
        RunIfSet(done);
    }

    // Runs the entrance backwards, except that the items still leave first to last. With three
    // items the main canvas begins to fade after a frame and about 0.2 + 3 × 0.2 + 0.2 = 1.0s, and
    // the callback waits for that fade to end.
    Task<> RunDisappear(Action done) {
        co_await NextFrame();
        bottomElement->Disappear();
        co_await Delay(StepInterval);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i < canvases.size()) {
                canvases[i]->FadeCanvas(0.0F);
            }
            items[i]->Disappear();
            co_await Delay(StepInterval);
        }
        header->Disappear();
        co_await Delay(StepInterval);
        co_await mainCanvas->FadeCanvas(0.0F);
        RunIfSet(done);
    }

    Ref<CanvasFadeElement> mainCanvas;
    Ref<MoveElement> header;
    std::vector<Ref<MoveElement>> items;
    std::vector<Ref<CanvasFadeElement>> canvases;
    Ref<MoveElement> bottomElement;
};

HOLLYFEN_COMPONENT(PartyForThreeAnimator);

/// Sells the three steps of a running party offer, in order. Its one argument is the offer. A step is paid the moment
/// it is bought, at the click for a free one and as the store completes for the paid one; the overlays only show it.
class PartyForThreeWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("items", items);
        fields("timeEndText", timeEndText);
        fields("timeEndKey", timeEndKey);
        fields("buyText", buyText);
        fields("animator", animator);
        fields("moneyAnimation", moneyAnimation);
        fields("energyAnimation", energyAnimation);
    }

    // Without an offer in the arguments, or with one whose name has no settings, the window closes
    // before any step is wired, leaving _offer null and _steps empty.
    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const auto* offer = args.TryGet<std::shared_ptr<WeeklyOffer>>(0);
        auto& purchases = GetManager<WeeklyOfferPurchases>();
        const PartyForThreeConfig::Offer* settings = offer && *offer ? purchases.FindOffer((*offer)->name) : nullptr;
        if (settings == nullptr) {
            Close();
            return;
        }
        _offer = *offer;
        const bool online = GetManager<CheckConnectionManager>().CheckConnection(false);
        _steps = purchases.StepsOf(*settings);
        // Stops at the shorter of the two lists, so each index wired here is valid in both _steps
        // and items.
        for (std::size_t i = 0; i < _steps.size() && i < items.size(); ++i) {
            PartyForThreeItem& view = *items[i];
            const PartyForThreeConfig::Item& step = *_steps[i];
            // The handlers capture the index and look the step up when they run. The initializer
            // puts coins first and energy second, as the view's labels expect.
            view.Init({RewardOf(step.moneyReward), RewardOf(step.energyReward)}, [this, i] { OnStepClicked(i); });
            view.TryToInitIAPButton(settings->productId);
            if (auto& store = view.Store()) {
                store->onPurchaseComplete.Add(*this, [this, i] { PayStep(i); });
                // A failed purchase only lifts the block on closing; the step stays unpaid and its
                // state is not touched.
                store->onPurchaseFailed.Add(*this, [this] { _purchasing = false; });
            }
        }
        UpdateItems();
        if (!online) {
            buyText->SetText(Translate(BuyKey));
        }
        Countdown::On(*timeEndText).SetWording([key = timeEndKey](const std::string& time) {
            return Translate(key, time);
        });
        // The countdown only raises a flag, and the per-frame call acts on it. OnCloseRequested
        // sets _closed only when no purchase is under way, so a close that comes up during one is
        // asked for again each frame until it goes through.
        Countdown::On(*timeEndText).CountTo(_offer->dateEnd, [this] { _endReached = true; });
        CallEveryFrame(*this, [this] {
            if (_endReached && !_closed) {
                Close();
            }
        });
    }

private:
    // Reads the leading number of a configured text: "250" gives 250, while an empty text, one
    // with no number or one beyond the range of int gives 0. A negative number comes through as it
    // is, which is why PayStep checks the sign before it plays an overlay.
    static int RewardOf(const std::string& text) {
        try {
            return std::stoi(text);
        } catch (const std::exception&) {
            return 0;
        }
    }

    // A request during a purchase is dropped, not remembered. Once one is accepted, _closed makes
    // OnStepClicked ignore late clicks, and the steps are disabled before the base class takes
    // over.
    void OnCloseRequested() override {
        if (_purchasing) {
            return;
        }
        _closed = true;
        for (const auto& view : items) {
            view->SetEnabled(false);
        }
        AnimatedWindow::OnCloseRequested();
    }

    // The counter is the index of the step now on sale. At counter 1, step 0 is ticked, step 1 can
    // be pressed and step 2 is locked; at 3, all three are ticked and none can be pressed.
    void UpdateItems() {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int index = static_cast<int>(i);
            items[i]->SetEnabled(index == _offer->counter);
            items[i]->SetLock(index > _offer->counter);
            items[i]->SetCheck(index < _offer->counter);
        }
    }

    void OnStepClicked(std::size_t index) {
        if (_closed || index >= _steps.size()) {
            return;
        }
        _purchasing = true;
        if (!_steps[index]->isInApp) {
            PayStep(index);
        } else {
            // For a paid step the click only marks a purchase as begun, since payment follows from
            // the store button's completion callback. If the connection check fails, the flag
            // drops back at once and the window can still be closed.
            _purchasing = GetManager<CheckConnectionManager>().CheckConnection(true);
        }
    }

    // Reached from a free step's click or from the store's completion, so it sets the flag itself
    // instead of relying on the click. The step is copied, which keeps its rewards at hand across
    // the waits below.
    Task<> PayStep(std::size_t index) {
        _purchasing = true;
        const PartyForThreeConfig::Item step = *_steps[index];
        // Paid before anything moves, so that closing the game now loses nothing.
        const Completion<> chestsShown;
        const Action showChest =
            GetManager<WeeklyOfferPurchases>().PayPartyStep(_offer, [chestsShown] { chestsShown.Complete(); });
        PartyForThreeItem& view = *items[index];
        // Disabled before the first wait, so the step is not left open to another press while its
        // flip and the overlays run.
        view.SetEnabled(false);
        co_await view.Flip().Animate();
        co_await DisappearAnimator();
        const int coins = RewardOf(step.moneyReward);
        if (coins > 0) {
            co_await moneyAnimation->Play({.amount = coins, .displayOnly = true});
        }
        // Played even for zero energy, unlike the coins: rewards of "0" and "50" skip the first
        // overlay and show 50 in the second, and a negative amount is raised to 0.
        co_await energyAnimation->Play({.amount = std::max(RewardOf(step.energyReward), 0), .displayOnly = true});
        if (step.isInApp) {
            Signals::Fire<OnInappPurchaseComplete>();
        }
        if (showChest) {
            // The chest windows open over this one, which comes back once they are done.
            showChest();
            co_await chestsShown;
        }
        OnRewardApplied();
    }

    // Turns the animator's callback into something PayStep can await, so that no overlay starts
    // before the exit has ended.
    Task<> DisappearAnimator() {
        const Completion<> done;
        animator->Disappear([done] { done.Complete(); });
        co_await done;
    }

    // Clears the flag first, because OnCloseRequested turns requests down while it is set. If the
    // offer goes on, the steps are updated while the window is still out of view, and then they
    // enter in their new state.
    void OnRewardApplied() {
        _purchasing = false;
        if (!_offer->IsAvailable()) {
            Close();
            return;
        }
        UpdateItems();
        animator->Appear({});
    }

    std::vector<Ref<PartyForThreeItem>> items;
    Ref<Label> timeEndText;
    std::string timeEndKey;
    Ref<Label> buyText;
    Ref<WindowAnimator> animator;
    Ref<SlotAnimation> moneyAnimation;
    Ref<SlotAnimation> energyAnimation;

    std::shared_ptr<WeeklyOffer> _offer;
    // Borrowed pointers into the offer's configuration, in selling order; this window does not own
    // them.
    std::vector<const PartyForThreeConfig::Item*> _steps;
    bool _purchasing = false;
    // Set once by an accepted close request and never cleared, so it also ends the per-frame
    // closing.
    bool _closed = false;
    bool _endReached = false;
};

HOLLYFEN_COMPONENT(PartyForThreeWindow);

}  // namespace hollyfen
