#include "platform/wayland/wlr_screen_grab.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "wlr-screencopy-unstable-v1.h"

namespace ventrolo::platform::wayland {

namespace {

// A copy of a window-sized region takes ~10 ms on a software renderer; far longer means
// the compositor is stuck.
constexpr int kCopyTimeoutMs = 2000;

struct FrameState {
    uint32_t format = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    bool described = false;  // the buffer it wants is known (buffer_done, or buffer on v1-2)
    bool yInverted = false;
    bool ready = false;
    bool failed = false;
};

void OnBuffer(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format, uint32_t width,
              uint32_t height, uint32_t stride) {
    auto* s = static_cast<FrameState*>(data);
    s->format = format;
    s->width = static_cast<int32_t>(width);
    s->height = static_cast<int32_t>(height);
    s->stride = static_cast<int32_t>(stride);
    if (zwlr_screencopy_frame_v1_get_version(frame) < 3) {
        s->described = true;
    }
}
void OnFlags(void* data, zwlr_screencopy_frame_v1*, uint32_t flags) {
    static_cast<FrameState*>(data)->yInverted =
        (flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
}
void OnReady(void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {
    static_cast<FrameState*>(data)->ready = true;
}
void OnFailed(void* data, zwlr_screencopy_frame_v1*) {
    static_cast<FrameState*>(data)->failed = true;
}
void OnDamage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnDmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {}
void OnBufferDone(void* data, zwlr_screencopy_frame_v1*) {
    static_cast<FrameState*>(data)->described = true;
}

constexpr zwlr_screencopy_frame_v1_listener kFrameListener = {
    &OnBuffer, &OnFlags, &OnReady, &OnFailed, &OnDamage, &OnDmabuf, &OnBufferDone};

// 32-bit formats only; which byte holds red decides whether a pixel needs its red and blue
// swapped into ours.
enum class Order { Ours, Swapped, Unknown };
Order OrderOf(uint32_t format) {
    switch (format) {
        case WL_SHM_FORMAT_XRGB8888:
        case WL_SHM_FORMAT_ARGB8888:
            return Order::Ours;
        case WL_SHM_FORMAT_XBGR8888:
        case WL_SHM_FORMAT_ABGR8888:
            return Order::Swapped;
        default:
            return Order::Unknown;
    }
}

}  // namespace

// A wl_buffer over a memory file both sides map.
class ShmBuffer {
  public:
    static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, const FrameState& f) {
        const size_t size = static_cast<size_t>(f.stride) * static_cast<size_t>(f.height);
        const int fd = memfd_create("ventrolo-screencopy", MFD_CLOEXEC);
        if (fd < 0) {
            return nullptr;
        }
        void* data = MAP_FAILED;
        if (ftruncate(fd, static_cast<off_t>(size)) == 0) {
            data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        }
        if (data == MAP_FAILED) {
            close(fd);
            return nullptr;
        }
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(size));
        wl_buffer* buffer =
            wl_shm_pool_create_buffer(pool, 0, f.width, f.height, f.stride, f.format);
        wl_shm_pool_destroy(pool);
        close(fd);
        return std::unique_ptr<ShmBuffer>(new ShmBuffer(buffer, data, size, f));
    }
    ~ShmBuffer() {
        wl_buffer_destroy(buffer_);
        munmap(data_, size_);
    }
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    bool Fits(const FrameState& f) const {
        return f.width == shape_.width && f.height == shape_.height && f.stride == shape_.stride &&
               f.format == shape_.format;
    }
    wl_buffer* Buffer() const { return buffer_; }
    const uint32_t* Row(int32_t y) const {
        return reinterpret_cast<const uint32_t*>(static_cast<const char*>(data_) +
                                                 static_cast<size_t>(y) * shape_.stride);
    }

