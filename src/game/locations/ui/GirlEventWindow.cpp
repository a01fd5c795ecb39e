/*
 * Dresses the girls, pops the window's elements in one by one, waits for a close request, pops
 * them out in reverse order and shows a photo before the window closes. Init applies the arguments
 * and starts Show, which runs the rest over many frames. Two flags join Show to OnCloseRequested:
 * one says that requests count now, the other that one has come.
 */
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Label.h"
#include "game/common/ui/ClothesChanger.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/ui/motion/PopIn.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

constexpr Seconds PopTime = 0.3s;
constexpr float PopOutPeak = 1.15F;
constexpr Seconds PopGap = 0.2s;
// Shares of PopTime: of 0.3 s, about 0.1 s goes to growing and about 0.2 s to settling.
constexpr double GrowShare = 0.33;
constexpr double SettleShare = 0.66;

/// Girls in chosen looks, one after another, and then a photo of theirs. Takes the ids of the looks, the photo and,
/// where the window has a bubble for it, the line that one of them says.
class GirlEventWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("graphics", graphics);
        fields("indexes", indexes);
        fields("appear", appear);
        fields("line", line);
        fields("lineText", lineText);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const auto presets = args.GetOr<std::vector<int>>(0);
        _photo = args.GetOr<Sprite>(1);
        if (line && lineText) {
            const auto said = args.GetOr<std::string>(2);
            line->SetActive(!said.empty());
            lineText->SetText(said);
        }
        for (std::size_t index = 0; index < graphics.size() && index < indexes.size(); ++index) {
            // `indexes` says which preset each graphic takes: with indexes 1, 0 and presets 7, 9
            // the first graphic gets 9 and the second 7. A negative index turns into a huge number
            // and fails the check below, so that graphic is left as it was.
            const auto position = static_cast<std::size_t>(indexes[index]);
            if (position < presets.size()) {
                graphics[index]->SetClothesPreset(presets[position]);
            }
        }
        Show();
    }

private:
    // Does not close the window itself. A request that comes before all elements have been started
    // is dropped, not remembered, and a later one only lets Show go on.
    void OnCloseRequested() override {
        if (_closeEnabled) {
            _clicked = true;
        }
    }

    Task<> Show() {
        // All elements are hidden before the first one pops in, or the later ones would be seen
        // while they wait for their turn.
        for (const Ref<PopInElement>& element : appear) {
            element->GetNode().SetScale(0.0F);
        }
        for (const Ref<PopInElement>& element : appear) {
            element->Appear();
            co_await NextFrame();
            co_await Delay(PopGap);
        }
        _closeEnabled = true;
        co_await WaitUntil([this] { return _clicked; });
        for (auto element = appear.rbegin(); element != appear.rend(); ++element) {
            // The pop is not awaited, and the gap of 0.2 s is shorter than its 0.3 s, so
            // neighbouring elements overlap as they leave.
            PopScale(**element, PopOutPeak, PopTime * GrowShare, PopTime * SettleShare, 0.0F);
            co_await NextFrame();
            co_await Delay(PopGap);
        }
        const auto photo = Windows().CreateSequence();
        photo->AddWindow("HotPhotoView", {_photo});
        // Calls the base's method by name, because the override here would only set `_clicked`
        // again and leave the window open.
        photo->onSequenceCompleted.Add(*this, [this] { AnimatedWindow::OnCloseRequested(); });
        photo->Start();
    }

    std::vector<Ref<ClothesChanger>> graphics;
    std::vector<int> indexes;
    std::vector<Ref<PopInElement>> appear;
    OptionalRef<Node> line;
    OptionalRef<Label> lineText;

    bool _closeEnabled = false;
    bool _clicked = false;
    Sprite _photo;
};

}  // namespace

HOLLYFEN_COMPONENT(GirlEventWindow);

}  // namespace hollyfen
