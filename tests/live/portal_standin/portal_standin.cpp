// A desktop portal for tests: owns org.freedesktop.portal.Desktop on the session bus it
// is started on (a private dbus-daemon), answers the RemoteDesktop and ScreenCast calls
// that a client makes, and shares a PipeWire video stream from the PipeWire daemon of its
// $XDG_RUNTIME_DIR. The user's consent is a flag; every Notify call, every consent asked
// and every session closed is a line in the log, so a test can tell what a user would
// have seen and what would have been clicked.
//
//   portal_standin --log FILE [--consent grant|refuse|fail|ignore] [--width W --height H]
//                  [--stream-scale N] [--screen sway | --picture FILE.png --at X,Y]
//                  [--source monitor|window] [--format bgrx|rgbx] [--devices N]
//
// With --screen sway it shares the screen of the wlroots compositor it finds in its
// environment and plays each Notify call into it as virtual-pointer and keyboard input.
// With --picture it shares that picture. Otherwise the picture is generated: pixel (x, y) is red (x
// * 7 + y * 3) & 255, green y & 255, blue x & 255, so a test knows every pixel. With --stream-scale
// N the stream's coordinates (Start's size, the Notify calls) are the frame's divided by N, as on a
// monitor scaled by N. A test ends every session with the control method
// org.ventrolo.test.PortalStandin.EndSessions at /org/ventrolo/test, and with HoldFrames(true)
// keeps the streams from sending frames until HoldFrames(false).

#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/wayland/open_wlroots_desktop.h"
#include "pngio/png_io.h"

namespace {

constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";

constexpr const char* kIntrospection = R"(<node>
  <interface name="org.freedesktop.portal.RemoteDesktop">
    <method name="CreateSession"><arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
    <method name="SelectDevices"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
    <method name="Start"><arg type="o" direction="in"/><arg type="s" direction="in"/><arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
    <method name="NotifyPointerMotionAbsolute"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="u" direction="in"/><arg type="d" direction="in"/><arg type="d" direction="in"/></method>
    <method name="NotifyPointerButton"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="in"/></method>
    <method name="NotifyKeyboardKeycode"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="in"/></method>
    <property name="AvailableDeviceTypes" type="u" access="read"/>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.portal.ScreenCast">
    <method name="SelectSources"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
    <method name="OpenPipeWireRemote"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="h" direction="out"/></method>
    <property name="AvailableSourceTypes" type="u" access="read"/>
    <property name="AvailableCursorModes" type="u" access="read"/>
    <property name="version" type="u" access="read"/>
  </interface>
</node>)";

constexpr const char* kSessionIntrospection = R"(<node>
  <interface name="org.freedesktop.portal.Session">
    <method name="Close"/>
  </interface>
</node>)";

constexpr const char* kControlIntrospection = R"(<node>
  <interface name="org.ventrolo.test.PortalStandin">
    <method name="EndSessions"/>
    <method name="HoldFrames"><arg type="b" direction="in"/></method>
  </interface>
</node>)";

struct Options {
    std::string log;
    // The user's answer: "grant", "refuse", "fail" (the dialog breaks) or "ignore" (the
    // dialog stays open).
    std::string consent = "grant";
    int width = 1024;
    int height = 768;
    int streamScale = 1;
    bool sway = false;
    std::string picture;  // a PNG to share, at (atX, atY) on a black screen
    int atX = 0;
    int atY = 0;
    uint32_t sourceType = 1;    // what the user picks: 1 a monitor, 2 a window
    bool redFirst = false;      // RGBx rather than BGRx
    uint32_t devices = 3;       // what the user lets it control: 1 keyboard, 2 pointer
    bool refuseMotion = false;  // a portal that fails pointer moves, as a busy one may
};
Options options;

