/*
 * Writes the privacy setting first, then runs the session until the scene is "Main".
 */
#include "play/SkipIntro.h"

#include "play/PlaySession.h"

namespace hollyfen {

void SkipIntro(PlaySession& session) {
    StoredSettings::Current().SetInt("PrivacyPolicyKey", 1);
    session.Until("the main screen", [] { return Stage::Current().SceneName() == "Main"; });
}

} // namespace hollyfen
