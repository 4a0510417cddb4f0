// Build tool: draws the twelve raised toolbar pictures and writes them as a
// C++ table of pixels, so the desktop program shows them at start without
// drawing them.
//
//   make_toolbar_pixels OUTPUT
//
// OUTPUT is written whole or not at all (temporary file, then rename).

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui/picture_drawing.h"

using namespace brelox::ui;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_toolbar_pixels OUTPUT\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "// Written by make_toolbar_pixels: the raised toolbar pictures.\n"
            << "constexpr std::uint32_t kToolbarPixels[" << kToolbarButtonCount << "]["
            << kButtonPictureWidth * kButtonPictureHeight << "] = {\n";
        for (int i = 0; i < kToolbarButtonCount; ++i) {
            const QImage face = drawToolbarFace(i, false).convertToFormat(QImage::Format_RGB32);
            if (face.width() != kButtonPictureWidth || face.height() != kButtonPictureHeight) {
                std::fprintf(stderr, "make_toolbar_pixels: picture %d has the wrong size\n", i);
                return 1;
            }
            out << "    {";
            for (int y = 0; y < face.height(); ++y) {
                out << "\n        ";
                for (int x = 0; x < face.width(); ++x) {
                    char hex[16];
                    std::snprintf(hex, sizeof hex, "0x%08X,", face.pixel(x, y));
                    out << hex;
                }
            }
            out << "\n    },\n";
        }
        out << "};\n";
        if (!out.flush()) {
            std::fprintf(stderr, "make_toolbar_pixels: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, output, ec);
    if (ec) {
        std::fprintf(stderr, "make_toolbar_pixels: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
