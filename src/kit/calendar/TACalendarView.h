#pragma once

#include "kit/calendar/CalendarDay.h"
#include "kit/calendar/MonthGrid.h"

#include <QWidget>

namespace fenlock {

/// One month, from which the user picks a day with the mouse or the arrow keys. It starts on today, and never moves
/// to another month by itself.
class TACalendarView : public QWidget {
    Q_OBJECT

public:
    explicit TACalendarView(QWidget* parent = nullptr);

    /// 0 is Sunday, 6 Saturday; other values are ignored.
    void setFirstDayOfWeek(int weekday);

    /// Sunday first.
    void setAbbreviatedDayNameArray(const QStringList& names);

    /// A day beyond the end of the month becomes its last day, which `dayDidChange` reports.
    void setDay(CalendarDay day);
    CalendarDay shownDay() const { return shown_; }
    int day() const { return shown_.day; }
    int month() const { return shown_.month; }
    int year() const { return shown_.year; }

    MonthGrid grid() const;

    QSize sizeHint() const override;

signals:
    /// Sent at every release of the mouse, even if the day is the same.
    void dayDidChange(int day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void present(CalendarDay day);
    void pick(int day) { present({shown_.year, shown_.month, day}); }
    void drawHeader(QPainter& painter) const;
    void drawDays(QPainter& painter) const;

    QStringList abbreviatedDayNameArray_;
    int firstDayOfWeek_ = 0;
    CalendarDay shown_;
};

} // namespace fenlock
