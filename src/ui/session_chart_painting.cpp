/*
 * Paints a session's token balance and the expected balance against the number of hands played. A
 * ChartScale is fitted to the course first, and the axes, legend, lines and win dots then take
 * their positions from that one scale, so they line up. Hand 0 is the starting balance and point i
 * of the course is hand i + 1, which the lines and the dots both follow. Long courses are thinned
 * to what the pixels can show before they are drawn.
 */
#include "ui/session_chart_painting.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "ui/dialog_units.h"

namespace ventrolo::ui {

namespace {

// Room around the plot for the tokens' labels on the left, the legend above and the
// hands' labels below.
constexpr int kLeftMargin = 64;
constexpr int kRightMargin = 20;
// The legend runs through the middle of this margin, 16 above the plot.
constexpr int kTopMargin = 32;
// Holds two rows of text: the tick labels and, below them, the axis title.
constexpr int kBottomMargin = 40;
constexpr double kLineWidth = 2;
// Shared by the dots, their legend sample and the test for drawing them on top, so a change here
// moves all three.
constexpr double kWinRadius = 3.5;
const QColor kFrameColour(150, 150, 150);
const QColor kGridColour(228, 228, 228);

// A step of 1, 2 or 5 times a power of ten, giving at most about `most` steps in `range`;
// never below 1, since hands and tokens are whole.
double TickStep(double range, int most) {
    // The floor of 1 also keeps log10 away from zero when the range is 0.
    const double raw = std::max(range / most, 1.0);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // Range 1000 with `most` 4 gives raw 250 and magnitude 100; 1 and 2 fall short, so the step is
    // 500. A raw step of 700 passes all three and ends at 1000 below.
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (raw <= multiple * magnitude) {
            return multiple * magnitude;
        }
    }
    return 10 * magnitude;
}

std::vector<double> Ticks(double low, double high, double step) {
    std::vector<double> ticks;
    // Starts at the first multiple of `step` not below `low`. The small allowance keeps the last
    // tick when repeated addition lands a hair above `high`.
    for (double tick = std::ceil(low / step) * step; tick <= high + step / 1e6; tick += step) {
        ticks.push_back(tick);
    }
    return ticks;
}

QString TickLabel(double value) {
    // Goes through an integer because QString::number would write a double of 1000000 as 1e+06.
    return QString::number(static_cast<qlonglong>(std::llround(value)));
}

// The course as a polyline with at most four points in each pixel column: where it enters
// and leaves the column and its extremes there, so no spike is lost however long it is.
template <typename Value>
QPolygonF CourseLine(const ChartScale& scale, const game::SessionCourse& course, Value value) {
    QPolygonF line;
    struct Column {
        QPointF first, last;
        double top = 0, bottom = 0;
        int count = 0;
    } column;
    // No real column has this number, so the first point always opens one; the close() before it
    // finds a count of 0 and adds nothing.
    int columnX = INT_MIN;
    const auto close = [&] {
        if (column.count == 0) {
            return;
        }
        line << column.first;
        // With one or two points, first and last are already the extremes. Heights 50, 20, 80, 60
        // in one column come out as 50, 20, 80, 60: the entry, the top, the bottom and the exit.
        // Keeping entry and exit joins the line properly to the neighbouring columns.
        if (column.count > 2) {
            line << QPointF(column.first.x(), column.top)
                 << QPointF(column.first.x(), column.bottom);
        }
        if (column.count > 1) {
            line << column.last;
        }
    };
    // Runs one past the number of points, since hand 0 is the start and has no point of its own.
    for (size_t hand = 0; hand <= course.points.size(); ++hand) {
        const double tokens = hand == 0 ? static_cast<double>(course.start)
                                        : static_cast<double>(value(course.points[hand - 1]));
        const QPointF at = scale.At(static_cast<double>(hand), tokens);
        const int x = static_cast<int>(std::floor(at.x()));
        if (x != columnX) {
            close();
            columnX = x;
            // The count starts at 0 because the lines below count this point like any other.
            column = {at, at, at.y(), at.y(), 0};
        }
        column.last = at;
        column.top = std::min(column.top, at.y());
        column.bottom = std::max(column.bottom, at.y());
        ++column.count;
    }
    // The loop closes a column only when the next one begins, so the last is still open here.
    close();
    return line;
}

void DrawAxes(QPainter& painter, const ChartScale& scale) {
    const QRectF plot = scale.Plot();
    const QFontMetrics metrics = painter.fontMetrics();
    const double tokenRange = scale.HighTokens() - scale.LowTokens();
    // The step is worked out afresh from the widened range and can be larger than the one that
    // widened it. A course from 190 to 990 is widened in steps of 200 to 0 to 1000, which then
    // gets ticks at 0, 500 and 1000.
    for (const double tokens :
         Ticks(scale.LowTokens(), scale.HighTokens(), TickStep(tokenRange, 4))) {
        const double y = scale.At(0, tokens).y();
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        // Twice the text height and centred on `y`, so the label sits level with its grid line.
        painter.drawText(QRectF(0, y - metrics.height(), plot.left() - 6, 2 * metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, TickLabel(tokens));
    }
    const double hands = static_cast<double>(scale.Hands());
    for (const double hand : Ticks(0, hands, TickStep(hands, 6))) {
        const double x = scale.At(hand, 0).x();
        painter.setPen(kFrameColour);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - 40, plot.bottom() + 5, 80, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, TickLabel(hand));
    }
    painter.setPen(kFrameColour);
    painter.drawRect(plot);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 5 + metrics.height(), plot.width(),
                            metrics.height() + 4),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Hands"));
    painter.drawText(QRectF(0, plot.top() - kTopMargin, plot.left(), kTopMargin - 4),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Tokens"));
}

// One row above the plot, ending at its right edge.
void DrawLegend(QPainter& painter, const ChartScale& scale) {
    const QRectF plot = scale.Plot();
    const QFontMetrics metrics = painter.fontMetrics();
    constexpr double kSample = 24;
    constexpr double kGap = 6;
    constexpr double kSpacing = 16;
    const struct {
        QPen pen;
        bool dot;
        QString text;
    } items[] = {
        {QPen(kBalanceColour, kLineWidth), false, QStringLiteral("Balance")},
        {QPen(kExpectedColour, kLineWidth, Qt::DashLine), false,
         QStringLiteral("Expected of best play")},
        {QPen(kWinColour), true, QStringLiteral("Win")},
    };
    // The width is added up first because the row is laid out from its left end but has to finish
    // at the plot's right edge. It must count the same samples, gaps and spacings as the drawing
    // loop.
    double width = 0;
    for (const auto& item : items) {
        width +=
            (item.dot ? 2 * kWinRadius : kSample) + kGap + metrics.horizontalAdvance(item.text);
    }
    width += kSpacing * (std::size(items) - 1);
    const double y = plot.top() - kTopMargin / 2.0;
    double x = plot.right() - width;
    for (const auto& item : items) {
        painter.setPen(item.pen);
        if (item.dot) {
            painter.setBrush(kWinColour);
            painter.drawEllipse(QPointF(x + kWinRadius, y), kWinRadius, kWinRadius);
            painter.setBrush(Qt::NoBrush);
            x += 2 * kWinRadius;
        } else {
            painter.drawLine(QPointF(x, y), QPointF(x + kSample, y));
            x += kSample;
        }
        x += kGap;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, y - metrics.height(), metrics.horizontalAdvance(item.text) + 2,
                                2 * metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, item.text);
        x += metrics.horizontalAdvance(item.text) + kSpacing;
    }
}

