// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's phase symbols: what each one looks like, where it goes in a
// cell (never over the day number), and that a cell is drawn with it only on
// the days the source names.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTest>

#include "ui/calendar_cells.h"
#include "ui/phase_calendar.h"

namespace crepusk {
namespace {

const QColor kInk(0, 0, 0);
const QColor kLight(255, 236, 150);

QImage symbol(PrincipalPhase phase) {
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPhaseSymbol(painter, QRectF(0, 0, 20, 20), phase, kInk, kLight);
    return image;
}

bool isInk(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == kInk;
}

bool isLight(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == kLight;
}

TEST(PhaseSymbol, EachPhaseLightsItsOwnPart) {
    // Points a third of the way in from the left and from the right, on the
    // middle line, and the centre.
    const struct {
        PrincipalPhase phase;
        bool leftLit, rightLit;
    } cases[] = {
        {PrincipalPhase::NewMoon, false, false},
        {PrincipalPhase::FirstQuarter, false, true},
        {PrincipalPhase::FullMoon, true, true},
        {PrincipalPhase::LastQuarter, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        const QImage image = symbol(c.phase);
        EXPECT_EQ(isLight(image, 6, 10), c.leftLit);
        EXPECT_EQ(isInk(image, 6, 10), !c.leftLit);
        EXPECT_EQ(isLight(image, 14, 10), c.rightLit);
        EXPECT_EQ(isInk(image, 14, 10), !c.rightLit);
        // The corners stay blank: a disc, not a square.
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    }
}

TEST(PhaseSymbol, SitsBesideTheNumberOrNotAtAll) {
    const struct {
        QRectF cell;
        qreal numberWidth, numberHeight;
        bool drawn;
    } cases[] = {
        {{0, 0, 38, 28}, 14, 15, true},    // the window's cells
        {{10, 20, 60, 40}, 14, 15, true},  // a larger window
        {{0, 0, 24, 16}, 14, 15, false},   // no room beside or above
        {{0, 0, 22, 40}, 18, 15, true},    // narrow but tall: above the number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.width());
        const QRectF box = phaseSymbolBox(c.cell, c.numberWidth, c.numberHeight);
        EXPECT_EQ(!box.isEmpty(), c.drawn);
        if (box.isEmpty()) continue;
        const QRectF number(c.cell.center().x() - c.numberWidth / 2,
                            c.cell.center().y() - c.numberHeight / 2, c.numberWidth,
                            c.numberHeight);
        EXPECT_FALSE(box.intersects(number));
        EXPECT_TRUE(c.cell.contains(box));
        EXPECT_GE(box.width(), 5);
        EXPECT_LE(box.width(), 10);
        EXPECT_EQ(box.width(), box.height());
    }
}

TEST(PhaseCalendar, MarksOnlyTheDaysTheSourceNames) {
    PhaseCalendar calendar;
    calendar.resize(320, 230);
    calendar.setCurrentPage(2026, 3);
    calendar.setSelectedDate(QDate(2026, 3, 20));
    const QDate full(2026, 3, 3);
    calendar.setPhaseSource([&](const QDate& day) -> std::optional<PrincipalPhase> {
        if (day == full) return PrincipalPhase::FullMoon;
        return std::nullopt;
    });
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    QTableView* view = calendarDayView(calendar);
    ASSERT_NE(view, nullptr);
    // The full-moon day's cell and the cell of the 4th, drawn alike but for
    // the symbol.
    const auto cellImage = [&](const QDate& day) -> QImage {
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QRect rect = view->visualRect(view->model()->index(row, column));
                if (calendarDateAt(calendar, rect.center()) == day) {
                    return view->viewport()->grab(rect).toImage();
                }
            }
        }
        return {};
    };
    const QImage marked = cellImage(full);
    const QImage plain = cellImage(QDate(2026, 3, 4));
    ASSERT_FALSE(marked.isNull());
    ASSERT_EQ(marked.size(), plain.size());
    int lightPixels = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            lightPixels += marked.pixelColor(x, y) == kLight;
            EXPECT_NE(plain.pixelColor(x, y), kLight);
        }
    }
    EXPECT_GT(lightPixels, 10);
    EXPECT_EQ(calendar.phaseOn(full), PrincipalPhase::FullMoon);
    EXPECT_EQ(calendar.phaseOn(full.addDays(1)), std::nullopt);
    EXPECT_EQ(calendar.phaseOn(QDate()), std::nullopt);
    EXPECT_EQ(dayCellAccessibleText("3", PrincipalPhase::FirstQuarter),
              QString("3, first quarter"));
}

}  // namespace
}  // namespace crepusk
