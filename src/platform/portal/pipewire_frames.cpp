/*
 * Receives a shared video stream and keeps its newest picture for readers on other threads.
 * Connect sets up the loop, context, core and stream, after which PipeWire's thread drives
 * everything through callbacks: a format is agreed, buffers are requested, and each usable frame
 * is converted into a spare bitmap and swapped in. One mutex guards what readers see, while the
 * loop's own lock guards calls into PipeWire from outside its thread. Teardown stops that thread
 * before anything it uses is freed.
 */
#include "platform/portal/pipewire_frames.h"

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <spa/utils/result.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <utility>

namespace ventrolo::platform::portal {

namespace {

// Bounds both the sizes offered and the frames accepted; at this width a row is 65536 bytes, so
// width * 4 fits easily in 32 bits.
constexpr int32_t kMaxSide = 16384;

void InitPipeWireOnce() {
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

}  // namespace

// Owns the PipeWire objects and the state shared with readers. The listeners hold its raw address,
// so it must stay where it was allocated until they are removed.
struct PipeWireFrames::Stream {
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook coreListener{};
    spa_hook streamListener{};

    // Set on PipeWire's thread; read under the lock.
    mutable std::mutex lock;
    FrameState state = FrameState::Connecting;
    std::string problem;
    spa_video_format format = SPA_VIDEO_FORMAT_UNKNOWN;
    int32_t width = 0;
    int32_t height = 0;
    Bitmap latest;
    uint64_t frames = 0;
    // Filled on PipeWire's thread, then swapped with `latest`.
    Bitmap spare;

    // Also cleans up after a Connect that failed halfway, hence the null checks. Objects go in
    // reverse order of making, since the stream needs the core and the core needs the context.
    ~Stream() {
        if (loop) {
            // Waits for PipeWire's thread to finish, so no callback can run during the rest. The
            // caller must not hold the loop's lock here, or the two would wait for each other.
            pw_thread_loop_stop(loop);
        }
        if (stream) {
            // The hook goes first so that destroying the stream cannot call back into this object.
            spa_hook_remove(&streamListener);
            pw_stream_destroy(stream);
        }
        if (core) {
            spa_hook_remove(&coreListener);
            pw_core_disconnect(core);
        }
        if (context) {
            pw_context_destroy(context);
        }
        if (loop) {
            pw_thread_loop_destroy(loop);
        }
    }

    // While the state is Ended a further call changes nothing, so a disconnect that follows a
    // connection error does not hide the cause.
    void End(std::string why) {
        std::lock_guard guard(lock);
        if (state != FrameState::Ended) {
            state = FrameState::Ended;
            problem = std::move(why);
        }
    }

    static void OnCoreError(void* data, uint32_t id, int, int res, const char* message) {
        auto* self = static_cast<Stream*>(data);
        // An error about the connection itself (id 0) ends everything; EPIPE is a hang-up.
        if (id == PW_ID_CORE) {
            self->End(std::string("the PipeWire connection failed: ") +
                      (message ? message : spa_strerror(res)));
        }
    }

    static void OnStateChanged(void* data, pw_stream_state, pw_stream_state state,
                               const char* error) {
        auto* self = static_cast<Stream*>(data);
        switch (state) {
            case PW_STREAM_STATE_ERROR:
                self->End(std::string("the shared stream failed: ") + (error ? error : ""));
                break;
            case PW_STREAM_STATE_UNCONNECTED:
                self->End("the shared stream was disconnected");
                break;
            case PW_STREAM_STATE_PAUSED: {
                std::lock_guard guard(self->lock);
                // A stream also passes through paused on its way to its first start; that must
                // still read as Connecting, and an ended stream must not become merely paused.
                if (self->state == FrameState::Streaming) {
                    self->state = FrameState::Paused;
                }
                break;
            }
            case PW_STREAM_STATE_STREAMING: {
                std::lock_guard guard(self->lock);
                self->state = FrameState::Streaming;
                break;
            }
            case PW_STREAM_STATE_CONNECTING:
                break;
        }
    }

