/*
 * Opens a remote desktop session with one shared screen or window through the desktop portal over
 * D-Bus, then sends pointer and key events into it. Open() runs the portal's steps in a fixed
 * order: create the session, select devices, select sources, start, fetch the PipeWire socket. The
 * first four go through Bus::Ask, which waits for a signal, while input goes through Bus::Notify,
 * which waits for the plain method reply. Both share one Bus, whose private main context delivers
 * signals only while Ask or Alive() runs it. Destroying the Bus closes the portal session, so a
 * step that fails midway needs no cleanup of its own.
 */
#include "platform/portal/portal_session.h"

#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <utility>

namespace ventrolo::platform::portal {

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kRemoteDesktop = "org.freedesktop.portal.RemoteDesktop";
constexpr const char* kScreenCast = "org.freedesktop.portal.ScreenCast";
// Device types are bits: 1 | 2 asks for both, and the granted mask that Start returns is tested
// with the same values.
constexpr uint32_t kKeyboardDevice = 1;
constexpr uint32_t kPointerDevice = 2;
constexpr uint32_t kPersistUntilRevoked = 2;
constexpr uint32_t kCursorHidden = 1;

// Request and session tokens need only be unique within this process.
std::string NextToken() {
    // In process 4242 the first call gives "ventrolo4242_1" and the next "ventrolo4242_2". The
    // result becomes the last element of an object path, so it may hold only letters, digits and
    // underscores.
    static std::atomic<unsigned> counter{0};
    return "ventrolo" + std::to_string(getpid()) + "_" + std::to_string(++counter);
}

// Frees the error on scope exit. GLib wants the pointer to be null when a call receives it, so one
// owner may serve several calls only if the first failure ends the sequence, as in Open().
struct GErrorOwner {
    GError* error = nullptr;
    ~GErrorOwner() {
        if (error) {
            g_error_free(error);
        }
    }
    std::string Message() const { return error ? error->message : "unknown error"; }
};

// Releases one full reference. Give it what a call returns or what g_variant_get unpacks with "@"
// or "v", not a floating value that another call will consume.
struct VariantOwner {
    GVariant* v = nullptr;
    ~VariantOwner() {
        if (v) {
            g_variant_unref(v);
        }
    }
};

}  // namespace

// The connection, our main context and the session's object path.
struct PortalSession::Bus {
    GMainContext* context = nullptr;
    GDBusConnection* connection = nullptr;
    std::string sessionPath;
    // The portal's unique name: only its signals count, not another client's forgery.
    std::string portalOwner;
    // 0 until Open() knows the session path and subscribes to its Closed signal.
    guint closedSubscription = 0;
    // Set by OnClosed, which runs only while `context` is iterated, so the flag can lag behind the
    // portal until the next Alive() or Ask().
    bool closed = false;
    std::chrono::milliseconds callTimeout{};

