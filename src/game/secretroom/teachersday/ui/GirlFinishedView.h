#pragma once

#include <array>
#include <string_view>

#include "core/async/Owner.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Label;

/// The message that a teacher has given everything she had on the wheel. It covers the wheel page until tapped.
class GirlFinishedView final : public Component {
public:
    static constexpr std::array<std::string_view, 3> MessageKeys = {"TeacherTask/Final_01", "TeacherTask/Final_02",
                                                                    "TeacherTask/Final_03"};

    void Describe(Fields& fields) override;

    /// Shows the message; its tap hides it and runs `onTap`.
    void EnableMessage(Action onTap);

protected:
    void OnCreated() override;

private:
    void OnTap();

    Ref<Label> messageText;
    Ref<Button> button;

    Action _onTap;
};

}  // namespace hollyfen
