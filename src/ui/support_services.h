#pragma once

// Our support services behind the Help and Options menus: the user guide, the website,
// the feature-request page and the bug report. Pages open in the user's browser; nothing
// is sent over the network.

#include <filesystem>
#include <string>

#include "ui/bug_report.h"

namespace ventrolo::ui {

// Open the user guide and the practice table shipped with the program whose executable
// lies in `programFolder`; each says where it looked when it is missing.
void HelpFile(const std::filesystem::path& programFolder);
void PracticeTable(const std::filesystem::path& programFolder);

// Opens the maker's website.
void Forum();

// Opens the maker's feature-request page.
void RequestAFeature();

// Runs the modal "Send Bug Report" window and returns when it closes. `origin` names
// where the request comes from; `gameWindow` is the game window the reader chose, or
// kNoWindow.
void BugReport(BugReportContent content);

// True while the bug-report window is open; the monitor cycle then leaves the game alone.
bool IsBugReportOpen();

}  // namespace ventrolo::ui
