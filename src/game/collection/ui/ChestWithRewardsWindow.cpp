/*
 * Shows a chest tinted in a given colour, with coin and energy items flying out of it. Init makes
 * the items up front, invisible, and pairs each with its end position in _flights. ShowContents
 * walks that list once the chest has landed and sends the items off in the same order.
 */
#include <vector>

#include "core/async/Wait.h"
#include "engine/templates/Prefab.h"
#include "game/collection/ui/ChestWindow.h"
#include "game/collection/ui/ColoredChest.h"
#include "game/collection/ui/DailyRewardItem.h"
#include "game/common/RewardData.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

/// Shows the coins and energy, already paid, of a chest bought with stars. Takes a colour index and the `RewardData`s.
class ChestWithRewardsWindow final : public ChestWindow {
public:
    void Describe(Fields& fields) override {
        ChestWindow::Describe(fields);
        fields("moneyItem", moneyItem);
        fields("energyItem", energyItem);
        fields("endPositions", endPositions);
        fields("delay", delay);
        fields("coloredChest", coloredChest);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        ChestWindow::Init(windows, args);
        const int* colorIndex = args.TryGet<int>(0);
        const auto* rewards = args.TryGet<std::vector<RewardData>>(1);
        if (colorIndex == nullptr || rewards == nullptr) {
            return;
        }
        // Reward i belongs to position i, and the shorter list ends the loop: five rewards and
        // three positions give three items at most.
        for (std::size_t i = 0; i < rewards->size() && i < endPositions.size(); ++i) {
            AddItem((*rewards)[i], *endPositions[i]);
        }
        // The colour goes on before the show starts, so the chest does not change it in flight.
        coloredChest->SetColor(*colorIndex);
        OpenChest(TintablePicture);
    }

private:
    // Counts from zero, so this is the third chest of the animation controller. It is the same for
    // each colour index.
    static constexpr int TintablePicture = 2;
    static constexpr Seconds FlyTime = 0.5s;

    struct Flight {
        Weak<Node> item;
        Weak<Node> end;
    };

    void AddItem(const RewardData& reward, Node& end) {
        // Other types have no picture here. Their position stays empty, because the caller pairs
        // by index: if the second of three rewards is skipped, the third still flies to the third
        // position.
        if (reward.type != Meta::RewardType::Energy && reward.type != Meta::RewardType::Dollars) {
            return;
        }
        const Prefab& kind = reward.type == Meta::RewardType::Energy ? energyItem : moneyItem;
        auto& item = kind.Instantiate<DailyRewardItem>(*content);
        // FlyOutOfChest fades up to full alpha but does not hide the item first.
        item.GetNode().SetAlpha(0.0F);
        item.SetAmount(reward.Amount());
        _flights.push_back({item.GetNode(), end});
    }

    Task<> ShowContents() override {
        co_await Delay(delay);
        for (const Flight& flight : _flights) {
            // The flight is not awaited. With the default pause of 0.25 s and a flight of 0.5 s,
            // the second item leaves when the first is halfway.
            FlyOutOfChest(*flight.item, startPosAnchor->WorldPosition(), flight.end->WorldPosition(), FlyTime);
            AudioCommands::Play(cardClip);
            co_await Delay(seconds);
        }
    }

    Prefab moneyItem;
    Prefab energyItem;
    std::vector<Ref<Node>> endPositions;
    Seconds delay = 1s;
    Ref<ColoredChest> coloredChest;

    std::vector<Flight> _flights;
};

}  // namespace

HOLLYFEN_COMPONENT(ChestWithRewardsWindow);

}  // namespace hollyfen
