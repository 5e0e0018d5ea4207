#include "platform/wayland/sway_ipc.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

namespace ventrolo::platform::wayland {

namespace {

// i3's framing, which sway keeps: magic, payload length and type in native byte order.
constexpr std::array<char, 6> kMagic = {'i', '3', '-', 'i', 'p', 'c'};
constexpr uint32_t kRunCommand = 0;
constexpr uint32_t kGetOutputs = 3;
constexpr uint32_t kGetTree = 4;
constexpr size_t kHeaderSize = kMagic.size() + 2 * sizeof(uint32_t);
// sway answers in well under a millisecond; a compositor stopped or stuck must not stop
// every question about windows with it.
constexpr timeval kAnswerTimeout{2, 0};
// A tree of a few hundred windows is far below this; more means a stream gone wrong.
constexpr uint32_t kLargestAnswer = 64u << 20;

// Repeats a partial send or receive until all `size` bytes went through.
template <typename Step>
bool Whole(size_t size, Step step) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = step(done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const char* data, size_t size) {
    return Whole(size,
                 [&](size_t done) { return ::send(fd, data + done, size - done, MSG_NOSIGNAL); });
}

bool ReadAll(int fd, char* data, size_t size) {
    return Whole(size, [&](size_t done) { return ::recv(fd, data + done, size - done, 0); });
}

}  // namespace

SwayIpc::SwayIpc(std::string socketPath) : path_(std::move(socketPath)) {
    Open();
}

SwayIpc::~SwayIpc() {
    Close();
}

bool SwayIpc::Connected() {
    return fd_ >= 0 || Open();
}

bool SwayIpc::Open() {
    sockaddr_un address{};
    if (path_.empty() || path_.size() >= sizeof(address.sun_path)) {
        return false;
    }
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return false;
    }
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &kAnswerTimeout, sizeof kAnswerTimeout);
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &kAnswerTimeout, sizeof kAnswerTimeout);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        Close();
        return false;
    }
    return true;
}

void SwayIpc::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::optional<std::string> SwayIpc::Request(uint32_t type, const std::string& payload) {
    // Once more on a fresh connection: sway may have closed an idle one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Connected()) {
            return std::nullopt;
        }
        std::array<char, kHeaderSize> header{};
        const auto length = static_cast<uint32_t>(payload.size());
        std::memcpy(header.data(), kMagic.data(), kMagic.size());
        std::memcpy(header.data() + kMagic.size(), &length, sizeof length);
        std::memcpy(header.data() + kMagic.size() + sizeof length, &type, sizeof type);
        std::array<char, kHeaderSize> answerHeader{};
        uint32_t answerLength = 0;
        if (WriteAll(fd_, header.data(), header.size()) &&
            WriteAll(fd_, payload.data(), payload.size()) &&
            ReadAll(fd_, answerHeader.data(), answerHeader.size()) &&
            std::memcmp(answerHeader.data(), kMagic.data(), kMagic.size()) == 0) {
            std::memcpy(&answerLength, answerHeader.data() + kMagic.size(), sizeof answerLength);
            std::string answer(std::min(answerLength, kLargestAnswer), '\0');
            if (answerLength <= kLargestAnswer && ReadAll(fd_, answer.data(), answer.size())) {
                return answer;
            }
        }
        // Asking a compositor that did not answer in time once more only doubles the wait.
        const bool timedOut = errno == EAGAIN || errno == EWOULDBLOCK;
        Close();
        if (timedOut) {
            break;
        }
    }
    return std::nullopt;
}

std::optional<std::string> SwayIpc::Tree() {
    return Request(kGetTree, {});
}

std::optional<std::string> SwayIpc::Outputs() {
    return Request(kGetOutputs, {});
}

std::optional<std::string> SwayIpc::CommandAnswer(const std::string& command) {
    return Request(kRunCommand, command);
}

bool SwayIpc::Command(const std::string& command) {
    const auto answer = CommandAnswer(command);
    if (!answer) {
        return false;
    }
    const auto results = nlohmann::json::parse(*answer, nullptr, false);
    if (!results.is_array() || results.empty()) {
        return false;
    }
    for (const auto& result : results) {
        if (!result.is_object() || !result.value("success", false)) {
            return false;
        }
    }
    return true;
}

}  // namespace ventrolo::platform::wayland
