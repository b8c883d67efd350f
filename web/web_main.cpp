// schroefmaat in a web page: the lessons on the page's canvas.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/program.h"
#include "app/settings.h"
#include "display/backend/web/web_backend.h"

int main() {
    std::string code;
    try {
        code = teacherCodeSetting(std::getenv("SCHROEFMAAT_CODE"));
    } catch (const SettingsError& error) {
        std::cerr << "schroefmaat: " << error.what() << '\n';
        announceProgramEnd(2, error.what());
        return 2;
    }
    WebBackend backend;
    try {
        const int status = runProgram(backend, code);
        announceProgramEnd(status, "");
        return status;
    } catch (const std::exception& error) {
        std::cerr << "schroefmaat: " << error.what() << '\n';
        announceProgramEnd(1, error.what());
        return 1;
    }
}
