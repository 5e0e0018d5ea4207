#pragma once

// One remote-desktop session of the desktop portal, spoken over D-Bus with GDBus on a
// private connection and a main context of our own, so that neither Qt's event loop nor
// another part of the process ever runs our callbacks or sees our signals.
//
// The calls, all on org.freedesktop.portal.Desktop at /org/freedesktop/portal/desktop:
//   RemoteDesktop.CreateSession({handle_token, session_handle_token})
//   RemoteDesktop.SelectDevices(session, {handle_token, types = keyboard | pointer,
//                               persist_mode = 2, restore_token})
//   ScreenCast.SelectSources(session, {handle_token, types, multiple = false, cursor_mode})
//   RemoteDesktop.Start(session, "", {handle_token})  -> the user consents, or not
//   ScreenCast.OpenPipeWireRemote(session, {})        -> a PipeWire socket (an fd)
//   RemoteDesktop.NotifyPointerMotionAbsolute(session, {}, node, x, y)
//   RemoteDesktop.NotifyPointerButton(session, {}, evdev button, 1 | 0)
//   RemoteDesktop.NotifyKeyboardKeycode(session, {}, evdev key, 1 | 0)
// Each of the first four answers at once with a Request object path and later sends that
// object's Response(u code, a{sv} results) signal: 0 granted, 1 refused by the user, 2
// anything else. We subscribe to the Response before the call, at the path the portal
// documents (request/<our unique name>/<token>), so no answer can slip past. The session
// object sends Closed when the portal or the user ends it. With a remote-desktop session
// the restore token travels through SelectDevices and comes back from Start; each one
// serves once, so the new one must replace the old.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ventrolo::platform::portal {

// What the user may share: bit values of the ScreenCast portal.
enum SourceTypes : uint32_t { kMonitorSource = 1, kWindowSource = 2 };

struct SessionRequest {
    std::string restoreToken;  // empty: ask the user
    uint32_t sourceTypes = kMonitorSource | kWindowSource;
    // The user reads a dialog; a portal call without one answers at once.
    std::chrono::milliseconds consentTimeout = std::chrono::minutes(10);
    std::chrono::milliseconds callTimeout = std::chrono::seconds(30);
};

// A shared source as Start describes it. The size is in the stream's coordinates, which
// the Notify calls use too; the frames may have more pixels (a scaled monitor).
struct SharedStream {
    uint32_t nodeId = 0;
    uint32_t sourceType = 0;  // one of SourceTypes, 0 when the portal does not say
    int32_t width = 0;
    int32_t height = 0;
};

enum class SessionOutcome {
    Started,
    NoPortal,  // no session bus, or no portal with RemoteDesktop and ScreenCast on it
    Refused,   // the user said no, or closed the dialog
    NoStream,  // consent given, but nothing shared or no PipeWire remote
    Failed,    // the portal failed or did not answer
};

class PortalSession {
  public:
    struct Opening {
        std::unique_ptr<PortalSession> session;  // null unless Started
        SessionOutcome outcome = SessionOutcome::Failed;
        std::string detail;  // for a person: what went wrong; never holds a token
    };
    // Blocks until the user has answered the portal's dialog (none when the restore token
    // is honoured).
    static Opening Open(const SessionRequest& request);

    ~PortalSession();
    PortalSession(const PortalSession&) = delete;
    PortalSession& operator=(const PortalSession&) = delete;

    const SharedStream& Stream() const { return stream_; }
    // The token to keep for the next start; empty when the portal gave none.
    const std::string& RestoreToken() const { return restoreToken_; }
    // The user may share the screen but refuse remote control (a switch in the dialog).
    bool PointerAllowed() const { return pointerAllowed_; }
    // The PipeWire socket, handed over once; -1 after.
    int TakePipeWireFd();

    // Handles what the portal sent meanwhile; false once the session has ended.
    bool Alive();

    // Stream coordinates; dropped once the session has ended.
    // Each false when the portal did not take it.
    bool MovePointer(double x, double y);
    bool Button(int32_t evdevCode, bool down);
    bool Key(int32_t evdevCode, bool down);

  private:
    struct Bus;
    explicit PortalSession(std::unique_ptr<Bus> bus);

    std::unique_ptr<Bus> bus_;
    SharedStream stream_;
    std::string restoreToken_;
    bool pointerAllowed_ = false;
    int pipeWireFd_ = -1;
};

}  // namespace ventrolo::platform::portal
