#pragma once

#include "core/time/DateTime.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Label;

/// One button of the home screen's offer bar.
class WeeklyOfferUIItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Counts the label down to the offer's end while the button is shown.
    void SetTime(DateTime end);

    Action onButtonClick;

private:
    void OnStarted() override;
    void OnActivated() override;
    void ShowTime();

    Ref<Button> button;
    OptionalRef<Label> text;

    DateTime _end = DateTime::MinValue();
    /// The end last given, which a button shown later counts down to from then on.
    DateTime _wantedEnd = DateTime::MinValue();
};

}  // namespace hollyfen
