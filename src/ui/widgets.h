#pragma once
// Small widgets of the main window: a picture that acts as a button and a
// panel that paints sunken frames.

#include <QLabel>
#include <QWidget>
#include <functional>

namespace brelox::ui {

// A picture that may be drawn when first shown rather than when made, so a
// window does not draw at start pictures that may never be seen.
class LazyPicture : public QLabel {
    Q_OBJECT
public:
    explicit LazyPicture(QWidget* parent = nullptr);
    // The picture is `draw()`, called when the label is first shown.
    void drawWhenShown(std::function<QPixmap()> draw);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<QPixmap()> draw_;
};

// A picture that reports presses, releases, double clicks and mouse moves
// (with no mouse button and no Shift, Ctrl or Alt held).
class PictureButton : public LazyPicture {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

signals:
    void pressed();
    void released();
    void doubleClicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// A panel that paints itself with a painter function (frames, lines).
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    std::function<void(QPainter&)> painter;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The pressed look of a picture button: a picture at the same place, shown
// only while the button is held down; mouse events pass through it. The
// picture is drawn by `draw` when the image is first shown.
QLabel* pressedImage(QWidget* parent, const QString& name, std::function<QPixmap()> draw);
// Shows or hides a pressed image over its button. The button itself stays
// visible underneath: hiding it would end the mouse grab of the press, and the
// release would never reach it.
void showPressed(QLabel* pressedImage, bool pressed);

// Gives a file dialog room for its columns: about 820 by 520 pixels, less on
// a small screen, with the details view.
void giveFileDialogRoom(QWidget* fileDialog);

// Draws a sunken border round `r`: dark grey on the top and left, white on the
// bottom and right, one pixel outside the rectangle.
void drawSunken(QPainter& p, const QRect& r);
// Two one-pixel rectangles, dark grey at `r` and white one pixel further in:
// an engraved frame.
void drawEngraved(QPainter& p, const QRect& r);

}  // namespace brelox::ui