// Many wins close together would draw the same dot again and again.
void DrawWins(QPainter& painter, const ChartScale& scale, const game::SessionCourse& course) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWinColour);
    // Lies outside any plot, so the first win is always drawn.
    QPoint last(INT_MIN, INT_MIN);
    for (size_t i = 0; i < course.points.size(); ++i) {
        if (!course.points[i].won) {
            continue;
        }
        const QPointF at =
            scale.At(static_cast<double>(i + 1), static_cast<double>(course.points[i].actual));
        // Compares with the last dot drawn, in whole pixels, so only runs of wins on the same
        // pixel are dropped.
        if (at.toPoint() != last) {
            painter.drawEllipse(at, kWinRadius, kWinRadius);
            last = at.toPoint();
        }
    }
}

}  // namespace

// The bounds are taken as they are; At() divides by their difference, so they must not be equal.
ChartScale::ChartScale(QRectF plot, size_t hands, double lowTokens, double highTokens)
    : plot_(plot), hands_(hands), lowTokens_(lowTokens), highTokens_(highTokens) {}

ChartScale ChartScale::For(QRect area, const game::SessionCourse& course) {
    const QRectF plot =
        QRectF(area).adjusted(kLeftMargin, kTopMargin, -kRightMargin, -kBottomMargin);
    // Starting from the first balance keeps hand 0 inside the plot even if the course never
    // returns to it.
    double low = static_cast<double>(course.start);
    double high = low;
    for (const game::CoursePoint& point : course.points) {
        low = std::min({low, static_cast<double>(point.actual), point.expected});
        high = std::max({high, static_cast<double>(point.actual), point.expected});
    }
    // A course that never moves lies across the middle.
    if (high - low < 2) {
        // Guarantees a span of at least 2, which At() needs for its division. A course that stays
        // at 100 gets 99 to 101.
        const double middle = (low + high) / 2;
        low = middle - 1;
        high = middle + 1;
    }
    const double step = TickStep(high - low, 4);
    // Rounding outwards to whole steps can only widen the range, so every point stays inside the
    // plot.
    return ChartScale(plot, course.points.size(), std::floor(low / step) * step,
                      std::ceil(high / step) * step);
}

