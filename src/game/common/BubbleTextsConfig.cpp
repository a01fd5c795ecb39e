/*
 * Ties the members of the phrase settings to the keys under which they are read.
 */
#include "game/common/BubbleTextsConfig.h"

namespace hollyfen {

// The keys are plain strings, apart from the members' names: renaming a member leaves the data
// readable, while changing a key loses the value stored under the old one.
void BubbleTextsConfig::Describe(Fields& fields) {
    fields("maxClickCount", maxClickCount);
    fields("clickTimeSpan", clickTimeSpan);
    fields("idlenessTimeSpan", idlenessTimeSpan);
    fields("comebackTimeSpan", comebackTimeSpan);
    fields("clickedGirlNormalPhraseAlias", clickedGirlNormalPhraseAlias);
    fields("clickedGirlNormalPhrasesCount", clickedGirlNormalPhrasesCount);
    fields("clickedGirlCooldownPhraseAlias", clickedGirlCooldownPhraseAlias);
    fields("comeBackPhrasesAlias", comeBackPhrasesAlias);
    fields("comeBackPhrasesCount", comeBackPhrasesCount);
    fields("roomIdlenessPhraseAlias", roomIdlenessPhraseAlias);
    fields("roomIdlenessPhrasesCount", roomIdlenessPhrasesCount);
    fields("progressCompletedPhraseAlias", progressCompletedPhraseAlias);
    fields("giftGivenPhraseAlias", giftGivenPhraseAlias);
    fields("giftGivenPhrasesCount", giftGivenPhrasesCount);
}

}  // namespace hollyfen
