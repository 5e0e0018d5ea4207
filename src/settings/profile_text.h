#pragma once

// The text of a private-profile (INI) file, read and edited the way the Windows profile
// functions treat it: [sections], key=value lines, names compared without regard to case,
// the first matching section and key win, and every other byte is kept as it was.

#include <optional>
#include <string>
#include <string_view>

namespace ventrolo::settings {

class ProfileText {
  public:
    explicit ProfileText(std::string bytes = {}) : bytes_(std::move(bytes)) {}

    // The value under the key, blanks around it removed.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // Rewrites the key's line in place, or adds the key at the end of its section, or adds
    // the section at the end of the text.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

}  // namespace ventrolo::settings
