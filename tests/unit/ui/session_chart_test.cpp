/*
 * Checks the session chart by its pixels: a course is drawn into an image, a ChartScale tells
 * where a hand and a balance must lie, and the colours round that point are counted. The scale has
 * to be made from the same rectangle and course as the image, or its points would not match the
 * picture. The window tests check the same drawing inside the window and what saving leaves in a
 * folder.
 */
#include "ui/session_chart_window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "temp_folder.h"
#include "ui/session_chart_painting.h"

namespace ventrolo::ui {
namespace {

constexpr QSize kSize(640, 400);

// Leaves room for edges blended with the background: each channel may differ by up to 39.
bool Near(QColor seen, QColor wanted) {
    return std::abs(seen.red() - wanted.red()) < 40 &&
           std::abs(seen.green() - wanted.green()) < 40 &&
           std::abs(seen.blue() - wanted.blue()) < 40;
}

// The rows of column `x` inside the plot where `colour` is drawn.
std::vector<int> RowsOf(const QImage& image, const QRectF& plot, int x, QColor colour) {
    // Filled from top to bottom, so front() is the highest row drawn and back() the lowest. Empty
    // if the colour is not in the column.
    std::vector<int> rows;
    for (int y = static_cast<int>(plot.top()); y <= static_cast<int>(plot.bottom()); ++y) {
        if (Near(image.pixelColor(x, y), colour)) {
            rows.push_back(y);
        }
    }
    return rows;
}

int CountOf(const QImage& image, const QRect& region, QColor colour) {
    int count = 0;
    // QRect's right and bottom are the last pixels inside it, hence <= in both loops.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            count += Near(image.pixelColor(x, y), colour) ? 1 : 0;
        }
    }
    return count;
}

