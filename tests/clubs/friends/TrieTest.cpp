/*
 * Pins down the order in which Collections::Trie walks its keys, how it counts and prunes them,
 * and how it fails. A node's own value comes before its branches, and branches come in the order
 * they were made; GetByPrefix(), Keys() and Values() all follow from that.
 */
#include "clubs/friends/Trie.h"

#include <gmock/gmock.h>

namespace {

using Collections::Trie;
using testing::ElementsAre;

List<QString> keysByPrefix(const Trie<int>& trie, const QString& prefix)
{
    List<QString> keys;
    for (const auto& entry : trie.GetByPrefix(prefix))
        keys.push_back(entry.Key);
    return keys;
}

TEST(TrieTest, APrefixGivesItsOwnKeyFirstThenTheBranchesInTheOrderTheyWereMade)
{
    // "ab" is added after "abc" and "abd" but lies on the node above them, so it comes first. "aa"
    // was added after "b", yet precedes it in Keys(), since the branch of "a" was made first.
    Trie<int> trie;
    trie.Add("abc", 1);
    trie.Add("abd", 2);
    trie.Add("ab", 3);
    trie.Add("b", 4);
    trie.Add("aa", 5);
    EXPECT_THAT(keysByPrefix(trie, "a"), ElementsAre("ab", "abc", "abd", "aa"));
    EXPECT_THAT(keysByPrefix(trie, "ab"), ElementsAre("ab", "abc", "abd"));
    EXPECT_THAT(keysByPrefix(trie, "x"), ElementsAre());
    EXPECT_THAT(keysByPrefix(trie, "abcd"), ElementsAre());
    EXPECT_THAT(trie.Keys(), ElementsAre("ab", "abc", "abd", "aa", "b"));
    EXPECT_THAT(trie.Values(), ElementsAre(3, 1, 2, 5, 4));
    EXPECT_EQ(trie.Count(), 5);
}

TEST(TrieTest, RemovingAKeyPrunesOnlyTheNodesThatLeadToNoOtherKey)
{
    Trie<int> trie;
    trie.Add("abc", 1);
    trie.Add("ab", 2);
    // The node of "ab" loses its value but stays, because it leads to "abc". Removing "abc" then
    // takes the whole chain away, up to the root.
    EXPECT_TRUE(trie.Remove("ab"));
    EXPECT_FALSE(trie.Remove("ab"));
    EXPECT_THAT(keysByPrefix(trie, "a"), ElementsAre("abc"));
    EXPECT_TRUE(trie.Remove("abc"));
    EXPECT_TRUE(trie.root.children.empty());
    EXPECT_EQ(trie.Count(), 0);

    trie.Add("abc", 1);
    // Removing an entry, unlike a key, also compares the value: 9 is not the stored 1, so nothing
    // goes.
    trie.Remove(Collections::TrieEntry<int>{"abc", 9});
    EXPECT_TRUE(trie.ContainsKey("abc"));
    EXPECT_TRUE(trie.Remove(Collections::TrieEntry<int>{"abc", 1}));
    EXPECT_FALSE(trie.ContainsKey("abc"));
}

TEST(TrieTest, WritingAKeyOnTheWayToAnotherCountsItOnceAndReplacesLater)
{
    Trie<int> trie;
    trie.Add("abc", 1);
    // The node exists already as a step to "abc" but has no value, so this counts as a new key.
    // The second set() finds a value and only replaces it.
    trie.set("ab", 2);
    EXPECT_EQ(trie.Count(), 2);
    trie.set("ab", 3);
    EXPECT_EQ(trie.Count(), 2);
    EXPECT_EQ(trie["ab"], 3);
    // Starts at -1 to show that a failed lookup overwrites it with 0.
    int value = -1;
    EXPECT_FALSE(trie.TryGetValue("a", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(trie.TryGetValue("abc", value));
    EXPECT_EQ(value, 1);

    trie.Clear();
    EXPECT_EQ(trie.Count(), 0);
    EXPECT_THAT(trie.Keys(), ElementsAre());
}

TEST(TrieTest, TheEmptyKeyIsFoundByTheEmptyPrefixButNotByTheWholeWalk)
{
    Trie<int> trie;
    trie.Add("b", 1);
    // The empty key is stored at the root itself. Keys() passes it over while Count() includes it,
    // so the two can differ by one.
    trie.Add("", 2);
    EXPECT_THAT(keysByPrefix(trie, ""), ElementsAre("", "b"));
    EXPECT_THAT(trie.Keys(), ElementsAre("b"));
    EXPECT_EQ(trie.Count(), 2);
}

TEST(TrieTest, MisuseFailsWithItsOwnTexts)
{
    Trie<int> trie;
    trie.Add("ab", 1);
    // Caught by hand, since the parameter's name and the text are checked and not only the type.
    try {
        trie.Add("ab", 2);
        ADD_FAILURE() << "a second ab was taken";
    } catch (const Collections::ArgumentError& error) {
        EXPECT_EQ(error.ParamName, "key");
        EXPECT_THAT(error.what(), testing::HasSubstr("An element with the same charKey already exists: 'ab'"));
    }
    // QString() is a null string and refused, unlike "", which is a valid key.
    EXPECT_THROW(trie.Add(QString(), 1), Collections::ArgumentNullError);
    EXPECT_THROW(trie.ContainsKey(QString()), Collections::ArgumentNullError);
    EXPECT_THROW(trie.Remove(QString()), Collections::ArgumentNullError);
    try {
        (void)trie["a"];
        ADD_FAILURE() << "a key not stored was read";
    } catch (const Collections::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "The given charKey was not present in the trie.");
    }
    EXPECT_EQ((Collections::TrieEntry<int>{"ab", 1}.toString()), "[ab, 1]");
}

TEST(TrieTest, TheComparerDecidesWhichCharactersMatch)
{
    Trie<int> trie([](QChar a, QChar b) { return a.toLower() == b.toLower(); });
    trie.Add("Ana", 1);
    EXPECT_TRUE(trie.ContainsKey("aNA"));
    // The key comes back as it was added, not as it was asked for.
    EXPECT_THAT(keysByPrefix(trie, "AN"), ElementsAre("Ana"));
    EXPECT_THROW(trie.Add("ana", 2), Collections::ArgumentError);
}

} // namespace
