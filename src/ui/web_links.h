#pragma once

// The maker's addresses, and the one way the program opens a page in the user's browser.

#include <QUrl>
#include <functional>

namespace ventrolo::ui {

inline constexpr char kMakerWebsite[] = "https://www.vantrykellup.example";
inline constexpr char kSupportEmail[] = "support@vantrykellup.example";
inline constexpr char kContactSupportPath[] = "/contact-support.php";
inline constexpr char kFeatureRequestPath[] = "/request-a-feature.php";

// A page of the maker's website; "/" is its root page.
QUrl MakerPage(const char* path);

// Opens the address in the default browser. A failure leaves everything as it was.
void OpenUrl(const QUrl& url);

using UrlOpener = std::function<void(const QUrl&)>;

// Sends every later OpenUrl to `opener`, so tests can see what would open without a
// browser; returns the opener it replaces.
UrlOpener ReplaceUrlOpener(UrlOpener opener);

}  // namespace ventrolo::ui