    static void OnParamChanged(void* data, uint32_t id, const spa_pod* param) {
        auto* self = static_cast<Stream*>(data);
        // A null param means the format was cleared; the last known one is kept.
        if (id != SPA_PARAM_Format || !param) {
            return;
        }
        spa_video_info_raw info{};
        if (spa_format_video_raw_parse(param, &info) < 0) {
            return;
        }
        {
            std::lock_guard guard(self->lock);
            self->format = info.format;
            self->width = static_cast<int32_t>(info.size.width);
            self->height = static_cast<int32_t>(info.size.height);
        }
        // Shared memory only, mapped for us.
        uint8_t buffer[256];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
        const spa_pod* params[1];
        // Asks for 4 buffers and accepts 2 to 16. The data types are a bit mask, one bit for each
        // kind of memory Copy can read through a plain pointer.
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
            SPA_POD_CHOICE_RANGE_Int(4, 2, 16), SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
        pw_stream_update_params(self->stream, params, 1);
    }

    // Runs on PipeWire's thread. With three buffers waiting, the first two are returned unread and
    // the third is copied; each must be queued again or the producer runs out.
    static void OnProcess(void* data) {
        auto* self = static_cast<Stream*>(data);
        pw_buffer* newest = nullptr;
        // Only the newest frame matters; older ones go straight back.
        while (pw_buffer* b = pw_stream_dequeue_buffer(self->stream)) {
            if (newest) {
                pw_stream_queue_buffer(self->stream, newest);
            }
            newest = b;
        }
        if (!newest) {
            return;
        }
        // The copy has to finish before the buffer is returned, as the producer may then overwrite
        // it.
        self->Copy(*newest->buffer);
        pw_stream_queue_buffer(self->stream, newest);
    }

    // Converts one frame into `spare` and publishes it. A frame that fails a check is dropped,
    // leaving the latest picture and the frame count as they were.
    void Copy(const spa_buffer& buffer) {
        if (buffer.n_datas < 1) {
            return;
        }
        const spa_data& d = buffer.datas[0];
        if (!d.data || !d.chunk || d.chunk->size == 0 ||
            (d.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED)) {
            return;
        }
        // Format and size change on this thread only: no lock needed to read them here.
        const bool red_first = format == SPA_VIDEO_FORMAT_RGBx || format == SPA_VIDEO_FORMAT_RGBA;
        // Both sides are 0 until a format is agreed. This check also keeps height - 1 from going
        // negative in the unsigned sum below.
        if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
            return;
        }
        const int32_t stride = d.chunk->stride > 0 ? d.chunk->stride : width * 4;
        // The last row needs only its pixels, not a full stride: 100 x 50 with a stride of 448
        // needs 448 * 49 + 400 = 22352 bytes past the offset. The sum is 64-bit so that large
        // values cannot wrap past the check.
        const uint64_t needed =
            uint64_t(d.chunk->offset) + uint64_t(stride) * (height - 1) + uint64_t(width) * 4;
        if (stride < width * 4 || needed > d.maxsize) {
            return;
        }
        // After a size change this happens for two frames, because the swap brings the other
        // old-sized bitmap back as the spare.
        if (spare.Width() != width || spare.Height() != height) {
            spare = Bitmap(width, height);
        }
        const auto* base = static_cast<const uint8_t*>(d.data) + d.chunk->offset;
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* src = base + static_cast<size_t>(y) * static_cast<size_t>(stride);
            Pixel* dst = spare.Row(y);
            // On a little-endian machine the bytes 10 20 30 FF (blue, green, red, filler) load as
            // 0xFF302010, already in pixel order, so only the top byte needs clearing.
            if (!red_first) {
                std::memcpy(dst, src, static_cast<size_t>(width) * 4);
                for (int32_t x = 0; x < width; ++x) {
                    dst[x] &= 0x00ffffffu;
                }
            } else {
                for (int32_t x = 0; x < width; ++x) {
                    dst[x] = MakePixel(src[4 * x], src[4 * x + 1], src[4 * x + 2]);
                }
            }
        }
        // Readers wait for a swap, never for a copy.
        std::lock_guard guard(lock);
        // The old picture becomes the next spare, so its storage is reused.
        std::swap(latest, spare);
        ++frames;
        if (state != FrameState::Ended) {
            state = FrameState::Streaming;
        }
    }
};

PipeWireFrames::PipeWireFrames(std::unique_ptr<Stream> stream) : stream_(std::move(stream)) {}
// Defined here because unique_ptr needs the complete Stream to delete it.
PipeWireFrames::~PipeWireFrames() = default;

