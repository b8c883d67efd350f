/*
 * Checks a typed teacher code and prints its stretched hash as two configuration lines, or a
 * complaint.
 */
#include "app/code_hash_command.h"

#include "files/secret_wipe.h"
#include "settings/code_hash_lines.h"
#include "settings/teacher_code.h"

int PrintCodeHashLines(std::string& line, std::ostream& out, std::ostream& err) {
    // Set up before anything can return or throw, so the wipe covers every way out.
    const WipeOnExit wipeLine(line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool code = TakeTeacherCode(line);
    const std::string hash = code ? StretchedCodeHash(line) : "";
    if (!code) {
        err << "schroefmaat: de leraarscode moet precies vijf letters A-Z zijn; er is geen regel gemaakt.\n";
        return 2;
    }
    const CodeHashLines lines = CodeHashLinesOf(hash);
    out << lines.settingsLine << '\n' << lines.pageLine << '\n';
    return 0;
}
