#pragma once

// A loaded machine: one endless shell loop per core, stopped when this goes.

#include <memory>
#include <vector>

#include "child_process.h"

namespace ventrolo::live {

class BusyLoops {
  public:
    explicit BusyLoops(int count);

  private:
    std::vector<std::unique_ptr<ChildProcess>> loops_;
};

}  // namespace ventrolo::live
