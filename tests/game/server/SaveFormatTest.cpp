/*
 * Pins down the stored form of saves. Objects are written to a stream and then either parsed as a
 * raw graph, to compare class, member and type names with a fixture, or loaded again, to compare
 * their contents. A sample save from another implementation is read value by value, and its
 * standard class names are looked for in the stream that this code writes from the same data.
 */
#include <map>
#include <regex>

#include "core/io/Files.h"
#include "core/records/Json.h"
#include "core/savestream/SaveStream.h"
#include "core/savestream/StreamGraph.h"
#include "core/savestream/StreamTypes.h"
#include "core/text/Strings.h"
#include "game/common/TavelWallet.h"
#include "support/game/LateGameSave.h"
#include "support/game/RulesTest.h"

namespace hollyfen {
namespace {

using StreamFormat::Declared;

using SaveFormat = RulesTest;

// Gives the name of a member's declared type. Primitives and their arrays are looked up in
// StreamTypes, and the kinds not listed fall through to the class name with its library part
// removed.
std::string TypeText(const StreamDeclaration& type) {
    switch (type.kind) {
        case Declared::Primitive:
            return StreamTypes::OfPrimitive(type.primitive).name;
        case Declared::PrimitiveArray:
            return StreamTypes::OfPrimitive(type.primitive).Array().name;
        case Declared::String:
            return "String";
        case Declared::Object:
            return "Object";
        default:
            return StreamTypes::WithoutLibraries(type.className);
    }
}

/// A class as a stream spells it out, in the short form of save-classes.txt.
std::string Spelled(const ValueType& type) {
    // A freshly created object is enough, since only the declarations in the stream are read, not
    // the values.
    const SharedValue object{type.create(), &type};
    const std::string bytes = WriteSaveStream(object.Get());
    const StreamGraph graph(bytes);
    const StreamClass& spelled = *graph.Resolve(graph.Root()).instanceOf;
    std::vector<std::string> members;
    for (std::size_t i = 0; i < spelled.memberNames.size(); ++i) {
        const std::string typeText = TypeText(spelled.memberTypes[i]);
        // References to managers are shortened to one word, without the member's name.
        members.push_back(typeText.starts_with("GamesCore.GameManagerReference`1")
                              ? "manager"
                              : fmt::format("{} {}", spelled.memberNames[i], typeText));
    }
    // Together with the replacements below this shortens generic names.
    // Dictionary`2[[System.String],[System.Int32]] first becomes Dictionary[String],[Int32]], then
    // "],[" turns into a comma and "]]" into "]", which gives Dictionary[String,Int32].
    static const std::regex noise(R"(System\.(Collections\.Generic\.|Numerics\.)?|k__BackingField|`\d\[)");
    const std::string text = std::regex_replace(Join(members, ", "), noise, "");
    return fmt::format("{}: {}", spelled.name, ReplaceAll(ReplaceAll(text, "],[", ","), "]]", "]"));
}

// Turning a container into JSON lets two separately loaded objects be compared by content. An
// index past the end throws.
Json ObjectOf(const SaveContainer& save, std::size_t index) {
    return ToJsonValue(save.containers.at(index), ClassTags::Honour);
}

// Players' saves hold these names. A change here needs a way to read the old ones.
TEST_F(SaveFormat, TheStoredClassesKeepTheirNamesMembersAndTypes) {
    StreamTypes types;
    for (const std::string& line : Split(Trim(Files::Read("tests/fixtures/save-classes.txt")), '\n')) {
        // The class name is the part of the line before the first colon. An unknown name yields a
        // text that cannot equal the line, so the failure shows the line and the loop goes on to
        // the rest.
        const ValueType* type = types.Find(line.substr(0, line.find(':')));
        EXPECT_EQ(type != nullptr ? Spelled(*type) : "no such class", line);
    }
}

// Two types of one name, such as a map and an unordered map, would come back from a save as the same one.
TEST_F(SaveFormat, EveryTypeThatCanBeStoredComesBackAsItself) {
    for (const ClassEntry& entry : ClassTable::Entries()) {
        if (entry.isSaved && entry.type->create != nullptr) {
            // The object is stored as a SharedValue, so the type asked for on loading does not say
            // which class it is. That has to come from the stream itself.
            const std::vector<SharedValue> stored{{entry.type->create(), entry.type}};
            const auto loaded = FromSaveStream<std::vector<SharedValue>>(ToSaveStream(stored));
            EXPECT_EQ(TypeName(*loaded.at(0).type->info), TypeName(*entry.type->info));
        }
    }
}

TEST_F(SaveFormat, AllFifteenObjectsSurviveTheRoundTrip) {
    const SaveContainer save = LateGameSave();
    const auto loaded = FromSaveStream<SaveContainer>(ToSaveStream(save));
    // This stops the test if the counts differ, because the loop uses the same index for both
    // saves.
    ASSERT_EQ(loaded.containers.size(), 15U);
    for (std::size_t i = 0; i < loaded.containers.size(); ++i) {
        EXPECT_EQ(ObjectOf(loaded, i), ObjectOf(save, i));
    }
}

TEST_F(SaveFormat, ReadsASaveWrittenByAnotherImplementation) {
    const auto save = FromSaveStream<SaveContainer>(Files::Read("tests/fixtures/sample-save.dat"));
    ASSERT_EQ(save.containers.size(), 10U);
    EXPECT_EQ(save.deviceUUID, "sample-device");
    EXPECT_EQ(save.saveTime.Kind(), DateTimeKind::Local);

    TavelWallet& wallet = *save.Find<TavelWallet>();
    EXPECT_EQ(wallet.GetCurrency(TavelCurrencyType::Money), BigInteger::Parse("123456789012345678901234567890"));
    EXPECT_EQ(wallet.GetCurrency(TavelCurrencyType::Energy), 42);
    // 2147483648 is one more than a signed 32-bit integer can hold, so a reader that narrows
    // amounts would fail here.
    EXPECT_EQ(wallet.GetCurrency(TavelCurrencyType::Crystals), 2147483648);

    const DataStorage& data = *save.Find<DataStorage>();
    EXPECT_EQ(data.TryGetData<std::string>("Username"), "Zoë");
    // A key stored without a value differs from a missing key: Contains is true, yet there is no
    // string to get.
    EXPECT_TRUE(data.Contains("Avatar") && !data.TryGetData<std::string>("Avatar"));
    EXPECT_EQ(data.TryGetData<float>("SomeFloat"), 0.25F);
    EXPECT_EQ(data.TryGetData<std::vector<int>>("SomeList"), (std::vector{3, 1, 2}));
    EXPECT_EQ(data.TryGetData<SavedArray<int>>("SomeArray"), (SavedArray<int>{7, 8}));
    using Table = std::map<std::string, int>;
    EXPECT_EQ(data.TryGetData<Table>("SomeTable"), (Table{{"a", 1}, {"b", 2}}));
    // An empty table must come back as an empty map, not as no value at all.
    EXPECT_EQ(data.TryGetData<Table>("EmptyTable"), Table());

    // The indexes are the objects' places in the sample file, so this and the lines below also
    // depend on its order.
    EXPECT_EQ(ObjectOf(save, 5)["PlayerSessionCount"], 31);
    EXPECT_EQ(ObjectOf(save, 8)["questionsList"].ToString(), "[3,4,5]");
    const Json::Array quests = ObjectOf(save, 6)["quests"].Items();
    EXPECT_EQ(quests.at(0)["IsCompleted"], true);
    EXPECT_EQ(quests.at(1)["_moneyEarned"], 1200);
    for (const Json& quest : quests) {
        EXPECT_EQ(quest["rewards"].ToString(), R"([{"rewardType":1,"amount":15}])");
    }
}

TEST_F(SaveFormat, SpellsTheStandardClassesAsAnotherImplementationDoes) {
    const std::string theirs = Files::Read("tests/fixtures/sample-save.dat");
    const std::string ours = ToSaveStream(FromSaveStream<SaveContainer>(theirs));
    // The arguments may hold printable ASCII only, which keeps a match from running on into binary
    // data, and the lazy repeat stops at the first "]]".
    const std::regex standardClass(R"(System\.Collections\.Generic\.\w+`\d\[\[[ -~]*?\]\])");
    int found = 0;
    for (std::sregex_iterator name(theirs.begin(), theirs.end(), standardClass); name != std::sregex_iterator();
         ++name) {
        EXPECT_TRUE(Contains(ours, name->str())) << name->str();
        ++found;
    }
    // Without this count the test would pass if the pattern matched nothing.
    EXPECT_GT(found, 20);
}

}  // namespace
}  // namespace hollyfen