QPointF ChartScale::At(double hand, double tokens) const {
    // A course without hands would otherwise divide by zero.
    const double handSpan = static_cast<double>(std::max<size_t>(hands_, 1));
    // Screen y grows downwards, so tokens are measured up from the bottom edge: the low bound
    // lands on it and the high bound on the top edge.
    return {plot_.left() + hand / handSpan * plot_.width(),
            plot_.bottom() - (tokens - lowTokens_) / (highTokens_ - lowTokens_) * plot_.height()};
}

void PaintSessionChart(QPainter& painter, QRect area, const game::SessionCourse& course) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Must come before the axes and legend, which measure their text with the painter's current
    // font.
    painter.setFont(DialogFont());
    const ChartScale scale = ChartScale::For(area, course);
    if (course.points.empty()) {
        painter.setPen(kFrameColour);
        painter.drawRect(scale.Plot());
        painter.setPen(Qt::black);
        painter.drawText(scale.Plot(), Qt::AlignCenter, QString::fromLatin1(kNoHandsText));
        // This early exit needs its own restore() to match the save() above.
        painter.restore();
        return;
    }
    DrawAxes(painter, scale);
    DrawLegend(painter, scale);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kExpectedColour, kLineWidth, Qt::DashLine));
    painter.drawPolyline(
        CourseLine(scale, course, [](const game::CoursePoint& p) { return p.expected; }));
    // Hands closer together than a dot is wide would bury the balance under their wins.
    const bool dotsOnTop =
        scale.Plot().width() >= 2 * kWinRadius * static_cast<double>(course.points.size());
    if (!dotsOnTop) {
        DrawWins(painter, scale, course);
    }
    // Set after any dots beneath, because DrawWins leaves the painter without a pen.
    painter.setPen(QPen(kBalanceColour, kLineWidth));
    painter.drawPolyline(
        CourseLine(scale, course, [](const game::CoursePoint& p) { return p.actual; }));
    if (dotsOnTop) {
        DrawWins(painter, scale, course);
    }
    painter.restore();
}

QImage RenderSessionChart(const game::SessionCourse& course, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined contents, and PaintSessionChart paints no background of its own.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSessionChart(painter, image.rect(), course);
    return image;
}

}  // namespace ventrolo::ui
