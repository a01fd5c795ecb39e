/*
 * Credits event items one by one as their icons land, and keeps a note of the remainder in
 * OwedRewards. Animate picks the look of the running event, notes the whole amount as owed and
 * starts the flight. Each landing goes through Credit, which raises the wallet and the candy count
 * and replaces the note with a smaller one. _owed and _debt therefore have to change together, and
 * only after Animate has set them.
 */
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/IconFlightAnimation.h"
#include "game/common/ui/RewardFlight.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// What flies for one event.
struct EventItemView {
    // Matched against the id of the current event's configuration.
    std::string eventId;
    Sprite sprite;
    Ref<Node> flyItem;

    void Describe(Fields& fields) {
        fields("eventId", eventId);
        fields("sprite", sprite);
        fields("flyItem", flyItem);
    }
};

/// The icons' flight with the slot event's items: each one that lands adds an event point and a sweet, and what
/// does not fly is added at the end. Until they have all landed, those still in the air are owed.
class SlotEventItemAnimation final : public IconFlightAnimation {
public:
    void Describe(Fields& fields) override {
        IconFlightAnimation::Describe(fields);
        fields("itemImage", itemImage);
        fields("itemSprites", itemSprites);
    }

protected:
    Task<> Animate(Parameters parameters, Action addRewardCallback) override {
        // Without an event, or without a view for its id, the image and fly item stay as they
        // were. The loop does not stop at a match, so of two views with the same id the later one
        // wins.
        if (const SlotEventConfig* event = _events->CurrentEventConfig()) {
            for (const EventItemView& view : itemSprites) {
                if (view.eventId == event->eventId) {
                    itemImage->SetSprite(view.sprite);
                    flight->SetFlyItem(*view.flyItem);
                }
            }
        }
        const BigInteger total = parameters.amount;
        // Noted before the first icon leaves, because Credit strikes this note off at the first
        // landing.
        _owed = total;
        _debt = OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::EventItems, _owed));
        Signals::Fire(CollectEventRewardSignal{total.ToInt32Clamped()});
        if (parameters.blockUI) {
            Signals::Fire(BlockMainUISignal{true});
        }
        // FlyIcons calls back for each landing and returns what had no icon. For 5 items with 3
        // icons, three landings credit 1 each and the remaining 2 are credited together, with the
        // reward callback run four times.
        const BigInteger rest = co_await FlyIcons(total, [this, addRewardCallback] {
            Credit(1);
            RunIfSet(addRewardCallback);
        });
        if (rest > 0) {
            Credit(rest);
            RunIfSet(addRewardCallback);
        }
        // Releases the block set before the flight, under the same condition, so that a caller who
        // did not ask for it sees neither signal.
        if (parameters.blockUI) {
            Signals::Fire(BlockMainUISignal{false});
        }
    }

private:
    // The note cannot shrink in place, so the old one is struck off and a new one made for the
    // rest. Out of 5, the first landing leaves a note of 4; when nothing is left, the debt becomes
    // an empty one.
    void Credit(const BigInteger& items) {
        _wallet->Increase(TavelCurrencyType::EventItems, items);
        _candy->AddEventItems(items.ToInt32Clamped());
        OwedRewards::StrikeOff(_debt);
        _owed -= items;
        _debt = _owed > 0 ? OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::EventItems, _owed))
                          : OwedRewards::Debt{};
    }

    Ref<Image> itemImage;
    std::vector<EventItemView> itemSprites;

    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<CandyTaleEventManager> _candy;
    GameManagerReference<SlotEventsManager> _events;
    // What has been announced but not yet credited; _debt is the note for this amount.
    BigInteger _owed;
    OwedRewards::Debt _debt{};
};

}  // namespace

HOLLYFEN_COMPONENT(SlotEventItemAnimation);

}  // namespace hollyfen
