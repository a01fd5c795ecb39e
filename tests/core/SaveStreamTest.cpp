/*
 * Checks that what ToSaveStream writes comes back through FromSaveStream with its values, types
 * and shared objects, and that foreign or damaged bytes end in a SaveStreamError. Vault has fields
 * of many kinds, and FullVault fills them for the tests that need a rich stream. Other tests open
 * the bytes through StreamGraph or edit them in place, so they depend on the exact spelling of
 * names and lengths in the stream.
 */
#include <deque>
#include <map>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/records/Json.h"
#include "core/savestream/SaveStream.h"
#include "core/savestream/StreamGraph.h"
#include "core/text/Strings.h"
#include "core/time/DateTime.h"

namespace hollyfen {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Metal { Tin, Gold };

struct Piece : Record {
    void Describe(Fields& fields) override {
        fields("weight", weight);
        // The stream holds this under <Worn>k__BackingField, not under the name given here.
        fields.Property("Worn", worn);
        fields("_next", next);
    }
    float weight = 0;
    bool worn = false;
    std::shared_ptr<Piece> next;
};

struct Coin final : Piece {
    void Describe(Fields& fields) override {
        // Coin has no member behind this name, yet _mint appears among the names in the stream.
        fields.ManagerReference("_mint", "Vault.Mint");
        fields("metal", metal);
        fields.Inherited<Piece>(*this);
    }
    Metal metal = Metal::Tin;
};

// Has a tag entry but no entry as a saved class, so it can be written but is refused on reading.
struct Fake final : Piece {};

struct Vault {
    void Describe(Fields& fields) {
        fields("name", name);
        fields("code", code);
        fields("opened", opened);
        fields("amounts", amounts);
        fields("empty", empty);
        fields("visitors", visitors);
        fields("shelves", shelves);
        fields("pieces", pieces);
        fields("anything", anything);
    }
    std::string name = "unnamed";
    std::optional<int> code;
    DateTime opened;
    std::map<Metal, BigInteger> amounts;
    std::map<Metal, BigInteger> empty;
    std::deque<std::string> visitors;
    std::vector<SavedArray<int>> shelves;
    std::vector<std::shared_ptr<Piece>> pieces;
    std::vector<SharedValue> anything;
};

const ClassEntry classes[] = {SavedClass<Piece>("Vault.Piece"), SavedClass<Coin>("Vault.Coin"),
                              TaggedClass<Fake>("Vault.Fake")};

// Puts a value behind a SharedValue so that one list can hold many types. T is taken from the
// argument, which is why the text is passed as "text"s: without the suffix a character pointer
// would be stored.
template <class T>
SharedValue Boxed(T value) {
    return Share(std::make_shared<T>(std::move(value)));
}

Vault FullVault() {
    const auto coin = std::make_shared<Coin>();
    coin->metal = Metal::Gold;
    coin->weight = 0.25F;
    coin->worn = true;
    // The name is 204 bytes long, as ë takes two, which is more than seven bits of a length can
    // count. The coin stands in the list twice to test sharing, and 10 to the power of 30 exceeds
    // 64 bits.
    return {.name = "Zoë" + std::string(200, '!'),
            .code = 7,
            .opened = DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Local),
            .amounts = {{Metal::Tin, -2147483648}, {Metal::Gold, BigInteger::Pow(10, 30)}},
            .empty = {},
            .visitors = {"a", "b"},
            .shelves = {{1, 2}, {}},
            .pieces = {coin, std::make_shared<Piece>(), coin},
            .anything = {Boxed(Metal::Gold), Boxed(5), Boxed("text"s), SharedValue(), Boxed(SavedArray<int>{7}),
                         Boxed(std::vector{7}), Boxed(BigInteger(-3)), Boxed(TimeSpan::FromHours(1))}};
}

TEST(SaveStream, EveryKindOfValueComesBackWithItsTypeAndSharing) {
    const Vault vault = FullVault();
    const auto loaded = FromSaveStream<Vault>(ToSaveStream(vault));
    // Comparing with class tags makes a Coin that came back as a plain Piece show up as a
    // difference.
    EXPECT_EQ(ToJson(loaded, ClassTags::Honour), ToJson(vault, ClassTags::Honour));
    EXPECT_EQ(loaded.opened.Kind(), DateTimeKind::Local);
    // Compares pointers: both places must hold one and the same coin, which the JSON cannot show.
    EXPECT_EQ(loaded.pieces.at(0), loaded.pieces.at(2));
    for (std::size_t i = 0; i < vault.anything.size(); ++i) {
        EXPECT_EQ(loaded.anything.at(i).type, vault.anything[i].type) << i;
    }
}

TEST(SaveStream, EachStreamSpellsOutItsOwnClassesWhateverWasWrittenBefore) {
    // A thread of its own has written nothing before.
    std::string fresh;
    std::thread([&fresh] { fresh = ToSaveStream(FullVault()); }).join();
    const std::string first = ToSaveStream(FullVault());
    // Writes a class that the next vault holds too. Anything remembered from this stream would
    // change the bytes that follow.
    static_cast<void>(ToSaveStream(Coin()));
    const std::string again = ToSaveStream(FullVault());
    EXPECT_EQ(first, fresh);
    EXPECT_EQ(again, fresh);
    EXPECT_EQ(ToJson(FromSaveStream<Vault>(again), ClassTags::Honour), ToJson(FullVault(), ClassTags::Honour));
}

