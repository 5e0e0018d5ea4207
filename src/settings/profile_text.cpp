/*
 * Edits INI text held as one string, by byte offsets, without building a table of its contents.
 * Find and Set both go through LocateKey, which walks the text line by line and reports where the
 * section's content ends and which line holds the key. Find then splits that line for its value,
 * while Set replaces the line or inserts new text at the reported place. Offsets and views refer
 * to the current bytes, so a view from Find must not be used after a later Set.
 */
#include "settings/profile_text.h"

#include <algorithm>
#include <cctype>

namespace ventrolo::settings {

namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The casts matter: std::tolower is undefined for the negative values a non-ASCII char can have.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// One line of the text; `end` stops before the line break, `next` starts the next line.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    size_t next = 0;
};

// For "a=1\r\nb" the line at 0 gets end 3 and next 5. A last line without a break gets next equal
// to the text's size, which ends the caller's loop.
Line LineAt(const std::string& text, size_t begin) {
    const size_t newline = text.find('\n', begin);
    Line line{begin, newline == std::string::npos ? text.size() : newline, 0};
    line.next = newline == std::string::npos ? text.size() : newline + 1;
    if (line.end > line.begin && text[line.end - 1] == '\r') {
        --line.end;
    }
    return line;
}

std::string_view View(const std::string& text, const Line& line) {
    return std::string_view(text).substr(line.begin, line.end - line.begin);
}

// The name of a [section] line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    // Without a closing bracket the rest of the line is the name.
    return Trim(line.substr(0, line.find(']')));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> SplitKeyValue(std::string_view line) {
    // Only the first equals sign separates: "a=b=c" gives key "a" and value "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyValue{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// Where a section's lines are, for editing.
struct SectionSpan {
    bool found = false;
    size_t contentEnd = 0;  // just past the last non-blank line of the section
    std::optional<Line> keyLine;
};

SectionSpan LocateKey(const std::string& text, std::string_view section, std::string_view key) {
    SectionSpan span;
    bool inside = false;
    for (size_t pos = 0; pos < text.size();) {
        const Line line = LineAt(text, pos);
        pos = line.next;
        const std::string_view content = View(text, line);
        if (const auto name = SectionName(content)) {
            // Any later header ends the search, even one that repeats the name, so the first
            // matching section wins.
            if (span.found) {
                break;
            }
            inside = SameName(*name, section);
            if (inside) {
                span.found = true;
                // A section without content takes a new key directly under its header.
                span.contentEnd = line.next;
            }
            continue;
        }
        if (!inside) {
            continue;
        }
        if (!Trim(content).empty()) {
            span.contentEnd = line.next;
        }
        const auto kv = SplitKeyValue(content);
        if (kv && !span.keyLine && SameName(kv->key, key)) {
            span.keyLine = line;
        }
    }
    return span;
}

}  // namespace

std::optional<std::string_view> ProfileText::Find(std::string_view section,
                                                  std::string_view key) const {
    const SectionSpan span = LocateKey(bytes_, section, key);
    if (!span.keyLine) {
        return std::nullopt;
    }
    return SplitKeyValue(View(bytes_, *span.keyLine))->value;
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string eol = bytes_.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::string entry;
    entry.append(key).append("=").append(value);

    const SectionSpan span = LocateKey(bytes_, section, key);
    if (span.keyLine) {
        // The range stops before the line break, so the line keeps its own ending.
        bytes_.replace(span.keyLine->begin, span.keyLine->end - span.keyLine->begin, entry);
        return;
    }
    if (span.found) {
        // A last line without a break must get one first, or the new entry would run on from it.
        // Otherwise, with "[A]\nx=1\n\n[B]\n", contentEnd is 8 and the entry lands before the
        // blank line.
        const bool brokenLastLine = span.contentEnd > 0 && bytes_[span.contentEnd - 1] != '\n';
        bytes_.insert(span.contentEnd, (brokenLastLine ? eol : "") + entry + eol);
        return;
    }
    if (!bytes_.empty() && bytes_.back() != '\n') {
        bytes_ += eol;
    }
    bytes_.append("[").append(section).append("]").append(eol).append(entry).append(eol);
}

}  // namespace ventrolo::settings
