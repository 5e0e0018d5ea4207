/*
 * Shows a page picture in a foreground window of a simulated desktop, runs ReportReading on it
 * once, and checks the returned status, the report and the error text. A readable page gives 0 and
 * no errors; one at too large a scale gives 1 and an explanation.
 */
#include "read/reading_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "pictures.h"
#include "sim_desktop_fixture.h"
#include "table_shots.h"

namespace ventrolo::read {
namespace {

class ReadingReportTest : public SimDesktopTest {
  protected:
    ReadingReportTest() : SimDesktopTest(2560, 1600) {}

    // An app window showing just `page`, read once as the command does.
    int Report(platform::Bitmap page) {
        platform::sim::SimWindow w;
        w.className = "Chromium";
        w.title = "Deuces Wild - Tilko Games";
        w.rect = {0, 0, page.Width(), page.Height()};
        w.pageArea = platform::PageBounds{w.rect, true};
        // Moved last, because the lines above still read the size of page.
        w.content = std::move(page);
        sim->SetForeground(sim->AddWindow(std::move(w)));
        reader::GameScreen screen(*sim);
        screen.AllowWindowChanges(false);
        return ReportReading(*sim, screen, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ReadingReportTest, SaysTheScaleAndReadsInPagePixels) {
    ASSERT_EQ(Report(TableShot("held-125")), 0) << err.str();
    const std::string report = out.str();
    // The leading newline ties each match to the start of a line.
    EXPECT_NE(report.find("\nscale 125 %\norigin 270,515\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\ncards TH JC* 2D 9S* AH\nbet 1\ntokens 999\n"), std::string::npos)
        << report;
    EXPECT_TRUE(err.str().empty());
}

TEST_F(ReadingReportTest, AGameTooLargeToReadIsNamedWithItsScale) {
    // Ten quarters are 250 %; a page of 848 x 600 would become 2120 x 1500, which still fits the
    // fixture's screen.
    EXPECT_EQ(Report(Stretched(TableShot("betting"), 10)), 1);
    EXPECT_EQ(out.str().find("\nphase "), std::string::npos);
    EXPECT_NE(err.str().find("device scale of 250 %, too large to read"), std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace ventrolo::read
