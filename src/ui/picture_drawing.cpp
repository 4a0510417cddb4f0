#include "ui/picture_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>

namespace brelox::ui {

namespace {

const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kInk(0x20, 0x20, 0x20);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kFolder(0xF0, 0xC8, 0x40);
const QColor kFolderDark(0xB8, 0x8A, 0x10);
const QColor kBlue(0x20, 0x50, 0xB0);
const QColor kRed(0xC0, 0x20, 0x20);
const QColor kGreen(0x20, 0x90, 0x30);

// A sheet of paper with a folded top-right corner inside the rectangle.
void paper(QPainter& p, QRectF r, bool lines) {
    const qreal fold = 4;
    QPolygonF sheet;
    sheet << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
          << r.bottomRight() << r.bottomLeft();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPolygon(sheet);
    p.setBrush(kFace);
    p.drawPolygon(QPolygonF() << QPointF(r.right() - fold, r.top())
                              << QPointF(r.right() - fold, r.top() + fold)
                              << QPointF(r.right(), r.top() + fold));
    if (!lines) return;
    p.setPen(QPen(kShadow, 1));
    for (qreal y = r.top() + 4.5; y < r.bottom() - 1; y += 2.5) {
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

void folder(QPainter& p, bool open) {
    p.setPen(QPen(kFolderDark, 1));
    p.setBrush(kFolder);
    QPolygonF back;
    back << QPointF(3.5, 6.5) << QPointF(9.5, 6.5) << QPointF(11.5, 8.5) << QPointF(20.5, 8.5)
         << QPointF(20.5, 18.5) << QPointF(3.5, 18.5);
    p.drawPolygon(back);
    if (open) {
        p.setBrush(kFolder.lighter(115));
        p.drawPolygon(QPolygonF() << QPointF(6.5, 11.5) << QPointF(23.5, 11.5)
                                  << QPointF(20.5, 18.5) << QPointF(3.5, 18.5));
    }
}

void pencil(QPainter& p, QPointF tip, qreal length) {
    p.save();
    p.translate(tip);
    p.rotate(-45);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xF0, 0xA0, 0x20));
    p.drawRect(QRectF(3, -1.5, length - 3, 3));
    p.setBrush(QColor(0xF0, 0xD8, 0xB0));
    p.drawPolygon(QPolygonF() << QPointF(0, 0) << QPointF(3, -1.5) << QPointF(3, 1.5));
    p.setBrush(kRed);
    p.drawRect(QRectF(length - 1, -1.5, 2, 3));
    p.restore();
}

void drawNew(QPainter& p) {
    paper(p, QRectF(5.5, 3.5, 13, 17), false);
    // A small star: something new.
    p.setPen(QPen(QColor(0xE0, 0xA0, 0x00), 1.6));
    const QPointF c(17.5, 6.5);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(45 * i);
        p.drawLine(QPointF(-3.5, 0), QPointF(3.5, 0));
        p.restore();
    }
}

void drawOpen(QPainter& p) { folder(p, true); }

void drawClose(QPainter& p) {
    folder(p, false);
    p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 12), QPointF(20, 18));
    p.drawLine(QPointF(20, 12), QPointF(14, 18));
}

void drawCopy(QPainter& p) {
    paper(p, QRectF(3.5, 3.5, 11, 13), true);
    paper(p, QRectF(10.5, 7.5, 11, 13), true);
}

void drawFind(QPainter& p) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0xD8, 0xEC, 0xFF));
    p.drawEllipse(QPointF(10.5, 10), 5.5, 5.5);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.8, 14.3), QPointF(20, 19.5));
}

void drawOrderEntry(QPainter& p) {
    // A clipboard with ticked lines.
    p.setPen(QPen(QColor(0x70, 0x48, 0x20), 1));
    p.setBrush(QColor(0xB0, 0x80, 0x50));
    p.drawRoundedRect(QRectF(4.5, 3.5, 15, 18), 1.5, 1.5);
    p.setBrush(kPaper);
    p.setPen(QPen(kShadow, 1));
    p.drawRect(QRectF(6.5, 5.5, 11, 14));
    p.setPen(QPen(kInk, 1));
    p.setBrush(kShadow);
    p.drawRect(QRectF(9.5, 2.5, 5, 3));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 9 + i * 3.6;
        p.setPen(QPen(kGreen, 1.4));
        p.drawPolyline(QPolygonF()
                       << QPointF(7.5, y) << QPointF(8.7, y + 1.2) << QPointF(10.5, y - 1.2));
        p.setPen(QPen(kShadow, 1));
        p.drawLine(QPointF(12, y + 0.5), QPointF(16.5, y + 0.5));
    }
}

