/*
 * Features read location and collection progress through references to interfaces, while the
 * controllers own the state. The test changes that state through the controllers and expects the
 * references, made beforehand, to show it.
 */
#include "game/common/PlayerProgress.h"
#include "support/game/ProgressTest.h"
#include "support/game/Rebuild.h"

namespace hollyfen {
namespace {

using PlayerProgressTest = ProgressTest;

TEST_F(PlayerProgressTest, FeaturesReadTheStateThatTheControllersOwn) {
    const GameManagerReference<LocationsProgress> progress;
    const GameManagerReference<CollectionProgress> collectionProgress;
    EXPECT_EQ(progress->PlayerLocationLevel(), 1);

    CompleteLocations(2);
    UnlockCollection();
    EXPECT_EQ(progress->MaxLocationIndex(), 2);
    // The level is one more than the index: two completed locations give index 2 and level 3.
    EXPECT_EQ(progress->PlayerLocationLevel(), 3);
    EXPECT_EQ(progress->CurrentLocationIndex(), locations.CurrentLocationIndex());
    EXPECT_EQ(progress->GetTotalProgress(), locations.GetTotalProgress());
    EXPECT_TRUE(collectionProgress->CanShowCollection());

    // A restart registers new controllers, and the same reference follows them.
    Rebuild<LocationsController>(ShippedConfig<LocationsGirlsConfig>("LocationsGirls"), GirlClothesList(), nullptr,
                                 false);
    // The old controller would still answer 2 here.
    EXPECT_EQ(progress->MaxLocationIndex(), 0);
}

}  // namespace
}  // namespace hollyfen
