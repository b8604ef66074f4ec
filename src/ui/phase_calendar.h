// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A month calendar that marks the days of the moon's four principal phases:
// a small phase symbol drawn with the painter in the cell's upper right
// corner, clear of the day number, and the phase named in the cell's
// accessible text ("3, full moon"), which a screen reader reads as the
// keyboard moves over the days. Saturdays and Sundays are red, a red that
// reads on the palette's base, light or dark. Which day has which phase comes from a
// source the owner gives (the window's place and clock decide it).

#include <QCalendarWidget>
#include <QDate>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

#include "moon/moon_phase.h"

class QPainter;

namespace crepusk {

class PhaseCalendar final : public QCalendarWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PhaseCalendar)
public:
    using PhaseSource = std::function<std::optional<PrincipalPhase>(const QDate& day)>;

    explicit PhaseCalendar(QWidget* parent = nullptr);

    // Where the phases come from; without a source no day is marked. Repaints.
    void setPhaseSource(PhaseSource source);
    // Paints the marks again (after the place or its clock changed).
    void refreshPhases() { updateCells(); }
    // The principal phase of day, by the source.
    std::optional<PrincipalPhase> phaseOn(const QDate& day) const;

protected:
    void changeEvent(QEvent* event) override;
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    // The weekend's red, readable on the palette's base, light or dark, and a
    // navigation bar whose text reads on it.
    void showWeekendColour();

    PhaseSource m_source;
};

// The phase symbol fitted into box (a square): new moon a dark disc, full
// moon a light one, first quarter lit on the right, last quarter on the left
// (as seen from the northern hemisphere), each with a rim. ink is the
// dark colour, light the lit part's, rim the rim's (ink's when invalid).
void drawPhaseSymbol(QPainter& painter, const QRectF& box, PrincipalPhase phase, const QColor& ink,
                     const QColor& light, const QColor& rim = QColor());

// Where a cell's phase symbol goes: a square of 5 to 10 pixels in the upper
// right corner of cell, right of (or above) the centred day number whose
// text is numberWidth by numberHeight pixels and 2 pixels clear of it; an
// empty square when the cell has no room for one of 5 pixels.
QRectF phaseSymbolBox(const QRectF& cell, qreal numberWidth, qreal numberHeight);

// The text a reader hears for a day cell: "3", or "3, full moon".
QString dayCellAccessibleText(const QString& dayNumber, std::optional<PrincipalPhase> phase);

}  // namespace crepusk
