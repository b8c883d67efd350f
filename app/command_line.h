#pragma once
#include <string>
#include <vector>

// What the program is asked on its command line: the lessons (no argument) or one option.
enum class Asked { Lessons, Check, CodeHash, Overview, SchoolPackage, Help, Version, Unknown };

struct CommandLine {
    Asked asked = Asked::Lessons;
    std::string complaint;            // Unknown: one Dutch line naming the argument, for standard error
    std::vector<std::string> places;  // Overview: the files and folders after it; SchoolPackage: its three files
};

// The arguments after the program's name.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The --help text, also shown after a complaint; its settings part names every key of the
// settings file.
std::string Usage();
