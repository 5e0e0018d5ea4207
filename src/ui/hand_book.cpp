#include "ui/hand_book.h"

namespace ventrolo::ui {

void HandBook::HandPlayed(const game::HandRecord& record) {
    records_.push_back(record);
    tally_.Add(record);
    emit HandAdded(record);
}

}  // namespace ventrolo::ui
