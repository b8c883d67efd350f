// schroefmaat-golden-diff: where a picture differs from its golden copy. Writes a diff
// picture (differing pixels red, the rest a dim copy of the golden picture) and prints how
// many pixels differ.
#include <png.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Four bytes per pixel, red, green, blue and alpha, row after row without padding.
struct Picture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<std::uint8_t> rgba;
};

// The first libpng call reads the header and fills in the size. The format must be set before
// PNG_IMAGE_SIZE and the second call, which depend on it; libpng then converts whatever the file
// holds to RGBA. After a false return the picture may be partly filled.
bool readPicture(const char* path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGBA;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

bool writePicture(const char* path, const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path, 0, picture.rgba.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: schroefmaat-golden-diff ACTUAL GOLDEN DIFF\n";
        return 2;
    }
    Picture actual;
    Picture golden;
    if (!readPicture(argv[1], actual) || !readPicture(argv[2], golden)) {
        std::cout << "cannot read " << argv[1] << " or " << argv[2] << '\n';
        return 1;
    }
    // Equal sizes also make the byte arrays equally long, so the loop below can use one index for
    // both.
    if (actual.width != golden.width || actual.height != golden.height) {
        std::cout << "size " << actual.width << 'x' << actual.height << ", golden " << golden.width << 'x'
                  << golden.height << '\n';
        return 1;
    }
    Picture diff = golden;
    long differing = 0;
    for (size_t i = 0; i < diff.rgba.size(); i += 4) {
        bool same = true;
        // Alpha counts too: a pixel that differs only there is marked.
        for (size_t c = 0; c < 4; ++c) same = same && actual.rgba[i + c] == golden.rgba[i + c];
        if (same) {
            // A quarter of the brightness, so 200 becomes 50; alpha stays as it was.
            for (size_t c = 0; c < 3; ++c) diff.rgba[i + c] = static_cast<std::uint8_t>(diff.rgba[i + c] / 4);
        } else {
            ++differing;
            diff.rgba[i] = 255;
            diff.rgba[i + 1] = 0;
            diff.rgba[i + 2] = 0;
            diff.rgba[i + 3] = 255;
        }
    }
    if (!writePicture(argv[3], diff)) {
        std::cout << "cannot write " << argv[3] << '\n';
        return 1;
    }
    std::cout << differing << " pixels differ, marked red in " << argv[3] << '\n';
    // Status 0 means no pixel differs. A difference shares status 1 with unreadable, unequal or
    // unwritable pictures, and wrong usage gives 2.
    return differing == 0 ? 0 : 1;
}
