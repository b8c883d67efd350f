/*
 * Encodes a frame's RGBA bytes through libpng's simplified API straight into the opened file,
 * throwing std::runtime_error when the open or the encoding fails.
 */
#include "tools/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

void writePng(const std::string& path, const Frame& frame) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGBA;
    // The row stride of 0 means tightly packed rows, width * 4 bytes each.
    if (!png_image_write_to_stdio(&image, file.get(), 0, frame.rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}
