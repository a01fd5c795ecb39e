/*
 * Keeps a main-screen button in step with the tournament manager by asking it again in every
 * update. Each pass derives three flags, a waiting reward, a joined tournament and a running one,
 * which decide the button's visibility, label, icon and badge pulse. A tap asks the manager afresh
 * and opens one of three windows. A signal that carries points slides a separate text out and
 * back, independently of that polling. A second small component sets a picture's sprite from the
 * same manager on activation.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/TournamentSignals.h"
#include "game/common/ui/BadgePulse.h"
#include "game/common/ui/Countdown.h"
#include "game/competition/TournamentManager.h"
#include "game/framework/Signals.h"
#include "game/framework/assets/DefaultResources.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr float RewardTextShift = -180.0F;
constexpr Seconds RewardTextMove = 0.3s;
constexpr Seconds RewardTextHold = 1s;

/// The main screen's way into the tournaments. It shows while a tournament runs, while a joined one waits for its
/// results and while results wait to be claimed, and opens the window that fits. It sits on a node that stays awake,
/// so that it keeps watching while the button is hidden.
class TournamentButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", button);
        fields("text", text);
        fields("icons", icons);
        fields("rewardAvailableObject", rewardAvailableObject);
        fields("rewardText", rewardText);
    }

private:
    void OnCreated() override {
        button->onClick.Add(*this, &TournamentButton::OnButtonClick);
        Signals::Subscribe<TournamentRewardTextSignal>(*this, &TournamentButton::OnRewardText);
        rewardText->SetAlpha(0.0F);
        // Run once here so that the button has its right state before the first update.
        CheckVisibility();
    }

    void OnUpdate() override { CheckVisibility(); }

    void CheckVisibility() {
        // Until then a start knows the tournament that was joined but not yet that it still runs.
        const bool settled = _tournamentManager && _tournamentManager->Settled();
        const bool rewardWaits = settled && _tournamentManager->HasActiveReward();
        const bool joined = settled && _tournamentManager->HaveTournamentId();
        const bool current = settled && _tournamentManager->CurrentTournament() != Tournament::None;
        // With no manager, or one not yet settled, all three flags are false and the button hides.
        button->SetActive(rewardWaits || joined || current);
        rewardAvailableObject->SetActive(rewardWaits);
        if (button->GetNode().IsActive()) {
            // The optional doubles as the "already pulsing" flag; without this test each update
            // would start another pulse.
            if (!_rewardAvailableAnimation && rewardWaits) {
                StartPulse();
            }
            // A waiting reward wins over a running tournament: if one is unclaimed while the next
            // already runs, the label says completed and the icon is the finished one's. Without a
            // reward, a joined tournament that no longer runs takes its kind from the saved type.
            if (rewardWaits || (joined && !current)) {
                // The countdown uses this same label, so it stops before the fixed text goes in.
                Countdown::On(*text).Stop();
                text->SetText(Translate("Body/Completed"));
                const Tournament kind = rewardWaits ? _tournamentManager->GetLastTournamentType()
                                                    : _tournamentManager->LastSavedTournamentType();
                const TournamentItem* variant = _tournamentManager->GetTournamentConfig(kind);
                SetIconByTournament(variant != nullptr ? variant->idx : -1);
            } else {
                Countdown& countdown = Countdown::On(*text);
                // This branch runs in every update, so the pattern and the time source are set
                // only when no countdown is under way.
                if (!countdown.IsRunning()) {
                    countdown.SetPattern(TotalHoursCountdownPattern);
                    countdown.Follow([this] { return _tournamentManager->GetTimeRemaining(); });
                }
                const TournamentItem* variant = _tournamentManager->CurrentTournamentVariant();
                SetIconByTournament(variant != nullptr ? variant->idx : -1);
            }
        }
        // Kept outside the active check, so the pulse also ends when the button has just been
        // hidden. The scale goes back to 1 because the pulse may be killed in mid-beat.
        if (_rewardAvailableAnimation && !rewardWaits) {
            _rewardAvailableAnimation->Kill();
            _rewardAvailableAnimation.reset();
            rewardAvailableObject->SetScale(Vec2::All(1.0F));
        }
    }

    void StartPulse() { _rewardAvailableAnimation = BadgePulse(*rewardAvailableObject); }

    // Compares by value across signed and unsigned, so idx 1 shows only the second icon, and the
    // callers' -1 for a missing variant matches none and hides them all.
    void SetIconByTournament(int idx) const {
        for (std::size_t index = 0; index < icons.size(); ++index) {
            icons[index]->SetActive(std::cmp_equal(index, idx));
        }
    }

    void OnButtonClick() const {
        if (!_tournamentManager) {
            return;
        }
        // Names the running tournament, even when the window opened below belongs to an earlier
        // one, and fires even if no window opens.
        Signals::Fire(TournamentOpenedSignal{std::string(EnumName(_tournamentManager->CurrentTournament()))});
        // Takes the key as a pointer to member, so one check serves all three windows: a null
        // variant or an empty key opens nothing.
        const auto open = [this](const TournamentItem* variant, std::string TournamentItem::* key) {
            if (variant != nullptr && !(variant->*key).empty()) {
                _windows->Open(variant->*key);
            }
        };
        // The order mirrors the label's: reward first, then the running tournament, then the wait
        // for results. The last branch is reached only when a tournament was joined and none runs
        // now.
        if (_tournamentManager->HasActiveReward()) {
            open(_tournamentManager->GetTournamentConfig(_tournamentManager->GetLastTournamentType()),
                 &TournamentItem::rewardWindowKey);
        } else if (_tournamentManager->CurrentTournament() != Tournament::None ||
                   !_tournamentManager->HaveTournamentId()) {
            open(_tournamentManager->CurrentTournamentVariant(), &TournamentItem::leaderboardKey);
        } else {
            open(_tournamentManager->GetTournamentConfig(_tournamentManager->LastSavedTournamentType()),
                 &TournamentItem::waitingRewardWindowKey);
        }
    }

    Task<> OnRewardText(TournamentRewardTextSignal signal) {
        rewardText->SetText(FormatGain(signal.value));
        Node& node = rewardText->GetNode();
        // The fade is not awaited, so it runs alongside the slide of equal length. The whole show
        // takes 0.3 + 1 + 0.3 = 1.6 seconds and leaves the text transparent at x = 0, ready for
        // the next signal.
        Tween::Fade(*rewardText, 1.0F, RewardTextMove);
        co_await Tween::MoveX(node, RewardTextShift, RewardTextMove);
        co_await Delay(RewardTextHold);
        Tween::Fade(*rewardText, 0.0F, RewardTextMove);
        co_await Tween::MoveX(node, 0.0F, RewardTextMove);
    }

    Ref<Button> button;
    Ref<Label> text;
    /// One for each tournament's `idx`.
    std::vector<Ref<Node>> icons;
    Ref<Node> rewardAvailableObject;
    Ref<Label> rewardText;
    // Holds a value only while the badge pulses.
    std::optional<Sequence> _rewardAvailableAnimation;
    GameManagerReference<IWindowManager> _windows;
    GameManagerReference<TournamentManager> _tournamentManager;
};

HOLLYFEN_COMPONENT(TournamentButton);

/// Puts the running tournament's icon on a picture whenever it shows.
class SetIconByTournament final : public Component {
public:
    void Describe(Fields& fields) override { fields("icon", icon); }

private:
    void OnActivated() override {
        if (!_tournamentManager || _tournamentManager->CurrentTournament() == Tournament::None) {
            return;
        }
        const auto& sprites = DefaultResources::Instance().tournamentSprites;
        const int idx = _tournamentManager->CurrentTournamentVariant()->idx;
        // An idx outside the list leaves the picture as it was: with four sprites, 0 to 3 are used
        // and 4 is ignored.
        if (idx >= 0 && std::cmp_less(idx, sprites.size())) {
            icon->SetSprite(sprites[static_cast<std::size_t>(idx)]);
        }
    }

    Ref<Image> icon;
    GameManagerReference<TournamentManager> _tournamentManager;
};

HOLLYFEN_COMPONENT(SetIconByTournament);

}  // namespace
}  // namespace hollyfen
