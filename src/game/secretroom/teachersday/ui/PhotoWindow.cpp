#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

/// A photo just won on the teachers' wheel, shown large before it goes to the chat. It takes the photo's picture.
class PhotoWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("image", image);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        if (const auto* picture = args.TryGet<Sprite>(0)) {
            image->SetSprite(*picture);
        }
    }

private:
    Ref<Image> image;
};

}  // namespace

HOLLYFEN_COMPONENT(PhotoWindow);

}  // namespace hollyfen
