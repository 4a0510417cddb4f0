#include "ui/program_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace brelox::ui {

namespace {

// Two chevrons pointing right (or down), drawn at any size on request.
class ChevronEngine : public QIconEngine {
public:
    explicit ChevronEngine(bool down) : down_(down) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal s = qMin(rect.width(), rect.height());
        if (s <= 0) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.center() - QPointF(s / 2, s / 2) + QPointF(0.5, 0.5));
        if (down_) {
            // The same chevrons turned a quarter clockwise.
            painter->translate(s, 0);
            painter->rotate(90);
        }
        QPen pen(mode == QIcon::Disabled ? QColor(0x80, 0x80, 0x80) : QColor(0x20, 0x20, 0x20));
        pen.setWidthF(qMax<qreal>(1, s / 10));
        painter->setPen(pen);
        QPainterPath path;
        for (const qreal x : {s * 0.25, s * 0.55}) {
            path.moveTo(x, s * 0.3);
            path.lineTo(x + s * 0.2, s * 0.5);
            path.lineTo(x, s * 0.7);
        }
        painter->drawPath(path);
        painter->restore();
    }

    // QIconEngine's own pixmap leaves the background unset.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine* clone() const override { return new ChevronEngine(down_); }

private:
    bool down_;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (standardIcon) {
        case SP_ToolBarHorizontalExtensionButton:
            return QIcon(new ChevronEngine(false));
        case SP_ToolBarVerticalExtensionButton:
            return QIcon(new ChevronEngine(true));
        default:
            return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

}  // namespace brelox::ui
