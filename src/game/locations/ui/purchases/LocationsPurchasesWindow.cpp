/*
 * Builds a row for each girl of the current location and carries out the purchase of her next
 * stage. A click runs Upgrade, which checks the sale, offers coins if a game stage costs more than
 * the player has, and then branches by stage type. Gifts, dialogs and card games close the window
 * at once, while a dice game keeps it open underneath until the game is over. RequestStage sends
 * the upgrade signal and sets the flag that blocks further sales and that OnClose reads.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/async/Wait.h"
#include "engine/assets/JsonAsset.h"
#include "engine/ui/Label.h"
#include "game/common/CardGameContext.h"
#include "game/common/DiceGameContext.h"
#include "game/common/LocationsMenuConfig.h"
#include "game/common/SeasonalPacks.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/assets/ResourceStorage.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/Commands.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationsController.h"
#include "game/locations/ui/purchases/LocationPurchasesItemView.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr int GirlsPerLocation = 3;
// Counted from zero, so this is the second row.
constexpr std::size_t TutorialRow = 1;

// The name is taken by value, because the coroutine still needs its own copy after the first wait.
// Storage is asked only if the packaged load gives nothing.
Task<SkeletonAsset> LoadFigure(std::string name) {
    const SkeletonAsset packaged = co_await ResourceLoadTask<SkeletonAsset>::LoadAsync(name);
    co_return packaged ? packaged : co_await ResourceStorage::PreloadByNameOrLabelAsync<SkeletonAsset>(name);
}

/// The window has long gone when the card game ends.
void OnCardFinished() {
    Signals::Fire(HideMainUISignal{false});
    Signals::Fire<DiceGameComplete>();
}

/// Sells the next stage of each girl of the location, one stage to an opening. Its argument is their `GirlView`s.
class LocationsPurchasesWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("locationStagesConfig", locationStagesConfig);
        fields("locationName", locationName);
        fields("purchasesItemsHolder", purchasesItemsHolder);
        fields("itemTemplate", itemTemplate);
        fields("buyClip", buyClip);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        ShowLocationName();
        if (const auto* girlViews = args.TryGet<std::vector<GirlView>>(0)) {
            InitializeStages(*girlViews);
        }
    }

private:
    int Location() const { return _locationsController->CurrentLocationIndex(); }
    // Ids count from 1 through all the locations: at location 2, id 8 gives 8 - 6 - 1 = 1, the
    // second girl there.
    int CalcGirlIndex(int girlId) const { return girlId - Location() * GirlsPerLocation - 1; }

    void ShowLocationName() const {
        const auto menu = GetManager<ConfigManager>().TryGetConfig<LocationsMenuConfig>("LocationsMenu");
        // If the configuration or the entry is missing, the label keeps the text it already has.
        if (const LocationsMenuItem* item = menu ? FindAt(menu->locations, Location()) : nullptr) {
            locationName->SetText(Translate(item->name));
        }
    }

    void InitializeStages(const std::vector<GirlView>& girlViews) {
        const auto views = ReadJsonAsset<LocationStageViewsConfig>(locationStagesConfig);
        int figures = 0;
        for (const auto& girl : _purchases->GetGirls(Location())) {
            auto& row = itemTemplate.Instantiate<LocationPurchasesItemView>(*purchasesItemsHolder);
            // The size is read before this row is added, so it equals the row's own index.
            if (_items.size() == TutorialRow) {
                row.SetBehaviours();
            } else {
                row.GrayOut();
            }
            _items.emplace_back(row);
            ShowStages(row, girl, views);
            // A girl without a matching view still gets her stages, but no name or figure. She
            // doesn't use up a turn either, so the figures that do load start 0, 1 and 2 frames
            // later.
            if (const GirlView* girlView = FindBy(girlViews, &GirlView::id, girl.id)) {
                row.ShowGirl(*girlView);
                ShowFigure(row, *girlView, figures++);
            }
        }
    }

    void ShowStages(LocationPurchasesItemView& row, const LocationsPurchasesConfig::Girl& girl,
                    const LocationStageViewsConfig& views) {
        const int stageIndex = _purchases->GetCurrentStageIndex(Location(), girl.id);
        const StageType* stage = FindAt(girl.stages, stageIndex);
        // An index past the last stage, or a stage type without a configured view, gives a
        // completed row. It gets no click handler, so nothing can be bought from it.
        if (stage == nullptr || !views.stages.contains(*stage)) {
            row.Initialize(girl.stages, stageIndex, 0, nullptr);
            return;
        }
        const BigInteger price = _purchases->GetPrice(Location(), girl.id);
        row.Initialize(girl.stages, stageIndex, price, &views.stages.at(*stage));
        // Stage and price are captured as the row shows them, so the player is asked for the price
        // on display.
        row.onButtonClicked.Add(*this, [this, id = girl.id, type = *stage, price] { Upgrade(id, type, price); });
    }

    /// A figure is made from the cast's pieces on the frame that first needs it, several milliseconds each: the girls
    /// come a frame apart, rather than three in one frame.
    Task<> ShowFigure(Weak<LocationPurchasesItemView> row, GirlView girl, int turn) {
        for (int frame = 0; frame < turn; ++frame) {
            co_await NextFrame();
        }
        const SkeletonAsset figure = co_await LoadFigure(girl.dialogAnimation);
        // The window may have gone during the load, taking the row with it, so the weak reference
        // is checked after the wait and not before.
        if (row) {
            row->ShowFigure(figure, DefaultSkins(girl.id));
        }
    }

    std::vector<std::string> DefaultSkins(int girlId) const {
        const ClothesItemsListConfig* clothes = _locationsController->ClothesGirlsConfig().Find(girlId);
        if (clothes == nullptr) {
            return {};
        }
        std::vector<GirlClothesItem> nothingWon;
        // Starting from an empty list, this adds a state for every item, which yields the skins of
        // a girl for whom nothing has been won yet.
        clothes->AddMissingStates(nothingWon);
        return clothes->SkinsFor(nothingWon);
    }

    /// A negative price is a fault of the configuration, which the manager would refuse to sell.
    bool CanSell(const BigInteger& price) const { return !_isStagePurchased && !IsClosing() && price >= 0; }

    Task<> Upgrade(int girlId, StageType type, BigInteger price) {
        const bool isGame = type == StageType::CardGame || type == StageType::DiceGame;
        // The sale is checked again after the money check, because that can wait on the offer
        // window. Meanwhile this window may have begun to close or another stage may have been
        // bought.
        if (!CanSell(price) || (isGame && co_await HasNoMoney(price)) || !CanSell(price)) {
            co_return;
        }
        switch (type) {
            case StageType::Gift:
                AudioCommands::Play(buyClip);
                OnUpgradeFinished(girlId);
                break;
            case StageType::Dialog:
                OnUpgradeFinished(girlId);
                break;
            case StageType::CardGame:
                StartCardGame(girlId);
                break;
            case StageType::DiceGame:
                StartDiceGame(girlId);
                break;
        }
    }

    Task<bool> HasNoMoney(BigInteger price) {
        if (Coins() < price && !SeasonalPacks::TryOffer(SeasonalPacks::Shortfall::Coins)) {
            // The window is told the shortfall: a price of 500 with 320 coins passes 180. It opens
            // only if no seasonal pack was offered instead.
            CommandShowWindow offer(WindowsList::OutOfMoneyWindow, {price - Coins()});
            co_await CommandExtensions::GetAwaiter(offer);
        }
        // The balance is read afresh, since the player may have gained coins during the offer. If
        // so, the purchase goes on without another click.
        if (Coins() >= price) {
            co_return false;
        }
        // The pressed button went dead with its click. Enabling all the rows revives it without
        // having to know which one it was.
        for (const auto& row : _items) {
            row->EnableButton();
        }
        co_return true;
    }

    BigInteger Coins() const { return _wallet->GetCurrency(TavelCurrencyType::Money); }

    void RequestStage(int girlId) {
        Signals::Fire(UpgradeLocationStagesSignal{Location(), girlId});
        _isStagePurchased = true;
    }

    void OnUpgradeFinished(int girlId) {
        // The request comes before Close, because OnClose hides or shows the main screen by the
        // flag set here.
        RequestStage(girlId);
        Close();
    }

    void StartCardGame(int girlId) {
        _purchases->NoteCardGameBought(Location(), girlId);
        OnUpgradeFinished(girlId);
        // The game outlives this window, so its callback is a free function that holds no
        // reference to the window.
        Windows().Open(WindowsList::CardGameWindow,
                       {CardGameContext{CalcGirlIndex(girlId), CardGameContext::LocationGame, OnCardFinished}});
    }

    /// This window stays under the game, to end the stage however the game is left.
    void StartDiceGame(int girlId) {
        RequestStage(girlId);
        _purchases->NoteDiceGameBought(Location());

        // Set before the game opens, so that an end reported at any time from then on is accepted
        // by OnDiceGameFinished.
        _isDiceGameRunning = true;
        Signals::Subscribe<WindowClosedSignal>(*this, [this](const WindowClosedSignal& signal) {
            if (signal.windowKey == WindowsList::DiceGameWindow) {
                OnDiceGameFinished();
            }
        });
        // The game may call this after the window is gone, so the action is guarded by the
        // window's lifetime.
        const Action finish = Guarded(*this, [this] { OnDiceGameFinished(); });
        Windows().Open(WindowsList::DiceGameWindow, {DiceGameContext{CalcGirlIndex(girlId), false, finish}});
    }

    void OnDiceGameFinished() {
        // The end can arrive twice, from the game's own callback and from the closing of its
        // window. The exchange lets only the first through, so the signal fires once.
        if (std::exchange(_isDiceGameRunning, false)) {
            Signals::Fire<DialogFinishedSignal>();
            Close();
        }
    }

    void OnCloseRequested() override {
        // Requests to close are ignored during the dice game, as the window still has to fire the
        // closing signal. OnDiceGameFinished clears the flag and calls Close itself.
        if (!_isDiceGameRunning) {
            AnimatedWindow::OnCloseRequested();
        }
    }

    void OnClose() override {
        AnimatedWindow::OnClose();
        // Whatever presents the stage shows the main screen again.
        if (_isStagePurchased) {
            Signals::Fire(HideMainUISignal{true});
        }
    }

    /// The asset that holds a `LocationStageViewsConfig`.
    std::string locationStagesConfig;
    Ref<Label> locationName;
    Ref<Node> purchasesItemsHolder;
    Prefab itemTemplate;
    AudioClip buyClip;

    GameManagerReference<LocationPurchasesManager> _purchases;
    GameManagerReference<LocationsController> _locationsController;
    GameManagerReference<TavelWallet> _wallet;
    std::vector<Weak<LocationPurchasesItemView>> _items;
    bool _isStagePurchased = false;
    bool _isDiceGameRunning = false;
};

}  // namespace

HOLLYFEN_COMPONENT(LocationsPurchasesWindow);

}  // namespace hollyfen
