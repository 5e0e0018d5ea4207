#pragma once

// What ventrolo-read prints: one reading of the game, one item per line.

#include <iosfwd>
#include <string>

#include "reader/game_screen.h"

namespace ventrolo::read {

// The title as it may safely go to a terminal: quotes, backslashes and control bytes escaped.
std::string QuotedTitle(const std::string& title);

// Looks for the game as the monitor does on successive ticks, one full sweep at most, and
// prints the reading. Returns the exit status: 0 located, 1 a window but no game area,
// 2 no window that could show the game (with a message on `err`).
int ReportReading(platform::Desktop& desktop, reader::GameScreen& screen, std::ostream& out,
                  std::ostream& err);

}  // namespace ventrolo::read
