#include "reader/shown_pay_table.h"

#include <utility>

namespace ventrolo::reader {

bool ShownPayTable::ReadingDue() {
    if (--readingsUntilDue_ >= 0) {
        return false;
    }
    readingsUntilDue_ = kLookInterval;
    return true;
}

void ShownPayTable::Read(const std::optional<snapshot::PayRows>& pays) {
    // A candidate stands for the next reading only.
    const std::optional<snapshot::PayRows> candidate = std::exchange(candidate_, std::nullopt);
    if (!pays || pays == shown_) {
        return;
    }
    if (pays == candidate) {
        shown_ = pays;
    } else {
        candidate_ = pays;
        readingsUntilDue_ = 0;  // read again at the next reading
    }
}

}  // namespace ventrolo::reader
