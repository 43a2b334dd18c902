#pragma once
// The level progress record's menu side: the lock images of the level
// buttons, the highest cleared level in the progress meter, the one-time
// notices over the menu, and the answer to the in-level controls' request
// to return to the menu. The game registers this class as "MobileNew".
#include <memory>

#include "game/records/level_record.h"

namespace fh {

class LevelRecordMenu final : public MobileNew {
protected:
    bool refreshLocks() override;
    bool updateHighest() override;
    bool answerReturnRequest() override;
    bool showNotices() override;
    void closeNotices() override;
};

// The factory the records' registration builds "MobileNew" with.
std::unique_ptr<MobileNew> makeLevelRecordMenu();

}  // namespace fh