// The thread is started before the core and stream exist, so those are made under the loop's lock.
// Every early return leaves the cleanup to ~Stream.
std::unique_ptr<PipeWireFrames> PipeWireFrames::Connect(int fd, uint32_t nodeId,
                                                        std::string& error) {
    InitPipeWireOnce();
    auto s = std::make_unique<Stream>();
    s->loop = pw_thread_loop_new("ventrolo-frames", nullptr);
    if (!s->loop) {
        // Until the socket is passed to pw_context_connect_fd, each failure has to close it by
        // hand.
        close(fd);
        error = "cannot start a PipeWire loop";
        return nullptr;
    }
    s->context = pw_context_new(pw_thread_loop_get_loop(s->loop), nullptr, 0);
    if (!s->context) {
        close(fd);
        error = "cannot make a PipeWire context";
        return nullptr;
    }
    if (pw_thread_loop_start(s->loop) < 0) {
        close(fd);
        error = "cannot start the PipeWire thread";
        return nullptr;
    }
    // Keeps callbacks from running until the listeners and the stream pointer are in place.
    pw_thread_loop_lock(s->loop);
    s->core = pw_context_connect_fd(s->context, fd, nullptr, 0);  // owns fd from here
    if (!s->core) {
        // Must come before the return, which destroys `s` and so stops the thread.
        pw_thread_loop_unlock(s->loop);
        error = "PipeWire refused the portal's socket";
        return nullptr;
    }
    // Static because the listener keeps a pointer to this table rather than a copy.
    static const pw_core_events coreEvents = [] {
        pw_core_events e{};
        e.version = PW_VERSION_CORE_EVENTS;
        e.error = &Stream::OnCoreError;
        return e;
    }();
    pw_core_add_listener(s->core, &s->coreListener, &coreEvents, s.get());

    s->stream = pw_stream_new(s->core, "ventrolo",
                              pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                                "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    if (!s->stream) {
        pw_thread_loop_unlock(s->loop);
        error = "cannot make a PipeWire stream";
        return nullptr;
    }
    static const pw_stream_events streamEvents = [] {
        pw_stream_events e{};
        e.version = PW_VERSION_STREAM_EVENTS;
        e.state_changed = &Stream::OnStateChanged;
        e.param_changed = &Stream::OnParamChanged;
        e.process = &Stream::OnProcess;
        return e;
    }();
    pw_stream_add_listener(s->stream, &s->streamListener, &streamEvents, s.get());

    uint8_t buffer[1024];
    spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_rectangle defaultSize = SPA_RECTANGLE(1280, 720);
    const spa_rectangle minSize = SPA_RECTANGLE(1, 1);
    const spa_rectangle maxSize = SPA_RECTANGLE(kMaxSide, kMaxSide);
    const spa_fraction defaultRate = SPA_FRACTION(30, 1);
    const spa_fraction minRate = SPA_FRACTION(0, 1);
    const spa_fraction maxRate = SPA_FRACTION(1000, 1);
    const spa_pod* params[1];
    // In an enum choice the first value is the default and the alternatives follow, so BGRx stands
    // twice and the count is 5 for four formats. The minimum rate of 0/1 admits streams of
    // variable rate.
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
        SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
        SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx,
                               SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defaultSize, &minSize, &maxSize),
        SPA_FORMAT_VIDEO_framerate,
        SPA_POD_CHOICE_RANGE_Fraction(&defaultRate, &minRate, &maxRate)));
    // Success means only that connecting has begun; the format is settled later on PipeWire's
    // thread. MAP_BUFFERS provides the mapped `data` pointer that Copy reads.
    const int connected = pw_stream_connect(
        s->stream, PW_DIRECTION_INPUT, nodeId,
        static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
        params, 1);
    pw_thread_loop_unlock(s->loop);
    if (connected < 0) {
        error = std::string("cannot connect to the shared stream: ") + spa_strerror(connected);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<PipeWireFrames>(new PipeWireFrames(std::move(s)));
}

// Each getter locks by itself, so the state may change between this call and one to Problem.
FrameState PipeWireFrames::State() const {
    std::lock_guard guard(stream_->lock);
    return stream_->state;
}

std::string PipeWireFrames::Problem() const {
    std::lock_guard guard(stream_->lock);
    return stream_->problem;
}

uint64_t PipeWireFrames::FrameCount() const {
    std::lock_guard guard(stream_->lock);
    return stream_->frames;
}

// The whole bitmap is copied under the lock, so a swap waits until it is done. `out` is left
// untouched when there is no frame yet.
bool PipeWireFrames::Latest(Bitmap& out) const {
    std::lock_guard guard(stream_->lock);
    if (stream_->frames == 0) {
        return false;
    }
    out = stream_->latest;
    return true;
}

}  // namespace ventrolo::platform::portal