TEST(SaveStream, AListOfObjectsNeverLoadsWithAGap) {
    Vault vault;
    vault.pieces = {nullptr, std::make_shared<Piece>()};
    // The null is dropped on reading, so two entries go in and one comes out.
    EXPECT_THAT(FromSaveStream<Vault>(ToSaveStream(vault)).pieces, ElementsAre(testing::NotNull()));
}

TEST(SaveStream, PrivateMembersOfABaseClassCarryItsName) {
    const std::string bytes = ToSaveStream(Coin());
    const StreamGraph graph(bytes);
    // The base class's _next and the field behind Worn carry the prefix "Piece+", while weight and
    // Coin's own _mint go without it.
    EXPECT_THAT(graph.Resolve(graph.Root()).instanceOf->memberNames,
                ElementsAre("_mint", "metal", "weight", "Piece+<Worn>k__BackingField", "Piece+_next"));
}

TEST(SaveStream, ToleratesOtherMembersLibrariesAndTheOlderList) {
    std::string bytes = ToSaveStream(FullVault());
    // Names in the stream follow a byte with their length, so each edit must keep the two in step.
    // The escapes are octal: \14 is 12, the length of "Piece+weight", and \33 is 27, which becomes
    // \25, or 21, once the six characters of "Piece+" are gone.
    bytes = ReplaceAll(bytes, "\4name", "\4nick");
    bytes = ReplaceAll(bytes, "Version=4.0.0.0", "Version=9.9.9.9");
    bytes = ReplaceAll(bytes, "\6_items\5_size", "\6_items\6_count");
    bytes = ReplaceAll(bytes, "\6weight", "\14Piece+weight");
    bytes = ReplaceAll(bytes, "\33Piece+<Worn>", "\25<Worn>");

    Vault expected = FullVault();
    // The renamed member no longer matches, so name keeps its default.
    expected.name = "unnamed";
    EXPECT_EQ(ToJson(FromSaveStream<Vault>(bytes)), ToJson(expected));
}

TEST(SaveStream, RefusesForeignClassesCyclesAndEndlessChains) {
    const auto failsWith = [](const Vault& vault, const char* problem) {
        // Written outside the checked lambda, so that the error has to come from reading.
        const std::string bytes = ToSaveStream(vault);
        EXPECT_THAT([&] { FromSaveStream<Vault>(bytes); }, ThrowsMessage<SaveStreamError>(HasSubstr(problem)));
    };
    Vault vault;
    vault.pieces = {std::make_shared<Fake>()};
    failsWith(vault, "Vault.Fake is not a saved class");

    vault.pieces = {std::make_shared<Piece>()};
    vault.pieces[0]->next = vault.pieces[0];
    failsWith(vault, "contains itself");

    // Opens the ring again, for otherwise the piece would keep itself alive through its own shared
    // pointer.
    vault.pieces[0]->next = nullptr;
    for (int i = 0; i < 100; ++i) {
        const auto outer = std::make_shared<Piece>();
        // Puts the new piece in the list and hands the old chain to its next, so the chain grows
        // at the front to 101 pieces.
        outer->next = std::exchange(vault.pieces[0], outer);
    }
    failsWith(vault, "nested too deeply");
    EXPECT_THROW(FromSaveStream<Vault>(ToSaveStream(Coin())), SaveStreamError);
}

TEST(SaveStream, ASmallStreamCannotSwellIntoALargeValue) {
    // 2000 pointers to one list of 2000 numbers. The stream can hold that list once, but as
    // separate lists it would unfold to 4,000,000 numbers.
    const std::vector shared(2000, std::make_shared<std::vector<int>>(2000));
    EXPECT_THROW(FromSaveStream<std::vector<std::vector<int>>>(ToSaveStream(shared)), SaveStreamError);

    const std::string header = ToSaveStream(Coin()).substr(0, 17);
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    const std::string hugeArray = "\x10\1\0\0\0\xFF\xFF\xFF\x7F"s;
    const std::string hugeRunOfNulls = "\x0E\xFF\xFF\xFF\x7F\x0B";
    EXPECT_THROW(StreamGraph(header + hugeArray + hugeRunOfNulls), SaveStreamError);
}

TEST(SaveStream, EveryCutFailsAndNoBitFlipDoesWorseThanFail) {
    const std::string bytes = ToSaveStream(FullVault());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Covers each proper beginning of the stream, from the empty one up to a single byte
        // short.
        EXPECT_THROW(FromSaveStream<Vault>(bytes.substr(0, i)), SaveStreamError) << i;
        std::string flipped = bytes;
        // The shift binds tighter than ^, so this flips one bit per byte: bit 2 in byte 10, as 10
        // % 8 is 2.
        flipped[i] = static_cast<char>(flipped[i] ^ 1 << i % 8);
        // A flipped bit may still give a readable vault, so success passes too; an exception of
        // another type would fail the test.
        try {
            FromSaveStream<Vault>(flipped);
        } catch (const SaveStreamError&) {
        }
    }
}

}  // namespace
}  // namespace hollyfen
