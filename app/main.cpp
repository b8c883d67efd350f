// schroefmaat: the lessons in a window of their own.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "app/program.h"
#include "app/settings.h"
#include "display/backend/sdl/sdl_backend.h"

// Command-line arguments are ignored: the program takes none.
int main(int, char*[]) {
    std::string code;
    try {
        code = teacherCodeSetting(std::getenv("SCHROEFMAAT_CODE"));
    } catch (const SettingsError& error) {
        std::cerr << "schroefmaat: " << error.what() << '\n';
        return 2;
    }
    std::unique_ptr<SdlBackend> backend;
    try {
        backend = std::make_unique<SdlBackend>();
    } catch (const std::runtime_error& error) {
        // No window at all, so the error page goes where someone can still read it.
        std::cerr << "Attentie. Uw computer is niet op CGA ingesteld.\n"
                     "De programma's hebben deze grafische kaart wel nodig.\n"
                     "Raadpleeg de handleiding.\n"
                  << "schroefmaat: " << error.what() << '\n';
        return 1;
    }
    try {
        return runProgram(*backend, code);
    } catch (const std::exception& error) {
        std::cerr << "schroefmaat: " << error.what() << '\n';
        return 1;
    }
}
