/*
 * Checks how a pool accepts, refuses and hands back objects it does not own, using tokens that
 * write down which callbacks they received.
 */
#include <gtest/gtest.h>

#include "game/framework/pool/PoolManager.h"

namespace hollyfen {
namespace {

struct Token : Owner, IPoolObject<std::string> {
    std::string Group() const override { return "a"; }
    void Create() override { history += "out "; }
    void OnPush() override { history += "in "; }
    void FailedPush() override { history += "refused "; }

    std::string history;
};

struct GoldToken : Token {};

TEST(PoolManagerTest, TheLimitCountsGroupsAndThenRefusesEveryPush) {
    PoolManager<std::string, Token> pool(3);
    Token tokens[5];
    EXPECT_TRUE(pool.Push("a", tokens[0]));
    EXPECT_TRUE(pool.Push("a", tokens[1]));
    EXPECT_TRUE(pool.Push("b", tokens[2]));
    // Once three pushes have been accepted, a new group and a known one are refused alike. The
    // refused token hears FailedPush and no OnPush.
    EXPECT_FALSE(pool.Push("c", tokens[3]));
    EXPECT_FALSE(pool.Push("a", tokens[4]));
    EXPECT_EQ(tokens[4].history, "refused ");
}

TEST(PoolManagerTest, ObjectsLeaveInPushOrderAndOnlyOnce) {
    PoolManager<std::string, Token> pool(9);
    Token first;
    Token destroyed;
    GoldToken gold[2];
    for (Token* token : std::initializer_list<Token*>{&destroyed, &first, &gold[0], &first, &gold[1]}) {
        pool.Push("a", *token);
    }
    destroyed.EndLifetime();
    // Three live tokens are still held, as the pops below show, so this count is not the number of
    // objects.
    EXPECT_EQ(pool.CacheCount(), 2);
    EXPECT_EQ(pool.Pop<GoldToken>([&](const GoldToken& token) { return &token == &gold[1]; }), &gold[1]);
    EXPECT_EQ(pool.Pop<GoldToken>("a"), &gold[0]);
    EXPECT_EQ(pool.Pop("a"), &first);
    // The second push of a held token called neither OnPush nor FailedPush.
    EXPECT_EQ(first.history, "in out ");
    EXPECT_EQ(pool.Pop("a"), nullptr);
    EXPECT_FALSE(pool.Contains("a"));
}

}  // namespace
}  // namespace hollyfen
