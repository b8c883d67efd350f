#pragma once
#include <istream>
#include <ostream>

// Prints a script's commands as a JSON array, as the driver reads them, for tools that play
// the same script elsewhere: each command an object with the line as written, the command,
// whether the program runs on after it, and its arguments by name, keys as the key texts the
// backend delivers (repeats written out). Without running the program. A line that is no
// valid command goes to errors, and the status is then 1 (else 0).
int printSteps(std::istream& script, std::ostream& out, std::ostream& errors);
