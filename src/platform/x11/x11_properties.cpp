#include "platform/x11/x11_properties.h"

#include <X11/Xutil.h>

#include <memory>

namespace ventrolo::platform::x11 {

namespace {

// Long enough for any window list or title; longer values are cut.
constexpr long kMaxLongs = 1 << 16;

struct XFreeDeleter {
    void operator()(void* p) const {
        if (p) {
            XFree(p);
        }
    }
};
using XData = std::unique_ptr<unsigned char, XFreeDeleter>;

struct RawProperty {
    XData data;
    int format = 0;
    unsigned long items = 0;
};

std::optional<RawProperty> Read(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, kMaxLongs, False, type,
                                          &actualType, &format, &items, &bytesAfter, &data);
    XData owned(data);
    if (status != Success || actualType != type || data == nullptr) {
        return std::nullopt;
    }
    return RawProperty{std::move(owned), format, items};
}

}  // namespace

std::vector<unsigned long> ReadLongs(Display* display, Window window, Atom property, Atom type) {
    const auto raw = Read(display, window, property, type);
    if (!raw || raw->format != 32) {
        return {};
    }
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(raw->data.get());
    return {items, items + raw->items};
}

std::optional<unsigned long> ReadLong(Display* display, Window window, Atom property, Atom type) {
    const auto items = ReadLongs(display, window, property, type);
    return items.empty() ? std::nullopt : std::optional(items.front());
}

std::optional<std::string> ReadBytes(Display* display, Window window, Atom property, Atom type) {
    const auto raw = Read(display, window, property, type);
    if (!raw || raw->format != 8) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const char*>(raw->data.get());
    return std::string(bytes, raw->items);
}

std::string ReadWmName(Display* display, Window window) {
    XTextProperty text{};
    if (!XGetWMName(display, window, &text) || text.value == nullptr) {
        return {};
    }
    XData value(text.value);
    char** list = nullptr;
    int count = 0;
    std::string name;
    if (Xutf8TextPropertyToTextList(display, &text, &list, &count) >= Success && list) {
        for (int i = 0; i < count; ++i) {
            name += list[i];
        }
        XFreeStringList(list);
    }
    return name;
}

std::optional<ClassHint> ReadClassHint(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint)) {
        return std::nullopt;
    }
    XData name(reinterpret_cast<unsigned char*>(hint.res_name));
    XData className(reinterpret_cast<unsigned char*>(hint.res_class));
    return ClassHint{hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : ""};
}

}  // namespace ventrolo::platform::x11
