/*
 * Walks through the session's popups in one long coroutine, awaiting each before the next, while a
 * per-frame call keeps the offer buttons current. The two share the manager's live offer list,
 * which also tells the frame call whether setup has come far enough. Signals from purchases
 * refresh the bar directly, while a container switch only changes a flag that the next frame
 * notices. The starter pack can also be brought up later by a signal, through a waiter that polls
 * until no window or tutorial event is in the way.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "engine/scene/Node.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SessionPopups.h"
#include "game/common/ShopSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/StartupSignals.h"
#include "game/common/WindowsList.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GlobalRoutineHost.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/TaskUtils.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/server/NakamaServer.h"
#include "game/shop/ShopWindows.h"
#include "game/shop/TempPacksManager.h"
#include "game/shop/WeeklyOfferManager.h"
#include "game/shop/WeeklyOfferPurchases.h"
#include "game/shop/ui/offers/WeeklyOfferUIItem.h"

namespace hollyfen {
namespace {

constexpr std::string_view VipTutorialEvent = "Vip1";

// Without a tutorial manager, no event counts as running, and only an open window can hold the
// pack back.
bool StarterPackMustWait() {
    const auto* tutorial = ManagersHolder::TryGetManager<TutorialProgress>();
    const bool vipEvent = tutorial != nullptr && tutorial->IsEventRunning(VipTutorialEvent);
    return vipEvent || GetManager<IWindowManager>().IsOpenAnyWindow();
}

/// The one waiter for the first close of the out-of-energy window. It outlives the main screen.
Task<> starterPackWaiter;

// Looks every 0.1s for a free moment. The offer is held by shared pointer, so it stays alive
// through the waits even if the screen that asked is gone.
Task<> ShowStarterPackWhenFree(const GlobalRoutineHost& /*host*/, std::shared_ptr<StarterPackOffer> offer,
                               std::function<void()> onActivated) {
    while (StarterPackMustWait()) {
        co_await Delay(0.1s);
    }
    // The player may have bought it meanwhile, from the bar or from a window of an earlier signal.
    if (!offer->ShouldShow()) {
        co_return;
    }
    // Marked as activated before the window opens. Watch reads this mark, so the controller's next
    // frame sees a difference and runs the full check.
    offer->activated = true;
    GetManager<IWindowManager>().Open(WindowsList::StarterPackWindow, {std::shared_ptr<WeeklyOffer>(offer)});
    onActivated();
}

}  // namespace

/// Runs the popups at the start of a session, one after another, and keeps the home screen's offer bar up to date.
class WeeklyOfferUIController final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("weeklyOfferItems", weeklyOfferItems);
        fields("starterPackOfferItem", starterPackOfferItem);
    }

