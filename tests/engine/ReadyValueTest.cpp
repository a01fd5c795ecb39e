/*
 * Checks that a ReadyValue, prepared from a text before a build, sets the same value that parsing
 * the text during the build gives. A shared helper goes both ways for one type and one text; the
 * tests feed it plain values and assets whose files exist or not, and then try a field of another
 * type.
 */
#include <optional>

#include "core/math/Color.h"
#include "core/math/Vec2.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/templates/FieldBinder.h"
#include "engine/templates/ReadyValue.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

using ReadyValueTest = EngineTest;

/// What a build reads from the text, and what a value read ahead sets; nothing is read ahead from a text that a build
/// refuses, so that the build says what is wrong with it.
template <class T>
void ExpectSameAsRead(std::string_view text, bool readAhead) {
    SCOPED_TRACE(text);
    ReadyValue ready;
    ready.Prepare(TypeOf<T>(), text, Assets::Current());
    EXPECT_EQ(!ready.IsEmpty(), readAhead);

    T fromText{};
    bool refused = false;
    try {
        ParseInto(ValueOf(fromText), text);
    } catch (const Error&) {
        refused = true;
    }
    T fromReady{};
    EXPECT_EQ(ready.SetInto(ValueOf(fromReady), text), readAhead);
    // Where nothing is read ahead, the parse above may succeed or throw, as with a plain string
    // that is simply left to the build; a text that is read ahead must also parse.
    if (readAhead) {
        EXPECT_FALSE(refused);
        EXPECT_EQ(fromReady, fromText);
    }
}

TEST_F(ReadyValueTest, SetsWhatTheTextWouldAndLeavesTheRestToTheBuild) {
    ExpectSameAsRead<float>("0.25", true);
    ExpectSameAsRead<float>("-1e3", true);
    ExpectSameAsRead<float>("1.5 ", false);
    ExpectSameAsRead<float>("inf", false);
    ExpectSameAsRead<int>("42", true);
    ExpectSameAsRead<int>("4.2", false);
    ExpectSameAsRead<double>("0.1", true);
    ExpectSameAsRead<std::int64_t>("9000000000", true);
    ExpectSameAsRead<bool>("true", true);
    ExpectSameAsRead<bool>("false", true);
    ExpectSameAsRead<bool>("1", false);
    ExpectSameAsRead<Seconds>("0.6", true);
    ExpectSameAsRead<Vec2>("12 -3.5", true);
    ExpectSameAsRead<Vec2>("7", true);
    ExpectSameAsRead<Vec2>("1 2 3", false);
    ExpectSameAsRead<Color>("#ff4f8b", true);
    ExpectSameAsRead<Color>("#ff4f8b80", true);
    ExpectSameAsRead<Color>("rose", true);
    ExpectSameAsRead<Color>("pink-ish", false);
    ExpectSameAsRead<Layer>("Tutorial", true);
    ExpectSameAsRead<Layer>("Top", false);
    ExpectSameAsRead<std::optional<int>>("3", true);
    ExpectSameAsRead<std::optional<float>>("x", false);
    ExpectSameAsRead<std::string>("as it stands", false);
}

TEST_F(ReadyValueTest, ASoundOrAnAtlasIsReadAheadOnlyWhereItsFilesAre) {
    ExpectSameAsRead<AudioClip>("game/card_flip", true);
    // The value stays empty when the files are missing, so that a build meets the bad name itself.
    ExpectSameAsRead<AudioClip>("no/such/sound", false);
    ExpectSameAsRead<AudioClip>("", false);
    ExpectSameAsRead<SpriteAtlas>("items", true);
    ExpectSameAsRead<SpriteAtlas>("no/such/atlas", false);
}

TEST_F(ReadyValueTest, AValueIsSetOnlyIntoAFieldOfItsOwnType) {
    ReadyValue ready;
    ready.Prepare(TypeOf<float>(), "2", Assets::Current());
    int number = 5;
    // The text would do for an int as well, yet the value held is a float and must not reach one:
    // the call reports false and number keeps its 5.
    EXPECT_FALSE(ready.SetInto(ValueOf(number), "2"));
    EXPECT_EQ(number, 5);
    // Holding a value replaces the float prepared before, so asking for that type gives null
    // afterwards.
    ready.Hold(Vec2{1.0F, 2.0F});
    EXPECT_EQ(*ready.Get<Vec2>(), (Vec2{1.0F, 2.0F}));
    EXPECT_EQ(ready.Get<float>(), nullptr);
}

}  // namespace
}  // namespace hollyfen
