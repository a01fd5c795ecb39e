#pragma once

namespace hollyfen {

class Label;

/// Shows on the label, every frame, the time left of the quiz host's twelve hours, or "--:--:--" before the first
/// quiz and once they have run out. `worded` puts it into the "time left" wording.
void FollowQuizTurn(Label& label, bool worded);

}  // namespace hollyfen
