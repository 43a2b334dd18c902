/*
 * Asks the recorder service to write its recent pieces, then logs the path and shows the note; a
 * missing recorder and a failed write both give an empty path and end quietly.
 */
#include "platform/ui/replay_save.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/input_recorder.h"

namespace fh {

void ReplaySave::bind(ClassBinder<ReplaySave>& b) {
    b.field("savedNote", &ReplaySave::savedNote);
    b.op("Save", &ReplaySave::Save);
}

void ReplaySave::Save() {
    auto* rec = engine().service<InputRecorder>();
    std::string path = rec ? rec->saveLastMinute() : std::string();
    if (path.empty()) return;
    engine().log().write("replay saved: " + path);
    if (savedNote) savedNote->show();
}

void registerReplaySave(Registry& r) {
    r.add<ReplaySave>("ReplaySave");
}

}  // namespace fh
