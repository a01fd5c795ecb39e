/*
 * Runs the whole choice as one coroutine, Run: deal the girls, await a pick, move to the location,
 * deal that girl's clothes, await a pick, grant the item, wait for the continue button, go back to
 * the slot machine and pay. Init only reads the arguments and the config and then starts it. The
 * debt for the piece stays open until the item has been granted or there proves to be nothing to
 * win. Either way the window ends through Finish.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/text/Format.h"
#include "core/wire/Tournament.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ui/MainScreen.h"
#include "game/common/ui/PhotoSprite.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/windows/TaskUtils.h"
#include "game/framework/windows/UIWindow.h"
#include "game/locations/LocationsController.h"
#include "game/locations/dressing/ClothesToWin.h"
#include "game/locations/ui/dressing/CardSelectionView.h"
#include "game/locations/ui/dressing/ClothesSprite.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds LightPulseTime = 0.5s;
constexpr Seconds BannerFadeTime = 1s;
/// A location whose scene could not be loaded flies nothing, and the spin must end all the same.
constexpr Seconds LongestFlight = 6s;

/// The prize of three dresses: the player picks a girl and then a clothes item, both blind, and gets the spin's energy
/// back less one. Its arguments are an action for its closing or nothing, the bet, the function that pays energy back,
/// and the tournament points that the spin has earned.
class DressingSelectionWindow final : public UIWindow {
public:
    void Describe(Fields& fields) override {
        UIWindow::Describe(fields);
        fields("windowBack", windowBack);
        fields("girlsBack", girlsBack);
        fields("configName", configName);
        fields("girlCardAlias", girlCardAlias);
        fields("girlCardsAtlas", girlCardsAtlas);
        fields("clothesItemsAtlas", clothesItemsAtlas);
        fields("fxLight1", fxLight1);
        fields("fxLight2", fxLight2);
        fields("tournamentParent", tournamentParent);
        fields("tournamentText", tournamentText);
        fields("title", title);
        fields("girlSelectionView", girlSelectionView);
        fields("clothesSelectionView", clothesSelectionView);
        fields("continueButton", continueButton);
        fields("holdHint", holdHint);
        fields("grantClip", grantClip);
    }

    void Init(IWindowManager& /*windows*/, const WindowArgs& args) override {
        _onClose = args.GetOr<Action>(0);
        _energyCost = args.GetOr<int>(1);
        _payBackCallback = args.GetOr<std::function<void(int)>>(2);
        // Owed from the triple until the chosen item is the girl's.
        _pieceDebt = args.GetOr<OwedRewards::Debt>(4);
        tournamentText->SetText(FormatGain(args.GetOr<int>(3)));
        if (auto panel = GetManager<ConfigManager>().TryGetConfig<DressingPanelItemsListConfig>(configName)) {
            _panel = std::move(*panel);
        } else {
            Log::Error("[Init] {} is NULL", "_dressingPanelItemsListConfig");
        }
        for (const Ref<Node>& light : {fxLight1, fxLight2}) {
            PopScale(*light, PopPeak, LightPulseTime, LightPulseTime, 0.8F).SetLoops(Tween::Forever, LoopType::Yoyo);
        }
        // Not awaited, so Init returns while the choice is still going on. Run is started even
        // when the config was missing and `_panel` kept its default.
        Run();
    }

