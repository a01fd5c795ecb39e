/*
 * Shows one girl of the current location at a time, and pays the rewards of a newly reached stage.
 * Init sorts the girls and opens on one of them; InitGirlInfo then refreshes the figure, the texts
 * and the relation bar, as it does for NextGirl and PreviewGirl. Payment hangs on the bar: when
 * its tween completes, PayForNewStage checks whose stage it is, and AddRewards notes the debts,
 * plays the overlays and closes the window. Until that is done, requests to close are ignored.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/LocationsMenuConfig.h"
#include "game/common/TavelWallet.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/locations/GirlsInfoConfig.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationsController.h"
#include "game/locations/ui/GirlFigure.h"
#include "platform/translation/LocalizedText.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::string_view LastDialogStep = "Step5_CompleteDialog";
constexpr Seconds BackLockTime = 2s;
constexpr Seconds BarFillTime = 0.65s;
constexpr Seconds PauseBeforeRewards = 1s;
constexpr Seconds PauseBeforeOverlay = 0.2s;

/// The file on the girls of the current location: who each is and how close the player has come to her. It also pays
/// for the stage that she has just reached. Its optional arguments are a girl's id, and true to hold the window open
/// for a moment.
class GirlsFileWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("skeletonGraphic", skeletonGraphic);
        fields("nameLbl", nameLbl);
        fields("jobLbl", jobLbl);
        fields("age", age);
        fields("girlImg", girlImg);
        fields("descriptionLbl", descriptionLbl);
        fields("professionLbl", professionLbl);
        fields("reputation", reputation);
        fields("stepsNeeds", stepsNeeds);
        fields("relationPercentLbl", relationPercentLbl);
        fields("progress", progress);
        fields("rewardCheckMarks", rewardCheckMarks);
        fields("girlsAtlas", girlsAtlas);
        fields("backLocker", backLocker);
        fields("slotMoneyAnimation", slotMoneyAnimation);
        fields("freeEnergyAnimation", freeEnergyAnimation);
        fields("canvasGroup", canvasGroup);
        fields("onCloseWindow", onCloseWindow);
        fields.Method("NextGirl", *this, &GirlsFileWindow::NextGirl);
        fields.Method("PreviewGirl", *this, &GirlsFileWindow::PreviewGirl);
        fields.Method("ShowMarkRewards", *this, &GirlsFileWindow::ShowMarkRewards);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // Buying the stage has locked the main screen.
        Signals::Fire(BlockMainUISignal{false});

        const auto& configs = GetManager<ConfigManager>();
        _girlInfoConfig = configs.TryGetConfig<GirlsInfoConfig>(GirlsInfoConfig::Name).value_or(GirlsInfoConfig{});
        _alias = configs.TryGetConfig<LocationsMenuConfig>("LocationsMenu").value_or(LocationsMenuConfig{}).avatarAlias;
        _girls = _locations->Config().locations.at(static_cast<std::size_t>(_locations->CurrentLocationIndex())).girls;
        // The window sorts its own list, so the order in the config stays as it is. Stepping
        // through the girls follows the ids.
        std::ranges::sort(_girls, {}, &GirlView::id);

        if (args.GetOr<bool>(1)) {
            backLocker->SetActive(true);
            CallAfter(*this, BackLockTime, [this] { backLocker->SetActive(false); });
        }
        progress->onValueChanged.Add(*this, &GirlsFileWindow::RefreshMarks);
        // FindBy points into `_girls`, so subtracting the start of the list gives the index: with
        // ids 3, 5 and 9, the argument 5 opens index 1. An id that is not in the list opens the
        // first girl.
        const GirlView* named = FindBy(_girls, &GirlView::id, args.GetOr<int>(0));
        InitGirlInfo(named != nullptr ? static_cast<std::size_t>(named - _girls.data()) : 0);
    }

private:
    void OnCloseRequested() override {
        if (!_payingRewards) {
            // Stops the bar first, so that its completion does not start a payment while the
            // window is closing.
            _barTween.Kill();
            AnimatedWindow::OnCloseRequested();
        }
    }

    void OnClose() override {
        AnimatedWindow::OnClose();
        Signals::Fire(CompleteTutorialStep{std::string(LastDialogStep)});
        Signals::Fire<ReadyToShowTutorial>();
    }

    void NextGirl() { InitGirlInfo((_curGirlIndex + 1) % _girls.size()); }
    // The size is added before one is taken off because the index is unsigned and would wrap below
    // zero: with three girls, index 0 gives (0 + 3 - 1) % 3 = 2. Both steps need at least one
    // girl.
    void PreviewGirl() { InitGirlInfo((_curGirlIndex + _girls.size() - 1) % _girls.size()); }

    const GirlView& Girl() const { return _girls.at(_curGirlIndex); }
    int StagesBought() const { return _purchases->GetCurrentStageIndex(_locations->CurrentLocationIndex(), Girl().id); }

    void InitGirlInfo(std::size_t index) {
        // Set first, since Girl and StagesBought read it in everything that follows.
        _curGirlIndex = index;
        // Without this, a slow load for the previous girl could finish late and put her figure
        // beside the new girl's texts.
        _figureLoad.Cancel();
        _figureLoad = ShowFigure(Girl());
        ShowProfile(Girl());
        ShowRelation();
    }

    Task<> ShowFigure(GirlView girl) {
        const auto skins = DefaultSkinsOf(_locations->ClothesGirlsConfig().Find(girl.id));
        if (co_await LoadGirlFigure(*skeletonGraphic, girl.dialogAnimation, skins)) {
            const Progress* record = _locations->Progress().FindGirl(girl.id);
            // The current dialog counts as not yet had. With currentDialogId 4 the result is 3,
            // which the next line caps at the last animation: of three animations it picks index
            // 2. A girl without a record gets the first.
            const int dialogsHad = record != nullptr ? record->currentDialogId - 1 : 0;
            skeletonGraphic->SetAnimationAt(std::min(dialogsHad, skeletonGraphic->AnimationCount() - 1), true);
        }
    }

    void ShowProfile(const GirlView& girl) const {
        nameLbl->SetText(Translate(girl.name));
        jobLbl->SetText(Translate(FormatText("Girls/Job_{0}", girl.id)));
        age->SetText(std::to_string(girl.age));
        girlImg->SetSprite(girlsAtlas.Find(FormatText(_alias, girl.id)));
        descriptionLbl->SetText(
            Translate("Dossier/Biography", Translate(FormatText("Dossier/Biography/Girl_{0}", girl.id))));
        professionLbl->SetText(Translate(FormatText("Dossier/Hobbies/Girl_{0}", girl.id)));
    }

    void ShowRelation() {
        const int bought = StagesBought();
        const auto& stageList = _purchases->GetStages(_locations->CurrentLocationIndex(), Girl().id);
        // At least 1, so that a girl without stages causes no division by zero and leaves the bar
        // a usable range.
        const int stages = std::max(1, static_cast<int>(stageList.size()));
        // Whole-number division rounds down: 2 stages of 7 show as 28%.
        relationPercentLbl->SetText(FormatText("{0}%", bought * 100 / stages));
        reputation->SetKey(FormatText("Dossier/Progress_{0}", _girlInfoConfig.MarksReached(bought)));
        stepsNeeds->SetText(Translate("Dossier/Upgrades", _girlInfoConfig.StagesToNextMark(bought)));

        // The tween of the girl shown before would otherwise go on moving the bar, and its
        // completion would call PayForNewStage for the new girl too early.
        _barTween.Kill();
        progress->SetMaxValue(static_cast<float>(stages));
        progress->SetValue(0.0F);
        // The marks depend on the maximum as well as on the value, so they are worked out here and
        // not left to the value's event alone.
        RefreshMarks();
        _barTween =
            progress->TweenTo(static_cast<float>(bought), BarFillTime).OnComplete(*this, [this] { PayForNewStage(); });
    }

    /// The marks stand at even distances, and light up as the bar passes them.
    void RefreshMarks() const {
        // With a maximum of 10 and five marks the step is 2, so a value of 4 lights the first two
        // marks. The last one needs a full bar.
        const float progressStep = progress->MaxValue() / static_cast<float>(rewardCheckMarks.size());
        for (std::size_t mark = 0; mark < rewardCheckMarks.size(); ++mark) {
            rewardCheckMarks[mark]->SetActive(progress->Value() >= progressStep * static_cast<float>(mark + 1));
        }
    }

    void PayForNewStage() {
        // A stage reached with another girl stays noted, and is paid once the player turns to her
        // and her bar has filled.
        if (_purchases->GirlNewStageReached() != Girl().id) {
            return;
        }
        // Cleared before the payment starts, so a later fill of the same bar does not pay for the
        // stage again.
        _purchases->ClearGirlNewStageReached();
        if (const auto rewards = StageRewardsToPay(_purchases->StageRewards(), StagesBought()); !rewards.empty()) {
            AddRewards(rewards);
        }
    }

    // The list is taken by value, because the caller does not wait and its own list is gone by the
    // first pause. All debts are noted before that pause, so a run that ends midway still owes
    // what was not yet paid. A debt shares its index with its reward.
    Task<> AddRewards(std::vector<StageReward> rewards) {
        std::vector<OwedRewards::Debt> debts;
        for (const auto& [type, amount] : rewards) {
            // Any type other than Dollars is paid as energy.
            const auto currency =
                type == Meta::RewardType::Dollars ? TavelCurrencyType::Money : TavelCurrencyType::Energy;
            debts.push_back(OwedRewards::Note(OwedReward::Currency(currency, amount)));
        }
        _payingRewards = true;
        // Keeps the player from turning to another girl during the pauses and the overlays.
        canvasGroup->SetInteractive(false);
        co_await Delay(PauseBeforeRewards);
        canvasGroup->SetAlpha(0.0F);
        Signals::Fire(BlockMainUISignal{true});
        co_await Delay(PauseBeforeOverlay);
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            co_await PlayReward(rewards[index], debts[index]);
        }
        // Has to fall before Close, since OnCloseRequested does nothing while it is set.
        _payingRewards = false;
        Close();
        Signals::Fire(BlockMainUISignal{false});
    }

    // Not a coroutine itself: it hands on the overlay's task for AddRewards to await. Money is
    // paid by the overlay's callback, energy at once, before its overlay starts.
    Task<> PlayReward(const StageReward& reward, OwedRewards::Debt debt) const {
        if (reward.type == Meta::RewardType::Dollars) {
            return slotMoneyAnimation->Play({.amount = reward.amount, .blockUI = false},
                                            [debt] { OwedRewards::Pay(debt); });
        }
        // The energy overlay would credit bolt by bolt, which a debt cannot follow.
        OwedRewards::Pay(debt);
        return freeEnergyAnimation->Play({.amount = reward.amount, .displayOnly = true});
    }

    /// Plays the rewards of the marks reached, of which only the energy is paid. No template binds it.
    Task<> ShowMarkRewards() {
        const auto marks = static_cast<std::size_t>(_girlInfoConfig.MarksReached(StagesBought()));
        co_await slotMoneyAnimation->Play({_girlInfoConfig.moneyRewards.at(marks)},
                                          [] { Log::Info("AddReward slotMoneyAnimation"); });
        Log::Info("End slotMoneyAnimation");
        co_await freeEnergyAnimation->Play({_girlInfoConfig.energyRewards.at(marks)},
                                           [] { Log::Info("AddReward freeEnergyAnimation"); });
        Log::Info("End freeEnergyAnimation");
    }

    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<Label> nameLbl;
    Ref<Label> jobLbl;
    Ref<Label> age;
    Ref<Image> girlImg;
    /// Her biography.
    Ref<Label> descriptionLbl;
    /// Her hobbies.
    Ref<Label> professionLbl;
    Ref<LocalizedText> reputation;
    Ref<Label> stepsNeeds;
    Ref<Label> relationPercentLbl;
    Ref<Slider> progress;
    std::vector<Ref<Node>> rewardCheckMarks;
    SpriteAtlas girlsAtlas;
    Ref<Node> backLocker;
    Ref<SlotAnimation> slotMoneyAnimation;
    Ref<SlotAnimation> freeEnergyAnimation;
    /// All but the overlays.
    Ref<Node> canvasGroup;

    GameManagerReference<LocationsController> _locations;
    GameManagerReference<LocationPurchasesManager> _purchases;
    GirlsInfoConfig _girlInfoConfig;
    /// The name of a girl's picture; {0} is her id.
    std::string _alias;
    std::vector<GirlView> _girls;
    std::size_t _curGirlIndex = 0;
    // Kept so that InitGirlInfo can cancel a load still under way when the girl changes.
    Task<> _figureLoad;
    Tween _barTween;
    // True from the noting of the debts until the last overlay has ended.
    bool _payingRewards = false;
};

}  // namespace

HOLLYFEN_COMPONENT(GirlsFileWindow);

}  // namespace hollyfen
