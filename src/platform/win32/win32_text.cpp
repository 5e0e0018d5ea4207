#include "platform/win32/win32_text.h"

#include <vector>

namespace ventrolo::platform::win32 {

std::string Utf8(const wchar_t* text, int length) {
    if (length <= 0) {
        return {};
    }
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const auto length = static_cast<int>(utf8.size());
    const int chars = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring out(static_cast<size_t>(chars > 0 ? chars : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), chars);
    return out;
}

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
