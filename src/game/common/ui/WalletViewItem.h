#pragma once

#include "core/async/Event.h"
#include "core/math/BigInteger.h"
#include "core/wire/TavelCurrencyType.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/sound/StopAction.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class SlotAnimationManager;

/// The counter of one currency. It follows the wallet, and can be frozen while a reward flies to it.
class WalletViewItem final : public Component {
public:
    /// How the counter gets from one amount to the next.
    struct Counting {
        bool animated = false;
        Seconds animationTime{};
        /// Punches the whole counter at each counted change.
        bool scaled = false;
        Seconds scaleDuration{};
    };

    void Describe(Fields& fields) override;

    /// Does nothing while frozen.
    void UpdateView();
    /// Freezes the number, or releases and redraws it.
    void UpdateViewBlocker(bool block);
    void SetInteractible(bool value) const;

    /// Counts what `change` does to the wallet in the given way instead of the counter's own.
    void CountAs(const Counting& how, const Action& change);
    void SetCounting(const Counting& how) { counting = how; }

    TavelCurrencyType GetCurrencyType() const { return tavelCurrencyType; }
    Image& GetIcon() const { return *icon; }
    void BumpIcon() const;

    Event<> onButtonClicked;

private:
    void OnCreated() override;
    void Redraw(bool animated);
    void Punch();
    void Write(const BigInteger& amount);

    TavelCurrencyType tavelCurrencyType = TavelCurrencyType::Money;
    Ref<Label> textField;
    Ref<Image> icon;
    OptionalRef<Button> button;
    /// Loops while the number counts.
    AudioClip sound;
    Counting counting;

    GameManagerReference<SlotAnimationManager> _slotAnimationManager;
    BigInteger _currentValue;
    bool _blocker = false;
    Tween _count;
    Tween _punch;
    StopAction _stopSound;
};

}  // namespace hollyfen