  private:
    ShmBuffer(wl_buffer* buffer, void* data, size_t size, const FrameState& shape)
        : buffer_(buffer), data_(data), size_(size), shape_(shape) {}
    wl_buffer* buffer_;
    void* data_;
    size_t size_;
    FrameState shape_;
};

WlrScreenGrab::WlrScreenGrab(WaylandConnection& connection) : connection_(connection) {}

WlrScreenGrab::~WlrScreenGrab() = default;

bool WlrScreenGrab::Grab(const Rect& inclusive, const std::vector<OutputOnScreen>& outputs,
                         Bitmap& out) {
    const Rect wanted{inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1};
    if (wanted.right <= wanted.left || wanted.bottom <= wanted.top) {
        return false;
    }
    // No outputs: the compositor has gone, or shows nothing.
    if (outputs.empty()) {
        return false;
    }
    out = Bitmap(wanted.right - wanted.left, wanted.bottom - wanted.top);
    for (const OutputOnScreen& output : outputs) {
        const Rect& place = output.screen;
        const Rect part{std::max(wanted.left, place.left), std::max(wanted.top, place.top),
                        std::min(wanted.right, place.right), std::min(wanted.bottom, place.bottom)};
        if (part.left >= part.right || part.top >= part.bottom) {
            continue;
        }
        bool yInverted = false;
        bool swapped = false;
        wl_output* wl = connection_.OutputNamed(output.name);
        const auto size = wl ? CopyOutput(wl, yInverted, swapped) : std::nullopt;
        if (!size) {
            return false;
        }
        // The output's pixels spread over its place; one to one unless its scale is not the
        // screen's.
        const auto [width, height] = *size;
        const int64_t placeWidth = place.right - place.left;
        const int64_t placeHeight = place.bottom - place.top;
        for (int32_t y = part.top; y < part.bottom; ++y) {
            int32_t sourceY = static_cast<int32_t>((y - place.top) * height / placeHeight);
            if (yInverted) {
                sourceY = height - 1 - sourceY;
            }
            const uint32_t* source = buffer_->Row(sourceY);
            Pixel* target = out.Row(y - wanted.top) - wanted.left;
            for (int32_t x = part.left; x < part.right; ++x) {
                const uint32_t p = source[(x - place.left) * width / placeWidth] & 0x00FFFFFFu;
                target[x] = swapped ? ((p & 0xFFu) << 16) | (p & 0xFF00u) | (p >> 16) : p;
            }
        }
    }
    return true;
}

std::optional<std::pair<int32_t, int32_t>> WlrScreenGrab::CopyOutput(wl_output* output,
                                                                     bool& yInverted,
                                                                     bool& swapped) {
    FrameState state;
    zwlr_screencopy_frame_v1* frame =
        zwlr_screencopy_manager_v1_capture_output(connection_.Screencopy(), 0, output);
    zwlr_screencopy_frame_v1_add_listener(frame, &kFrameListener, &state);
    bool copied = false;
    if (connection_.DispatchUntil([&] { return state.described || state.failed; },
                                  kCopyTimeoutMs) &&
        !state.failed && OrderOf(state.format) != Order::Unknown && state.width > 0 &&
        state.height > 0 && state.stride / 4 >= state.width &&
        static_cast<int64_t>(state.stride) * state.height <= INT32_MAX) {
        if (!buffer_ || !buffer_->Fits(state)) {
            buffer_.reset();
            buffer_ = ShmBuffer::Create(connection_.Shm(), state);
        }
        if (buffer_) {
            zwlr_screencopy_frame_v1_copy(frame, buffer_->Buffer());
            copied = connection_.DispatchUntil([&] { return state.ready || state.failed; },
                                               kCopyTimeoutMs) &&
                     state.ready;
        }
    }
    zwlr_screencopy_frame_v1_destroy(frame);
    if (!copied) {
        return std::nullopt;
    }
    yInverted = state.yInverted;
    swapped = OrderOf(state.format) == Order::Swapped;
    return std::pair{state.width, state.height};
}

}  // namespace ventrolo::platform::wayland
