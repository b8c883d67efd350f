/*
 * Turns the words of a script line into the key texts to queue. splitWords() leaves the outer
 * quotes on a word, which is how parseKeyWord() tells text to type from a key name. A parsed word
 * holds one round of keys and a repeat number, so keysOfWord() can check count() against the limit
 * before appendTo() writes the repeats out.
 */
#include "tools/replay/replay_words.h"

#include <cstdlib>
#include <map>
#include <string>

#include "display/backend/utf8_text.h"
#include "display/keys.h"

namespace {

std::map<std::string, std::string> makeKeyNames() {
    std::map<std::string, std::string> names = {
        {"SPACE", kSpaceKey},
        {"RETURN", kReturnKey},
        {"BACKSPACE", kBackspaceKey},
        {"ESC", kEscapeKey},
        {"TAB", kTabKey},
        {"UP", kUpKey},
        {"DOWN", kDownKey},
        {"LEFT", kLeftKey},
        {"RIGHT", kRightKey},
        {"HOME", kHomeKey},
        {"END", extendedKey(kScanEnd)},
        {"PGUP", extendedKey(kScanPageUp)},
        {"PGDN", extendedKey(kScanPageDown)},
        {"INS", extendedKey(kScanInsert)},
        {"DEL", extendedKey(kScanDelete)},
    };
    // The function keys' scan codes run on from kScanF1, so F3 gets kScanF1 + 2.
    for (int n = 1; n <= 10; ++n) names["F" + std::to_string(n)] = extendedKey(static_cast<char>(kScanF1 + n - 1));
    return names;
}

const std::map<std::string, std::string>& keyNames() {
    static const std::map<std::string, std::string> names = makeKeyNames();
    return names;
}

}  // namespace

// Quotes may open anywhere in a word, so "a b"*3 stays one word, quotes and repeat included. A
// carriage return counts as a blank, which lets scripts with CRLF line ends read the same.
std::optional<std::vector<std::string>> splitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
            ++at;
            continue;
        }
        std::string word;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') {
            if (line[at] != '"') {
                word += line[at++];
                continue;
            }
            word += line[at++];
            for (;;) {
                if (at >= line.size()) return std::nullopt;
                // The backslash is dropped and the next character taken as it is, so an escaped
                // quote does not close the text.
                if (line[at] == '\\' && at + 1 < line.size()) {
                    word += line[at + 1];
                    at += 2;
                } else if (line[at] == '"') {
                    word += line[at++];
                    break;
                } else {
                    word += line[at++];
                }
            }
        }
        words.push_back(word);
    }
    return words;
}

std::size_t KeyWord::count() const {
    if (once.empty()) return 0;
    // Dividing avoids overflow in the product. With 3 keys the quotient is 33333: a repeat of
    // 33333 gives 99999, and 33334 gives 100001, one past the limit.
    return repeat > kMaxKeysPerLine / once.size() ? kMaxKeysPerLine + 1 : once.size() * repeat;
}

void KeyWord::appendTo(std::vector<std::string>& keys) const {
    for (std::size_t i = 0; i < repeat; ++i) keys.insert(keys.end(), once.begin(), once.end());
}

std::optional<KeyWord> parseKeyWord(const std::string& word) {
    std::string base = word;
    KeyWord parsed;
    const size_t star = word.rfind('*');
    const size_t closing = word.rfind('"');
    // Only a star after the last quote starts a repeat; the one in "2*3" is text to type.
    if (star != std::string::npos && (closing == std::string::npos || star > closing)) {
        char* end = nullptr;
        const long long repeat = std::strtoll(word.c_str() + star + 1, &end, 10);
        // The size test catches a bare star at the end, where strtoll reads no digits yet stops at
        // the terminator. A repeat of 0 is accepted and types nothing.
        if (*end != '\0' || repeat < 0 || star + 1 == word.size()) return std::nullopt;
        parsed.repeat = static_cast<std::size_t>(repeat);
        base = word.substr(0, star);
    }
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    if (base.size() >= 2 && base.front() == '"' && base.back() == '"') {
        // One key a character: a name's letters are typed whole, as UTF-8.
        const std::string text = base.substr(1, base.size() - 2);
        for (size_t at = 0; at < text.size();) {
            const size_t start = at;
            // Called for its effect on at, which it moves past one character; the slice from start
            // then holds all of that character's bytes.
            NextCharacter(text, at);
            parsed.once.push_back(text.substr(start, at - start));
        }
    } else {
        const auto found = keyNames().find(base);
        if (found == keyNames().end()) return std::nullopt;
        parsed.once.push_back(found->second);
    }
    return parsed;
}

std::optional<std::vector<std::string>> keysOfWord(const std::string& word) {
    const auto parsed = parseKeyWord(word);
    if (!parsed || parsed->count() > kMaxKeysPerLine) return std::nullopt;
    std::vector<std::string> keys;
    keys.reserve(parsed->count());
    parsed->appendTo(keys);
    return keys;
}
