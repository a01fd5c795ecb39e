#include <string>
#include <vector>

#include "core/math/Random.h"
#include "engine/ui/Label.h"
#include "game/competition/TournamentDialogs.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/ui/WaitingResultsWindow.h"
#include "game/framework/DataStorage.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// A girl speaks one line: a greeting when the board opens, or a word on the result. The very first time, whatever
/// opened it, she explains tournaments page by page instead, one page a tap.
class StrawberryTournamentDialogWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("dialogObjects", dialogObjects);
        fields("texts", texts);
        fields("bg", bg);
        fields("tutorialLocalization", tutorialLocalization);
        fields("bubbles", bubbles);
        fields("resultBubbleAt", resultBubbleAt);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const bool resultMode = args.GetOr<bool>(0, false);
        _callback = args.GetOr<Action>(1);
        if (resultMode) {
            PlaceBubblesOverResult();
        }
        _tutorialShown = TournamentDialogs::WasTutorialShown(*_storage);
        if (bg) {
            bg->SetActive(!_tutorialShown);
        }
        if (!_tutorialShown) {
            TournamentDialogs::MarkTutorialShown(*_storage);
            ShowTutorialPage(0);
            return;
        }
        if (texts.empty() || !_tournaments) {
            return;
        }
        const std::size_t speaker = static_cast<std::size_t>(Random::Range(0, static_cast<int>(texts.size())));
        ShowOnly(speaker);
        texts[speaker]->SetText(resultMode ? ResultLine() : GreetingLine());
    }

private:
    std::string ResultLine() const {
        const TournamentItem* variant = _tournaments->GetTournamentConfig(_tournaments->GetLastTournamentType());
        if (variant == nullptr || variant->winText.size() < 2) {
            return {};
        }
        const bool won = std::cmp_less(_tournaments->GetLastRank(), variant->rewards.size());
        return Translate(variant->winText[won ? 0 : 1]);
    }

    std::string GreetingLine() const {
        const TournamentItem* variant = _tournaments->CurrentTournamentVariant();
        if (variant == nullptr || variant->greetingsText.empty()) {
            return {};
        }
        return Translate(Random::Pick(variant->greetingsText));
    }

    /// Over a result the bubbles keep clear of its title and row, which a board's place for them would cover.
    void PlaceBubblesOverResult() const {
        for (std::size_t index = 0; index < bubbles.size() && index < resultBubbleAt.size(); ++index) {
            bubbles[index]->SetPosition(resultBubbleAt[index]);
        }
    }

    void ShowOnly(std::size_t shown) const {
        for (std::size_t index = 0; index < dialogObjects.size(); ++index) {
            dialogObjects[index]->SetActive(index == shown);
        }
    }

    void ShowTutorialPage(std::size_t page) const {
        ShowOnly(page);
        if (page < texts.size() && page < tutorialLocalization.size()) {
            texts[page]->SetText(Translate(tutorialLocalization[page]));
        }
    }

    void OnCloseRequested() override {
        ++_currentTutorialIdx;
        if (!_tutorialShown && _currentTutorialIdx < tutorialLocalization.size() &&
            _currentTutorialIdx < dialogObjects.size()) {
            ShowTutorialPage(_currentTutorialIdx);
            return;
        }
        AnimatedWindow::OnCloseRequested();
        RunIfSet(std::exchange(_callback, {}));
    }

    std::vector<Ref<Node>> dialogObjects;
    std::vector<Ref<Label>> texts;
    OptionalRef<Node> bg;
    std::vector<std::string> tutorialLocalization;
    std::vector<Ref<Node>> bubbles;
    std::vector<Vec2> resultBubbleAt;
    Action _callback;
    std::size_t _currentTutorialIdx = 0;
    bool _tutorialShown = false;
    GameManagerReference<TournamentManager> _tournaments;
    GameManagerReference<DataStorage> _storage;
};

HOLLYFEN_COMPONENT(StrawberryTournamentDialogWindow);

/// The rules, with the points of a girl's step and of a teacher's level; a qualifying's also name the score that
/// takes a player into its finale.
class StrawberryTournamentInfoWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("girlProgressReward", girlProgressReward);
        fields("secretGirlLevelReward", secretGirlLevelReward);
        fields("rewards", rewards);
        fields("cutoffRules", cutoffRules);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const std::string points = FormatGain(TournamentManager::GirlProgressRewardValue);
        girlProgressReward->SetText(points);
        secretGirlLevelReward->SetText(points);
        const TournamentItem* variant = _tournaments ? _tournaments->CurrentTournamentVariant() : nullptr;
        if (cutoffRules && variant != nullptr) {
            cutoffRules->SetText(Translate("Tournament/Qualifying/Rules", variant->cutoff));
        }
    }

private:
    Ref<Label> girlProgressReward;
    Ref<Label> secretGirlLevelReward;
    OptionalRef<Label> rewards;
    /// The rules of a qualifying, which speak of its cutoff.
    OptionalRef<Label> cutoffRules;
    GameManagerReference<TournamentManager> _tournaments;
};

HOLLYFEN_COMPONENT(StrawberryTournamentInfoWindow);

/// The tournament has ended and its results are still being counted: the player's own row meanwhile.
class StrawberryTournamentWaitingResultsWindow final : public WaitingResultsWindow {
private:
    const LeaderboardTable* Table() const override { return _tournaments ? &_tournaments->Table() : nullptr; }
    void RequestTable() override { _tournaments->UpdateTournamentTable(); }

    GameManagerReference<TournamentManager> _tournaments;
};

HOLLYFEN_COMPONENT(StrawberryTournamentWaitingResultsWindow);

}  // namespace
}  // namespace hollyfen