void drawAdjudicate(QPainter& p) {
    // A gavel striking its block.
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0x90, 0x58, 0x28));
    p.drawRect(QRectF(3.5, 17.5, 12, 3));
    p.save();
    p.translate(13, 10);
    p.rotate(-40);
    p.setBrush(QColor(0xB0, 0x70, 0x30));
    p.drawRect(QRectF(-1.5, 0, 3, 11));
    p.setBrush(QColor(0x70, 0x40, 0x18));
    p.drawRoundedRect(QRectF(-6, -3.5, 12, 6), 1.5, 1.5);
    p.restore();
}

void drawOrdersFile(QPainter& p) {
    paper(p, QRectF(4.5, 2.5, 13, 18), true);
    pencil(p, QPointF(12, 20), 12);
}

void drawOutputFile(QPainter& p) {
    paper(p, QRectF(4.5, 2.5, 13, 18), true);
    // A green tick: the results.
    p.setPen(QPen(kGreen, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF() << QPointF(12, 15) << QPointF(15, 18.5) << QPointF(21.5, 10.5));
}

void drawCountry(QPainter& p) {
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(QPointF(6, 3), QPointF(6, 21.5));
    p.setPen(QPen(kInk, 1));
    QPainterPath flag;
    flag.moveTo(6.5, 4);
    flag.cubicTo(10, 2, 14, 7, 20, 4.5);
    flag.lineTo(20, 13);
    flag.cubicTo(14, 15.5, 10, 10.5, 6.5, 12.5);
    flag.closeSubpath();
    p.setBrush(kBlue);
    p.drawPath(flag);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(12.5, 8.3), 1.8, 1.8);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kShadow);
    p.drawRect(QRectF(3.5, 20.5, 6, 1.5));
}

void drawHistory(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(3.5, 3), QPointF(3.5, 20.5));
    p.drawLine(QPointF(3.5, 20.5), QPointF(21.5, 20.5));
    const QColor bars[4] = {kRed, kBlue, kGreen, QColor(0xE0, 0xA0, 0x00)};
    const qreal heights[4] = {8, 13, 6, 10};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(bars[i]);
        p.drawRect(QRectF(5.5 + i * 4, 20.5 - heights[i], 3, heights[i]));
    }
}

void drawMap(QPainter& p) {
    // A folded map: three panels with land and sea.
    const QPointF pts[] = {{3, 6}, {9, 4}, {15, 6}, {21, 4}, {21, 18}, {15, 20}, {9, 18}, {3, 20}};
    const QColor panels[3] = {QColor(0x9C, 0xC8, 0x8C), QColor(0x8C, 0xB8, 0xE0),
                              QColor(0xA8, 0xD0, 0x98)};
    for (int i = 0; i < 3; ++i) {
        QPolygonF panel;
        panel << pts[i] << pts[i + 1] << pts[6 - i] << pts[7 - i];
        p.setPen(QPen(kInk, 1));
        p.setBrush(panels[i]);
        p.drawPolygon(panel);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(12, 12), 1.8, 1.8);
}

using Drawer = std::function<void(QPainter&)>;

const Drawer kDrawers[kToolbarButtonCount] = {
    drawNew,        drawOpen,       drawClose,      drawCopy,    drawFind,    drawOrderEntry,
    drawAdjudicate, drawOrdersFile, drawOutputFile, drawCountry, drawHistory, drawMap};

// A flat button face: a light raised edge, or a sunken one with the picture
// nudged one pixel down and right while pressed.
QImage buttonFace(bool pressed, const Drawer& draw) {
    const int w = kButtonPictureWidth;
    const int h = kButtonPictureHeight;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    p.setPen(pressed ? kShadow : kPaper);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(pressed ? kPaper : kShadow);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.setRenderHint(QPainter::Antialiasing);
    if (pressed) p.translate(1, 1);
    draw(p);
    return image;
}

}  // namespace

QImage drawToolbarFace(int index, bool pressed) {
    if (index < 0 || index >= kToolbarButtonCount) return QImage();
    return buttonFace(pressed, kDrawers[index]);
}

QImage drawSeasonArrowFace(bool left, bool pressed) {
    return buttonFace(pressed, [left](QPainter& p) {
        QPolygonF arrow;
        if (left) {
            arrow << QPointF(6, 12) << QPointF(14, 5) << QPointF(14, 9.5) << QPointF(19, 9.5)
                  << QPointF(19, 14.5) << QPointF(14, 14.5) << QPointF(14, 19);
        } else {
            arrow << QPointF(19, 12) << QPointF(11, 5) << QPointF(11, 9.5) << QPointF(6, 9.5)
                  << QPointF(6, 14.5) << QPointF(11, 14.5) << QPointF(11, 19);
        }
        p.setPen(QPen(QColor(0x10, 0x30, 0x70), 1));
        p.setBrush(kBlue);
        p.drawPolygon(arrow);
    });
}

QImage drawEmblem(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    drawMap(p);
    return image;
}

}  // namespace brelox::ui
