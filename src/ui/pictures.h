#pragma once
// The pictures the windows draw for themselves: the twelve toolbar buttons,
// the season arrows and the About box's emblem, each drawn with QPainter so
// nothing is loaded from files.

#include <QPixmap>

namespace brelox::ui {

inline constexpr int kToolbarButtonCount = 12;

// Toolbar button `index` (0..11) at 25 x 24 pixels, raised or pressed.
QPixmap toolbarPicture(int index, bool pressed);

// The season box's arrows: `left` for the previous season.
QPixmap seasonArrowPicture(bool left, bool pressed);

// The About box's emblem, `size` pixels square.
QPixmap emblemPicture(int size);

}  // namespace brelox::ui