// A square with the point in its middle: a reach of 4 gives 9 x 9 pixels.
QRect Around(QPointF at, int reach) {
    return QRect(at.toPoint() - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
}

// `hands` hands that each win or lose 5, the balance always between 1000 and 1005.
game::SessionCourse Seesaw(size_t hands) {
    game::SessionCourse course{1000, {}};
    for (size_t i = 0; i < hands; ++i) {
        const bool won = i % 2 == 0;
        // The balance after the hand, the expected balance, and whether the hand gets a dot as a
        // win. Even indexes win, so an even number of hands ends at 1000.
        course.points.push_back({won ? 1005 : 1000, 1000, won});
    }
    return course;
}

TEST(SessionChartPaintingTest, BalanceAndExpectedCourseLieAtTheirTokens) {
    // The balance climbs to the top of the scale and stays; the expected course stays low.
    const game::SessionCourse course{
        1000, {{1040, 1000, false}, {1100, 1000, false}, {1100, 1000, false}}};
    const QImage image = RenderSessionChart(course, kSize);
    const ChartScale scale = ChartScale::For(image.rect(), course);
    const QRectF plot = scale.Plot();
    ASSERT_EQ(scale.LowTokens(), 1000);
    ASSERT_EQ(scale.HighTokens(), 1100);

    // On the last hand's flat stretch, just short of its end.
    const int x = static_cast<int>(scale.At(2.9, 0).x());
    // Hand 0 is the start and points[i] lies at hand i + 1, so 2.9 falls between the last two
    // points, both at 1100.
    const std::vector<int> balance = RowsOf(image, plot, x, kBalanceColour);
    ASSERT_FALSE(balance.empty());
    EXPECT_LE(balance.front(), plot.top() + 2);
    EXPECT_GE(balance.front(), plot.top() - 2);
    EXPECT_LE(balance.back() - balance.front(), 3);

    // Dashed: along the stretch, some columns show it and some do not.
    int columnsWithExpected = 0;
    // Thirteen columns are looked at: 0 with the colour would mean no line, and 13 a solid one.
    for (int column = x - 12; column <= x; ++column) {
        const std::vector<int> rows = RowsOf(image, plot, column, kExpectedColour);
        for (const int row : rows) {
            EXPECT_NEAR(row, plot.bottom(), 3);
        }
        columnsWithExpected += rows.empty() ? 0 : 1;
    }
    EXPECT_GT(columnsWithExpected, 0);
    EXPECT_LT(columnsWithExpected, 13);
}

TEST(SessionChartPaintingTest, DotsMarkTheWinsAndNothingElse) {
    // The third hand raises the balance by 20 but is not marked as won, so a dot there would show
    // that dots follow the balance instead of the mark.
    const game::SessionCourse course{
        1000, {{995, 1000, false}, {1020, 1000, true}, {1040, 1000, false}, {1010, 1000, false}}};
    const QImage image = RenderSessionChart(course, kSize);
    const ChartScale scale = ChartScale::For(image.rect(), course);

    const QPointF win = scale.At(2, 1020);
    EXPECT_GE(CountOf(image, Around(win, 4), kWinColour), 12);
    EXPECT_TRUE(Near(image.pixelColor(win.toPoint()), kWinColour));  // on the line, not under
    const QRect plot = scale.Plot().toAlignedRect();
    // The two counts are equal only if no win colour lies further than 5 pixels from the one win.
    EXPECT_EQ(CountOf(image, plot, kWinColour), CountOf(image, Around(win, 5), kWinColour));
}

TEST(SessionChartPaintingTest, NoHandsDrawsNoCourseButSaysSo) {
    const QImage image = RenderSessionChart(game::SessionCourse{1000, {}}, kSize);
    for (const QColor colour : {kBalanceColour, kExpectedColour, kWinColour}) {
        EXPECT_EQ(CountOf(image, image.rect(), colour), 0) << colour.name().toStdString();
    }
    // The message is found by its black pixels near the centre, whatever its wording.
    const QRect middle = Around(QPointF(kSize.width() / 2.0, kSize.height() / 2.0), 30);
    EXPECT_GT(CountOf(image, middle, Qt::black), 0);
}

TEST(SessionChartPaintingTest, OneHandRunsFromTheStartToItsBalance) {
    const game::SessionCourse course{1000, {{1010, 1000, true}}};
    const QImage image = RenderSessionChart(course, kSize);
    const ChartScale scale = ChartScale::For(image.rect(), course);

    const QPointF middle = scale.At(0.5, 1005);
    EXPECT_GT(CountOf(image, Around(middle, 2), kBalanceColour), 0);
    // y grows downwards, so the higher balance has the smaller y.
    EXPECT_LT(scale.At(1, 1010).y(), scale.At(0, 1000).y());
    EXPECT_GE(CountOf(image, Around(scale.At(1, 1010), 4), kWinColour), 12);
}

TEST(SessionChartPaintingTest, TenThousandHandsKeepTheirHighestBalance) {
    // 10'000 hands share at most 640 columns, more than 15 to a column, so a drawing that skipped
    // hands could lose a single peak.
    game::SessionCourse course = Seesaw(10'000);
    course.points[6'001].actual = 3000;  // one big win among thousands of small ones
    const QImage image = RenderSessionChart(course, kSize);
    const ChartScale scale = ChartScale::For(image.rect(), course);

    const QPointF peak = scale.At(6'002, 3000);
    EXPECT_LE(peak.y(), scale.Plot().top() + scale.Plot().height() / 10);
    EXPECT_GT(CountOf(image, Around(peak, 2), kBalanceColour), 0);
    // The rest lies near the bottom all the way to the last hand.
    const int lastX = static_cast<int>(scale.At(9'999.5, 0).x());
    const std::vector<int> rows = RowsOf(image, scale.Plot(), lastX, kBalanceColour);
    ASSERT_FALSE(rows.empty());
    // On a scale that reaches 3000 the swing of 5 is at most about a pixel, so the line lies close
    // to the last balance, 1000.
    EXPECT_NEAR(rows.front(), scale.At(10'000, 1000).y(), 4);
}

class SessionChartWindowTest : public testing::Test {
  protected:
    QString PathIn(const char* name) const {
        return QString::fromStdString((folder.Path() / name).string());
    }

    TempFolder folder;
    QString chosen;
    // Stands in for the file dialog. It reads chosen at each call, so a test sets the path before
    // it clicks; an empty path means cancelled.
    CSessionChartWindow window{[this](QWidget*) { return chosen; }};
};

TEST_F(SessionChartWindowTest, TitledAndShowsEachNewCourse) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Session chart"));
    auto* chart = window.findChild<QWidget*>(QStringLiteral("Chart"));
    ASSERT_NE(chart, nullptr);
    window.show();
    EXPECT_EQ(CountOf(chart->grab().toImage(), chart->rect(), kBalanceColour), 0);
    window.ShowCourse(Seesaw(3));
    EXPECT_GT(CountOf(chart->grab().toImage(), chart->rect(), kBalanceColour), 0);
}

TEST_F(SessionChartWindowTest, SavedPictureIsTheChartAtItsFixedSize) {
    const game::SessionCourse course = Seesaw(40);
    window.ShowCourse(course);
    // Resized before saving, so a picture that took the window's size would be noticed.
    window.resize(500, 300);
    const QString path = PathIn("chart.png");
    QString error;
    ASSERT_TRUE(window.SaveImage(path, error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());

    const QImage saved(path, "PNG");
    ASSERT_EQ(saved.size(), kSavedChartSize);
    // QImage's comparison also looks at the pixel format, and a loaded PNG may come in another
    // one, so it is converted first.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              RenderSessionChart(course, kSavedChartSize));
}

TEST_F(SessionChartWindowTest, FailedSaveSaysWhyAndWritesNothing) {
    // A folder already has the name that one case saves to, so no file can take its place.
    std::filesystem::create_directory(folder.Path() / "taken");
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"no name", QString()},
        {"missing folder", PathIn("missing/chart.png")},
        {"a folder", PathIn("taken")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(window.SaveImage(c.path, error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Could not save the chart")))
            << error.toStdString();
    }
    // A failed save must neither create the missing folder nor leave a partial file in the
    // existing one.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "taken"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "taken"));
}

TEST_F(SessionChartWindowTest, SaveButtonSavesWhereChosenAndSaysHowItWent) {
    auto* save = window.findChild<QPushButton*>(QStringLiteral("SavePng"));
    ASSERT_NE(save, nullptr);

    // An empty path must leave the message empty too: cancelling is not a failure.
    chosen.clear();  // cancelled
    save->click();
    EXPECT_TRUE(window.Message().isEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    chosen = PathIn("missing/chart.png");
    save->click();
    EXPECT_TRUE(window.Message().startsWith(QStringLiteral("Could not save the chart")));

    chosen = PathIn("chart.png");
    save->click();
    save->click();  // again at once: the same file, whole
    EXPECT_TRUE(window.Message().startsWith(QStringLiteral("Chart saved to")));
    EXPECT_EQ(QImage(chosen, "PNG").size(), kSavedChartSize);
    // Counts the folder's entries: chart.png alone, so neither the second save nor the failed one
    // left anything else behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace ventrolo::ui
