/*
 * Runs one dialog from opening to close. Init starts two tasks side by side: one loads the girl's
 * figure, the other loads the dialog's text and waits while the dialog view plays it. Meanwhile
 * the view's onAsking event and the answer signal drive her gestures, and _hasFigure keeps poses
 * and gestures off a figure that has not loaded. When the text ends, the final animation takes
 * over and the continue button goes live. OnCloseRequested stops whichever of these stages is
 * still running.
 */
#include <string>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "core/text/Format.h"
#include "engine/assets/TextAsset.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "game/common/GirlClothesList.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/assets/ResourceLoadTask.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/locations/ui/GirlFigure.h"
#include "game/locations/ui/dialog/DialogView.h"

namespace hollyfen {
namespace {

constexpr std::string_view TalkGesture = "talk";
constexpr std::string_view PleasedGesture = "happy";
constexpr std::string_view DisappointedGesture = "sad";
// Shared by the girl and the progress bar, so that both come to rest together.
constexpr Seconds StepAsideTime = 0.8s;
/// Beyond the edge of the screen that the bar is anchored to.
constexpr float HiddenBarX = 400.0F;

/// Plays a bought dialog with the girl beside it. It is opened with her `GirlView`, her `ClothesItemsListConfig` or
/// nothing, and the dialog's number from 1.
class DialogWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("dialogView", dialogView);
        fields("skeletonGraphic", skeletonGraphic);
        fields("girlParticles", girlParticles);
        fields("continueText", continueText);
        fields("continueButton", continueButton);
        fields("progressBar", progressBar);
        fields("finalClip", finalClip);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const auto* girl = args.TryGet<GirlView>(0);
        // Without a girl or with fewer than three arguments the window opens bare: no signal is
        // fired and no dialog starts.
        if (girl == nullptr || args.Count() < 3) {
            return;
        }
        Signals::Fire(ShowGirlViewSignal{false});
        const int dialogNumber = args.Get<int>(2);
        // Dialogs count from 1 and animations from 0, so dialog 3 is played in pose 2 and ends in
        // pose 3.
        _animationIndex = dialogNumber - 1;

        dialogView->onAsking.Add(*this, &DialogWindow::SetTalking);
        Signals::Subscribe<DialogAnswerSelectedSignal>(*this, &DialogWindow::ShowFeeling);
        ShowGirl(girl->dialogAnimation, DefaultSkinsOf(args.TryGet<ClothesItemsListConfig>(1)));
        // The task is kept so that closing the window can cancel it.
        _dialog = PlayDialog(FormatText(girl->dialogConfig, dialogNumber), girl->name);
    }

private:
    void OnCloseRequested() override {
        // The dialog is cancelled first, so that it cannot go on to start the final animation
        // while the window closes.
        _dialog.Cancel();
        _endSequence.Kill();
        GetNode().SetInteractive(false);
        // Undoes the false that Init sent.
        Signals::Fire(ShowGirlViewSignal{true});
        Signals::Fire(HideMainUISignal{false});
        AnimatedWindow::OnCloseRequested();
        Signals::Fire<DialogFinishedSignal>();
    }

    // Both coroutines take their strings by value, because they go on after Init has returned and
    // its arguments may be gone.
    Task<> ShowGirl(std::string skeletonName, std::vector<std::string> skins) {
        _hasFigure = co_await LoadGirlFigure(*skeletonGraphic, skeletonName, skins);
        Pose(_animationIndex);
    }

    Task<> PlayDialog(std::string path, std::string girlNameKey) {
        if (const auto file = co_await ResourceLoadTask<TextAsset>::LoadAsync(path)) {
            co_await dialogView->Play(file->text, girlNameKey);
        } else {
            // A missing file is only logged. The final animation still follows, since that is
            // where the continue button gets its handler.
            Log::Error("[DialogWindow][Init] There is no dialog {}", path);
        }
        StartFinalAnimation();
    }

    void StartFinalAnimation() {
        continueButton->onClick.Add(*this, &DialogWindow::Close);
        // The button works from the start of the sequence, so the player need not wait for the
        // hint to leave.
        continueButton->SetActive(true);
        // The steps add up: both moves end at 0.8 s, the particles and the sound come at 1.8 s,
        // the new pose at 2.4 s and the pulsing hint at 3.4 s.
        _endSequence = Sequence(*this)
                           .Append(Tween::MoveX(*skeletonGraphic, 0.0F, StepAsideTime).SetEase(Ease::InOutCubic))
                           .Join(Tween::MoveX(*progressBar, HiddenBarX, StepAsideTime).SetEase(Ease::InOutCubic))
                           .AppendInterval(1s)
                           .AppendCallback([this] {
                               girlParticles->SetActive(true);
                               AudioCommands::Play(finalClip);
                           })
                           .AppendInterval(0.6s)
                           .AppendCallback([this] { Pose(_animationIndex + 1); })
                           .AppendInterval(1s)
                           .AppendCallback([this] {
                               continueText->SetActive(true);
                               DialogView::Pulse(*continueText);
                           });
    }

    void Pose(int index) const {
        if (_hasFigure) {
            skeletonGraphic->SetAnimationAt(index, true);
        }
    }

    // Follows onAsking: the gesture starts when a question begins to type, and is stopped once the
    // question stands.
    void SetTalking(bool talking) const {
        if (_hasFigure && talking) {
            skeletonGraphic->PlayOver(TalkGesture, true);
        } else if (_hasFigure) {
            skeletonGraphic->StopPlayingOver();
        }
    }

    void ShowFeeling(const DialogAnswerSelectedSignal& answer) const {
        if (_hasFigure) {
            skeletonGraphic->PlayOver(answer.isValid ? PleasedGesture : DisappointedGesture);
        }
    }

    Ref<DialogView> dialogView;
    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<Node> girlParticles;
    Ref<Node> continueText;
    Ref<Button> continueButton;
    Ref<Node> progressBar;
    AudioClip finalClip;

    /// Her pose during the dialog; she ends in the next one.
    int _animationIndex = 0;
    bool _hasFigure = false;
    Task<> _dialog;
    Tween _endSequence;
};

}  // namespace

HOLLYFEN_COMPONENT(DialogWindow);

}  // namespace hollyfen
