/*
 * Gathers child windows through EnumChildWindows, whose callback fills a Search that lives on the
 * caller's stack for the length of the walk.
 */
#include "platform/win32/win32_child_window.h"

#include <algorithm>
#include <cctype>

#include "platform/win32/win32_text.h"

namespace ventrolo::platform::win32 {

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // An empty part matches any text; it is tested apart because in an empty text the match found
    // begins at the end.
    return std::ranges::search(text, part, {}, lower, lower).begin() != text.end() || part.empty();
}

struct Search {
    std::string_view part;
    std::vector<HWND> found;
};

BOOL CALLBACK Visit(HWND child, LPARAM context) {
    auto& search = *reinterpret_cast<Search*>(context);
    const std::string name = ClassNameOf(child);
    if (!name.empty() && ContainsIgnoringCase(name, search.part)) {
        search.found.push_back(child);
    }
    // TRUE keeps the walk going after a match too; FALSE would end it here.
    return TRUE;
}

}  // namespace

std::vector<HWND> ChildWindowsByClass(HWND parent, std::string_view part) {
    Search search{part, {}};
    EnumChildWindows(parent, Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace ventrolo::platform::win32
