#pragma once

namespace hollyfen {

class PlaySession;

/// Steps a game that has just been started on to the main screen, as for a player who knows it already.
void SkipIntro(PlaySession& session);

} // namespace hollyfen
