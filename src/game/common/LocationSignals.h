#pragma once

#include <string>

#include "core/async/Owner.h"
#include "core/math/BigInteger.h"
#include "core/math/Vec2.h"
#include "game/common/ClothesItemType.h"
#include "game/common/StageType.h"

// The signals of the locations: the way through them, stages, girls, photos, dialogs and clothes.

namespace hollyfen {

/// Shows the location of that index.
struct SwitchLocationSignal {
    int value = 0;
};

/// Raises the highest location index, every time it is fired.
struct LocationCompletedSignal {};

struct EnterNewLocationSignal {};
struct MaxLocationUpdatedSignal {};

/// Carries the new highest location index, not the level.
struct PlayerLevelIncrease {
    int value = 0;
};

/// A map card opens its location.
struct RequestOpenNextLocation {};

struct RoomsWidowOpenedSignal {};
struct HideLocationAnimation {};

struct InactiveRoomSelectedSignal {
    int id = 0;
};

struct PreviousRoomOpenedSignal {
    int id = 0;
};

/// Asks to buy the girl's next stage.
struct UpgradeLocationStagesSignal {
    int locationId = 0;
    int girlId = 0;
};

/// A stage is paid for. A silent one moves the girl's counters and shows nothing.
struct LocationStagePurchasedSignal {
    StageType stage = StageType::Gift;
    int girlId = 0;
    bool silent = false;
};

/// Follows every bought stage, for analytics.
struct GirlProgressSignal {
    int girlId = 0;
    int girlProgress = 0;
    StageType stageType = StageType::Gift;
};

/// The location's girls have come far enough to open the card collection.
struct GirlProgressCompletedSignal {
    int id = 0;
};

/// The game of a card stage has ended.
struct DiceGameComplete {};

/// A stage's presentation is over, so whatever waited for it may show itself.
struct ReadyToShowTutorial {};

struct LocationGirlSelectedSignal {
    int girlId = 0;
    bool isSelected = false;
    bool hideInactiveGirls = false;
};

struct ShowGirlViewSignal {
    bool isVisible = false;
};

struct UpdateGirlStateSignal {
    int girlId = 0;
    int dialogId = 0;
};

struct VideoPlayedSignal {};

struct GiftPurchasedSignal {
    int girlId = 0;
    int giftId = 0;
};

/// A gift has landed.
struct GiftCompletedSignal {};

struct StartPhotoRewardAnimationSignal {
    Vec2 startPosition;
    Action callback;
};

struct PhotoAnimationStarted {};

/// The photo that follows a gift has landed.
struct GiftAnimationComplete {};

/// Grants the girl's photo for that gift, counted from 0.
struct GiftGivenSignal {
    int girlId = 0;
    int giftId = 0;
};

struct PhotoCollectionUpdatedSignal {};
struct MessageReadSignal {};

/// A chat has been bought; `girlId` is the chat's id.
struct VipPhotoBuy {
    int girlId = 0;
};

/// Fired for each photo of a bought chat, received or not.
struct PhotoUnlocked {
    int messageId = 0;
};

struct DialogPurchasedSignal {
    int girlId = 0;
    int dialogId = 0;
};

struct DialogAnswerSelectedSignal {
    bool isValid = false;
};

/// What an answer has paid.
struct DialogProgressSignal {
    BigInteger heartsValue;
    /// The energy of a dialog level that the answer completed, or 0.
    BigInteger spinsRewardValue;
    /// The share of the level's target, 1 or more when it was completed.
    float progress = 0.0F;
};

/// A dialog or a dice stage has ended.
struct DialogFinishedSignal {};

/// The girl of that id has reached her last pose.
struct DialogsProgressCompletedSignal {
    int value = 0;
};

struct ActivateDressingPanelSignal {
    int girlId = 0;
};

/// Takes a won item off, or puts it on again.
struct UpdateClothesSignal {
    int girlId = 0;
    ClothesItemType itemType = ClothesItemType::Accessories;
};

/// With `requiresSave`, the girl has won the item and wears it.
struct ShowGirlSkinSignal {
    int girlId = 0;
    ClothesItemType itemType = ClothesItemType::Accessories;
    bool requiresSave = false;
};

struct GirlDressingSignal {
    int girlId = 0;
    int itemId = 0;
};

/// Flies the sprite `reward` from `pos` to the girl.
struct ShowDressingRewardSignal {
    int girlId = 0;
    std::string reward;
    Action callback;
    Vec2 pos;
};

}  // namespace hollyfen
