/*
 * Two popups steer the player between winning crystals and spending them. The win popup picks its
 * look from the arguments it is opened with, and its crystals button leads through the secret room
 * to the dossier, opened on a teacher chosen from what the wallet holds. The other popup goes the
 * opposite way, from a level that costs too much to the teachers' day window.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/TutorialSignals.h"
#include "game/common/WindowsList.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/secretroom/RoomSignals.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/secretroom/SecretRoomRules.h"
#include "game/secretroom/SecretRoomWindows.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "platform/translation/LocalizedText.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Says what the teachers' day has just paid: the wheel's crystals, with the way to spend them on a level, or the quest
/// board's reward. Takes the crystals as a text, or an amount and a description.
class CrystalsWinPopup final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("CrystalPanel", crystalPanel);
        fields("CrystalsCount", crystalsCount);
        fields("CrystalsRewardTxt", crystalsRewardTxt);
        fields("GoldPanel", goldPanel);
        fields("GoldCount", goldCount);
        fields("QuestDescription", questDescription);
        fields("spendButtonTxt", spendButtonTxt);
        fields("spendStep", spendStep);
        // Nothing in this class calls the three click handlers. They are reached through the names
        // registered here, so a renamed method must keep its string.
        fields.Method("OnContinueClick", *this, &CrystalsWinPopup::OnContinueClick);
        fields.Method("OnSpendCrystalsClick", *this, &CrystalsWinPopup::OnSpendCrystalsClick);
        fields.Method("OnSpendGoldClick", *this, &CrystalsWinPopup::OnSpendGoldClick);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // The description in slot 1 decides the case and is tested first, because the quest
        // board's amount may also be a string in slot 0, which the crystals test would take. "50"
        // with a description shows the gold panel, while "50" alone falls to the crystals branch.
        // With neither string, no label changes.
        if (const auto* description = args.TryGet<std::string>(1); description != nullptr) {
            spendButtonTxt->SetKey("Button/SpendCoins");
            goldPanel->SetActive(true);
            crystalPanel->SetActive(false);
            goldCount->SetText(AmountText(args));
            questDescription->SetText(*description);
        } else if (const auto* crystals = args.TryGet<std::string>(0); crystals != nullptr) {
            // This branch switches no panel, so it counts on the crystal panel being the active
            // one already.
            crystalsCount->SetText(*crystals);
            crystalsRewardTxt->SetText(Translate("TeachersDay/YouWinCryst", *crystals));
        }
    }

private:
    /// The quest board's amount, of whatever kind it came.
    static std::string AmountText(const WindowArgs& args) {
        // Slot 0 is tried as a string, then an int, then a BigInteger. An int 250 becomes "250",
        // and an amount of any other type leaves the count blank beside its description.
        if (const auto* text = args.TryGet<std::string>(0)) {
            return *text;
        }
        if (const auto* number = args.TryGet<int>(0)) {
            return std::to_string(*number);
        }
        if (const auto* big = args.TryGet<BigInteger>(0)) {
            return big->ToString();
        }
        return {};
    }

    void OnContinueClick() { Close(); }

    void OnSpendGoldClick() {
        Close();
        Signals::Fire(SpendGoldSignal{});
    }

    void OnSpendCrystalsClick() {
        Signals::Fire(CompleteEventStep{spendStep});
        // The popup goes on using its members and Windows() after this call, so it has to outlive
        // Close().
        Close();
        if (!_tutorial->WasEventCompleted("TeachersDay")) {
            Signals::Fire(ShowSecretRoomSignal{});
        }
        Windows().Close(WindowsList::TeachersDayWindow);
        if (!GetManager<SecretRoomManager>().roomViewOn) {
            Signals::Fire(ShowSecretRoomSignal{});
        }
        // The wallet is read at the tap rather than when the popup opened, so the choice fits the
        // crystals held now. Type and preview go into slots 0 and 1, where DossierWindow reads
        // them.
        const auto choice = SecretRoomRules::TeacherToSpendOn(
            GetManager<TeacherBonusManager>(), GetManager<TavelWallet>().GetCurrency(TavelCurrencyType::Crystals));
        Windows().Open(WindowsList::DossierWindow, {choice.type, choice.preview});
    }

    Ref<Node> crystalPanel;
    Ref<Label> crystalsCount;
    Ref<Label> crystalsRewardTxt;
    Ref<Node> goldPanel;
    Ref<Label> goldCount;
    Ref<Label> questDescription;
    Ref<LocalizedText> spendButtonTxt;
    /// The tutorial's sub-event that spending the crystals ends.
    std::string spendStep;
    GameManagerReference<TutorialProgress> _tutorial;
};

/// Opens when a level costs more crystals than the player has, and leads to the teachers' day, where they are won.
class NotEnoughCrystalsPopup final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("buyButton", buyButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // An open dossier answers this popup's closing by closing itself, so it is not left
        // beneath the teachers' day window opened next.
        buyButton->onClick.Add(*this, [this] {
            Close();
            Windows().Open(WindowsList::TeachersDayWindow);
        });
    }

private:
    Ref<Button> buyButton;
};

}  // namespace

HOLLYFEN_COMPONENT(CrystalsWinPopup);
HOLLYFEN_COMPONENT(NotEnoughCrystalsPopup);

}  // namespace hollyfen
