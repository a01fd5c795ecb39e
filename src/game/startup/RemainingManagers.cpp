/*
 * Creates the managers that come after the locations' bundles, raising the loading bar from 85 to
 * 94. Three treatments of a missing configuration are mixed here: Required skips the manager and
 * records the name, Optional with value_or builds it from defaults, and a bare Optional hands the
 * manager an empty value to deal with. The closing check throws if a manager that the main screen
 * depends on is absent, including several from CreateFirstManagers, so that stage must have run.
 */
#include "core/Errors.h"
#include "game/collection/daily/DailyBonusManager.h"
#include "game/collection/mail/MessageManager.h"
#include "game/common/InappShopConfig.h"
#include "game/common/SlotAnimationManager.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/quest/TournamentQuest.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/HalloweenManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/events/bonusslot/SummerQuestManager.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/PhotoManager.h"
#include "game/locations/PricesProvider.h"
#include "game/minigames/dice/DiceGameConfig.h"
#include "game/minigames/dice/DicePurchases.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "game/minigames/true_false/TrueOrFalseEventManager.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/secretroom/teachersday/TaskManager.h"
#include "game/secretroom/teachersday/TeachersDayManager.h"
#include "game/server/ads/VideoAdCooldownManager.h"
#include "game/server/analytics/AnalyticsManager.h"
#include "game/server/analytics/SignalAnalytics.h"
#include "game/server/notifications/AndroidNotificationSystem.h"
#include "game/server/notifications/NotificationsManager.h"
#include "game/shop/AutumnPackManager.h"
#include "game/shop/InteractableOffersManager.h"
#include "game/shop/PayerPacksController.h"
#include "game/shop/WeeklyOfferManager.h"
#include "game/shop/WeeklyOfferPurchases.h"
#include "game/slot/CoinOffer.h"
#include "game/slot/CoinPackGrants.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/SlotRewardsProvider.h"
#include "game/slot/SpinResultProvider.h"
#include "game/startup/ManagerBuilding.h"
#include "game/tutorial/TutorialController.h"

namespace hollyfen {

using namespace building;

void ManagerConstruction::CreateRemainingManagers() {
    // Moves the pointer out of the member, so this function can run only once and later code must
    // get the manager from the holder. The call names ManagersHolder because the shorter Create
    // takes its arguments by value and would copy the analytics manager.
    ManagersHolder::Create<SignalAnalytics>(ManagersHolder::AddManager(std::move(_analyticsManager)));
    Create<TutorialController>();
    // A missing photo configuration gives a default one and is not listed among the missing, so
    // the manager exists either way.
    Create<PhotoManager>(Optional<PhotoConfig>("PhotoConfig").value_or(PhotoConfig()), Saved<MessageSaveContainer>());
    Create<WeeklyOfferManager>(Saved<WeeklyOfferManager::SaveContainer>());
    // The starter pack is paid here too, so it is built without the party offers, which then sell nothing.
    Create<WeeklyOfferPurchases>(Optional<PartyForThreeConfig>("PartyForThreeConfig").value_or(PartyForThreeConfig{}));
    // Needs both files. The empty description keeps the log quiet, but each missing name is still
    // recorded.
    Build<CoinPackGrants>("", Required<OutOfMoneyConfig>("OutOfMoneyConfig"),
                          Required<InappShopConfig>("InappShopConfig"));
    Build<DicePurchases>("", Required<DiceGameConfig>("DiceGameConfig"));
    Create<SlotAnimationManager>();
    Create<SmartTagManager>();
    onProgress.Raise(85);
    // Must exist before the event below is raised, since that tells listeners that notifications
    // can be used.
    Create<NotificationsManager>(std::make_unique<AndroidNotificationSystem>(
        "holly_fen", "Tavel Channel", "Tavel notifications", "icon_0", "icon_1"));
    onNotificationsReady.Raise();
    Create<SecretRoomManager>();
    // The saved record may stand before the configuration because Build recognises a required
    // argument by its type, not by its place.
    Build<TeacherBonusManager>("TeacherBonus config", Saved<TeacherBonusNewSaveContainer2>(),
                               Required<TeacherBonusConfigs>("TeacherBonusConfig", ClassTags::Honour));
    Build<CandyTaleEventManager>("candy tale event config", Required<CandyTaleEventConfig>("CandyTaleEventConfig"));
    // Gets its saved record later, when InitManagers calls Init. The check at the end insists on
    // this manager, so without its configuration the start-up stops.
    Build<SlotEventsManager>("SlotEvent configs", Required<SlotEventConfigs>("SlotEventConfigs"));
    onProgress.Raise(89);
    // The optional itself is passed on, so the constructor has to cope with an absent
    // configuration. The same goes for the message, Halloween, task and interactable offers
    // managers.
    Create<TournamentManager>(Optional<TournamentConfig>("TournamentConfig"));
    Create<VideoAdCooldownManager>();
    Create<SummerQuestManager>();
    Build<TournamentQuest>("TournamentQuestConfig", Required<TournamentQuestConfig>("TournamentQuestConfig"));
    // Create returns a reference to the registered manager, which lets the messages be requested
    // at once.
    Create<MessageManager>(Optional<MessageConfig>("MessageConfig")).GetMessages();
    // The last step raised in this stage. InitManagers raises 100 when the managers have caught
    // up.
    onProgress.Raise(94);
    Build<HackAttackManager>("HackAttack config", Required<HackAttackConfig>("HackAttackConfig"));
    Create<AutumnPackManager>();
    Create<HalloweenManager>(Saved<HalloweenManager::SaveContainer>(),
                             Optional<HalloweenEventConfig>("HalloweenConfig"));
    Create<TaskManager>(Optional<TaskConfig>("TaskConfig"), Saved<TaskManager::SaveContainer>());
    Create<TeachersDayManager>();
    Build<TrueOrFalseEventManager>("true or false event config",
                                   Required<TrueOrFalseEventConfig>("TrueOrFalseEventConfig"));
    // Falls back to a default configuration, unlike the event manager above, which is left out
    // when its own is missing. One can therefore exist without the other.
    Create<TrueFalseManager>(Optional<TrueFalseConfig>("TrueFalseConfig").value_or(TrueFalseConfig()),
                             Saved<TrueFalseManager::SaveContainer>());
    Create<InteractableOffersManager>(Saved<InteractableOffersManager::SaveContainer>(),
                                      Optional<InteractableOffersConfig>("InteractableOffersConfig"));
    Create<PayerPacksController>();

    // Without one of these, spins would take energy and pay nothing, or coins would buy nothing.
    RequireBuilt<ISpinProvider, ISlotRewardProvider, EnergyManager, SlotEventsManager, PricesProvider,
                 LocationPurchasesManager, DailyBonusManager>();
}

}  // namespace hollyfen
