// The file helpers on Windows: wide paths throughout, and a replacement by MoveFileEx so a
// reader sees the old contents or the new, never half a file.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/win32/win32_api.h"

namespace ventrolo::platform {

namespace {

// Closes the handle on every path.
class File {
  public:
    explicit File(HANDLE h) : h_(h) {}
    ~File() {
        if (h_ != INVALID_HANDLE_VALUE) {
            CloseHandle(h_);
        }
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    HANDLE get() const { return h_; }
    bool open() const { return h_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        const bool ok = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

  private:
    HANDLE h_;
};

}  // namespace

std::filesystem::path ExecutablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            return {};
        }
        if (n < buffer.size()) {
            return std::filesystem::path(std::wstring(buffer.data(), n));
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool FolderTakesNewFiles(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return false;
    }
    wchar_t probe[MAX_PATH + 16];
    if (GetTempFileNameW(folder.c_str(), L"vnt", 0, probe) == 0) {
        return false;  // also for a folder under Program Files without the right to write
    }
    DeleteFileW(probe);
    return true;
}

bool MakeFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty()) {
        return false;
    }
    // The user's own folders are private by their inherited access lists already.
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    File file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.open() || GetFileType(file.get()) != FILE_TYPE_DISK) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[1 << 14];
    DWORD n = 0;
    while (ReadFile(file.get(), chunk, sizeof chunk, &n, nullptr)) {
        if (n == 0) {
            return bytes;
        }
        bytes.append(chunk, n);
    }
    return std::nullopt;
}

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        return false;
    }
    const std::wstring temporary = path.wstring() + L".tmp";
    {
        File file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.open()) {
            return false;
        }
        bool written = true;
        while (written && !bytes.empty()) {
            const auto chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
            DWORD n = 0;
            written = WriteFile(file.get(), bytes.data(), chunk, &n, nullptr) && n > 0;
            bytes.remove_prefix(n);
        }
        if (!written || !FlushFileBuffers(file.get()) || !file.Close()) {
            DeleteFileW(temporary.c_str());
            return false;
        }
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

std::string AppendLine(const std::filesystem::path& path, std::string_view line) {
    auto failed = [](const char* what) {
        return std::string(what) + " (Windows error " + std::to_string(GetLastError()) + ")";
    };
    // Append access only (no FILE_WRITE_DATA): every write lands at the end of the file.
    // The user's profile folders keep the file private by their access lists.
    File file(CreateFileW(path.c_str(), GENERIC_READ | FILE_APPEND_DATA,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.open()) {
        return failed("cannot open the file");
    }
    std::string bytes;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) {
        return failed("cannot look at the file");
    }
    if (size.QuadPart > 0) {
        OVERLAPPED at{};
        const auto offset = static_cast<ULONGLONG>(size.QuadPart - 1);
        at.Offset = static_cast<DWORD>(offset & 0xffffffffu);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        char last = '\n';
        DWORD n = 0;
        if (ReadFile(file.get(), &last, 1, &n, &at) && n == 1 && last != '\n') {
            bytes += '\n';
        }
    }
    bytes.append(line);
    std::string_view rest = bytes;
    while (!rest.empty()) {
        OVERLAPPED end{};
        end.Offset = 0xffffffffu;  // both halves all ones: at the end of the file
        end.OffsetHigh = 0xffffffffu;
        const auto chunk = static_cast<DWORD>(std::min<size_t>(rest.size(), 1u << 20));
        DWORD n = 0;
        if (!WriteFile(file.get(), rest.data(), chunk, &n, &end) || n == 0) {
            return failed(rest.size() == bytes.size() ? "cannot write to the file"
                                                      : "the line was written only in part");
        }
        rest.remove_prefix(n);
    }
    if (!FlushFileBuffers(file.get())) {
        return failed("cannot force the line to the disk");
    }
    if (!file.Close()) {
        return failed("cannot close the file");
    }
    return {};
}

bool MakePrivateToUser(const std::filesystem::path&) {
    // The settings live in the user's profile or the program's own folder; access lists,
    // not mode bits, keep them, and those are the folder's.
    return true;
}

}  // namespace ventrolo::platform
