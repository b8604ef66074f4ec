// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/arrow_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>

namespace crepusk {

namespace {

// The base theme every icon theme inherits from; it holds no arrows.
constexpr char kBaseIconTheme[] = "hicolor";

// A round arrow button face at whatever size is asked: a disc in the
// highlighted-text colour with an arrow in the highlight colour, as on the
// calendar's navigation bar, which is painted in the highlight colour.
class ArrowIconEngine final : public QIconEngine {
    Q_DISABLE_COPY_MOVE(ArrowIconEngine)

public:
    explicit ArrowIconEngine(bool pointsLeft) : m_pointsLeft(pointsLeft) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette::ColorGroup group =
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const QPalette palette = QApplication::palette();
        const qreal side = std::min(rect.width(), rect.height()) * 0.875;
        const QRectF disc(rect.center().x() + 0.5 - side / 2, rect.center().y() + 0.5 - side / 2,
                          side, side);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette.color(group, QPalette::HighlightedText));
        painter->drawEllipse(disc);
        // The arrow, drawn pointing right and mirrored for left: a shaft and
        // a head, inside the disc.
        const qreal u = side / 8;
        QPolygonF arrow;
        arrow << QPointF(-2.5 * u, -0.75 * u) << QPointF(0, -0.75 * u) << QPointF(0, -2.25 * u)
              << QPointF(2.75 * u, 0) << QPointF(0, 2.25 * u) << QPointF(0, 0.75 * u)
              << QPointF(-2.5 * u, 0.75 * u);
        painter->translate(disc.center());
        if (m_pointsLeft) {
            painter->scale(-1, 1);
        }
        painter->setBrush(palette.color(group, QPalette::Highlight));
        painter->drawPolygon(arrow);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new ArrowIconEngine(m_pointsLeft); }
    QString key() const override { return QStringLiteral("crepusk-arrow"); }

private:
    bool m_pointsLeft;
};

// The menu bar's "more" button (it shows when the menus do not fit): a double
// chevron in the button text colour, pointing right or down.
class ChevronIconEngine final : public QIconEngine {
    Q_DISABLE_COPY_MOVE(ChevronIconEngine)

public:
    explicit ChevronIconEngine(bool pointsDown) : m_pointsDown(pointsDown) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette::ColorGroup group =
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const qreal u = std::min(rect.width(), rect.height()) / 8.0;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QApplication::palette().color(group, QPalette::ButtonText), u,
                             Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->translate(QRectF(rect).center());
        if (m_pointsDown) painter->rotate(90);
        for (qreal x : {-2.0 * u, 0.5 * u}) {
            painter->drawPolyline(
                QPolygonF({QPointF(x - 0.75 * u, -2 * u), QPointF(x + 1.25 * u, 0),
                           QPointF(x - 0.75 * u, 2 * u)}));
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new ChevronIconEngine(m_pointsDown); }
    QString key() const override { return QStringLiteral("crepusk-chevron"); }

private:
    bool m_pointsDown;
};

}  // namespace

bool ArrowIconStyle::followsIconTheme() {
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String(kBaseIconTheme);
}

QIcon ArrowIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const {
    if ((standardIcon == SP_ArrowLeft || standardIcon == SP_ArrowRight) && !followsIconTheme()) {
        return QIcon(new ArrowIconEngine(standardIcon == SP_ArrowLeft));
    }
    if ((standardIcon == SP_ToolBarHorizontalExtensionButton ||
         standardIcon == SP_ToolBarVerticalExtensionButton) &&
        !followsIconTheme()) {
        return QIcon(new ChevronIconEngine(standardIcon == SP_ToolBarVerticalExtensionButton));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace crepusk