void Log(const std::string& line) {
    FILE* f = std::fopen(options.log.c_str(), "a");
    if (f) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

// What is shared: BGRx words, row after row. Written on the main thread, read on
// PipeWire's.
std::mutex pictureLock;
std::vector<uint32_t> picture;
// Set on the main thread, read on PipeWire's.
std::atomic<bool> framesHeld{false};

void GeneratePicture() {
    picture.resize(size_t(options.width) * size_t(options.height));
    for (int y = 0; y < options.height; ++y) {
        for (int x = 0; x < options.width; ++x) {
            picture[size_t(y) * size_t(options.width) + size_t(x)] =
                uint32_t((x * 7 + y * 3) & 255) << 16 | uint32_t(y & 255) << 8 | uint32_t(x & 255);
        }
    }
}

// With --screen sway: the compositor's screen through screencopy, and input through a
// virtual pointer and keyboard, as a portal back end of a compositor does.
std::unique_ptr<ventrolo::platform::Desktop> screen;

gboolean CopyScreen(gpointer) {
    ventrolo::platform::Bitmap grab;
    const ventrolo::Rect r = screen->ScreenRect();
    if (screen->GrabScreen({r.left, r.top, r.left + options.width - 1, r.top + options.height - 1},
                           grab)) {
        std::lock_guard guard(pictureLock);
        for (int y = 0; y < options.height; ++y) {
            std::memcpy(&picture[size_t(y) * size_t(options.width)], grab.Row(y),
                        size_t(options.width) * 4);
        }
    }
    return G_SOURCE_CONTINUE;
}

// One shared picture, sent ten times a second while someone watches.
struct Producer {
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    spa_source* timer = nullptr;
    uint32_t nodeId = SPA_ID_INVALID;
    bool failed = false;

    static void OnState(void* data, pw_stream_state, pw_stream_state state, const char*) {
        auto* self = static_cast<Producer*>(data);
        if (state == PW_STREAM_STATE_ERROR) {
            self->failed = true;
        }
        if (state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING) {
            self->nodeId = pw_stream_get_node_id(self->stream);
        }
        pw_thread_loop_signal(self->loop, false);
    }

    static void OnParam(void* data, uint32_t id, const spa_pod* param) {
        auto* self = static_cast<Producer*>(data);
        if (id != SPA_PARAM_Format || !param) {
            return;
        }
        uint8_t buffer[256];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
        const int stride = options.width * 4;
        const spa_pod* params[1] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
            SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1),
            SPA_PARAM_BUFFERS_size, SPA_POD_Int(stride * options.height), SPA_PARAM_BUFFERS_stride,
            SPA_POD_Int(stride), SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))))};
        pw_stream_update_params(self->stream, params, 1);
    }

    static void OnProcess(void* data) {
        auto* self = static_cast<Producer*>(data);
        pw_buffer* b = pw_stream_dequeue_buffer(self->stream);
        if (!b) {
            return;
        }
        spa_data& d = b->buffer->datas[0];
        const int stride = options.width * 4;
        if (d.data && d.maxsize >= uint32_t(stride * options.height)) {
            {
                std::lock_guard guard(pictureLock);
                std::memcpy(d.data, picture.data(), size_t(stride) * size_t(options.height));
                if (options.redFirst) {
                    auto* bytes = static_cast<uint8_t*>(d.data);
                    for (size_t i = 0; i < size_t(stride) * size_t(options.height); i += 4) {
                        std::swap(bytes[i], bytes[i + 2]);
                    }
                }
            }
            d.chunk->offset = 0;
            d.chunk->size = uint32_t(stride * options.height);
            d.chunk->stride = stride;
            d.chunk->flags = 0;
        }
        pw_stream_queue_buffer(self->stream, b);
    }

    static void OnTimer(void* data, uint64_t) {
        if (framesHeld) {
            return;
        }
        pw_stream_trigger_process(static_cast<Producer*>(data)->stream);
    }

    // Null when PipeWire does not answer.
    static std::unique_ptr<Producer> Start() {
        auto p = std::make_unique<Producer>();
        p->loop = pw_thread_loop_new("standin", nullptr);
        p->context = pw_context_new(pw_thread_loop_get_loop(p->loop), nullptr, 0);
        pw_thread_loop_start(p->loop);
        pw_thread_loop_lock(p->loop);
        p->core = pw_context_connect(p->context, nullptr, 0);
        if (!p->core) {
            pw_thread_loop_unlock(p->loop);
            return nullptr;
        }
        p->stream =
            pw_stream_new(p->core, "ventrolo-standin-screen",
                          pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_NODE_NAME,
                                            "ventrolo-standin-screen", nullptr));
        static const pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.state_changed = &OnState;
            e.param_changed = &OnParam;
            e.process = &OnProcess;
            return e;
        }();
        pw_stream_add_listener(p->stream, &p->listener, &events, p.get());
        uint8_t buffer[512];
        spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
        const spa_rectangle size = SPA_RECTANGLE(uint32_t(options.width), uint32_t(options.height));
        const spa_fraction rate = SPA_FRACTION(0, 1);
        const spa_fraction maxRate = SPA_FRACTION(10, 1);
        const spa_fraction minRate = SPA_FRACTION(1, 1);
        const spa_pod* params[1] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
            SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
            SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
            SPA_POD_Id(options.redFirst ? SPA_VIDEO_FORMAT_RGBx : SPA_VIDEO_FORMAT_BGRx),
            SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size), SPA_FORMAT_VIDEO_framerate,
            SPA_POD_Fraction(&rate), SPA_FORMAT_VIDEO_maxFramerate,
            SPA_POD_CHOICE_RANGE_Fraction(&maxRate, &minRate, &maxRate)))};
        pw_stream_connect(
            p->stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
            static_cast<pw_stream_flags>(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS),
            params, 1);
        while (p->nodeId == SPA_ID_INVALID && !p->failed) {
            pw_thread_loop_wait(p->loop);
        }
        p->timer = pw_loop_add_timer(pw_thread_loop_get_loop(p->loop), &OnTimer, p.get());
        timespec interval{0, 100'000'000};
        pw_loop_update_timer(pw_thread_loop_get_loop(p->loop), p->timer, &interval, &interval,
                             false);
        pw_thread_loop_unlock(p->loop);
        if (p->failed) {
            return nullptr;
        }
        return p;
    }

    ~Producer() {
        if (loop) {
            pw_thread_loop_stop(loop);
        }
        if (timer) {
            pw_loop_destroy_source(pw_thread_loop_get_loop(loop), timer);
        }
        if (stream) {
            spa_hook_remove(&listener);
            pw_stream_destroy(stream);
        }
        if (core) {
            pw_core_disconnect(core);
        }
        if (context) {
            pw_context_destroy(context);
        }
        if (loop) {
            pw_thread_loop_destroy(loop);
        }
    }
};

