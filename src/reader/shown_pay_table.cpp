#include "reader/shown_pay_table.h"

namespace ventrolo::reader {

bool ShownPayTable::ReadingDue() {
    if (--readingsUntilDue_ >= 0) {
        return false;
    }
    readingsUntilDue_ = kLookInterval;
    return true;
}

void ShownPayTable::Read(const std::optional<snapshot::PayRows>& pays) {
    if (!pays || pays == shown_) {
        return;
    }
    if (pays == candidate_) {
        shown_ = pays;
    } else {
        candidate_ = pays;
        readingsUntilDue_ = 0;  // read again at the next reading
    }
}

}  // namespace ventrolo::reader
