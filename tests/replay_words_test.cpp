/*
 * Checks how a script line is cut into words and how a key word becomes a list of keys, with an
 * empty optional for bad input.
 */
#include <gtest/gtest.h>

#include "tools/replay/replay_words.h"

using Keys = std::vector<std::string>;

TEST(ReplayWords, SplitKeepsQuotedBlanks) {
    // The quotes stay on the word, so that quoted text can still be told from a bare word such as
    // a key name.
    EXPECT_EQ(*splitWords("expect 2 10 \"Disk No:2    DE\""), (Keys{"expect", "2", "10", "\"Disk No:2    DE\""}));
    EXPECT_EQ(*splitWords("keys \"a \\\" b\"*2 SPACE"), (Keys{"keys", "\"a \" b\"*2", "SPACE"}));
    EXPECT_FALSE(splitWords("expect 1 1 \"open"));
}

TEST(ReplayWords, KeyWords) {
    // The length is given because a plain C string would end at the leading NUL.
    const std::string up("\0H", 2);
    const struct {
        const char* word;
        Keys keys;
    } cases[] = {
        {"SPACE", {" "}},
        {"RETURN", {"\r"}},
        {"UP", {up}},
        {"F10", {std::string("\0D", 2)}},
        {"UP*3", {up, up, up}},
        {"\"3,5\"", {"3", ",", "5"}},
        {"\"ab\"*2", {"a", "b", "a", "b"}},
        {"\"*\"", {"*"}},
        {"\"\"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(*keysOfWord(c.word), c.keys) << c.word;
    for (const char* bad : {"UPP", "UP*", "UP*x", "up", "\"a"}) EXPECT_FALSE(keysOfWord(bad)) << bad;
}

TEST(ReplayWords, RepeatsUpToTheCap) {
    EXPECT_EQ(keysOfWord("UP*100000")->size(), kMaxKeysPerLine);
    // 50001 repeats of two keys make 100002. The last count is 2^63 - 1, where doubling would
    // overflow a signed 64-bit number, yet count() must still come out above the cap.
    for (const char* tooMany : {"UP*100001", "\"ab\"*50001", "\"ab\"*9223372036854775807"}) {
        EXPECT_FALSE(keysOfWord(tooMany)) << tooMany;
        EXPECT_GT(parseKeyWord(tooMany)->count(), kMaxKeysPerLine) << tooMany;
    }
}
