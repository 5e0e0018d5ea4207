#pragma once

// The session's completed hands, kept by the window: the coach's totals, the points of the
// session chart, the hand history file and, once a hand is told, whoever shows its verdict.

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "game/coach_tally.h"
#include "game/hand_record.h"
#include "game/ui_ports.h"
#include "history/history_writer.h"

namespace ventrolo::ui {

class HandBook : public QObject, public game::HandRecordPort {
    Q_OBJECT
  public:
    using QObject::QObject;

    void HandPlayed(const game::HandRecord& record) override;

    // Where each hand is written from now on; none keeps no history.
    void SetHistory(std::optional<history::HistoryWriter> writer);
    const std::optional<history::HistoryWriter>& History() const { return history_; }
    // Why the last hand could not be written; empty when it was.
    const std::string& HistoryError() const { return historyError_; }

    const std::vector<game::HandRecord>& Records() const { return records_; }
    const game::CoachTally& Tally() const { return tally_; }

  signals:
    void HandAdded(const game::HandRecord& record);

  private:
    std::vector<game::HandRecord> records_;
    game::CoachTally tally_;
    std::optional<history::HistoryWriter> history_;
    std::string historyError_;
};

}  // namespace ventrolo::ui
