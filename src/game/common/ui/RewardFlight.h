#pragma once

#include "core/math/BigInteger.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Sequence.h"

namespace hollyfen {

/// The flight of a reward to its counter: small copies of `flyItem` leave the big icon one after another, and the icon
/// itself follows. They curve through one waypoint. Without a target nothing flies, and every arrival comes at once.
class RewardFlight final : public Component {
public:
    /// When the small items leave, and how they move.
    struct Stream {
        int count = 0;
        Seconds start{};
        Seconds interval{};
        Seconds travel{};
        /// How long an item takes to grow where it stands before it leaves; zero for not at all.
        Seconds pop{};
        /// The arrival counts only when an item has shrunk, which may be later than it gets there.
        Seconds shrink{};
    };

    /// So many items that pop out in quick succession, as coins and keys do.
    static Stream Burst(int count);

    void Describe(Fields& fields) override;

    /// How many items stand for an amount, the big icon included.
    int ItemsFor(const BigInteger& amount) const;

    Sequence FlyItems(Vec2 from, const Node* target, const Stream& stream, const Action& onArrival = {});
    /// Afterwards the icon is hidden and back in its place.
    Sequence FlyIcon(Node& icon, const Node* target, Seconds travel, Seconds shrink, const Action& onArrival = {});

    /// Seven coins and then their pack, about two seconds in all.
    Sequence FlyCoins(Node& pack, const Node* target);

    /// The little jump of a counter's icon as an item arrives.
    static void Pulse(Node& icon, float peak);

    void SetFlyItem(Node& item) { flyItem = item; }

private:
    Tween Travel(Node& item, const Node& target, Seconds travel, Seconds shrink, float endScale);

    /// An inactive sample. Its copies become children of this node.
    Ref<Node> flyItem;
    Ref<Node> intermediateFlyPosition;
    int maxFlyItemsCount = 10;
    AudioClip arrivalAudio;
};

}  // namespace hollyfen
