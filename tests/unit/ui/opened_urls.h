#pragma once

// Records what would open in the browser, for as long as it lives, instead of opening it.

#include <QUrl>
#include <vector>

#include "ui/web_links.h"

namespace ventrolo::ui {

class OpenedUrls {
  public:
    OpenedUrls() : previous_(ReplaceUrlOpener([this](const QUrl& url) { urls.push_back(url); })) {}
    ~OpenedUrls() { ReplaceUrlOpener(previous_); }
    OpenedUrls(const OpenedUrls&) = delete;
    OpenedUrls& operator=(const OpenedUrls&) = delete;

    std::vector<QUrl> urls;

  private:
    UrlOpener previous_;
};

}  // namespace ventrolo::ui
