/*
 * Draws one currency's amount and keeps it in step with the wallet and with rewards in flight.
 * Both signals end in `Redraw`, which stops the running count and its sound, asks
 * `SlotAnimationManager` for the amount to show, and then writes it at once or counts to it.
 * `Write` alone sets the text and `_currentValue` together, so an interrupted count goes on from
 * the number on screen.
 */
#include "game/common/ui/WalletViewItem.h"

#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/CountUp.h"
#include "game/framework/ui/PopScale.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr float IconMaxScale = 1.2F;
constexpr float IconMinScale = 0.8F;
constexpr Seconds IconScaleTime = 0.2s;
constexpr Seconds IconScaleBackTime = 0.1s;

constexpr Vec2 PunchSize = Vec2::All(0.2F);
constexpr float PunchElasticity = 0.01F;

}  // namespace

HOLLYFEN_COMPONENT(WalletViewItem);

void WalletViewItem::Describe(Fields& fields) {
    fields("tavelCurrencyType", tavelCurrencyType);
    fields("textField", textField);
    fields("icon", icon);
    fields("button", button);
    fields("sound", sound);
    fields("animated", counting.animated);
    fields("animationTime", counting.animationTime);
    fields("scaled", counting.scaled);
    fields("scaleDuration", counting.scaleDuration);
    fields("onButtonClicked", onButtonClicked);
}

void WalletViewItem::OnCreated() {
    // No number has been on screen to count from, so the first amount is written at once.
    Redraw(false);
    if (button) {
        button->onClick.Add(*this, [this] { onButtonClicked.Raise(); });
    }
    Signals::Subscribe<TavelWalletUpdate>(*this, [this](const TavelWalletUpdate& update) {
        if (update.currencyType == tavelCurrencyType) {
            UpdateView();
        }
    });
    // Only a landing may be counted; the other flight signals write their amount at once.
    Signals::Subscribe<AmountInFlightSignal>(*this, [this](const AmountInFlightSignal& flight) {
        if (flight.currencyType == tavelCurrencyType) {
            Redraw(counting.animated && flight.landed);
        }
    });
    // Mid-count the count goes on in the new language; a frozen counter keeps its number.
    Translation::Current().onLanguageChanged.Add(*this, [this] { Write(_currentValue); });
}

void WalletViewItem::UpdateView() {
    Redraw(counting.animated);
}

void WalletViewItem::UpdateViewBlocker(bool block) {
    _blocker = block;
    UpdateView();
}

void WalletViewItem::SetInteractible(bool value) const {
    if (button) {
        button->SetInteractable(value);
    }
}

void WalletViewItem::CountAs(const Counting& how, const Action& change) {
    // The swap lasts only while `change` runs, so it reaches the redraws made before that returns;
    // later ones use the counter's own settings again.
    const Counting own = std::exchange(counting, how);
    RunIfSet(change);
    counting = own;
}

void WalletViewItem::BumpIcon() const {
    Sequence(*this)
        .Append(Tween::Scale(*icon, IconMinScale, IconScaleTime))
        .Append(PopScale(*icon, IconMaxScale, IconScaleTime, IconScaleBackTime));
}

void WalletViewItem::Redraw(bool animated) {
    if (_blocker) {
        return;
    }
    // An older and longer count would end last, and leave its own number behind.
    _count.Kill();
    _stopSound();

    const BigInteger amount = _slotAnimationManager->ShownAmount(tavelCurrencyType);
    // An inactive node has no one to watch a count, and an unchanged amount needs neither punch
    // nor sound, so both are simply written.
    if (!animated || amount == _currentValue || !GetNode().IsActiveInScene()) {
        Write(amount);
        return;
    }
    if (counting.scaled) {
        Punch();
    }
    AudioCommands::PlayLoop(sound, _stopSound);
    // If 200 arrives while a count from 100 to 150 stands at 130, the new count runs from 130 to
    // 200.
    _count = CountUp(*this, _currentValue, amount, counting.animationTime, [this](const auto& value) { Write(value); });
    _count.OnComplete(*this, [this] { _stopSound(); });
}

void WalletViewItem::Punch() {
    // Ends a running punch first, so that the new one does not take a half-swollen counter for its
    // resting size.
    _punch.Complete();
    _punch = Tween::PunchScale(*this, PunchSize, counting.scaleDuration, 0, PunchElasticity);
}

void WalletViewItem::Write(const BigInteger& amount) {
    _currentValue = amount;
    textField->SetText(FormatCounter(amount));
}

}  // namespace hollyfen
