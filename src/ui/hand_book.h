#pragma once

// The session's completed hands, kept by the window: the coach's totals, the points of the
// session chart and, once a hand is told, whoever shows its verdict.

#include <QObject>
#include <vector>

#include "game/coach_tally.h"
#include "game/hand_record.h"
#include "game/ui_ports.h"

namespace ventrolo::ui {

class HandBook : public QObject, public game::HandRecordPort {
    Q_OBJECT
  public:
    using QObject::QObject;

    void HandPlayed(const game::HandRecord& record) override;

    const std::vector<game::HandRecord>& Records() const { return records_; }
    const game::CoachTally& Tally() const { return tally_; }

  signals:
    void HandAdded(const game::HandRecord& record);

  private:
    std::vector<game::HandRecord> records_;
    game::CoachTally tally_;
};

}  // namespace ventrolo::ui
