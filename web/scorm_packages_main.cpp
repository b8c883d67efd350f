// Writes every package for a learning platform at build time, by the same code as the
// school's own: schroefmaat-scorm-packages PAGE SETTINGS REFERENCE FOLDER.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/scorm_package.h"

namespace {

std::string readWhole(const char* path) {
    // Binary, so that no line end is translated and the package gets the file's bytes unchanged.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(std::string(path) + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

// Exits with 2 for a wrong number of arguments, 1 when a file or a package fails, and 0 once every
// kind is written.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: schroefmaat-scorm-packages PAGE SETTINGS REFERENCE FOLDER\n";
        return 2;
    }
    try {
        // All three inputs are read before the first package is written, so an unreadable one
        // leaves the folder untouched.
        const ScormPackageFiles files{readWhole(argv[1]), readWhole(argv[2]), readWhole(argv[3])};
        for (const ScormPackageKind& kind : kScormPackageKinds) {
            const ScormPackageMade made = MakeScormPackage(kind, files);
            // One refused kind ends the run; packages already written stay in the folder.
            if (!made.refusal.empty()) throw std::runtime_error(made.refusal);
            const std::string path = std::string(argv[4]) + "/" + kind.fileName;
            std::ofstream out(path, std::ios::binary);
            // The flush brings out a write error still held back by the buffer, which the stream's
            // destructor would pass over in silence.
            if (!(out << made.zip) || !out.flush()) throw std::runtime_error(path + ": cannot be written");
        }
    } catch (const std::exception& error) {
        std::cerr << "schroefmaat-scorm-packages: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
