/*
 * Switches between the wheel page and the quest board and decides when the window may close. Init
 * picks the first page from the tutorial's progress and the tasks, then subscribes to the signals
 * that lock the window, change its page or make the teacher speak. The lock is one flag, _blocker,
 * which ShowPage, Back and OnCloseRequested check before they act. The finishing dialog ends by
 * firing ChangeGirlSignal, on which the wheel page loads its teacher anew.
 */
#include <vector>

#include "core/async/Wait.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/secretroom/RoomSignals.h"
#include "game/secretroom/teachersday/QuestTask.h"
#include "game/secretroom/teachersday/TaskManager.h"
#include "game/secretroom/teachersday/TeachersDaySignals.h"
#include "game/secretroom/teachersday/TeachersWheel.h"
#include "game/secretroom/teachersday/ui/TeacherDialogController.h"
#include "game/secretroom/teachersday/ui/TeachersDayWindowPage.h"
#include "game/secretroom/teachersday/ui/TeachersWheelPage.h"

namespace hollyfen {
namespace {

constexpr std::string_view RoomTutorial = "SecretRoomRework";
// Both numbers index `pages` and `pageButtons`, so the template must list the two in this order.
constexpr int WheelPage = 0;
constexpr int QuestPage = 1;
/// While its sub-event is not done, a window that closes with crystals to spend shows the dossier's guide.
constexpr std::string_view DossierTutorial = "Dossier2";
constexpr int DossierCrystals = 10;

/// The teachers' day: the wheel page and the quest board, and the teacher who speaks over them. While a spin or a
/// collected task plays, the window keeps its page and cannot be closed.
class TeachersDayWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("pageButtons", pageButtons);
        fields("pages", pages);
        fields("activeSprite", activeSprite);
        fields("inactiveSprite", inactiveSprite);
        fields("dialogController", dialogController);
        fields("body", body);
        fields("tapToContinue", tapToContinue);
        fields("wheelPage", wheelPage);
        fields.Method("OnTutorialTextCompleted", *this, &TeachersDayWindow::OnTutorialTextCompleted);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // Each handler captures its own copy of `page`, as the loop variable is gone by the time
        // of a tap.
        for (int page = 0; page < std::ssize(pageButtons); ++page) {
            pageButtons[static_cast<std::size_t>(page)]->onClick.Add(*this, [this, page] { ShowPage(page); });
        }
        // Until the tour is done the quest page opens first; after that the wheel does, unless a
        // completed task brings the quest page up.
        const bool toured = _tutorial->WasEventCompleted(RoomTutorial);
        if (toured) {
            const auto& tasks = _tasks->Tasks();
            const bool anyDone = std::ranges::any_of(tasks, [](const auto& task) { return task->Completed(); });
            ShowPage(anyDone ? QuestPage : WheelPage);
            if (anyDone) {
                wheelPage->ApplyClothes();
            }
        } else {
            _wheel.TopUpForTour();
            ShowPage(QuestPage);
            wheelPage->ApplyClothes();
        }
        Signals::Subscribe<BlockMainUISignal>(*this,
                                              [this](const BlockMainUISignal& block) { _blocker = block.value; });
        Signals::Subscribe<QuestCollectingSignal>(
            *this, [this](const QuestCollectingSignal& taking) { _blocker = taking.value; });
        Signals::Subscribe<ShowTeacherDialog>(*this, &TeachersDayWindow::ShowFinishingDialog);
        Signals::Subscribe<SpendGoldSignal>(*this, [this] { ShowPage(WheelPage); });
        // The greeting is left out during the tour: the tutorial's texts use the same bubble and
        // label, which a greeting would overwrite.
        if (_tutorial->WasEventCompleted(RoomTutorial)) {
            dialogController->Activate(TeacherDialogController::DialogType::Greetings);
        }
        // The page out of sight is built a frame later, rather than in the window's first.
        CallAfter(*this, 0s, [this] {
            for (const Ref<TeachersDayWindowPage>& page : pages) {
                page->Prepare();
            }
        });
    }

    void Back() override {
        if (!_blocker) {
            AnimatedWindow::Back();
        }
    }

    void OnDestroyed() override {
        // Ten crystals are enough and nine are not. The check runs as the window is destroyed, not
        // when closing is asked for, so crystals won up to then count.
        if (!_tutorial->WasEventCompleted(DossierTutorial) &&
            _wallet->GetCurrency(TavelCurrencyType::Crystals) >= DossierCrystals) {
            Signals::Fire<ShowDossierSignal>();
        }
    }

protected:
    void OnCloseRequested() override {
        // A refused request must stop before the loop, because a page's Close has effects of its
        // own: the wheel page's may open the crystals offer.
        if (_blocker) {
            return;
        }
        for (const Ref<TeachersDayWindowPage>& page : pages) {
            page->Close();
        }
        AnimatedWindow::OnCloseRequested();
    }

private:
    void ShowPage(int index) {
        if (_blocker || index < 0 || index >= std::ssize(pages)) {
            return;
        }
        pages[static_cast<std::size_t>(index)]->Prepare();
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const bool shown = static_cast<int>(page) == index;
            pages[page]->SetActive(shown);
            // Pages and buttons are two lists with lengths of their own: with three pages and two
            // buttons the third page still toggles, and no button is read past the end.
            if (page < pageButtons.size()) {
                if (auto* plate = pageButtons[page]->GetNode().GetComponentInChildren<Image>()) {
                    plate->SetSprite(shown ? activeSprite : inactiveSprite);
                }
            }
        }
    }

    void ShowFinishingDialog() {
        // ApplyClothes fires the signal each time it meets a full outfit, so the wheel's answer
        // decides whether this one leads to a dialog.
        if (!_wheel.TakeFinishingDialog()) {
            return;
        }
        dialogController->Activate(TeacherDialogController::DialogType::Finish,
                                   Guarded(*this, [] { Signals::Fire<ChangeGirlSignal>(); }));
    }

    void OnTutorialTextCompleted() {
        constexpr Seconds Grow = 0.3s;
        tapToContinue->SetActive(false);
        // The scale is set to zero first, so the body grows from nothing to full size over 0.3
        // seconds.
        body->SetScale(0.0F);
        Tween::Scale(*body, 1.0F, Grow);
    }

    std::vector<Ref<Button>> pageButtons;
    std::vector<Ref<TeachersDayWindowPage>> pages;
    Sprite activeSprite;
    Sprite inactiveSprite;
    Ref<TeacherDialogController> dialogController;
    Ref<Node> body;
    Ref<Node> tapToContinue;
    Ref<TeachersWheelPage> wheelPage;

    GameManagerReference<TutorialProgress> _tutorial;
    GameManagerReference<TaskManager> _tasks;
    GameManagerReference<TavelWallet> _wallet;
    TeachersWheel _wheel;
    bool _blocker = false;
};

}  // namespace

HOLLYFEN_COMPONENT(TeachersDayWindow);

}  // namespace hollyfen
