#include "lesson_names/part_names.h"

#include <array>

namespace {

// Entry 7 is shown with this spelling; the quiz only ever displays it.
const std::array<std::string, kPartNameCount> kPartNames{
    "H U L S",
    "V A S T E   M E E T S T I F T",
    "T R O M M E L",
    "G E V O E L S K N O P",
    "B E U G E L",
    "L O S S E   M E E T S T I F T",
    "V A S T Z E T S H R O E F",
};

}  // namespace

const std::string& PartName(int index) { return kPartNames.at(static_cast<size_t>(index - 1)); }
