/*
 * Builds a mailto link from the player's text, the device data and the user ID, and opens it
 * through Links. Init fills the labels from the optional arguments and connects the send button;
 * the message is not put together until that button is clicked, so it holds the input field's text
 * at that moment.
 */
#include <string>

#include <fmt/core.h>

#include "core/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/server/NakamaServer.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace hollyfen {
namespace {

/// Hands the player's message, with what support needs to know of the device, to the mail application. Its optional
/// arguments are a title and an action to run when it closes.
class SupportWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("subjectText", subjectText);
        fields("sendButton", sendButton);
        fields("inputField", inputField);
        fields("heading", heading);
        fields("idText", idText);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        if (const auto* title = args.TryGet<std::string>(0)) {
            heading->SetText(*title);
        }
        if (const auto onClosed = args.GetOr<Action>(1)) {
            onCloseWindow.Add(*this, onClosed);
        }
        // Without a server the label keeps the text it had, and the mail body carries an empty
        // UUID.
        if (_server) {
            idText->SetText("UserID: " + _server->UserId());
        }
        sendButton->onClick.Add(*this, &SupportWindow::OnSendClicked);
    }

private:
    void OnSendClicked() const {
        const std::string& supportAddress = BuildSettings::Current().supportAddress;
        // In a build with no support address the button does nothing.
        if (supportAddress.empty()) {
            return;
        }
        const Device& device = Device::Current();
        const std::string body = fmt::format(
            "\n\n\n\n________\n\n Technical Information \n\nModel: {}\n\nOS: {}\n\nUUID: {}\n\n________\n\n{}",
            device.model, device.operatingSystem, _server ? _server->UserId() : "", inputField->Text());
        // The body holds line breaks and free text, so it must be escaped: a raw & in the message
        // would end the body and start another field. The address goes in as it is.
        Links::Current().Open(
            fmt::format("mailto:{}?subject={}&body={}", supportAddress, EscapeUrl(subjectText), EscapeUrl(body)));
    }

    std::string subjectText;
    Ref<Button> sendButton;
    Ref<InputField> inputField;
    Ref<Label> heading;
    Ref<Label> idText;
    GameManagerReference<NakamaServer> _server;
};

}  // namespace

HOLLYFEN_COMPONENT(SupportWindow);

}  // namespace hollyfen