private:
    // Brings back the main UI that DealClothes hides. It is fired on the short way out as well,
    // where nothing was hidden.
    void OnCloseRequested() override {
        Signals::Fire(HideMainUISignal{false});
        RunIfSet(_onClose);
        UIWindow::OnCloseRequested();
    }

    Task<> Run() {
        // With nothing to win no item will be handed over, so the debt is dropped here; left open,
        // it could be paid later by the slot branch's payer. The whole bet goes back: a bet of 5
        // returns 5, while a completed choice returns 4.
        if (!co_await DealGirls()) {
            OwedRewards::StrikeOff(_pieceDebt);
            Finish(_energyCost);
            co_return;
        }
        const int girlId = (co_await girlSelectionView->Chosen()).id;
        Tween::Fade(*girlsBack, 0.0F, LightPulseTime);
        // The clothes are dealt only after the location has become the current container, because
        // the chosen item is to fly to the girl there.
        co_await SwitchTo(ContainerType::Location);

        DealClothes(girlId);
        co_await Grant(girlId, co_await clothesSelectionView->Chosen());

        continueButton->SetActive(true);
        // A long press is the only way into her wardrobe, and nothing else on the screen would tell of it.
        holdHint->SetActive(true);
        co_await WaitFor(continueButton->onClick);
        holdHint->SetActive(false);
        // Hidden but not yet closed: the way back to the machine and the payment are still to
        // come, and Finish closes the window after them.
        SetActive(false);
        Signals::Fire(LocationGirlSelectedSignal{.girlId = girlId, .isSelected = false});
        co_await SwitchTo(ContainerType::SlotMachine);
        Finish(_energyCost - 1);
    }

    /// False when every girl has all her clothes.
    Task<bool> DealGirls() {
        bool anyOffered = false;
        // The loop runs over a copy, since it suspends at each picture that it loads and the live
        // progress may change meanwhile, which could invalidate its iterators.
        for (const Progress& girl : std::vector(_locations->Progress().progress)) {
            if (!ClothesToWin(_panel, girl.clothesStates).empty()) {
                const Sprite card = co_await LoadPhotoSprite(girlCardsAtlas, FormatText(girlCardAlias, girl.girlId));
                girlSelectionView->AddCard(girl.girlId, card);
                anyOffered = true;
            }
        }
        title->SetActive(anyOffered);
        // In a tournament the pick stays blocked until the deal and then the points banner have
        // played out. Otherwise the deal is not awaited, and Run goes straight on to wait for a
        // pick.
        const bool inTournament = _tournaments && _tournaments->CurrentTournament() != Tournament::None;
        const Tween deal = girlSelectionView->Show(!inTournament);
        if (inTournament) {
            girlSelectionView->SetBlockSelection(true);
            co_await deal;
            co_await ShowTournamentPoints();
            girlSelectionView->SetBlockSelection(false);
        }
        co_return anyOffered;
    }

    // Both scales start at zero, so the banner and then its text stay unseen until their own pops.
    // The steps follow one another, and the last one switches the banner off.
    Tween ShowTournamentPoints() {
        tournamentParent->SetActive(true);
        tournamentParent->SetScale(0.0F);
        tournamentText->GetNode().SetScale(0.0F);
        return Sequence(*this)
            .Append(PopScale(*tournamentParent, PopPeak, 0.2s, 0.1s))
            .Append(PopScale(*tournamentText, 1.3F, 0.4s, 0.2s))
            .Append(Tween::Fade(*tournamentParent, 0.0F, BannerFadeTime).SetEase(Ease::InQuad))
            .AppendCallback([this] { tournamentParent->SetActive(false); });
    }

    // A card's id here is the item's index in the panel, not its type; Grant turns it back into
    // the item through Item. The girl must have a progress record, as those offered by DealGirls
    // do.
    void DealClothes(int girlId) const {
        for (const int index : ClothesToWin(_panel, _locations->Progress().FindGirl(girlId)->clothesStates)) {
            clothesSelectionView->AddCard(index, FindClothesSprite(clothesItemsAtlas, girlId, Item(index).cardSprite));
        }
        windowBack->SetActive(true);
        clothesSelectionView->Show(true);
        Signals::Fire(HideMainUISignal{true});
        Signals::Fire(LocationGirlSelectedSignal{.girlId = girlId, .isSelected = true, .hideInactiveGirls = true});
    }

    Task<> Grant(int girlId, CardSelectionView::Choice card) {
        windowBack->SetActive(false);
        // Both lambdas hold copies that share one state. A callback that comes only after the time
        // limit therefore still has something valid to complete, though this coroutine has moved
        // on.
        const Completion<> landed;
        Signals::Fire(
            ShowDressingRewardSignal{girlId, Item(card.id).cardSprite, [landed] { landed.Complete(); }, card.position});
        co_await WaitUntil([landed] { return landed.IsDone(); }, LongestFlight);
        AudioCommands::Play(grantClip);
        Signals::Fire(ShowGirlSkinSignal{.girlId = girlId, .itemType = Item(card.id).type, .requiresSave = true});
        // Struck off only after the signal that puts the item on the girl. The other way round, a
        // run that ended in between could leave her with neither the item nor the debt.
        OwedRewards::StrikeOff(_pieceDebt);
        Signals::Fire(GirlDressingSignal{girlId, card.id});
    }

    Task<> SwitchTo(ContainerType container) {
        // If the container is already the current one, no switch may follow, and the wait below
        // could last for ever.
        if (GetManager<IUIContainers>().CurrentContainer() == container) {
            co_return;
        }
        // The wait is set up before the request is fired, so a switch that completes during the
        // firing is not missed.
        const auto arrival = WaitForSignal<UIContainerSwitchSignal>([container](const UIContainerSwitchSignal& move) {
            return move.isSwitched && move.currentContainer == container;
        });
        Signals::Fire(SwitchUIContainerSignal{container});
        co_await arrival;
    }

    void Finish(int energyBack) {
        // The callback is an optional argument, and calling an empty std::function throws.
        if (_payBackCallback) {
            _payBackCallback(energyBack);
        }
        Close();
    }

    const DressingPanelItem& Item(int index) const {
        return _panel.dressingPanelItems.at(static_cast<std::size_t>(index));
    }

    /// Behind the clothes cards.
    Ref<Node> windowBack;
    /// Behind the girls' cards.
    Ref<Node> girlsBack;
    // The slot branch's payer finds its panel by a name of its own, so both names must lead to the
    // same config if the payer is to hand out what this window offers.
    std::string configName;
    /// {0} is a girl's id.
    std::string girlCardAlias;
    SpriteAtlas girlCardsAtlas;
    SpriteAtlas clothesItemsAtlas;
    Ref<Node> fxLight1;
    Ref<Node> fxLight2;
    Ref<Node> tournamentParent;
    Ref<Label> tournamentText;
    Ref<Node> title;
    Ref<CardSelectionView> girlSelectionView;
    Ref<CardSelectionView> clothesSelectionView;
    Ref<Button> continueButton;
    Ref<Node> holdHint;
    AudioClip grantClip;

    GameManagerReference<LocationsController> _locations;
    GameManagerReference<TournamentsProgress> _tournaments;
    DressingPanelItemsListConfig _panel;
    Action _onClose;
    int _energyCost = 0;
    std::function<void(int)> _payBackCallback;
    OwedRewards::Debt _pieceDebt{};
};

}  // namespace

HOLLYFEN_COMPONENT(DressingSelectionWindow);

}  // namespace hollyfen