struct Session {
    std::string owner;  // the client's unique name
    std::string restoreToken;
    uint32_t persistMode = 0;
    bool started = false;
    guint registration = 0;
    std::unique_ptr<Producer> producer;
};

GDBusConnection* bus = nullptr;
std::map<std::string, Session> sessions;  // by object path
std::set<std::string> validTokens;
unsigned tokenCounter = 0;

std::string SenderPart(const char* sender) {
    std::string s = sender + 1;  // without ':'
    for (char& c : s) {
        if (c == '.') {
            c = '_';
        }
    }
    return s;
}

std::string Lookup(GVariant* dict, const char* key) {
    const char* value = nullptr;
    return g_variant_lookup(dict, key, "&s", &value) ? value : "";
}

// The Request path the caller subscribed to, answered once its call has returned.
std::string RequestPath(const char* sender, GVariant* dict) {
    return std::string(kPortalPath) + "/request/" + SenderPart(sender) + "/" +
           Lookup(dict, "handle_token");
}

void Respond(const std::string& requestPath, uint32_t code, GVariant* results) {
    struct Pending {
        std::string path;
        GVariant* parameters;
    };
    auto* pending =
        new Pending{requestPath, g_variant_ref_sink(g_variant_new("(u@a{sv})", code, results))};
    g_idle_add(
        [](gpointer data) -> gboolean {
            auto* p = static_cast<Pending*>(data);
            g_dbus_connection_emit_signal(bus, nullptr, p->path.c_str(),
                                          "org.freedesktop.portal.Request", "Response",
                                          p->parameters, nullptr);
            g_variant_unref(p->parameters);
            delete p;
            return G_SOURCE_REMOVE;
        },
        pending);
}

GVariant* EmptyResults() {
    return g_variant_new("a{sv}", nullptr);
}

void EndSession(const std::string& path, bool tellClient) {
    auto it = sessions.find(path);
    if (it == sessions.end()) {
        return;
    }
    it->second.producer.reset();
    if (it->second.registration) {
        g_dbus_connection_unregister_object(bus, it->second.registration);
    }
    if (tellClient) {
        g_dbus_connection_emit_signal(bus, it->second.owner.c_str(), path.c_str(),
                                      "org.freedesktop.portal.Session", "Closed",
                                      g_variant_new("(a{sv})", nullptr), nullptr);
    }
    sessions.erase(it);
    Log("session-closed");
}

