// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/phase_calendar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextCharFormat>
#include <algorithm>

#include "ui/calendar_accessible.h"
#include "ui/contrast.h"

namespace crepusk {

PhaseCalendar::PhaseCalendar(QWidget* parent) : QCalendarWidget(parent) {
    installCalendarAccessible();
    showWeekendColour();
}

void PhaseCalendar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) showWeekendColour();
    QCalendarWidget::changeEvent(event);
}

void PhaseCalendar::showWeekendColour() {
    // The navigation bar is the highlight colour with the highlighted text on
    // it; a desktop's light highlight is darkened until that text reads.
    QPalette own = palette();
    QColor bar = own.color(QPalette::Highlight);
    const QColor barText = own.color(QPalette::HighlightedText);
    for (int step = 0; step < 12 && contrastRatio(barText, bar) < 4.5; ++step) {
        bar = relativeLuminance(barText) > 0.5 ? bar.darker(112) : bar.lighter(112);
    }
    if (bar != own.color(QPalette::Highlight)) {
        own.setColor(QPalette::Highlight, bar);
        setPalette(own);  // comes back here once, with nothing left to change
    }
    const QColor red =
        readableOn(palette().color(QPalette::Base), {QColor(200, 0, 0), QColor(255, 128, 128)});
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = weekdayTextFormat(day);
        if (format.foreground().color() == red) continue;
        format.setForeground(red);
        setWeekdayTextFormat(day, format);
    }
}

void PhaseCalendar::setPhaseSource(PhaseSource source) {
    m_source = std::move(source);
    updateCells();
}

std::optional<PrincipalPhase> PhaseCalendar::phaseOn(const QDate& day) const {
    if (!m_source || !day.isValid()) return std::nullopt;
    return m_source(day);
}

void PhaseCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    QCalendarWidget::paintCell(painter, rect, date);
    const std::optional<PrincipalPhase> phase = phaseOn(date);
    if (!phase) return;
    const QFontMetricsF metrics(painter->font());
    const QString number = QString::number(date.day());
    const QRectF box =
        phaseSymbolBox(QRectF(rect), metrics.horizontalAdvance(number), metrics.height());
    if (box.isEmpty()) return;
    painter->save();
    // On a dark base the dark part stays dark and the rim takes the text's
    // light colour, so that a new moon is a dark disc that shows.
    const QColor text = palette().color(QPalette::Text);
    const bool darkBase = relativeLuminance(palette().color(QPalette::Base)) < 0.2;
    drawPhaseSymbol(*painter, box, *phase, darkBase ? QColor(0, 0, 0) : text, QColor(255, 236, 150),
                    text);
    painter->restore();
}

QRectF phaseSymbolBox(const QRectF& cell, qreal numberWidth, qreal numberHeight) {
    constexpr qreal kMargin = 1;  // from the cell's edges
    constexpr qreal kGap = 2;     // from the number
    constexpr qreal kSmallest = 5;
    constexpr qreal kLargest = 10;
    // Right of the number, or above it when the cell is tall enough.
    const qreal beside = (cell.width() - numberWidth) / 2 - kMargin - kGap;
    const qreal above = (cell.height() - numberHeight) / 2 - kMargin - kGap;
    const qreal side = std::min({std::max(beside, above), cell.height() / 2 - kMargin, kLargest});
    if (side < kSmallest) return {};
    return QRectF(cell.right() - kMargin - side, cell.top() + kMargin, side, side);
}

void drawPhaseSymbol(QPainter& painter, const QRectF& box, PrincipalPhase phase, const QColor& ink,
                     const QColor& light, const QColor& rimColour) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF disc = box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(phase == PrincipalPhase::FullMoon ? light : ink);
    painter.drawEllipse(disc);
    if (phase == PrincipalPhase::FirstQuarter || phase == PrincipalPhase::LastQuarter) {
        // The lit half: a half disc on the right (first quarter) or left.
        QPainterPath half;
        half.moveTo(disc.center().x(), disc.top());
        half.arcTo(disc, 90, phase == PrincipalPhase::FirstQuarter ? -180 : 180);
        half.closeSubpath();
        painter.setBrush(light);
        painter.drawPath(half);
    }
    QPen rim(rimColour.isValid() ? rimColour : ink);
    rim.setWidthF(1);
    painter.setPen(rim);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc);
}

QString dayCellAccessibleText(const QString& dayNumber, std::optional<PrincipalPhase> phase) {
    if (!phase) return dayNumber;
    const char* name = nullptr;
    switch (*phase) {
        case PrincipalPhase::NewMoon:
            name = QT_TRANSLATE_NOOP("crepusk::PhaseCalendar", "new moon");
            break;
        case PrincipalPhase::FirstQuarter:
            name = QT_TRANSLATE_NOOP("crepusk::PhaseCalendar", "first quarter");
            break;
        case PrincipalPhase::FullMoon:
            name = QT_TRANSLATE_NOOP("crepusk::PhaseCalendar", "full moon");
            break;
        case PrincipalPhase::LastQuarter:
            name = QT_TRANSLATE_NOOP("crepusk::PhaseCalendar", "last quarter");
            break;
    }
    if (!name) return dayNumber;
    //: A day of the calendar as a screen reader reads it: %1 the day's number,
    //: %2 the moon's phase ("3, full moon").
    return QCoreApplication::translate("crepusk::PhaseCalendar", "%1, %2")
        .arg(dayNumber, QCoreApplication::translate("crepusk::PhaseCalendar", name));
}

}  // namespace crepusk
