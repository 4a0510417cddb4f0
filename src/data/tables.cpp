#include "data/tables.h"

#include <array>

namespace brelox {

namespace {

constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16);
}

constexpr std::array<std::uint32_t, 16> kPalette = {
    rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
    rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255),
};

}  // namespace

std::uint32_t paletteColour(int index) {
    if (index < 0 || index >= static_cast<int>(kPalette.size())) return 0;
    return kPalette[static_cast<std::size_t>(index)];
}

void Country::setColourIndex(int index) {
    colourIndex = index;
    colour = paletteColour(index);
}

}  // namespace brelox
