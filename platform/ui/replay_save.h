#pragma once
// The pause menu's "save the last minute": writes the recorded play of
// about the last minute (InputRecorder) as a replayable script for a bug
// report, and shows `savedNote` when it was written.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class ReplaySave : public Component {
public:
    static void bind(ClassBinder<ReplaySave>& b);
    ObjRef savedNote;  // optional: shown once a file was written

    void Save();
};

void registerReplaySave(Registry& r);

}  // namespace fh
