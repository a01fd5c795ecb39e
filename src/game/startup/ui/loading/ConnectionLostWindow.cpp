#include "engine/ui/Button.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/WindowBack.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

/// Says that the device is offline; its retry button works once it no longer is. The first argument is the action of
/// a retry. The second is either the action of giving up, or a flag that says whether the player may give up at all.
class ConnectionLostWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("closeButton", closeButton);
        fields("retryButton", retryButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        _callBack = args.GetOr<Action>(0);
        _closeCallBack = args.GetOr<Action>(1);
        back->IgnoreBackClick(static_cast<bool>(_closeCallBack));
        if (const bool* mayClose = args.TryGet<bool>(1)) {
            closeButton->SetActive(*mayClose);
            ignoreHide = true;
            back->onBackClickEvent.RemoveAll(*this);
            back->onCloseClickEvent.RemoveAll(*this);
        }
        closeButton->onClick.Add(*this, &UIWindow::Close);
        retryButton->onClick.Add(*this, &ConnectionLostWindow::Retry);
        AnimatedWindow::Init(windows, args);
    }

private:
    void Retry() {
        if (Device::Current().isOnline && !IsClosing()) {
            _retried = true;
            Close();
        }
    }

    void OnCloseRequested() override {
        if (!_retried) {
            RunIfSet(_closeCallBack);
        }
        AnimatedWindow::OnCloseRequested();
    }

    /// The retry waits until the key is free, because it may well have to open this window again.
    void OnClose() override {
        AnimatedWindow::OnClose();
        if (_retried) {
            RunIfSet(_callBack);
        }
    }

    Ref<Button> closeButton;
    Ref<Button> retryButton;
    Action _callBack;
    Action _closeCallBack;
    bool _retried = false;
};

}  // namespace

HOLLYFEN_COMPONENT(ConnectionLostWindow);

}  // namespace hollyfen