    ~Bus() {
        if (connection) {
            // The path is empty until CreateSession has succeeded, and a session the portal
            // already closed needs no second Close. The call waits at most 2 s, so a hung portal
            // cannot block the shutdown for long.
            if (!sessionPath.empty() && !closed) {
                g_dbus_connection_call_sync(
                    connection, kPortalName, sessionPath.c_str(), "org.freedesktop.portal.Session",
                    "Close", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
            }
            if (closedSubscription) {
                // OnClosed holds a raw pointer to this Bus, so the subscription must go before the
                // Bus does.
                g_dbus_connection_signal_unsubscribe(connection, closedSubscription);
            }
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        if (context) {
            // Lets pending unsubscriptions free what they hold.
            while (g_main_context_iteration(context, FALSE)) {
            }
            g_main_context_unref(context);
        }
    }

    // The path at which the portal creates the Request object for `token`.
    std::string RequestPath(const std::string& token) const {
        std::string sender = g_dbus_connection_get_unique_name(connection);
        // Object path elements allow neither colons nor dots: sender ":1.42" becomes "1_42", and
        // with token "ventrolo4242_1" the path ends in "/request/1_42/ventrolo4242_1". The portal
        // derives the same path from the sender and the handle token, which is what lets Ask
        // subscribe before it calls.
        sender.erase(std::remove(sender.begin(), sender.end(), ':'), sender.end());
        std::replace(sender.begin(), sender.end(), '.', '_');
        return std::string(kPortalPath) + "/request/" + sender + "/" + token;
    }

    struct Response {
        bool arrived = false;
        // Starts as a failure: 0 is success, 1 a refusal by the user, anything else an error (see
        // NotGranted).
        uint32_t code = 2;
        GVariant* results = nullptr;  // owned; a{sv}
        ~Response() {
            if (results) {
                g_variant_unref(results);
            }
        }
    };

    static void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                           GVariant* parameters, gpointer data) {
        auto* response = static_cast<Response*>(data);
        // The first well-formed Response wins. Taking a second would overwrite `results` and leak
        // the reference it holds.
        if (response->arrived || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ua{sv})"))) {
            return;
        }
        // "@a{sv}" hands over a new reference, which ~Response releases.
        g_variant_get(parameters, "(u@a{sv})", &response->code, &response->results);
        response->arrived = true;
    }

