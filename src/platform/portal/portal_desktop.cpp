#include "platform/portal/portal_desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/browser_family.h"
#include "platform/clock.h"
#include "platform/evdev_codes.h"

namespace ventrolo::platform::portal {

namespace {

std::string OutcomeStatus(SessionOutcome outcome, const std::string& detail) {
    switch (outcome) {
        case SessionOutcome::Started:
            return {};
        case SessionOutcome::NoPortal:
            return "No desktop portal for screen sharing and remote control: " + detail + ".";
        case SessionOutcome::Refused:
            return "Screen sharing was not allowed, so ventrolo can neither see nor click the "
                   "game. Start sharing again and allow it to go on.";
        case SessionOutcome::NoStream:
            return "Screen sharing started, but no picture arrives: " + detail + ".";
        case SessionOutcome::Failed:
            return "Screen sharing could not start: " + detail + ".";
    }
    return {};
}

}  // namespace

PortalDesktop::PortalDesktop(SessionRequest request, RestoreTokenStore& store)
    : request_(std::move(request)), store_(store) {}

PortalDesktop::~PortalDesktop() = default;

bool PortalDesktop::StartSharing() {
    frames_.reset();
    session_.reset();
    frame_ = {};
    frameNumber_ = 0;
    problem_.clear();
    pointerPlaced_ = false;

    SessionRequest request = request_;
    request.restoreToken = store_.Load();
    auto opening = PortalSession::Open(request);
    outcome_ = opening.outcome;
    if (!opening.session) {
        problem_ = OutcomeStatus(opening.outcome, opening.detail);
        // The user was asked, so the token was not honoured. After a failure it may still
        // be good, and a portal ignores one that is not.
        if (!request.restoreToken.empty() && opening.outcome == SessionOutcome::Refused) {
            store_.Save({});
        }
        return false;
    }
    session_ = std::move(opening.session);
    store_.Save(session_->RestoreToken());

    std::string error;
    frames_ = PipeWireFrames::Connect(session_->TakePipeWireFd(), session_->Stream().nodeId, error);
    if (!frames_) {
        outcome_ = SessionOutcome::NoStream;
        problem_ = OutcomeStatus(outcome_, error);
        session_.reset();
        return false;
    }
    cursor_.reset();
    return true;
}

bool PortalDesktop::Sharing() {
    if (!session_ || !frames_) {
        return false;
    }
    if (!session_->Alive()) {
        problem_ = "Screen sharing ended. Start sharing again to go on.";
        frames_.reset();
        session_.reset();
        return false;
    }
    if (frames_->State() == FrameState::Ended) {
        problem_ =
            "Screen sharing stopped (" + frames_->Problem() + "). Start sharing again to go on.";
        frames_.reset();
        session_.reset();
        return false;
    }
    return true;
}

std::string PortalDesktop::Status() {
    if (Sharing()) {
        if (frames_->FrameCount() == 0) {
            return "Waiting for the first picture of the shared screen.";
        }
        if (frames_->State() == FrameState::Paused) {
            return "The shared screen sends no pictures at the moment.";
        }
        if (!session_->PointerAllowed()) {
            return "Remote control was not allowed, so ventrolo can advise but not play: "
                   "start sharing again and allow remote control.";
        }
        if (WindowSource()) {
            return "A shared window can be read but not clicked: share the whole screen to "
                   "let ventrolo play.";
        }
        return {};
    }
    return problem_.empty() ? "Screen sharing has not started." : problem_;
}

std::string PortalDesktop::WhyNoPicture() {
    if (!Sharing()) {
        return "Screen not shared";
    }
    if (frames_->State() == FrameState::Paused) {
        return "Sharing paused";
    }
    return FrameSize() ? std::string() : "Waiting for picture";
}

std::string PortalDesktop::WhyNoPlay() {
    if (!Sharing() || !FrameSize()) {
        return {};
    }
    if (!session_->PointerAllowed()) {
        return "Allow control: share again";
    }
    return WindowSource() ? "Share the screen to play" : std::string();
}

bool PortalDesktop::WindowSource() const {
    return session_ && session_->Stream().sourceType == kWindowSource;
}

bool PortalDesktop::MayClick() const {
    return session_ && session_->PointerAllowed() && !WindowSource();
}

std::optional<Point> PortalDesktop::FrameSize() {
    if (!Sharing() || frames_->State() != FrameState::Streaming) {
        return std::nullopt;
    }
    const uint64_t count = frames_->FrameCount();
    if (count != frameNumber_ && frames_->Latest(frame_)) {
        frameNumber_ = count;
    }
    if (frame_.Empty()) {
        return std::nullopt;
    }
    return Point{frame_.Width(), frame_.Height()};
}

std::vector<WindowId> PortalDesktop::TopLevelWindows() {
    return FrameSize() ? std::vector<WindowId>{kSharedSource} : std::vector<WindowId>{};
}

bool PortalDesktop::Exists(WindowId w) {
    return (w == kSharedSource || w == kWholeStream) && FrameSize();
}

std::string PortalDesktop::Title(WindowId w) {
    if (!Exists(w)) {
        return {};
    }
    if (w == kWholeStream) {
        return "Shared stream";
    }
    return WindowSource() ? "Shared window" : "Shared screen";
}

std::optional<Rect> PortalDesktop::WindowRect(WindowId w) {
    const auto size = FrameSize();
    if (!size || (w != kSharedSource && w != kWholeStream)) {
        return std::nullopt;
    }
    return Rect{0, 0, size->x, size->y};
}

WindowId PortalDesktop::ForegroundWindow() {
    return Exists(kSharedSource) && MayClick() ? kSharedSource : kNoWindow;
}

WindowId PortalDesktop::WindowAt(Point screen) {
    const auto r = WindowRect(kSharedSource);
    return r && screen.x >= r->left && screen.x < r->right && screen.y >= r->top &&
                   screen.y < r->bottom
               ? kSharedSource
               : kNoWindow;
}

std::optional<PageBounds> PortalDesktop::PageArea(WindowId w) {
    const auto r = w == kSharedSource ? WindowRect(w) : std::nullopt;
    if (!r) {
        return std::nullopt;
    }
    // Whatever else the source shows lies above and left of the page; the home icon
    // places it.
    return PageBounds{*r, false};
}

std::vector<Rect> PortalDesktop::RectsAbove(WindowId w) {
    const auto r = w == kSharedSource ? WindowRect(w) : std::nullopt;
    if (r && !MayClick()) {
        // Anything may lie above a shared window; and without remote control the game
        // counts as out of reach.
        return {*r};
    }
    return {};
}

BrowserFamily PortalDesktop::FamilyOf(const std::string&) {
    // The portal names no window's program.
    return BrowserFamily::None;
}

Rect PortalDesktop::ScreenRect() {
    const auto size = FrameSize();
    return size ? Rect{0, 0, size->x, size->y} : Rect{};
}

bool PortalDesktop::GrabScreen(const Rect& inclusive, Bitmap& out) {
    if (!FrameSize()) {
        return false;
    }
    out = frame_.Crop(inclusive);
    return true;
}

Point PortalDesktop::CursorPos() {
    if (cursor_) {
        return *cursor_;
    }
    // The portal tells no pointer position. Until we first move it, the frame's far corner:
    // a click puts the pointer back there, off the game, not over it.
    const auto size = FrameSize();
    return size ? Point{size->x - 1, size->y - 1} : Point{};
}

void PortalDesktop::MoveCursor(Point screen) {
    pointerPlaced_ = false;
    const auto size = FrameSize();
    // A shared window or a session without remote control is never clicked: its pointer
    // is the user's, left alone.
    if (!size || !MayClick()) {
        return;
    }
    const Point at{std::clamp(screen.x, 0, size->x - 1), std::clamp(screen.y, 0, size->y - 1)};
    cursor_ = at;
    const auto& stream = session_->Stream();
    // The pixel's centre, in the stream's coordinates.
    const double scaleX = stream.width > 0 ? double(stream.width) / size->x : 1.0;
    const double scaleY = stream.height > 0 ? double(stream.height) / size->y : 1.0;
    pointerPlaced_ = session_->MovePointer((at.x + 0.5) * scaleX, (at.y + 0.5) * scaleY);
}

void PortalDesktop::SendButton(MouseButton button, bool down) {
    // A press on a shared window could land on whatever covers it; one whose move the
    // portal did not take, or made before the stream paused, wherever the pointer was. A
    // release goes only after a press of ours: the user's own drag is theirs to end.
    if (down && (!Sharing() || !MayClick() || !pointerPlaced_ || !FrameSize())) {
        return;
    }
    if (!down && !pressed_) {
        return;
    }
    const bool sent = session_ && session_->Button(static_cast<int32_t>(EvdevButton(button)), down);
    pressed_ = down && sent;
}

void PortalDesktop::SendKey(Key key, bool down) {
    if (!Sharing()) {
        return;
    }
    session_->Key(static_cast<int32_t>(EvdevKey(key)), down);
}

uint32_t PortalDesktop::TickCount() {
    return MonotonicTickCount();
}

void PortalDesktop::Sleep(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace ventrolo::platform::portal