void OnSessionCall(GDBusConnection*, const gchar*, const gchar* path, const gchar*,
                   const gchar* method, GVariant*, GDBusMethodInvocation* invocation, gpointer) {
    if (std::strcmp(method, "Close") == 0) {
        EndSession(path, false);
    }
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

Session* OwnSession(const gchar* sender, const char* path, GDBusMethodInvocation* invocation) {
    auto it = sessions.find(path);
    if (it == sessions.end() || it->second.owner != sender) {
        g_dbus_method_invocation_return_dbus_error(
            invocation, "org.freedesktop.portal.Error.NotFound", "No such session");
        return nullptr;
    }
    return &it->second;
}

// Linux input codes back to what the desktop sends.
void Forward(const std::string& method, GVariant* parameters) {
    const ventrolo::Rect r = screen->ScreenRect();
    if (method == "NotifyPointerMotionAbsolute") {
        guint32 node = 0;
        double x = 0;
        double y = 0;
        g_variant_get(parameters, "(&o@a{sv}udd)", nullptr, nullptr, &node, &x, &y);
        screen->MoveCursor(
            {r.left + int32_t(x * options.streamScale), r.top + int32_t(y * options.streamScale)});
        return;
    }
    gint32 code = 0;
    guint32 state = 0;
    g_variant_get(parameters, "(&o@a{sv}iu)", nullptr, nullptr, &code, &state);
    using ventrolo::platform::Key;
    using ventrolo::platform::MouseButton;
    if (method == "NotifyPointerButton") {
        const auto button = code == 0x111   ? MouseButton::Right
                            : code == 0x112 ? MouseButton::Middle
                                            : MouseButton::Left;
        screen->SendButton(button, state != 0);
    } else if (code == 29 || code == 11) {
        screen->SendKey(code == 29 ? Key::Control : Key::Digit0, state != 0);
    }
}

void OnPortalCall(GDBusConnection*, const gchar* sender, const gchar*, const gchar*,
                  const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                  gpointer) {
    const std::string name = method;
    if (name == "CreateSession") {
        GVariant* opts = g_variant_get_child_value(parameters, 0);
        const std::string request = RequestPath(sender, opts);
        const std::string path = std::string(kPortalPath) + "/session/" + SenderPart(sender) + "/" +
                                 Lookup(opts, "session_handle_token");
        static GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kSessionIntrospection, nullptr);
        static const GDBusInterfaceVTable vtable = {&OnSessionCall, nullptr, nullptr, {}};
        Session& s = sessions[path];
        s.owner = sender;
        s.registration = g_dbus_connection_register_object(bus, path.c_str(), info->interfaces[0],
                                                           &vtable, nullptr, nullptr, nullptr);
        g_variant_unref(opts);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", request.c_str()));
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
        g_variant_builder_add(&results, "{sv}", "session_handle",
                              g_variant_new_string(path.c_str()));
        Respond(request, 0, g_variant_builder_end(&results));
        return;
    }
    if (name == "NotifyPointerMotionAbsolute" || name == "NotifyPointerButton" ||
        name == "NotifyKeyboardKeycode") {
        const char* path = nullptr;
        g_variant_get_child(parameters, 0, "&o", &path);
        Session* s = OwnSession(sender, path, invocation);
        if (!s) {
            return;
        }
        if (!s->started) {
            g_dbus_method_invocation_return_dbus_error(
                invocation, "org.freedesktop.portal.Error.Failed", "Session not started");
            return;
        }
        char line[128];
        if (name == "NotifyPointerMotionAbsolute") {
            guint32 node = 0;
            double x = 0;
            double y = 0;
            g_variant_get(parameters, "(&o@a{sv}udd)", nullptr, nullptr, &node, &x, &y);
            if (options.refuseMotion) {
                Log("motion-refused");
                g_dbus_method_invocation_return_dbus_error(
                    invocation, "org.freedesktop.portal.Error.Failed", "Motion refused");
                return;
            }
            if (!s->producer || node != s->producer->nodeId) {
                Log("motion-unknown-stream");
                g_dbus_method_invocation_return_dbus_error(
                    invocation, "org.freedesktop.portal.Error.InvalidArgument", "Unknown stream");
                return;
            }
            std::snprintf(line, sizeof line, "motion %u %.2f %.2f", node, x, y);
        } else {
            gint32 code = 0;
            guint32 state = 0;
            g_variant_get(parameters, "(&o@a{sv}iu)", nullptr, nullptr, &code, &state);
            std::snprintf(line, sizeof line, "%s %d %u",
                          name == "NotifyPointerButton" ? "button" : "key", code, state);
        }
        Log(line);
        if (screen) {
            Forward(name, parameters);
        }
        g_dbus_method_invocation_return_value(invocation, nullptr);
        return;
    }
    if (name == "OpenPipeWireRemote") {
        const char* path = nullptr;
        g_variant_get_child(parameters, 0, "&o", &path);
        Session* s = OwnSession(sender, path, invocation);
        if (!s) {
            return;
        }
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s/pipewire-0",
                      runtime ? runtime : "/tmp");
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (!s->started || fd < 0 ||
            connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (fd >= 0) {
                close(fd);
            }
            g_dbus_method_invocation_return_dbus_error(
                invocation, "org.freedesktop.portal.Error.Failed", "No PipeWire remote");
            return;
        }
        GUnixFDList* fds = g_unix_fd_list_new_from_array(&fd, 1);  // takes fd
        g_dbus_method_invocation_return_value_with_unix_fd_list(invocation, g_variant_new("(h)", 0),
                                                                fds);
        g_object_unref(fds);
        return;
    }

    // SelectDevices, SelectSources, Start: (o session, ..., a{sv} options)
    const char* path = nullptr;
    g_variant_get_child(parameters, 0, "&o", &path);
    Session* s = OwnSession(sender, path, invocation);
    if (!s) {
        return;
    }
    GVariant* opts = g_variant_get_child_value(parameters, g_variant_n_children(parameters) - 1);
    const std::string request = RequestPath(sender, opts);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", request.c_str()));
    if (name == "SelectDevices") {
        s->restoreToken = Lookup(opts, "restore_token");
        g_variant_lookup(opts, "persist_mode", "u", &s->persistMode);
        Respond(request, 0, EmptyResults());
    } else if (name == "SelectSources") {
        Respond(request, 0, EmptyResults());
    } else if (name == "Start") {
        const bool restored = validTokens.erase(s->restoreToken) > 0;
        if (!restored) {
            Log("consent-asked");
        }
        if (!restored && options.consent == "ignore") {
            Log("consent-pending");
        } else if (!restored && options.consent != "grant") {
            Log("consent-" + options.consent);
            Respond(request, options.consent == "refuse" ? 1 : 2, EmptyResults());
        } else {
            s->producer = Producer::Start();
            if (!s->producer) {
                Respond(request, 2, EmptyResults());
            } else {
                s->started = true;
                GVariantBuilder stream;
                g_variant_builder_init(&stream, G_VARIANT_TYPE_VARDICT);
                g_variant_builder_add(&stream, "{sv}", "source_type",
                                      g_variant_new_uint32(options.sourceType));
                g_variant_builder_add(&stream, "{sv}", "position", g_variant_new("(ii)", 0, 0));
                g_variant_builder_add(&stream, "{sv}", "size",
                                      g_variant_new("(ii)", options.width / options.streamScale,
                                                    options.height / options.streamScale));
                GVariantBuilder streams;
                g_variant_builder_init(&streams, G_VARIANT_TYPE("a(ua{sv})"));
                g_variant_builder_add(&streams, "(u@a{sv})", s->producer->nodeId,
                                      g_variant_builder_end(&stream));
                GVariantBuilder results;
                g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
                g_variant_builder_add(&results, "{sv}", "devices",
                                      g_variant_new_uint32(options.devices));
                g_variant_builder_add(&results, "{sv}", "streams", g_variant_builder_end(&streams));
                if (s->persistMode > 0) {
                    const std::string token = "standin-token-" + std::to_string(++tokenCounter);
                    validTokens.insert(token);
                    g_variant_builder_add(&results, "{sv}", "restore_token",
                                          g_variant_new_string(token.c_str()));
                }
                Log(restored ? "started-restored" : "started");
                Respond(request, 0, g_variant_builder_end(&results));
            }
        }
    } else {
        Respond(request, 2, EmptyResults());
    }
    g_variant_unref(opts);
}