    static void OnClosed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                         GVariant*, gpointer data) {
        static_cast<Bus*>(data)->closed = true;
    }

    // Calls a portal method that answers through a Request, and waits for the Response.
    // `options` is the a{sv} builder without the handle token, which this adds.
    bool Ask(const char* interface, const char* method, GVariant* leading, GVariantBuilder* options,
             std::chrono::milliseconds timeout, Response& response, std::string& error) {
        const std::string token = NextToken();
        g_variant_builder_add(options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
        const std::string path = RequestPath(token);
        // GDBus delivers a subscription's signals to the context that was the thread's default
        // when subscribing. Without the push, OnResponse would be queued on a context that the
        // loop below does not run.
        g_main_context_push_thread_default(context);
        // Before the call: the Response may come before the call's own reply.
        const guint subscription = g_dbus_connection_signal_subscribe(
            connection, portalOwner.c_str(), "org.freedesktop.portal.Request", "Response",
            path.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, &Bus::OnResponse, &response, nullptr);
        g_main_context_pop_thread_default(context);

        // Flattens the leading arguments and the options into one tuple: a `leading` of (os) is
        // sent as (osa{sv}), and a null one as (a{sv}).
        GVariantBuilder args;
        g_variant_builder_init(&args, G_VARIANT_TYPE_TUPLE);
        if (leading) {
            GVariantIter iter;
            g_variant_iter_init(&iter, leading);
            while (GVariant* child = g_variant_iter_next_value(&iter)) {
                g_variant_builder_add_value(&args, child);
                g_variant_unref(child);
            }
            g_variant_unref(leading);
        }
        g_variant_builder_add_value(&args, g_variant_builder_end(options));

        GErrorOwner err;
        VariantOwner reply{g_dbus_connection_call_sync(
            connection, kPortalName, kPortalPath, interface, method, g_variant_builder_end(&args),
            G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, static_cast<int>(callTimeout.count()),
            nullptr, &err.error)};
        bool ok = reply.v != nullptr;
        if (!ok) {
            error = std::string(method) + " failed: " + err.Message();
        } else {
            // Monotonic time is in microseconds, so 30000 ms becomes 30000000. The count starts
            // after the method's own reply, so the whole call may take up to callTimeout plus
            // `timeout`.
            const gint64 deadline = g_get_monotonic_time() + timeout.count() * 1000;
            // A Response that came during the call above is still queued, and the first iteration
            // delivers it. A session closed by the portal ends the wait early.
            while (!response.arrived && !closed && g_get_monotonic_time() < deadline) {
                // Wakes at least every 100 ms to see the deadline.
                GSource* tick = g_timeout_source_new(100);
                g_source_set_callback(
                    tick, [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
                g_source_attach(tick, context);
                g_main_context_iteration(context, TRUE);
                // Another event may have woken the iteration before the tick fired. A tick left
                // attached would stay in the context, and they would pile up with each pass.
                g_source_destroy(tick);
                g_source_unref(tick);
            }
            if (!response.arrived) {
                ok = false;
                error = std::string("the desktop portal did not answer ") + method;
            }
        }
        // OnResponse writes into the caller's `response`, which lives on its stack, so the
        // subscription must not outlast this call.
        g_dbus_connection_signal_unsubscribe(connection, subscription);
        return ok;
    }

    // False when the portal did not take the call.
    bool Notify(const char* method, GVariant* tail) {
        // Sinking the floating reference and then dropping it frees the unused tuple.
        if (closed) {
            g_variant_unref(g_variant_ref_sink(tail));
            return false;
        }
        GVariantBuilder args;
        g_variant_builder_init(&args, G_VARIANT_TYPE_TUPLE);
        g_variant_builder_add(&args, "o", sessionPath.c_str());
        g_variant_builder_add_value(&args, g_variant_new("a{sv}", nullptr));
        GVariantIter iter;
        g_variant_ref_sink(tail);
        g_variant_iter_init(&iter, tail);
        while (GVariant* child = g_variant_iter_next_value(&iter)) {
            g_variant_builder_add_value(&args, child);
            g_variant_unref(child);
        }
        g_variant_unref(tail);
        // Synchronous, so a press never overtakes the move before it.
        GErrorOwner err;
        VariantOwner reply{g_dbus_connection_call_sync(
            connection, kPortalName, kPortalPath, kRemoteDesktop, method,
            g_variant_builder_end(&args), nullptr, G_DBUS_CALL_FLAGS_NONE,
            static_cast<int>(callTimeout.count()), nullptr, &err.error)};
        return reply.v != nullptr;
    }
};

PortalSession::PortalSession(std::unique_ptr<Bus> bus) : bus_(std::move(bus)) {}

// Closes the socket only if nobody took it. The Bus goes after this body and ends the portal
// session.
PortalSession::~PortalSession() {
    if (pipeWireFd_ >= 0) {
        close(pipeWireFd_);
    }
}

// The caller owns the descriptor from here on and must close it. A second call returns -1.
int PortalSession::TakePipeWireFd() {
    return std::exchange(pipeWireFd_, -1);
}

// Delivers the queued signals without blocking, Closed among them. Input calls do not run the
// context themselves, so without regular calls here Notify would go on sending to a session that
// has ended.
bool PortalSession::Alive() {
    while (g_main_context_iteration(bus_->context, FALSE)) {
    }
    return !bus_->closed;
}

// Coordinates are in the size the portal gave for this stream, not in frame pixels. With a stream
// 1280 wide and frames 1920 wide, PortalDesktop::MoveCursor turns pixel 300 into 300.5 * 1280 /
// 1920, about 200.33.
bool PortalSession::MovePointer(double x, double y) {
    return bus_->Notify("NotifyPointerMotionAbsolute",
                        g_variant_new("(udd)", stream_.nodeId, x, y));
}

// The portal takes the state as a number: 1 for pressed, 0 for released.
bool PortalSession::Button(int32_t evdevCode, bool down) {
    return bus_->Notify("NotifyPointerButton", g_variant_new("(iu)", evdevCode, down ? 1u : 0u));
}

bool PortalSession::Key(int32_t evdevCode, bool down) {
    return bus_->Notify("NotifyKeyboardKeycode", g_variant_new("(iu)", evdevCode, down ? 1u : 0u));
}

namespace {

// A property of the portal's interface, 0 when absent.
uint32_t PortalProperty(GDBusConnection* connection, const char* interface, const char* name) {
    VariantOwner reply{g_dbus_connection_call_sync(
        connection, kPortalName, kPortalPath, "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", interface, name), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, 5000,
        nullptr, nullptr)};
    if (!reply.v) {
        return 0;
    }
    VariantOwner boxed;
    g_variant_get(reply.v, "(v)", &boxed.v);
    return g_variant_is_of_type(boxed.v, G_VARIANT_TYPE_UINT32) ? g_variant_get_uint32(boxed.v) : 0;
}

PortalSession::Opening Fail(SessionOutcome outcome, std::string detail) {
    return {nullptr, outcome, std::move(detail)};
}

// The outcome of a Response that did not grant.
PortalSession::Opening NotGranted(uint32_t code, const char* step) {
    if (code == 1) {
        return Fail(SessionOutcome::Refused, "screen sharing and remote control were not allowed");
    }
    return Fail(SessionOutcome::Failed, std::string("the desktop portal failed at ") + step);
}

// Open() asks for a single source, so the first stream is the one shared. Empty when the results
// carry no streams.
std::optional<SharedStream> FirstStream(GVariant* results) {
    VariantOwner streams{g_variant_lookup_value(results, "streams", G_VARIANT_TYPE("a(ua{sv})"))};
    if (!streams.v || g_variant_n_children(streams.v) == 0) {
        return std::nullopt;
    }
    VariantOwner first{g_variant_get_child_value(streams.v, 0)};
    SharedStream stream;
    VariantOwner properties;
    g_variant_get(first.v, "(u@a{sv})", &stream.nodeId, &properties.v);
    // Both properties are optional, and a failed lookup leaves the field as it was. MoveCursor
    // takes a width or height that is not positive as a scale of 1.
    g_variant_lookup(properties.v, "source_type", "u", &stream.sourceType);
    g_variant_lookup(properties.v, "size", "(ii)", &stream.width, &stream.height);
    return stream;
}

}  // namespace

// May block up to consentTimeout at Start, while the user answers the dialog, and up to
// callTimeout or a few seconds at the other steps. Any return before the end destroys `bus` or
// `session`, which closes whatever was opened so far.
PortalSession::Opening PortalSession::Open(const SessionRequest& request) {
    auto bus = std::make_unique<Bus>();
    bus->callTimeout = request.callTimeout;
    // Without either, GLib would launch a bus of its own, which no portal serves.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Either source is enough: a non-empty address variable passes without a look at the runtime
    // directory, otherwise a "bus" entry must exist in that directory.
    if ((!named || !*named) &&
        (!runtime || !*runtime || access((std::string(runtime) + "/bus").c_str(), F_OK) != 0)) {
        return Fail(SessionOutcome::NoPortal,
                    "no D-Bus session bus (DBUS_SESSION_BUS_ADDRESS is "
                    "not set)");
    }
    GErrorOwner err;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &err.error);
    if (!address) {
        return Fail(SessionOutcome::NoPortal, "no D-Bus session bus: " + err.Message());
    }
    bus->context = g_main_context_new();
    g_main_context_push_thread_default(bus->context);
    // A connection of our own, not GLib's shared one, since ~Bus closes it. The message bus flag
    // makes GDBus register with the bus and get the unique name that RequestPath needs.
    bus->connection = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &err.error);
    g_main_context_pop_thread_default(bus->context);
    g_free(address);
    if (!bus->connection) {
        return Fail(SessionOutcome::NoPortal,
                    "cannot reach the D-Bus session bus: " + err.Message());
    }
    // With exit-on-close set, GLib would end the whole process when the bus goes away.
    g_dbus_connection_set_exit_on_close(bus->connection, FALSE);

    {
        // Also starts the portal when the bus activates it on demand.
        VariantOwner owner{g_dbus_connection_call_sync(
            bus->connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus", "GetNameOwner", g_variant_new("(s)", kPortalName),
            G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr)};
        VariantOwner started;
        // No owner may just mean that the portal is not running yet. Start it and ask again, since
        // StartServiceByName returns only a status code and not the owner's name.
        if (!owner.v) {
            started.v = g_dbus_connection_call_sync(
                bus->connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus", "StartServiceByName",
                g_variant_new("(su)", kPortalName, 0u), G_VARIANT_TYPE("(u)"),
                G_DBUS_CALL_FLAGS_NONE, static_cast<int>(request.callTimeout.count()), nullptr,
                nullptr);
            if (started.v) {
                owner.v = g_dbus_connection_call_sync(
                    bus->connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                    "org.freedesktop.DBus", "GetNameOwner", g_variant_new("(s)", kPortalName),
                    G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            }
        }
        if (!owner.v) {
            return Fail(SessionOutcome::NoPortal, "no desktop portal runs on the session bus");
        }
        const gchar* name = nullptr;
        g_variant_get(owner.v, "(&s)", &name);
        // "&s" borrows the text from owner.v, so it is copied before this block frees the reply.
        bus->portalOwner = name;
    }
    const uint32_t remoteVersion = PortalProperty(bus->connection, kRemoteDesktop, "version");
    const uint32_t castVersion = PortalProperty(bus->connection, kScreenCast, "version");
    // Version 0 stands for an absent interface. Both are needed: one carries the input, the other
    // the picture.
    if (remoteVersion == 0 || castVersion == 0) {
        return Fail(SessionOutcome::NoPortal,
                    "the desktop portal offers no remote desktop with screen sharing");
    }

    std::string error;
    std::string sessionPath;
    {
        // This token names the session. Ask adds a separate one for the request, so the two take
        // different numbers.
        const std::string sessionToken = NextToken();
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
        g_variant_builder_add(&options, "{sv}", "session_handle_token",
                              g_variant_new_string(sessionToken.c_str()));
        Bus::Response response;
        if (!bus->Ask(kRemoteDesktop, "CreateSession", nullptr, &options, request.callTimeout,
                      response, error)) {
            return Fail(SessionOutcome::Failed, error);
        }
        if (response.code != 0) {
            return NotGranted(response.code, "CreateSession");
        }
        const gchar* handle = nullptr;
        if (!g_variant_lookup(response.results, "session_handle", "&s", &handle)) {
            return Fail(SessionOutcome::Failed, "the desktop portal named no session");
        }
        // `handle` points into response.results, which is freed at the end of this block.
        sessionPath = handle;
    }
    // From here on ~Bus also closes the portal session, so every early return below ends it.
    bus->sessionPath = sessionPath;
    g_main_context_push_thread_default(bus->context);
    // The raw pointer stays valid when `bus` is moved into the session below, because the move
    // passes on ownership and leaves the object where it is.
    bus->closedSubscription = g_dbus_connection_signal_subscribe(
        bus->connection, bus->portalOwner.c_str(), "org.freedesktop.portal.Session", "Closed",
        sessionPath.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, &Bus::OnClosed, bus.get(), nullptr);
    g_main_context_pop_thread_default(bus->context);

    {
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
        g_variant_builder_add(&options, "{sv}", "types",
                              g_variant_new_uint32(kKeyboardDevice | kPointerDevice));
        // Portals offer persistence for remote desktop sessions from interface version 2. On older
        // ones nothing is sent and the kept token goes unused.
        if (remoteVersion >= 2) {
            g_variant_builder_add(&options, "{sv}", "persist_mode",
                                  g_variant_new_uint32(kPersistUntilRevoked));
            if (!request.restoreToken.empty()) {
                g_variant_builder_add(&options, "{sv}", "restore_token",
                                      g_variant_new_string(request.restoreToken.c_str()));
            }
        }
        Bus::Response response;
        if (!bus->Ask(kRemoteDesktop, "SelectDevices", g_variant_new("(o)", sessionPath.c_str()),
                      &options, request.callTimeout, response, error)) {
            return Fail(SessionOutcome::Failed, error);
        }
        if (response.code != 0) {
            return NotGranted(response.code, "SelectDevices");
        }
    }
    {
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
        const uint32_t available =
            PortalProperty(bus->connection, kScreenCast, "AvailableSourceTypes");
        // Asks only for what the portal offers: a request for 3 where 1 is available sends 1. If
        // nothing overlaps, as with 2 against 1, the original request goes out unchanged and the
        // portal decides.
        const uint32_t types = available ? (request.sourceTypes & available) : request.sourceTypes;
        g_variant_builder_add(&options, "{sv}", "types",
                              g_variant_new_uint32(types ? types : request.sourceTypes));
        g_variant_builder_add(&options, "{sv}", "multiple", g_variant_new_boolean(FALSE));
        // The pointer drawn into the frames would hide what it points at.
        if (PortalProperty(bus->connection, kScreenCast, "AvailableCursorModes") & kCursorHidden) {
            g_variant_builder_add(&options, "{sv}", "cursor_mode",
                                  g_variant_new_uint32(kCursorHidden));
        }
        Bus::Response response;
        if (!bus->Ask(kScreenCast, "SelectSources", g_variant_new("(o)", sessionPath.c_str()),
                      &options, request.callTimeout, response, error)) {
            return Fail(SessionOutcome::Failed, error);
        }
        if (response.code != 0) {
            return NotGranted(response.code, "SelectSources");
        }
    }
    // `bus` is empty after this, so the remaining steps go through `b`. Failures below destroy the
    // session, which takes the Bus with it.
    auto session = std::unique_ptr<PortalSession>(new PortalSession(std::move(bus)));
    Bus& b = *session->bus_;
    {
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
        Bus::Response response;
        // This step shows the user the dialog, hence consentTimeout in place of callTimeout.
        if (!b.Ask(kRemoteDesktop, "Start", g_variant_new("(os)", sessionPath.c_str(), ""),
                   &options, request.consentTimeout, response, error)) {
            // A session closed while the dialog was open counts as the user's refusal; a timeout
            // or a failed call without that counts as an error.
            return Fail(b.closed ? SessionOutcome::Refused : SessionOutcome::Failed, error);
        }
        if (response.code != 0) {
            return NotGranted(response.code, "Start");
        }
        const auto stream = FirstStream(response.results);
        if (!stream) {
            return Fail(SessionOutcome::NoStream, "nothing was chosen to share");
        }
        session->stream_ = *stream;
        uint32_t devices = 0;
        g_variant_lookup(response.results, "devices", "u", &devices);
        // The user may share the screen yet withhold control. A mask of 3 contains the pointer bit
        // 2, a mask of 1 does not, and a missing entry stays 0, so the pointer counts as not
        // allowed. The session is still returned and can be watched.
        session->pointerAllowed_ = (devices & kPointerDevice) != 0;
        const gchar* token = nullptr;
        // StartSharing stores the session's token after each successful opening, so the one given
        // here replaces the token that was sent.
        if (g_variant_lookup(response.results, "restore_token", "&s", &token)) {
            session->restoreToken_ = token;
        }
    }
    {
        GUnixFDList* fds = nullptr;
        VariantOwner reply{g_dbus_connection_call_with_unix_fd_list_sync(
            b.connection, kPortalName, kPortalPath, kScreenCast, "OpenPipeWireRemote",
            g_variant_new("(oa{sv})", sessionPath.c_str(), nullptr), G_VARIANT_TYPE("(h)"),
            G_DBUS_CALL_FLAGS_NONE, static_cast<int>(request.callTimeout.count()), nullptr, &fds,
            nullptr, &err.error)};
        if (!reply.v || !fds) {
            if (fds) {
                g_object_unref(fds);
            }
            return Fail(SessionOutcome::NoStream, "no PipeWire remote: " + err.Message());
        }
        gint32 index = -1;
        // The reply holds an index into the descriptor list that came with the message, not a
        // descriptor.
        g_variant_get(reply.v, "(h)", &index);
        // g_unix_fd_list_get returns a duplicate that the session owns, or -1 on failure.
        // Releasing the list closes only the list's own copy, so the socket stays open.
        session->pipeWireFd_ = g_unix_fd_list_get(fds, index, nullptr);
        g_object_unref(fds);
        if (session->pipeWireFd_ < 0) {
            return Fail(SessionOutcome::NoStream, "the PipeWire remote came without a socket");
        }
    }
    return {std::move(session), SessionOutcome::Started, {}};
}

}  // namespace ventrolo::platform::portal
