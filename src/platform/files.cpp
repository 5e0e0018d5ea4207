#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace ventrolo::platform {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : path;
}

bool FolderTakesNewFiles(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return false;
    }
    std::string probe = (folder / ".ventrolo-probe-XXXXXX").string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool MakeFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty()) {
        return false;
    }
    if (std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    const auto parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !MakeFolders(parent)) {
        return false;
    }
    if (::mkdir(folder.c_str(), 0700) == 0) {
        return true;
    }
    return errno == EEXIST && std::filesystem::is_directory(folder, ec);  // made meanwhile
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace();
        char chunk[1 << 14];
        ssize_t n;
        while ((n = ::read(fd, chunk, sizeof chunk)) != 0) {
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                bytes.reset();
                break;
            }
            bytes->append(chunk, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

bool MakePrivateToUser(const std::filesystem::path& path) {
    return ::chmod(path.c_str(), 0600) == 0;
}

bool ReplaceFileContents(const std::filesystem::path& requested, std::string_view bytes) {
    std::error_code ec;
    // Replace what a link points to, not the link.
    const auto path = std::filesystem::weakly_canonical(requested, ec);
    if (ec) {
        return false;
    }
    mode_t mode = 0644;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (::access(path.c_str(), W_OK) != 0) {
            return false;
        }
        mode = existing.st_mode & 07777;
    }

    const auto temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string AppendLine(const std::filesystem::path& path, std::string_view line) {
    auto failed = [](const char* what) {
        return std::string(what) + ": " + std::generic_category().message(errno);
    };
    // 0600: a record of the user's play and money is theirs alone, like the 0700 folders
    // MakeFolders makes; a folder the user picked may well be shared with others.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return failed("cannot open the file");
    }
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const std::string error = failed("cannot look at the file");
        ::close(fd);
        return error;
    }
    char last = '\n';
    if (info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') {
        bytes += '\n';
    }
    bytes.append(line);
    // One write: two programs appending at once cannot interleave their lines. Only a short
    // write, as on a full disk, takes more.
    std::string error;
    ssize_t n;
    do {
        n = ::write(fd, bytes.data(), bytes.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        error = failed("cannot write to the file");
    } else if (static_cast<size_t>(n) < bytes.size() &&
               !WriteAll(fd, std::string_view(bytes).substr(static_cast<size_t>(n)))) {
        error = failed("the line was written only in part");
    } else if (::fdatasync(fd) != 0) {
        error = failed("cannot force the line to the disk");
    }
    if (::close(fd) != 0 && error.empty()) {
        error = failed("cannot close the file");
    }
    return error;
}

}  // namespace ventrolo::platform
