#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "display/backend/headless/headless_backend.h"
#include "display/screen_text.h"
#include "lesson_names/part_grid.h"
#include "lesson_names/part_names.h"
#include "tests/scratch_folder.h"
#include "tools/replay/replay_words.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own allocator, declared here: GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

// A monkey at the keyboard for thousands of keys, and a teacher who steps in only where a
// monkey cannot get on: the main menu (never choice 4), the naming quiz (too many wrong
// answers repeat lesson 1 for ever) and the two code prompts. The program must keep going
// through all three lessons, back to the menu each time, without an exception of its own
// escaping and without its memory growing from round to round. A second run gives the
// monkey a mouse as well.

namespace {

constexpr const char* kCode = "KRAAL";
// Rounds of all three lessons; the first fills the caches, the rest must add nothing.
constexpr int kRounds = 3;
// Far more keys than the rounds take: reaching it means a lesson could not be left.
constexpr long kKeyCeiling = 60000;

// Bytes the heap has handed out and not taken back (the sanitizer's allocator when it runs).
std::size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct SoakOver {};

// Reads only the cells compared, and stops at the first that differs: it runs on every key.
bool showsAt(const Screen& screen, int row, int column, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string shown = readCell(screen, row, column + static_cast<int>(i)).shown;
        if (shown.size() != 1 || shown[0] != text[i]) return false;
    }
    return true;
}

std::vector<std::string> keysOf(const std::vector<std::string>& words) {
    std::vector<std::string> keys;
    for (const std::string& word : words) {
        const auto wordKeys = keysOfWord(word);
        keys.insert(keys.end(), wordKeys->begin(), wordKeys->end());
    }
    return keys;
}

