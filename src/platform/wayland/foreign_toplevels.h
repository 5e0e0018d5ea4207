#pragma once

// The compositor's toplevel windows through wlr-foreign-toplevel-management: each handle
// with an id of ours that stays while it lives, its title, app id and states; a closed
// handle is forgotten. Used from one thread.

#include <memory>
#include <vector>

#include "platform/wayland/toplevel_window_list.h"
#include "platform/wayland/wayland_connection.h"

struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace ventrolo::platform::wayland {

class ForeignToplevels {
  public:
    // Null when the compositor does not offer the protocol or does not answer.
    static std::unique_ptr<ForeignToplevels> Bind(WaylandConnection& connection);
    ~ForeignToplevels();
    ForeignToplevels(const ForeignToplevels&) = delete;
    ForeignToplevels& operator=(const ForeignToplevels&) = delete;

    // The toplevels the compositor has told in full, in the order it announced them, as of
    // the events handled so far.
    std::vector<ToplevelState> States() const;
    // Asks the compositor to focus the toplevel for our seat; false when it is gone.
    bool Activate(WindowId id);

    struct Handle;

  private:
    explicit ForeignToplevels(WaylandConnection& connection);
    static void Toplevel(void* data, zwlr_foreign_toplevel_manager_v1* manager,
                         zwlr_foreign_toplevel_handle_v1* handle);
    static void Finished(void* data, zwlr_foreign_toplevel_manager_v1* manager);
    void Close(Handle* handle);

    WaylandConnection& connection_;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    // Each handle's listener holds its address.
    std::vector<std::unique_ptr<Handle>> handles_;
    WindowId nextId_ = 1;
};

}  // namespace ventrolo::platform::wayland
