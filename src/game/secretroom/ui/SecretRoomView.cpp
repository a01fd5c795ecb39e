/*
 * Runs the secret room's screen: it fades the room in and out, tracks which teacher is chosen, and
 * passes her free session, paid session and level purchases on to the rules and managers. Signals
 * and buttons change the state, and Select() is the path that marks a teacher, fills the panel and
 * remembers her. OnUpdate() derives the countdown and the grey icons from that state. OnCreated()
 * wires everything and leaves the node off until ShowSecretRoomSignal arrives. Separate flags for
 * the shop and experience animations hold back the balance text and the level and dossier buttons.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/CardGameConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/TournamentSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/DataStorage.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/secretroom/RoomSignals.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/secretroom/SecretRoomRules.h"
#include "game/secretroom/SecretRoomWindows.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/secretroom/ui/DossierButtonBubble.h"
#include "game/secretroom/ui/SecretRoomTextBubblesController.h"
#include "game/secretroom/ui/TeacherView.h"
#include "game/server/CheckConnectionManager.h"
#include "platform/store/Store.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

using namespace SecretRoomRules;
using enum TeacherBonusType;

constexpr Seconds RoomFade = 0.5s;
constexpr Seconds ControlsFade = 0.3s;
constexpr Seconds IconFlight = 0.6s;
// The dossier's tutorial step completes at this many crystals or more: a click with 10 completes
// it, one with 9 only opens the window.
constexpr int DossierTutorialCrystals = 10;

// Translation keys for one teacher's panel, not the words themselves. The views point at string
// literals, which live as long as the program; a key built at run time would need an owner
// elsewhere.
struct TeacherTexts {
    std::string_view bonus, gift, temptation, increase, title, description;
    // Tells FillInfo() to pass the reward into the gift text; only EnergyTimeLeft sets it, and the
    // other gift texts are translated without a value.
    bool giftTakesReward = false;
};

std::optional<TeacherTexts> TextsOf(TeacherBonusType type) {
    switch (type) {
        case MaxEnergy:
            return TeacherTexts{"SecretRoom/CoachBonus",    "SecretRoom/CoachGift",  "SecretRoom/CoachTemptation",
                                "SecretRoom/CoachIncrease", "SecretRoom/CoachTitle", "SecretRoom/CoachDescription"};
        case EnergyTimeLeft:
            return TeacherTexts{"SecretRoom/PrincipalBonus",
                                "SecretRoom/PrincipalGift",
                                "SecretRoom/PrincipalTemptation",
                                "SecretRoom/PrincipalIncrease",
                                "SecretRoom/PrincipalTitle",
                                "SecretRoom/PrincipalDescription",
                                true};
        case Money:
            return TeacherTexts{"SecretRoom/NurseBonus",    "SecretRoom/NurseGift",  "SecretRoom/NurseTemptation",
                                "SecretRoom/NurseIncrease", "SecretRoom/NurseTitle", "SecretRoom/NurseDescription"};
        case None:
            break;
    }
    return std::nullopt;
}

/// The secret room: a layer over the slot machine with its three teachers, and a panel about the one chosen, from
/// which she is given a free or a paid session or her next level is bought. It shows on `ShowSecretRoomSignal` and
/// leaves through its back button.
class SecretRoomView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("bottomCanvas", bottomCanvas);
        fields("bottomPanel", bottomPanel);
        fields("balancePanel", balancePanel);
        fields("teachersParent", teachersParent);
        fields("teacherViews", teacherViews);
        fields("backButton", backButton);
        fields("freeButton", freeButton);
        fields("bonusButton", bonusButton);
        fields("increaseLevelButton", increaseLevelButton);
        fields("dossierButton", dossierButton);
        fields("cardGameButton", cardGameButton);
        fields("dailyTasks", dailyTasks);
        fields("dailyTasksButton", dailyTasksButton);
        fields("bigPanelButton", bigPanelButton);
        fields("bigPanelBackground", bigPanelBackground);
        fields("infoButton", infoButton);
        fields("infoTexts", infoTexts);
        fields("smallTitle", smallTitle);
        fields("smallText1", smallText1);
        fields("smallText2", smallText2);
        fields("freeText", freeText);
        fields("levelButtonText", levelButtonText);
        fields("bonusText", bonusText);
        fields("freeIcon", freeIcon);
        fields("freeIconBack", freeIconBack);
        fields("paidIcon", paidIcon);
        fields("paidIconBack", paidIconBack);
        fields("cardGameImage", cardGameImage);
        fields("nextLevelObject", nextLevelObject);
        fields("dossierBubble", dossierBubble);
        fields("cardGameStep", cardGameStep);
        fields("dossierStep", dossierStep);
        fields("interactableOfferButton", interactableOfferButton);
        fields("bubbleController", bubbleController);
    }

private:
    void OnCreated() override {
        GetNode().SetAlpha(0.0F);
        backButton->onClick.Add(*this, &SecretRoomView::Hide);
        freeButton->onClick.Add(*this, &SecretRoomView::OnFreeClick);
        bonusButton->onClick.Add(*this, &SecretRoomView::OnBonusClick);
        increaseLevelButton->onClick.Add(*this, [this] {
            // The experience animation blocks level purchases through this flag, since the handler
            // of its signal does not disable this button itself.
            if (!_experienceButtonBlocker) {
                if (TeacherView* chosen = Chosen()) {
                    BuyLevel(chosen->BonusType(), {});
                }
            }
        });
        dossierButton->onClick.Add(*this, &SecretRoomView::OnDossierClick);
        bigPanelButton->onClick.Add(*this, [this] { bigPanelBackground->GetNode().SetActive(true); });
        bigPanelBackground->onClick.Add(*this, [this] { bigPanelBackground->GetNode().SetActive(false); });
        infoButton->onClick.Add(*this, [this] { bigPanelBackground->GetNode().SetActive(true); });
        cardGameButton->onClick.Add(*this, [this] {
            if (_cardGameTutorial) {
                Signals::Fire(CompleteEventStep{cardGameStep});
            }
        });
        for (const auto& view : teacherViews) {
            // The capture refers to the view itself, not to the loop variable, so each handler
            // keeps its own teacher after the loop has ended.
            view->onClicked.Add(*this, [this, &clicked = *view] {
                bubbleController->Hide();
                Select(clicked);
            });
        }
        _cardConfig = GetManager<ConfigManager>()
                          .TryGetConfig<CardGameConfig>("CardGameConfig", ClassTags::Honour)
                          .value_or(CardGameConfig{});
        ShowBalance();
        // The cooldown comes from the stored data, so it goes on across a restart of the game.
        _freeBonusExpirationDate = FreeActivationAvailableFrom(GetManager<DataStorage>());
        Subscribe();
        GetNode().SetActive(false);
        _secretRoom->roomViewOn = false;
        // Until that tutorial event has completed the button stays off; Subscribe() sets up the
        // watch that turns it on under the same condition.
        if (!_tutorial->WasEventCompleted("CardGameTeacher")) {
            cardGameButton->SetInteractable(false);
            cardGameButton->GetNode().SetActive(false);
        }
        dailyTasks->SetActive(_secretRoom->RoomAvailable() && _tutorial->WasEventCompleted("SecretRoomRework"));
    }

    void Subscribe() {
        Signals::Subscribe<ShowSecretRoomSignal>(*this, &SecretRoomView::Show);
        Signals::Subscribe<TavelWalletUpdate>(*this, [this] {
            // Wallet changes during the shop animation are left out of the text, and the balance
            // is read afresh when the animation ends.
            if (!_shopAnimationActive) {
                ShowBalance();
            }
        });
        Signals::Subscribe<SecretRoomShopAnimationSignal>(*this, [this](const SecretRoomShopAnimationSignal& signal) {
            // Computed before the flag is overwritten: only a change from active to inactive
            // refreshes the text, so a second inactive signal does nothing.
            const bool ended = _shopAnimationActive && !signal.isActive;
            _shopAnimationActive = signal.isActive;
            if (ended) {
                ShowBalance();
            }
        });
        Signals::Subscribe<TeacherHideSignal>(*this,
                                              [this](const TeacherHideSignal& signal) { HideControls(signal.value); });
        Signals::Subscribe<TeacherExperienceAnimationSignal>(*this, &SecretRoomView::OnExperienceAnimation);
        Signals::Subscribe<TeacherFade>(*this, &SecretRoomView::Fade);
        Signals::Subscribe<BuyLevelSignal>(*this, [this](const BuyLevelSignal& signal) {
            // Both fields are set before the purchase, because BuyLevel() clears the flag when the
            // purchase is refused. After a success the flag stays, and the end of the experience
            // animation reopens this teacher's dossier.
            _isBuyFromDossier = true;
            _dossierType = signal.type;
            BuyLevel(signal.type, signal.onSuccess);
        });
        Signals::Subscribe<TeacherBonusLevelUpSignal>(*this, &SecretRoomView::OnLevelUp);
        Signals::Subscribe<IapEndedSignal>(*this, [this] {
            if (!_windows->IsOpen(WindowsList::SecretRoomJewelryShopWindow)) {
                _shopAnimationActive = false;
                ShowBalance();
            }
        });
        Signals::Subscribe<WindowOpenedSignal>(
            *this, [this](const WindowOpenedSignal& signal) { OnWindowChanged(signal.windowKey, true); });
        Signals::Subscribe<WindowClosedSignal>(
            *this, [this](const WindowClosedSignal& signal) { OnWindowChanged(signal.windowKey, false); });
        if (!_tutorial->WasEventCompleted("CardGameTeacher")) {
            _cardGameTutorialWatch =
                Signals::Subscribe<TutorialEventFiredSignal>(*this, [this](const TutorialEventFiredSignal& signal) {
                    if (signal.eventName == "CardGameTeacher") {
                        cardGameButton->SetInteractable(true);
                        cardGameButton->GetNode().SetActive(true);
                        _cardGameTutorialWatch.Cancel();
                    }
                });
        }
    }

    void Show(const ShowSecretRoomSignal& signal) {
        _secretRoom->roomViewOn = true;
        // The visit is recorded as the room opens rather than as it is left, and a save is asked
        // for at once.
        if (IsVisitOwed(GetManager<DataStorage>())) {
            RecordVisitMade(GetManager<DataStorage>());
            Signals::Fire<SaveGameSignal>();
        }
        GetNode().SetActive(true);
        Signals::Fire(HideMainUISignal{true});
        if (signal.showBubble) {
            bubbleController->SetBubbleActive();
        }
        Tween::Fade(GetNode(), 1.0F, RoomFade);
        const TeacherBonusType active = ActiveTeacher(GetManager<DataStorage>());
        for (const auto& view : teacherViews) {
            // All views are cleared first, so if no view matches the stored teacher, none is left
            // selected from the last time.
            view->selected = false;
            view->Activate(false);
        }
        for (const auto& view : teacherViews) {
            if (view->BonusType() == active) {
                Select(*view);
                break;
            }
        }
        CheckCardGameTeachers();
        dailyTasks->SetActive(_secretRoom->RoomAvailable() && _tutorial->WasEventCompleted("SecretRoomRework"));
    }

    void Hide() {
        Signals::Fire(HideSecretRoomSignal{});
        // The room's node and roomViewOn last until the fade has ended, and the main UI returns
        // only then; HideSecretRoomSignal goes out at the start, half a second earlier.
        Tween::Fade(GetNode(), 0.0F, RoomFade).OnComplete(*this, [this] {
            _secretRoom->roomViewOn = false;
            GetNode().SetActive(false);
            Signals::Fire(HideMainUISignal{false});
        });
    }

    // Null when no view is chosen, which every caller has to allow for. The pointer is borrowed
    // from teacherViews, which holds the view.
    TeacherView* Chosen() const {
        const auto chosen = std::ranges::find_if(teacherViews, [](const auto& view) { return view->IsChosen(); });
        return chosen != teacherViews.end() ? &**chosen : nullptr;
    }

    void Select(TeacherView& chosen) {
        for (const auto& view : teacherViews) {
            const bool isChosen = &*view == &chosen;
            view->selected = isChosen;
            view->Activate(isChosen);
        }
        FillInfo(chosen.BonusType());
        // Reads the teacher back through Chosen(), so the loop above has to update the views
        // first.
        RefreshLevelButton();
        RememberActiveTeacher(GetManager<DataStorage>(), chosen.BonusType());
    }

    // Writes one label of the panel, ignoring an index past the end of the list, so a shorter
    // infoTexts loses rows without failing. The value, if given, is passed to the translation.
    void SetInfo(std::size_t index, std::string_view key, std::optional<std::string> value = std::nullopt) const {
        if (index < infoTexts.size()) {
            infoTexts[index]->SetText(value ? Translate(key, *value) : Translate(key));
        }
    }

    void FillInfo(TeacherBonusType type) const {
        const TeacherBonusNew* teacher = _teachers->GetBonus(type);
        if (teacher == nullptr) {
            return;
        }
        // The last level is MaxLevel() - 1: with a maximum of 5, level 3 gives 4 < 5 and shows the
        // next-level parts, while level 4 gives 5 < 5 and hides them.
        const bool hasNext = teacher->CurrentLevel() + 1 < teacher->MaxLevel();
        nextLevelObject->SetActive(hasNext);
        smallText2->GetNode().SetActive(hasNext);
        // The titles at the even indexes do not depend on the teacher, so they are set even for a
        // type that has no texts of its own.
        SetInfo(0, "SecretRoom/Skill");
        SetInfo(2, "SecretRoom/Activation");
        SetInfo(4, "SecretRoom/Upgrade");
        SetInfo(6, "SecretRoom/NextLevel");
        const std::string reward = BonusValueText(type, teacher->Reward());
        const std::string next = BonusValueText(type, teacher->GetNextReward());
        smallText2->SetText(Translate("SecretRoom/NextLvl", next));
        const auto texts = TextsOf(type);
        if (!texts) {
            return;
        }
        SetInfo(1, texts->bonus, reward);
        SetInfo(3, texts->gift, texts->giftTakesReward ? std::optional(reward) : std::nullopt);
        SetInfo(5, texts->temptation);
        SetInfo(7, texts->increase, next);
        smallTitle->SetText(Translate(texts->title));
        smallText1->SetText(Translate(texts->description, reward));
    }

    void RefreshLevelButton() const {
        const TeacherView* chosen = Chosen();
        const TeacherBonusNew* teacher = chosen != nullptr ? _teachers->GetBonus(chosen->BonusType()) : nullptr;
        if (teacher == nullptr) {
            return;
        }
        const int price = teacher->UpgradePrice();
        levelButtonText->SetText(price <= 0 ? Translate("Buttons/Free") : std::to_string(price));
    }

    void BuyLevel(TeacherBonusType type, const std::function<void()>& onSuccess) {
        TeacherBonusNew* teacher = _teachers->GetBonus(type);
        if (teacher == nullptr) {
            return;
        }
        // The qualifier is needed: inside the class the plain name finds this member function
        // first and hides the one from SecretRoomRules.
        const LevelPurchase purchase = SecretRoomRules::BuyLevel(*teacher, *_wallet, onSuccess);
        if (purchase == LevelPurchase::Bought) {
            RefreshLevelButton();
            // The panel stays about the teacher picked in the room, whose level the button buys: a level bought in
            // another teacher's dossier changes only her own badge.
            if (const TeacherView* chosen = Chosen(); chosen != nullptr && chosen->BonusType() == type) {
                FillInfo(type);
            }
        } else if (purchase == LevelPurchase::TooFewCrystals) {
            // Without this a refused purchase would leave the flag set, and the end of some later
            // experience animation would open the dossier unasked.
            _isBuyFromDossier = false;
            // The popup opens only with a connection and an initialized store; CheckConnection()
            // comes first, so the store is not asked when it fails.
            if (GetManager<CheckConnectionManager>().CheckConnection(true) && Store::Current().IsInitialized()) {
                _windows->Open(WindowsList::NotEnoughCrystalsPopup);
            }
        } else {
            _isBuyFromDossier = false;
        }
    }

    void OnLevelUp() {
        // HideControls() leaves this button alone until some teacher is above level zero, so a
        // level gained is the point at which it is switched on.
        dossierButton->GetNode().SetActive(true);
        Signals::Fire(DossierStartPhotoRewardAnimationSignal{
            {}, Guarded(*this, [this] {
                dossierBubble->LevelUp();
                Signals::Fire(AddTournamentItemsSignal{.amount = GirlProgressRewardValue});
            })});
        CheckCardGameTeachers();
    }

    void CheckCardGameTeachers() {
        // Bright exactly when the card game it opens has a teacher's card to play.
        _cardGameTutorial = AnyTeacherUnlocked(_cardConfig);
        cardGameImage->SetGrey(!_cardGameTutorial);
    }

    void OnFreeClick() {
        TeacherView* chosen = Chosen();
        // A flight still under way refuses a new click as well: it owns the icon's position until
        // it completes.
        if (chosen == nullptr || Clock::Now() < _freeBonusExpirationDate || _flySequence) {
            return;
        }
        const TeacherBonusType type = chosen->BonusType();
        // Checked before TryStartBonus(), while the answer still tells whether she was running
        // something already. A teacher who was keeps her freeBonus mark as it is.
        if (!Runs(type)) {
            chosen->freeBonus = true;
        }
        _teachers->TryStartBonus(type, FreeActivationLength, true);
        // The cooldown is kept with the session it belongs to: a game that ends while the icon flies has both.
        _freeBonusExpirationDate = RecordFreeActivation(GetManager<DataStorage>());
        Signals::Fire<SaveGameSignal>();
        Node& icon = freeIcon->GetNode();
        // The resting place is read before the flight moves the icon. As clicks are refused while
        // _flySequence is set, it cannot be overwritten with a point halfway along.
        _iconHome = icon.Position();
        _flySequence.emplace(*this);
        _flySequence->Append(FlyAlong(icon, chosen->FlyPoint().WorldPosition(), {.duration = IconFlight}))
            .OnComplete([this] {
                freeIcon->GetNode().SetPosition(_iconHome);
                _flySequence.reset();
            });
    }

    void OnBonusClick() {
        TeacherView* chosen = Chosen();
        if (chosen == nullptr) {
            return;
        }
        // The freeBonus mark set by OnFreeClick() goes along to the rules. On Started it is
        // cleared, which lets OnUpdate() grey the paid icon; on NoJewelry the shop opens, and any
        // other result changes nothing here.
        const auto paid = StartPaidActivation(*_teachers, *_wallet, chosen->BonusType(), chosen->freeBonus);
        if (paid == PaidActivation::Started) {
            chosen->freeBonus = false;
        } else if (paid == PaidActivation::NoJewelry) {
            HideControls(true);
            // The controls hidden above return through the callback in the first argument, so a
            // change to the window's arguments must keep it in place.
            _windows->Open(WindowsList::SecretRoomJewelryShopWindow,
                           {Guarded(*this, [this] { HideControls(false); }), Weak<Node>(*bottomPanel)});
        }
    }

    bool Runs(TeacherBonusType type) const {
        return std::ranges::any_of(_teachers->GetCurrentBonuses(),
                                   [type](const auto& teacher) { return teacher->BonusType() == type; });
    }

    void OnUpdate() override {
        const bool freeReady = Clock::Now() >= _freeBonusExpirationDate;
        if (freeReady) {
            Countdown::On(*freeText).Stop();
            // Written on each ready frame, so a change of language needs no handler of its own
            // here.
            freeText->SetText(Translate("Buttons/Free"));
        } else if (_countingTo != _freeBonusExpirationDate) {
            // Started once per expiry date, not once per frame. After a click that sets date T,
            // _countingTo is still MinValue, so CountTo(T) runs; the next frame finds T in both
            // and skips it.
            Countdown::On(*freeText).CountTo(_freeBonusExpirationDate);
        }
        _countingTo = freeReady ? DateTime::MinValue() : _freeBonusExpirationDate;
        bool paidGrey = false;
        if (const TeacherView* chosen = Chosen(); chosen != nullptr && Runs(chosen->BonusType())) {
            // Grey means that a session not marked free is running and jewelry remains. With 0
            // jewelry the test 0 > 0 fails and the icon stays bright.
            paidGrey = !chosen->freeBonus && _wallet->GetCurrency(TavelCurrencyType::Jewelry) > BigInteger(0);
        }
        paidIcon->SetGrey(paidGrey);
        paidIconBack->SetGrey(paidGrey);
        // Whatever she runs, the free button greys by its cooldown alone.
        freeIcon->SetGrey(!freeReady);
        freeIconBack->SetGrey(!freeReady);
    }

    void ShowBalance() const { bonusText->SetText(_wallet->GetCurrency(TavelCurrencyType::Jewelry).ToString()); }

    void OnDossierClick() const {
        if (!_dossierActive) {
            return;
        }
        // MaxEnergy is the fallback: it stays if no view is selected, or if the selected teacher
        // has no bonus entry or is still at level zero.
        TeacherBonusType type = MaxEnergy;
        const auto selected = std::ranges::find_if(teacherViews, [](const auto& view) { return view->selected; });
        if (selected != teacherViews.end()) {
            const TeacherBonusNew* teacher = _teachers->GetBonus((*selected)->BonusType());
            if (teacher != nullptr && teacher->CurrentLevel() > 0) {
                type = teacher->BonusType();
            }
        }
        _windows->Open(WindowsList::DossierWindow, {type});
        if (_wallet->GetCurrency(TavelCurrencyType::Crystals) >= BigInteger(DossierTutorialCrystals)) {
            Signals::Fire(CompleteEventStep{dossierStep});
        }
    }

    void OnExperienceAnimation(const TeacherExperienceAnimationSignal& signal) {
        _experienceButtonBlocker = signal.value;
        _dossierActive = !signal.value;
        dailyTasksButton->SetInteractable(!signal.value);
        dossierButton->SetInteractable(!signal.value);
        // The first operand keeps the flag from being consumed while value is true. The exchange
        // then reads and clears it in one step, so one dossier purchase reopens the window once.
        if (!signal.value && std::exchange(_isBuyFromDossier, false)) {
            _windows->Open(WindowsList::DossierWindow, {_dossierType});
        }
    }

    bool AnyTeacherAboveZero() const {
        return std::ranges::any_of(_teachers->GetAllBonuses(),
                                   [](const auto& teacher) { return teacher->CurrentLevel() > 0; });
    }

    void HideControls(bool hide) const {
        backButton->GetNode().SetActive(!hide);
        dailyTasks->SetActive(!hide && _tutorial->WasEventCompleted("SecretRoomRework"));
        cardGameButton->GetNode().SetActive(!hide && _tutorial->WasEventCompleted("CardGameTeacher"));
        // With every teacher at level zero the button is left as it is, so showing the controls
        // again does not reveal it too early.
        if (AnyTeacherAboveZero()) {
            dossierButton->GetNode().SetActive(!hide);
        }
        bottomPanel->SetActive(!hide);
        balancePanel->SetActive(!hide);
    }

    void Fade(const TeacherFade& signal) { FadeControls(signal.value, signal.dossierFade); }

    void FadeControls(bool value, bool dossierFade) {
        Tween::Fade(*bottomCanvas, value ? 0.0F : 1.0F, ControlsFade);
        backButton->GetNode().SetActive(!value);
        // The node ends up active in one case only: value is false and the event has completed.
        if (!value || !_tutorial->WasEventCompleted("SecretRoomRework")) {
            dailyTasks->SetActive(!value && _tutorial->WasEventCompleted("SecretRoomRework"));
        } else {
            dailyTasks->SetActive(false);
        }
        // While that window is open the balance belongs to OnWindowChanged(), so a fade must not
        // switch it back on.
        if (!_windows->IsOpen(WindowsList::TeachersDayWindow)) {
            balancePanel->SetActive(!value);
        }
        if (!value) {
            CheckCardGameTeachers();
        }
        // Hiding the dossier takes both flags; value alone fades the rest and brings the dossier
        // button to full alpha with its bubble updated.
        const bool dossierHidden = value && dossierFade;
        Tween::Fade(dossierButton->GetNode(), dossierHidden ? 0.0F : 1.0F, ControlsFade);
        dossierBubble->GetNode().SetActive(!dossierHidden);
        if (!dossierHidden) {
            dossierBubble->UpdateBubble();
        }
        Tween::Fade(*interactableOfferButton, value ? 0.0F : 1.0F, ControlsFade);
        infoButton->GetNode().SetActive(!value);
    }

    void OnWindowChanged(const std::string& key, bool opened) {
        if (key == WindowsList::TeachersDayWindow) {
            teachersParent->SetActive(!opened);
        }
        if (key == WindowsList::TeachersDayWindow || key == WindowsList::CrystalsWinPopup) {
            // Shown only if neither window is open. The last condition covers the window now
            // opening, whatever IsOpen() says of it; closing CrystalsWinPopup with
            // TeachersDayWindow still open keeps the balance off.
            balancePanel->SetActive(
                !_windows->IsOpen(WindowsList::TeachersDayWindow) && !_windows->IsOpen(WindowsList::CrystalsWinPopup) &&
                !(opened && (key == WindowsList::TeachersDayWindow || key == WindowsList::CrystalsWinPopup)));
        }
        if (key == WindowsList::BadTeachersOfferWindow) {
            teachersParent->SetActive(!opened);
            FadeControls(opened, true);
            const float alpha = opened ? 0.0F : 1.0F;
            // FadeControls() only switches dailyTasks on or off and leaves the card-game button's
            // node alone, so their alpha is handled here with the same duration.
            Tween::Fade(*dailyTasks, alpha, ControlsFade);
            Tween::Fade(cardGameButton->GetNode(), alpha, ControlsFade);
        }
    }

    Ref<Node> bottomCanvas;
    Ref<Node> bottomPanel;
    Ref<Node> balancePanel;
    Ref<Node> teachersParent;
    std::vector<Ref<TeacherView>> teacherViews;
    Ref<Button> backButton;
    Ref<Button> freeButton;
    Ref<Button> bonusButton;
    Ref<Button> increaseLevelButton;
    Ref<Button> dossierButton;
    Ref<Button> cardGameButton;
    /// Holds the daily-tasks button, which shows itself whenever the room is open to the player.
    Ref<Node> dailyTasks;
    Ref<Button> dailyTasksButton;
    Ref<Button> bigPanelButton;
    Ref<Button> bigPanelBackground;
    Ref<Button> infoButton;
    /// The four titles and their texts, in turn.
    std::vector<Ref<Label>> infoTexts;
    Ref<Label> smallTitle;
    Ref<Label> smallText1;
    Ref<Label> smallText2;
    Ref<Label> freeText;
    Ref<Label> levelButtonText;
    /// The jewelry.
    Ref<Label> bonusText;
    Ref<Image> freeIcon;
    Ref<Image> freeIconBack;
    Ref<Image> paidIcon;
    Ref<Image> paidIconBack;
    Ref<Image> cardGameImage;
    Ref<Node> nextLevelObject;
    Ref<DossierButtonBubble> dossierBubble;
    /// The tutorial's sub-events that the card-game and dossier buttons end.
    std::string cardGameStep;
    std::string dossierStep;
    Ref<Node> interactableOfferButton;
    Ref<SecretRoomTextBubblesController> bubbleController;

    // The free button works from this moment on: OnFreeClick() refuses earlier times, and
    // OnUpdate() treats an equal time as ready.
    DateTime _freeBonusExpirationDate;
    // The date the countdown label was last started for, or MinValue while the free session is
    // ready.
    DateTime _countingTo;
    // Holds a value only while the free icon is in flight, and so doubles as the lock on
    // OnFreeClick().
    std::optional<Sequence> _flySequence;
    Vec2 _iconHome;
    bool _shopAnimationActive = false;
    bool _experienceButtonBlocker = false;
    bool _isBuyFromDossier = false;
    TeacherBonusType _dossierType = None;
    bool _dossierActive = true;
    bool _cardGameTutorial = false;
    CardGameConfig _cardConfig;
    Subscription _cardGameTutorialWatch;
    GameManagerReference<SecretRoomManager> _secretRoom;
    GameManagerReference<TeacherBonusManager> _teachers;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<IWindowManager> _windows;
    GameManagerReference<TutorialProgress> _tutorial;
};

}  // namespace

HOLLYFEN_COMPONENT(SecretRoomView);

}  // namespace hollyfen
