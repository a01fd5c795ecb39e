/*
 * Init shows the first page unless the tutorial was already seen, and each close request then
 * either moves to the next page or marks the tutorial as shown and lets the base window close. The
 * page index is the only progress kept, so a window left halfway starts again from the first page.
 */
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

/// The pages that a player reads once before the first visit to the hack attack. Each press of its close turns the
/// page, and the last one closes it.
class HackAttackIntroWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("tutorialText", tutorialText);
        fields("tutorialLocalization", tutorialLocalization);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _tutorialShown = _hackAttack && _hackAttack->TutorialShown();
        if (!_tutorialShown) {
            SetTutorial();
        }
    }

private:
    void SetTutorial() const {
        if (_currentTutorialIdx < tutorialLocalization.size()) {
            tutorialText->SetText(Translate(tutorialLocalization[_currentTutorialIdx]));
        }
    }

    void OnCloseRequested() override {
        // With three pages, the first two presses give 1 and 2 and turn the page; the third gives
        // 3 and closes. An empty list, or a tutorial already seen, closes on the first press.
        ++_currentTutorialIdx;
        if (!_tutorialShown && _currentTutorialIdx < tutorialLocalization.size()) {
            SetTutorial();
            return;
        }
        _tutorialShown = true;
        if (_hackAttack) {
            _hackAttack->SetTutorialShown(true);
        }
        AnimatedWindow::OnCloseRequested();
    }

    Ref<Label> tutorialText;
    std::vector<std::string> tutorialLocalization;

    GameManagerReference<HackAttackManager> _hackAttack;
    std::size_t _currentTutorialIdx = 0;
    bool _tutorialShown = false;
};

HOLLYFEN_COMPONENT(HackAttackIntroWindow);

}  // namespace hollyfen