// Keys in groups of equal chance; mostly those that move arrows and go on, so that pages
// are left and exercises answered.
class Monkey {
public:
    Monkey() {
        std::vector<std::string> typed;
        for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.,-"))
            typed.push_back(std::string("\"") + c + "\"");
        groups_ = {
            {30, {"SPACE"}},
            {5, {"RETURN"}},
            {45, {"UP", "DOWN", "LEFT", "RIGHT"}},
            {6, typed},
            {2, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"}},
            {2, {"BACKSPACE", "ESC", "TAB", "HOME", "END", "PGUP", "PGDN", "INS", "DEL"}},
            {1, {std::string("\"") + kCode + "\""}},
        };
        std::vector<int> weights;
        for (const Group& group : groups_) weights.push_back(group.weight);
        pickGroup_ = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    }

    std::vector<std::string> nextKeys(std::mt19937& random) {
        const Group& group = groups_[pickGroup_(random)];
        std::uniform_int_distribution<std::size_t> pickWord(0, group.words.size() - 1);
        return keysOf({group.words[pickWord(random)]});
    }

private:
    struct Group {
        int weight;
        std::vector<std::string> words;
    };
    std::vector<Group> groups_;
    std::discrete_distribution<std::size_t> pickGroup_;
};

// The quiz cell that answers the part named on the screen, reached from the top row.
std::vector<std::string> pointAtAskedPart(const Screen& screen) {
    for (int part = 1; part <= kPartNameCount; ++part) {
        if (!showsAt(screen, 15, 3, PartName(part) + " ")) continue;
        for (int row = 1; row <= kGridRows; ++row)
            for (int column = 1; column <= kGridColumns; ++column)
                if (gridCell(row, column).pointedPart == part) {
                    std::vector<std::string> words(kGridRows, "UP");
                    words.insert(words.end(), row - 1, "DOWN");
                    words.push_back(column == 1 ? "LEFT" : "RIGHT");
                    words.push_back("SPACE");
                    return keysOf(words);
                }
    }
    ADD_FAILURE() << "the quiz asks for a part that no cell answers";
    throw SoakOver{};
}

// A folder of its own with the teacher's file, as the working directory while it lives.
class LessonFolder {
public:
    LessonFolder() {
        std::ofstream("meetschr.ves") << "24.85\r\n24.85\r\n9.85\r\n24.85\r\n.6\r\n"
                                         "19.9\r\n24.85\r\n30\r\n12.05\r\n24.85\r\n";
    }

private:
    WorkingScratchFolder folder_{"schroefmaat-soak"};
};

// With the pointer as well: now and then a press anywhere on the picture (its edges and
// corners more often than their share), wheel steps, or a press with a key at once.
class PointerMonkey {
public:
    // Queues something and returns how many inputs that was; none when the keys' turn.
    int act(std::mt19937& random, HeadlessBackend& backend, const Screen& screen) {
        if (!pointerTurn_(random)) return 0;
        std::uniform_int_distribution<int> x(0, screen.width() - 1);
        std::uniform_int_distribution<int> y(0, screen.height() - 1);
        std::uniform_int_distribution<int> what(0, 9);
        switch (what(random)) {
        case 0:
            backend.queuePress(edge_(random) ? 0 : screen.width() - 1, edge_(random) ? 0 : screen.height() - 1);
            return 1;
        case 1: backend.queueWheel(std::uniform_int_distribution<int>(-3, 3)(random) | 1); return 1;
        case 2:
            backend.queuePress(x(random), y(random));
            backend.queueKey(" ");
            return 2;
        default: backend.queuePress(x(random), y(random)); return 1;
        }
    }

private:
    std::bernoulli_distribution pointerTurn_{0.4};
    std::bernoulli_distribution edge_{0.5};
};

void SoakAllLessons(bool withPointer) {
    LessonFolder folder;
    HeadlessBackend backend;
    Display display(backend);
    std::mt19937 random(20240611);
    std::bernoulli_distribution teacherTypesCode(0.1);
    Monkey monkey;
    PointerMonkey pointerMonkey;

    long keys = 0;
    int lesson = 0;  // the lesson running, 0 before the first
    int rounds = 0;
    std::vector<std::size_t> heapAfterRound;

    backend.onEmptyPoll = [&] {
        if (keys >= kKeyCeiling) throw SoakOver{};
        const Screen& screen = display.screen();
        std::vector<std::string> next;
        if (screen.mode() == ScreenMode::Text && showsAt(screen, 19, 5, "4. Stoppen")) {
            if (lesson == 3) {
                ++rounds;
                heapAfterRound.push_back(liveHeapBytes());
                if (rounds == kRounds) throw SoakOver{};
            }
            lesson = lesson % 3 + 1;
            next = {std::to_string(lesson)};
        } else if (showsAt(screen, 13, 3, "Wijs het volgende onderdeel aan !")) {
            next = pointAtAskedPart(screen);
        } else if (showsAt(screen, 23, 40, "Type de code voor het menu.") && teacherTypesCode(random)) {
            next = keysOf({"RETURN", std::string("\"") + kCode + "\"", "RETURN"});
        } else if (showsAt(screen, 19, 8, "Uw keuze ?") && teacherTypesCode(random)) {
            next = keysOf({std::string("\"3") + kCode + "\""});
        } else if (const int acted = withPointer ? pointerMonkey.act(random, backend, screen) : 0; acted > 0) {
            keys += acted;
            return;
        } else {
            next = monkey.nextKeys(random);
        }
        for (const std::string& key : next) backend.queueKey(key);
        keys += static_cast<long>(next.size());
    };

    try {
        const int status = RunProgram(display, Settings{});
        ADD_FAILURE() << "the program ended with status " << status;
    } catch (const SoakOver&) {
    }

    ASSERT_EQ(rounds, kRounds) << "stuck in lesson " << lesson << " after " << keys << " keys";
    EXPECT_LE(heapAfterRound.back(), heapAfterRound.front() + 4 * 1024)
        << "heap at the menu after the first round " << heapAfterRound.front() << ", after the last "
        << heapAfterRound.back();
}

}  // namespace

TEST(Soak, RandomKeysThroughAllLessonsKeepMemoryFlat) { SoakAllLessons(false); }

TEST(Soak, RandomKeysAndPressesThroughAllLessonsKeepMemoryFlat) { SoakAllLessons(true); }
