#include "ui/pictures.h"

#include <cstdint>

namespace brelox::ui {

namespace {

// kToolbarPixels[index]: the raised toolbar pictures, 0xFFRRGGBB row by row,
// written by tools/make_toolbar_pixels at build time.
#include "ui/toolbar_pixels.inc"

}  // namespace

QPixmap toolbarPicture(int index, bool pressed) {
    if (index < 0 || index >= kToolbarButtonCount) return QPixmap();
    if (pressed) return QPixmap::fromImage(drawToolbarFace(index, true));
    const QImage raised(reinterpret_cast<const uchar*>(kToolbarPixels[index]), kButtonPictureWidth,
                        kButtonPictureHeight, kButtonPictureWidth * int(sizeof(std::uint32_t)),
                        QImage::Format_RGB32);
    return QPixmap::fromImage(raised);
}

QPixmap seasonArrowPicture(bool left, bool pressed) {
    return QPixmap::fromImage(drawSeasonArrowFace(left, pressed));
}

QPixmap emblemPicture(int size) { return QPixmap::fromImage(drawEmblem(size)); }

}  // namespace brelox::ui
