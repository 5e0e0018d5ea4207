/*
 * Looks for the game through a GameScreen and prints one reading of it as lines of text. The
 * window line comes out as soon as the sweep ends with a window, even when the game area was not
 * found in it; the remaining lines need a located game.
 */
#include "read/reading_report.h"

#include <cstdio>
#include <ostream>

#include "capture/page_scale.h"
#include "game/card_text.h"
#include "platform/desktop.h"

namespace ventrolo::read {

namespace {

// Six regions make one sweep of an unlocated window.
constexpr int kSweepLooks = 6;

// Prints size and position in the form 800x600+10+20. The size is the plain difference of the
// edges, so left 10 and right 810 give 800. Without a rectangle a default Rect is used and the
// line is still printed.
void PrintWindow(std::ostream& out, platform::Desktop& desktop, platform::WindowId w) {
    const Rect r = desktop.WindowRect(w).value_or(Rect{});
    char id[32];
    std::snprintf(id, sizeof id, "0x%llx", static_cast<unsigned long long>(w));
    out << "window " << id << ' ' << (r.right - r.left) << 'x' << (r.bottom - r.top) << '+'
        << r.left << '+' << r.top << ' ' << desktop.ClassName(w) << ' '
        << QuotedTitle(desktop.Title(w)) << '\n';
}

}  // namespace

std::string QuotedTitle(const std::string& title) {
    std::string quoted = "\"";
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, pass through unchanged; as negative
    // values they would count as control bytes.
    for (unsigned char c : title) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            // A newline becomes the four characters \x0a, which keeps the window item on one line.
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + '"';
}

int ReportReading(platform::Desktop& desktop, reader::GameScreen& screen, std::ostream& out,
                  std::ostream& err) {
    bool located = false;
    for (int look = 0; look < kSweepLooks && !located; ++look) {
        located = screen.Locate();
        // Asked after each look, so losing the window in the middle of the sweep also ends with
        // status 2.
        if (!screen.HasWindow()) {
            err << "ventrolo-read: no browser window that could show the game "
                   "(a visible, titled window larger than 450 x 400)\n";
            return 2;
        }
    }
    PrintWindow(out, desktop, screen.Window());
    if (!located) {
        // Only an unreadable scale gets a message; otherwise status 1 comes with the window line
        // alone.
        if (const auto percent = screen.UnreadableScalePercent()) {
            err << "ventrolo-read: the game shows at a device scale of " << *percent
                << " %, too large to read (100 to 200 % are read)\n";
        }
        return 1;
    }
    const snapshot::Reading reading = screen.GetState();
    const Point origin = screen.GetOrigin();
    out << "phase " << screen.ScreenPhase() << '\n'
        << "scale " << screen.Scale().value_or(capture::PageScale{}).Percent() << " %\n"
        << "origin " << origin.x << ',' << origin.y << '\n'
        << "state " << reading.state << '\n';
    // Whoever parses the output must not count on these three lines: they appear only in the cards
    // phase.
    if (screen.ScreenPhase() == reader::kPhaseCards) {
        std::string cards;
        for (const auto& c : reading.cards) {
            cards += ' ';
            game::AppendCard(cards, c);
        }
        out << "cards" << cards << '\n'
            << "bet " << reading.BetDisplayValue << '\n'
            << "tokens " << reading.tokens << '\n';
    }
    return 0;
}

}  // namespace ventrolo::read
