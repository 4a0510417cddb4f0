#include "display/map_painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include "data/game_state.h"
#include "data/lookups.h"
#include "data/text_file.h"
#include "ui/text_codec.h"
#include "ui/twips.h"

namespace brelox::display {

namespace {

constexpr double kTwips = ui::kTwipsPerPixel;
// 96 dots per inch, in dots per metre.
constexpr int kDotsPerMetre = 3780;

QPointF at(double x, double y) { return QPointF(x / kTwips, y / kTwips); }

// Text with its top-left corner at (x, y) twips and a transparent background.
void textAt(QPainter& p, double x, double y, const QString& text) {
    const QFontMetricsF m(p.font(), p.device());
    p.drawText(QPointF(x / kTwips, y / kTwips + m.ascent()), text);
}

QPen penOf(const QColor& colour, int widthPixels) {
    QPen pen(colour);
    pen.setWidth(widthPixels);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

QFont letterMeasureFont() {
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

QFont surfaceFont(int points, bool underline) {
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(points);
    f.setBold(true);
    f.setUnderline(underline);
    return f;
}

void drawMapDecorations(QPainter& p, const GameState& gs, int widthTwips, int heightTwips) {
    for (const MapDecoration& d : mapDecorations(gs, widthTwips, heightTwips)) {
        switch (d.kind) {
            case MapDecoration::Kind::Title:
            case MapDecoration::Kind::ProvinceName:
                p.setPen(penOf(Qt::black, 1));
                p.setFont(surfaceFont(d.fontSize, d.underline));
                textAt(p, d.x, d.y, ui::qs(d.text));
                break;
            case MapDecoration::Kind::CentreDot:
                p.setPen(penOf(Qt::black, 1));
                p.setBrush(Qt::black);
                p.drawEllipse(at(d.x, d.y), kCentreDotRadius / kTwips, kCentreDotRadius / kTwips);
                p.setBrush(Qt::NoBrush);
                break;
        }
    }
}

void drawUnitGlyph(QPainter& p, const GameState& gs, int x, int y, const UnitType& type,
                   const QString& letter, const GlyphStyle& style) {
    const QFontMetricsF m(letterMeasureFont(), p.device());
    const UnitGlyph g = unitGlyph(type, x, y, gs.option(opt::MapSmallUnits),
                                  m.horizontalAdvance(letter) * kTwips, m.height() * kTwips);
    p.save();
    p.setCompositionMode(style.mode);
    p.setPen(penOf(style.pen, 2));
    p.setBrush(style.fill && g.fillable ? QBrush(*style.fill) : QBrush(Qt::NoBrush));
    const double s = g.size;
    switch (g.shape) {
        case UnitGlyph::Shape::Square:
            p.drawRect(QRectF(at(x - s, y - s), at(x + s, y + s)));
            break;
        case UnitGlyph::Shape::Circle:
            p.drawEllipse(at(x, y), s / kTwips, s / kTwips);
            break;
        case UnitGlyph::Shape::Triangle: {
            const QPointF apex = at(x, y - 1.2 * s);
            const QPointF right = at(x + s, y + 0.6 * s);
            const QPointF left = at(x - s, y + 0.6 * s);
            p.drawLine(apex, right);
            p.drawLine(right, left);
            p.drawLine(left, apex);
            break;
        }
    }
    p.setFont(surfaceFont(g.fontSize));
    textAt(p, g.letterX, g.letterY, letter);
    p.restore();
}

QImage loadBasePicture(const std::string& path) {
    QImage image(ui::fromPath(resolvePath(path)));
    if (image.isNull()) return image;
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    return image;
}

void paintMap(QImage& image, GameState& gs, const std::vector<MapUnit>& units) {
    const int w = image.width() * ui::kTwipsPerPixel;
    const int h = image.height() * ui::kTwipsPerPixel;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawMapDecorations(p, gs, w, h);
    for (const MapUnit& u : units) {
        const int type = findUnitType(gs, u.unitType);
        const int row = type < 0 ? -1 : findMapLocation(gs, u.unitType, u.province, u.coast);
        if (row < 0) {
            appendLog(gs,
                      "Map: unit " + u.country + " " + u.unitType + " " + u.province +
                          (u.coast.empty() ? "" : "/" + u.coast) +
                          (type < 0 ? " has an unknown unit type" : " has no place on the map") +
                          " and is not drawn");
            continue;
        }
        const MapPoint pt = mapPoint(gs, row, w, h);
        GlyphStyle style;
        if (const auto fill = unitFill(gs, u.country)) style.fill = ui::bgr(*fill);
        drawUnitGlyph(p, gs, pt.x, pt.y, gs.unitTypes[type], ui::qs(u.country), style);
    }
}

std::string saveMapImage(const QImage& image, const std::string& path) {
    const bool png = path.size() >= 4 && equalsIgnoreCase(path.substr(path.size() - 4), ".png");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The BMP has 24 bits per pixel: the drawing's smooth edges and letters
    // leave more colours than a palette holds.
    if (!image.save(&buffer, png ? "PNG" : "BMP")) return "The picture could not be encoded";
    std::string error;
    if (!saveFileAtomic(path, std::string_view(bytes.constData(), bytes.size()), error)) {
        return error;
    }
    return std::string();
}

std::string renderSeasonMap(GameState& gs, QImage& image) {
    std::vector<MapUnit> units;
    const std::string message = prepareMapDrawing(gs, units);
    if (!message.empty()) return message;
    image = loadBasePicture(gs.mapBitmapPath);
    if (image.isNull()) {
        appendLog(gs, "Base picture " + gs.mapBitmapPath + " could not be read");
        showStatus(gs, kBitmapNotFound);
        return kBitmapNotFound;
    }
    paintMap(image, gs, units);
    return std::string();
}

}  // namespace brelox::display
