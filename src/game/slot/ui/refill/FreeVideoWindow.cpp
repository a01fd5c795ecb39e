/*
 * Shows the steps of a video ladder and reports one watched video back to the button that opened
 * it. Init copies the amounts and the current step, and Watch starts the ad. When the ad
 * completes, the window announces the step's amount, moves its own step on, runs the callback and
 * closes. The wallet is not touched here; crediting is left to the callback. Two small subclasses
 * supply the cooldown kind and the collected signal.
 */
#include <vector>

#include "engine/ui/Button.h"
#include "game/common/SlotSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/server/ads/VideoAd.h"
#include "game/server/ads/VideoCooldownObject.h"
#include "game/slot/ui/refill/FreeWindowItem.h"

namespace hollyfen {
namespace {

/// Shows a ladder of video rewards, and hands back to its button after one video. Its arguments are the steps'
/// amounts, the current step and that callback.
class FreeVideoWindow : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("items", items);
        fields("watchButton", watchButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // The types and positions must match what FreeVideoButton::OpenWindow passes.
        _amounts = args.Get<std::vector<BigInteger>>(0);
        _currentVideo = static_cast<std::size_t>(args.Get<int>(1));
        _rewardReceivedCallback = args.Get<Action>(2);
        UpdateView();

        watchButton->onClick.Add(*this, &FreeVideoWindow::Watch);
        Signals::Subscribe<VideoAd::OnAdCompleted>(*this, &FreeVideoWindow::OnVideoCompleted);
        Signals::Subscribe<VideoCooldownSignal>(*this, [this](const VideoCooldownSignal& cooldown) {
            // A cooldown of this kind leaves no video to watch, so the window goes too.
            if (cooldown.type == Kind()) {
                Close();
            }
        });
    }

private:
    virtual VideoCooldownObjectType Kind() const = 0;
    virtual void AnnounceCollected(const BigInteger& amount) const = 0;

    // With 3 amounts, step 1 and 5 items: item 0 is collected, item 1 selected, item 2 plain, and
    // items 3 and 4 are hidden.
    void UpdateView() const {
        for (std::size_t step = 0; step < items.size(); ++step) {
            const FreeWindowItem& item = *items[step];
            item.SetActive(step < _amounts.size());
            item.SetAmount(step < _amounts.size() ? _amounts[step] : 0);
            item.SetCollected(step < _currentVideo);
            item.SetSelected(step == _currentVideo);
        }
    }

    void Watch() const {
        if (!IsClosing()) {
            GetManager<VideoAd>().Show();
        }
    }

    void OnVideoCompleted() {
        // A second completion while the window closes must not run the callback again.
        if (IsClosing()) {
            return;
        }
        // A ladder without steps pays nothing: its button says so.
        if (_currentVideo < _amounts.size()) {
            // Announced before the index moves on. After the last step it wraps, (2 + 1) % 3 = 0,
            // and no item shows as collected.
            AnnounceCollected(_amounts[_currentVideo]);
            _currentVideo = (_currentVideo + 1) % _amounts.size();
        }
        UpdateView();
        RunIfSet(_rewardReceivedCallback);
        Close();
    }

    std::vector<Ref<FreeWindowItem>> items;
    Ref<Button> watchButton;

    std::vector<BigInteger> _amounts;
    std::size_t _currentVideo = 0;
    Action _rewardReceivedCallback;
};

class FreeEnergyWindow final : public FreeVideoWindow {
    VideoCooldownObjectType Kind() const override { return VideoCooldownObjectType::Energy; }
    void AnnounceCollected(const BigInteger& amount) const override {
        Signals::Fire(FreeEnergyVideoCollectedSignal{amount});
    }
};

class FreeMoneyWindow final : public FreeVideoWindow {
    VideoCooldownObjectType Kind() const override { return VideoCooldownObjectType::Money; }
    void AnnounceCollected(const BigInteger& amount) const override {
        Signals::Fire(FreeMoneyVideoCollectedSignal{amount});
    }
};

HOLLYFEN_COMPONENT(FreeEnergyWindow);
HOLLYFEN_COMPONENT(FreeMoneyWindow);

}  // namespace
}  // namespace hollyfen
