/*
 * Starts endless shell loops as child processes and holds those that started; a failed start is
 * passed over silently.
 */
#include "busy_loops.h"

namespace ventrolo::live {

BusyLoops::BusyLoops(int count) {
    for (int i = 0; i < count; ++i) {
        ChildOptions options;
        options.argv = {"sh", "-c", "while :; do :; done"};
        std::string error;
        if (auto loop = ChildProcess::Start(options, error)) {
            loops_.push_back(std::move(loop));
        }
    }
}

}  // namespace ventrolo::live