private:
    void OnStarted() override {
        SessionStart();
        CallEveryFrame(*this, [this] { OnEveryFrame(); });
    }

    Task<> SessionStart() {
        // Subscribed ahead of the first wait, so that a purchase made in one of the popups below
        // already refreshes the bar.
        Signals::Subscribe<ApplyPartyOfThreeReward>(*this, [this](const auto&) { RefreshBar(); });
        Signals::Subscribe<StarterPackPurchasedSignal>(*this, [this](const auto&) { RefreshBar(); });
        Signals::Subscribe<UIContainerSwitchSignal>(*this, &WeeklyOfferUIController::OnContainerSwitch);
        Signals::Subscribe<TryShowStarterPackSignal>(*this, [this](const auto&) { TryShowStarterPack(); });

        auto& weeklyOffers = GetManager<WeeklyOfferManager>();
        _purchases = &GetManager<WeeklyOfferPurchases>();
        _manager = &weeklyOffers;
        // Points at the manager's own list, not a copy, so offers added or replaced later are seen
        // by Bar.
        _weeklyOffers = &weeklyOffers.Offers();
        // Found before any popup is awaited, because Watch needs the pack's state from the first
        // frames on, while _starterPackOffer is filled only when the loop below reaches it.
        for (const auto& offer : *_weeklyOffers) {
            if (const auto* starter = dynamic_cast<const StarterPackOffer*>(offer.get())) {
                _listedStarterPack = starter;
            }
        }
        for (const auto& item : weeklyOfferItems) {
            // The node's name is the key, so it has to equal the buttonAlias in an offer's
            // settings; of two items with the same name, the later one wins.
            _itemsDictionary[item->GetNode().Name()] = item.Get();
        }

        if (weeklyOffers.CanCollectDaily()) {
            co_await SessionPopups::ShowIfShipped(WindowsList::RewardCalendarWindow,
                                                  {weeklyOffers.LastCollectedIndex()});
        }
        RefreshBar();
        // Offers take their turn in list order, and each one's popup is awaited before the next is
        // considered. One that is neither the starter pack nor known to the purchases is passed
        // over.
        for (const auto& offer : *_weeklyOffers) {
            if (auto starter = std::dynamic_pointer_cast<StarterPackOffer>(offer)) {
                co_await StartStarterPack(std::move(starter));
            } else if (const PartyForThreeConfig::Offer* settings = _purchases->FindOffer(offer->name)) {
                co_await StartPartyOffer(offer, *settings);
            }
        }
        co_await SessionPopups::Run(SessionPopup::SlotEvent);
        if (GetManager<TutorialProgress>().TutorialCompleted()) {
            co_await TournamentPart();
            co_await SessionPopups::Run(SessionPopup::Mail);
        } else {
            // The rest of the start does not wait for the deferred part. The quiz chest and the
            // closing step still run now, and the closing step runs once more after the deferred
            // windows.
            _tournamentDeferred = true;
            Signals::Subscribe<SpinRewardCollectedSignal>(*this, [this](const auto&) { DeferredTournamentPart(); });
        }
        co_await SessionPopups::Run(SessionPopup::QuizChest);
        RefreshBar();
        ClosingStep();
    }

    // The button is wired before the popup is awaited, and also when no popup is due, so a tap
    // works whenever the bar shows it. The condition is kept in a flag that RefreshBar and
    // TryShowStarterPack read.
    Task<> StartStarterPack(std::shared_ptr<StarterPackOffer> offer) {
        _starterPackOffer = offer;
        _isStarterPackEnabled = offer->Condition();
        starterPackOfferItem->onButtonClick = [offer] {
            GetManager<IWindowManager>().Open(WindowsList::StarterPackWindow, {std::shared_ptr<WeeklyOffer>(offer)});
        };
        if (offer->Condition() && offer->counter < offer->maxCounter) {
            co_await ShowWindow(WindowsList::StarterPackWindow, {std::shared_ptr<WeeklyOffer>(offer)});
        }
    }

    Task<> StartPartyOffer(std::shared_ptr<WeeklyOffer> offer, const PartyForThreeConfig::Offer& settings) {
        WeeklyOfferUIItem* button = BarButtonOf(settings);
        // An offer with no button on the bar gets no popup at the start either.
        if (button == nullptr) {
            co_return;
        }
        // Offer and window alias are captured by value, since a tap may come long after this
        // coroutine and its settings reference are done with.
        button->onButtonClick = [offer, window = settings.windowAlias] {
            GetManager<IWindowManager>().Open(window, {offer});
        };
        if (offer->IsAvailable() && offer->counter < offer->maxCounter) {
            co_await SessionPopups::ShowIfShipped(settings.windowAlias, {offer});
        }
    }

    /// The tournament's windows and the hack attack's, which need the server.
    static Task<> TournamentPart() {
        auto* server = ManagersHolder::TryGetManager<NakamaServer>();
        if (server == nullptr || !server->IsConnected()) {
            co_return;
        }
        co_await SessionPopups::Run(SessionPopup::Tournament);
        co_await SessionPopups::Run(SessionPopup::HackAttack);
    }

    Task<> DeferredTournamentPart() {
        // Only the first collected spin gets through. The flag is cleared before the wait, so
        // another spin during the tournament windows does not start them again.
        if (!_tournamentDeferred) {
            co_return;
        }
        _tournamentDeferred = false;
        co_await TournamentPart();
        ClosingStep();
    }

    void ClosingStep() const {
        const auto sequence = GetManager<IWindowManager>().CreateSequence();
        if (const auto masquerade = SessionPopups::Due(SessionPopup::Masquerade)) {
            sequence->AddWindow(*masquerade);
        }
        // The handler is added before Start, so it is in place even if the sequence has no window
        // to show. It belongs to the global host and captures nothing of the controller, so it
        // does not rely on this screen still being there.
        sequence->onSequenceCompleted.Add(GlobalRoutineHost::Instance(), [] {
            Signals::Fire(HideMainUISignal{false});
            Signals::Fire<StartPopupsOverSignal>();
        });
        sequence->Start();
    }

    WeeklyOfferUIItem* BarButtonOf(const PartyForThreeConfig::Offer& settings) const {
        const auto found = _itemsDictionary.find(settings.buttonAlias);
        return found == _itemsDictionary.end() ? nullptr : found->second;
    }

    void RefreshBar() const { RefreshBar(Clock::Now()); }

    // Does nothing until SessionStart has set the list. The starter pack needs its flag, its
    // condition and ShouldShow to hold, with no achievement pack active. Other buttons follow
    // their offer's dates and are hidden in the location container, a rule that does not touch the
    // starter pack.
    void RefreshBar(DateTime now) const {
        if (_weeklyOffers == nullptr) {
            return;
        }
        for (const BarEntry& entry : Bar()) {
            const WeeklyOffer& offer = *entry.offer;
            if (entry.starterPack) {
                const TempPacksManager* packs = _tempPacks.Value();
                starterPackOfferItem->GetNode().SetActive(_isStarterPackEnabled && offer.Condition() &&
                                                          offer.ShouldShow() &&
                                                          (packs == nullptr || !packs->IsAchievementPackActive()));
            } else if (entry.button != nullptr) {
                entry.button->GetNode().SetActive(!_isLocationContainerDisabled && offer.IsAvailableAt(now));
            }
        }
    }

    /// Each offer of the list with its button on the bar, looked up again only when the list or a name changes.
    struct BarEntry {
        const WeeklyOffer* offer;
        std::string name;
        bool starterPack;
        WeeklyOfferUIItem* button;
    };

    // Compares the kept entries with the list by length, order, address and name. A renamed offer
    // at the same address therefore also causes a rebuild, as its settings and button are found by
    // name. A rebuild clears the vector, so callers should not hold its entries beyond their own
    // loop.
    const std::vector<BarEntry>& Bar() const {
        const auto unchanged = [](const BarEntry& entry, const std::shared_ptr<WeeklyOffer>& offer) {
            return entry.offer == offer.get() && entry.name == offer->name;
        };
        if (!std::ranges::equal(_bar, *_weeklyOffers, unchanged)) {
            _bar.clear();
            for (const auto& offer : *_weeklyOffers) {
                const auto* settings = _purchases->FindOffer(offer->name);
                _bar.push_back({offer.get(), offer->name, std::dynamic_pointer_cast<StarterPackOffer>(offer) != nullptr,
                                settings != nullptr ? BarButtonOf(*settings) : nullptr});
            }
        }
        return _bar;
    }

    /// What the offers' resets and the bar's buttons read besides the clock. The party offers' condition and the
    /// achievement pack belong to other features, which tell nothing when they change, so these few are read every
    /// frame; the checks themselves wait for a change of them, or for the next moment that the offers' dates name.
    struct Watched {
        std::uint64_t offerChanges = 0;
        bool collectionUnlocked = false;
        bool starterPackActivated = false;
        int starterPackCounter = 0;
        bool achievementPack = false;
        bool starterPackEnabled = false;
        bool locationContainerDisabled = false;

        // Being defaulted, it covers each field, so a newly added one takes part in the comparison
        // without further work; Watch must still fill it.
        friend bool operator==(const Watched&, const Watched&) = default;
    };

    // Missing managers or offers read as false or 0, so they compare equal from frame to frame and
    // cause no checks.
    Watched Watch() const {
        const TempPacksManager* packs = _tempPacks.Value();
        return {.offerChanges = _manager->Changes(),
                .collectionUnlocked = PartyOfThreeOffer::CollectionUnlocked(),
                .starterPackActivated = _listedStarterPack != nullptr && _listedStarterPack->activated,
                .starterPackCounter = _listedStarterPack != nullptr ? _listedStarterPack->counter : 0,
                .achievementPack = packs != nullptr && packs->IsAchievementPackActive(),
                .starterPackEnabled = _isStarterPackEnabled,
                .locationContainerDisabled = _isLocationContainerDisabled};
    }

    // Runs the full check only when something watched has changed or the clock has left the span
    // from _checkedAt to _nextChange. Checked at 12:00 with the next change at 12:05, a frame at
    // 12:03 takes the short way, while one at exactly 12:05, or at 11:59 after the clock was set
    // back, checks again. The first frame after setup always checks, as _checked is still empty.
    void OnEveryFrame() {
        if (_weeklyOffers == nullptr) {
            return;
        }
        // One reading of the clock serves every offer in this frame.
        const DateTime now = Clock::Now();
        // A clock set back may bring back what it has passed.
        if (_checked && _checkedAt <= now && now < _nextChange && Watch() == *_checked) {
            // The starter pack, once activated, still takes each frame's time as its start, as the save holds it.
            _manager->RestartStandingOffers(now);
            return;
        }
        // Resets come first, so the bar and the times set below show the offers as they now stand.
        _manager->CheckReset(now);
        RefreshBar(now);
        for (const BarEntry& entry : Bar()) {
            if (entry.button != nullptr) {
                entry.button->SetTime(entry.offer->dateEnd);
            }
        }
        // As the check has left them, since it may start or return an offer itself.
        _checked = Watch();
        _checkedAt = now;
        _nextChange = _manager->NextChange(now);
    }

    // Any signal other than a switch to the location container clears the flag. The bar is not
    // refreshed here: Watch carries the flag, so the next frame finds the difference.
    void OnContainerSwitch(const UIContainerSwitchSignal& signal) {
        _isLocationContainerDisabled = signal.currentContainer == ContainerType::Location && signal.isSwitched;
    }

    // Ignored when the pack is already enabled, when SessionStart has not reached it yet, or when
    // a waiter is still polling, so repeated signals do not open it twice.
    void TryShowStarterPack() {
        if (_isStarterPackEnabled || !_starterPackOffer || starterPackWaiter.IsRunning()) {
            return;
        }
        starterPackWaiter =
            ShowStarterPackWhenFree(GlobalRoutineHost::Instance(), _starterPackOffer, [self = Weak(*this)] {
                // The waiter may finish after this controller is gone, hence the weak reference.
                // Setting the flag is enough to bring the button up, as the next frame's Watch
                // differs.
                if (auto* controller = self.Get()) {
                    controller->_isStarterPackEnabled = controller->_starterPackOffer->Condition();
                }
            });
    }

    std::vector<Ref<WeeklyOfferUIItem>> weeklyOfferItems;
    Ref<WeeklyOfferUIItem> starterPackOfferItem;

    // Doubles as the sign that setup is done: it is set after _purchases and _manager, so once it
    // is not null those two can be used.
    const WeeklyOfferManager::OfferList* _weeklyOffers = nullptr;
    WeeklyOfferManager* _manager = nullptr;
    const StarterPackOffer* _listedStarterPack = nullptr;
    std::optional<Watched> _checked;
    DateTime _checkedAt = DateTime::MinValue();
    DateTime _nextChange = DateTime::MinValue();
    const WeeklyOfferPurchases* _purchases = nullptr;
    GameManagerReference<TempPacksManager> _tempPacks;
    std::shared_ptr<StarterPackOffer> _starterPackOffer;
    bool _isLocationContainerDisabled = false;
    bool _isStarterPackEnabled = false;
    // Plain pointers to the items in weeklyOfferItems, by node name.
    std::map<std::string, WeeklyOfferUIItem*, std::less<>> _itemsDictionary;
    mutable std::vector<BarEntry> _bar;
    /// At a start with the tutorial still running, the tournament windows wait for the first settled spin.
    bool _tournamentDeferred = false;
};

HOLLYFEN_COMPONENT(WeeklyOfferUIController);

}  // namespace hollyfen
