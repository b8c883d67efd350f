#pragma once
#include <optional>
#include <string>
#include <vector>

// Whether a results line, its fields in the order of ResultsColumns, holds only what the
// program can write: lesson 2 or 3, each DEEL's good answers of its questions, a mark the
// lesson gives, references as the reference file allows and entries as the keypad types
// them. account: the account its file belongs to, as a class file name writes it; a line
// of another account is not counted. Returns why the line does not count, in Dutch.
std::optional<std::string> WhyLineNotCounted(const std::vector<std::string>& fields,
                                             const std::optional<std::string>& account);
