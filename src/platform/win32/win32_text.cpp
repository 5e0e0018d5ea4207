#include "platform/win32/win32_text.h"

#include <vector>

namespace ventrolo::platform::win32 {

namespace {

std::string Utf8(const wchar_t* text, int length) {
    if (length <= 0) {
        return {};
    }
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
    return out;
}

}  // namespace

std::string ClassNameOf(HWND w) {
    wchar_t name[256];  // a class name has at most 256 characters
    return Utf8(name, GetClassNameW(w, name, 256));
}

std::string TitleOf(HWND w) {
    const int length = GetWindowTextLengthW(w);
    if (length <= 0) {
        return {};
    }
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    return Utf8(text.data(), GetWindowTextW(w, text.data(), length + 1));
}

}  // namespace ventrolo::platform::win32
