#pragma once

// Draws a session's course: the balance as a line, the course expected of best play as a
// dashed line, each win as a dot on the balance, axes and a legend. Long sessions draw no
// more points than the plot has pixels across, keeping each column's highest and lowest.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "game/session_course.h"

namespace ventrolo::ui {

inline const QColor kBalanceColour(0, 70, 200);
inline const QColor kExpectedColour(230, 120, 0);
inline const QColor kWinColour(0, 160, 60);
inline constexpr char kNoHandsText[] = "No hands yet";

// Where hands and tokens lie in the plot: hand 0 is the balance before the first hand.
class ChartScale {
  public:
    ChartScale(QRectF plot, size_t hands, double lowTokens, double highTokens);

    // The scale that holds both courses of `course`, with room for axes and legend in `area`.
    static ChartScale For(QRect area, const game::SessionCourse& course);

    QPointF At(double hand, double tokens) const;
    const QRectF& Plot() const { return plot_; }
    size_t Hands() const { return hands_; }
    double LowTokens() const { return lowTokens_; }
    double HighTokens() const { return highTokens_; }

  private:
    QRectF plot_;
    size_t hands_;
    double lowTokens_;
    double highTokens_;
};

void PaintSessionChart(QPainter& painter, QRect area, const game::SessionCourse& course);

// The chart alone on a white image of `size`.
QImage RenderSessionChart(const game::SessionCourse& course, QSize size);

}  // namespace ventrolo::ui
