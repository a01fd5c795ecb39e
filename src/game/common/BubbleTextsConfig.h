#pragma once

#include <string>

#include "core/records/Fields.h"
#include "core/time/TimeSpan.h"

namespace hollyfen {

/// The configuration "BubbleTexts": when the girls and the teachers speak, and the formats of their phrases'
/// translation keys.
struct BubbleTextsConfig {
    void Describe(Fields& fields);

    /// How many tap phrases a girl has.
    int maxClickCount = 0;
    TimeSpan idlenessTimeSpan;
    /// How long the player must have been away to be greeted.
    TimeSpan comebackTimeSpan;
    /// {0} is the girl's id and {1} the tap's number, from 1.
    std::string clickedGirlNormalPhraseAlias;
    /// {0} is the girl's id.
    std::string progressCompletedPhraseAlias;

    // In these {0} is a random number from 1 to the count.
    std::string comeBackPhrasesAlias;
    int comeBackPhrasesCount = 0;
    std::string roomIdlenessPhraseAlias;
    int roomIdlenessPhrasesCount = 0;
    std::string giftGivenPhraseAlias;
    int giftGivenPhrasesCount = 0;

    // Part of the format, but without effect.
    TimeSpan clickTimeSpan;
    int clickedGirlNormalPhrasesCount = 0;
    std::string clickedGirlCooldownPhraseAlias;
};

}  // namespace hollyfen
