/*
 * Puts each hand into the list, the totals and any history file before emitting HandAdded, so its
 * receivers find the hand included.
 */
#include "ui/hand_book.h"

namespace ventrolo::ui {

void HandBook::SetHistory(std::optional<history::HistoryWriter> writer) {
    history_ = std::move(writer);
    historyError_.clear();
}

void HandBook::HandPlayed(const game::HandRecord& record) {
    records_.push_back(record);
    tally_.Add(record);
    if (history_) {
        historyError_ = history_->Append(record, history::Clock::now());
    }
    emit HandAdded(record);
}

}  // namespace ventrolo::ui