GVariant* OnGetProperty(GDBusConnection*, const gchar*, const gchar*, const gchar* interface,
                        const gchar* property, GError**, gpointer) {
    const std::string p = property;
    if (p == "version") {
        return g_variant_new_uint32(std::strstr(interface, "ScreenCast") ? 4 : 2);
    }
    if (p == "AvailableDeviceTypes") {
        return g_variant_new_uint32(3);
    }
    if (p == "AvailableSourceTypes") {
        return g_variant_new_uint32(1 | 2);
    }
    return g_variant_new_uint32(1 | 2);  // AvailableCursorModes: hidden, embedded
}

void OnControlCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                   GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
    if (std::strcmp(method, "HoldFrames") == 0) {
        gboolean held = FALSE;
        g_variant_get(parameters, "(b)", &held);
        framesHeld = held != FALSE;
        Log(held ? "frames-held" : "frames-released");
        g_dbus_method_invocation_return_value(invocation, nullptr);
        return;
    }
    while (!sessions.empty()) {
        EndSession(sessions.begin()->first, true);
    }
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--log") {
            options.log = value;
        } else if (flag == "--consent") {
            options.consent = value;
        } else if (flag == "--width") {
            options.width = std::atoi(value);
        } else if (flag == "--height") {
            options.height = std::atoi(value);
        } else if (flag == "--picture") {
            options.picture = value;
        } else if (flag == "--devices") {
            options.devices = uint32_t(std::atoi(value));
        } else if (flag == "--format") {
            options.redFirst = std::strcmp(value, "rgbx") == 0;
        } else if (flag == "--source") {
            options.sourceType = std::strcmp(value, "window") == 0 ? 2 : 1;
        } else if (flag == "--at") {
            std::sscanf(value, "%d,%d", &options.atX, &options.atY);
        } else if (flag == "--screen") {
            options.sway = std::strcmp(value, "sway") == 0;
        } else if (flag == "--stream-scale") {
            options.streamScale = std::max(1, std::atoi(value));
        } else if (flag == "--refuse-motion") {
            options.refuseMotion = std::strcmp(value, "yes") == 0;
        }
    }
    if (options.log.empty()) {
        std::fprintf(stderr, "usage: portal_standin --log FILE [--consent grant|refuse]\n");
        return 2;
    }
    if (options.sway) {
        const char* ipc = std::getenv("SWAYSOCK");
        auto opening = ventrolo::platform::wayland::OpenWlrootsDesktop("", ipc ? ipc : "");
        if (!opening.desktop) {
            std::fprintf(stderr, "portal_standin: no wlroots compositor to share (%d %s)\n",
                         int(opening.outcome), opening.detail.c_str());
            return 1;
        }
        screen = std::move(opening.desktop);
        const ventrolo::Rect r = screen->ScreenRect();
        options.width = r.right - r.left;
        options.height = r.bottom - r.top;
    }
    ventrolo::platform::Bitmap png;
    if (!options.picture.empty()) {
        std::string error;
        if (!ventrolo::pngio::ReadPng(options.picture, png, error)) {
            std::fprintf(stderr, "portal_standin: %s\n", error.c_str());
            return 1;
        }
        options.width = std::max(options.width, options.atX + png.Width());
        options.height = std::max(options.height, options.atY + png.Height());
    }
    picture.assign(size_t(options.width) * size_t(options.height), 0);
    for (int y = 0; y < png.Height(); ++y) {
        std::memcpy(&picture[size_t(y + options.atY) * size_t(options.width) + size_t(options.atX)],
                    png.Row(y), size_t(png.Width()) * 4);
    }
    if (screen) {
        CopyScreen(nullptr);
        g_timeout_add(100, &CopyScreen, nullptr);
    } else if (png.Empty()) {
        GeneratePicture();
    }
    pw_init(&argc, &argv);
    GError* error = nullptr;
    bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        std::fprintf(stderr, "portal_standin: no session bus: %s\n", error->message);
        return 1;
    }
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    static const GDBusInterfaceVTable vtable = {&OnPortalCall, &OnGetProperty, nullptr, {}};
    for (int i = 0; info->interfaces[i]; ++i) {
        g_dbus_connection_register_object(bus, kPortalPath, info->interfaces[i], &vtable, nullptr,
                                          nullptr, nullptr);
    }
    GDBusNodeInfo* control = g_dbus_node_info_new_for_xml(kControlIntrospection, nullptr);
    static const GDBusInterfaceVTable controlVtable = {&OnControlCall, nullptr, nullptr, {}};
    g_dbus_connection_register_object(bus, "/org/ventrolo/test", control->interfaces[0],
                                      &controlVtable, nullptr, nullptr, nullptr);
    // Ready once the name is ours: a test waits for the name on the bus.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    if (!reply) {
        std::fprintf(stderr, "portal_standin: cannot own the portal's name: %s\n", error->message);
        return 1;
    }
    g_variant_unref(reply);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(loop);
    return 0;
}
