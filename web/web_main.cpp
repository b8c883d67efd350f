// schroefmaat in a web page: the lessons on the page's canvas.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/program.h"
#include "app/settings.h"
#include "display/backend/web/web_backend.h"

int main() {
    Settings settings;
    try {
        settings = readSettings([](const char* name) { return std::getenv(name); });
    } catch (const SettingsError& error) {
        std::cerr << "schroefmaat: " << error.what() << '\n';
        announceProgramEnd(2, error.what());
        return 2;
    }
    WebBackend backend;
    try {
        const int status = runProgram(backend, settings);
        announceProgramEnd(status, "");
        return status;
    } catch (const std::exception& error) {
        std::cerr << "schroefmaat: " << error.what() << '\n';
        announceProgramEnd(1, error.what());
        return 1;
    }
}
