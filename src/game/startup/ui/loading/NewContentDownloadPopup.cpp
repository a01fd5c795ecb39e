/*
 * Shows a location's picture and name with a progress bar while its bundle downloads, then runs
 * the given action and closes. Init reads the arguments and starts Download, whose task is kept in
 * _download so that closing the window can cancel it. Download tries again after an error while
 * the device is online; once offline it opens the connection-lost window, where a retry starts a
 * new Download and giving up closes this popup.
 */
#include <cmath>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/LocationBundles.h"
#include "game/common/WindowsList.h"
#include "game/framework/assets/ResourceStorage.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/TaskUtils.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

/// Downloads a location that the player opens for the first time. Its arguments come in any order: the location's
/// picture, name and number, and the action to run once it is on the device.
class NewContentDownloadPopup final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("closeButton", closeButton);
        fields("locationImage", locationImage);
        fields("locationName", locationName);
        fields("locationId", locationId);
        fields("progressBar", progressBar);
        fields("progressPercent", progressPercent);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        if (closeButton) {
            closeButton->onClick.Add(*this, &UIWindow::Close);
        }
        for (std::size_t index = 0; index < args.Count(); ++index) {
            // Each argument is offered to all four fields, and GetOr gives back the current value
            // where the type does not fit. Of two arguments with the same type, the later one
            // wins.
            locationImage->SetSprite(args.GetOr(index, locationImage->GetSprite()));
            locationName->SetText(args.GetOr(index, locationName->Text()));
            _currentId = args.GetOr(index, _currentId);
            _callback = args.GetOr(index, _callback);
        }
        // Padded to at least two digits: 7 becomes 07, and 12 stays as it is.
        locationId->SetText(fmt::format("{:02}", _currentId));
        ShowProgress(0.0F);
        StartDownload();
        AnimatedWindow::Init(windows, args);
    }

private:
    void StartDownload() { _download = Download(); }

    Task<> Download() {
        while (Device::Current().isOnline) {
            const auto download = ResourceStorage::DownloadBandle(LocationBundles::KeyOf(_currentId));
            // Going offline ends this loop as well; unless the download has succeeded by then, the
            // outer loop ends too and the connection-lost window opens.
            while (!download->IsDownloaded() && Device::Current().isOnline) {
                ShowProgress(download->CurrentDownloadValue());
                co_await NextFrame();
            }
            if (download->Status() == OperationStatus::Succeeded) {
                Finish(*download);
                co_return;
            }
            if (Device::Current().isOnline) {
                Log::Warning("Download error : '{}'", "Failed");
                co_await Delay(LocationBundles::RetryDelay);
            }
        }
        co_await OpenWhenClosed(*this, std::string(WindowsList::ConnectionLostWindow),
                                {Guarded(*this, [this] { StartDownload(); }), Guarded(*this, [this] { Close(); })});
    }

    void Finish(const BundleDownloadOperation& download) {
        Log::Info("FillingProgressBar Status {}  download {}   cur downvalue {}", "Succeeded", download.IsDownloaded(),
                  download.CurrentDownloadValue());
        ShowProgress(1.0F);
        // Run before Close, because closing leads to OnCloseRequested, which cancels the very task
        // that this is part of.
        RunIfSet(_callback);
        Close();
    }

    void ShowProgress(float fraction) const {
        progressBar->SetValue(fraction);
        // Rounded to the nearest whole percent, so 0.456 shows as 46%.
        progressPercent->SetText(fmt::format("{}%", std::lrint(fraction * 100.0F)));
    }

    /// A player who has walked away must not be taken to the location after all.
    void OnCloseRequested() override {
        _download.Cancel();
        AnimatedWindow::OnCloseRequested();
    }

    OptionalRef<Button> closeButton;
    Ref<Image> locationImage;
    Ref<Label> locationName;
    Ref<Label> locationId;
    Ref<Slider> progressBar;
    Ref<Label> progressPercent;

    Action _callback;
    int _currentId = 0;
    Task<> _download;
};

}  // namespace

HOLLYFEN_COMPONENT(NewContentDownloadPopup);

}  // namespace hollyfen
