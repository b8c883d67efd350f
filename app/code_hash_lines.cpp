/*
 * Checks a typed teacher code and prints its hash in two notations, for the settings file and the
 * web page.
 */
#include "app/code_hash_lines.h"

#include "app/teacher_code.h"

int PrintCodeHashLines(const std::string& line, std::ostream& out, std::ostream& err) {
    std::string code = line;
    // Input with Windows line ends leaves a carriage return here.
    if (!code.empty() && code.back() == '\r') code.pop_back();
    if (!TakeTeacherCode(code)) {
        err << "schroefmaat: de leraarscode moet precies vijf letters A-Z zijn; er is geen regel gemaakt.\n";
        return 2;
    }
    const std::string hash = TeacherCodeHash(code);
    out << "leraarscode-sha256 = " << hash << '\n' << "SCHROEFMAAT_CODE_SHA256: \"" << hash << "\",\n";
    return 0;
}
