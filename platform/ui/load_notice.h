#pragma once
// The notice over any scene that a requested scene could not be loaded: a
// button that seemed to do nothing now says which scene did not open and
// why, and the player stays where they were. The engine adds its prefab
// (content/prefabs/LoadNotice.json) to the current scene at the first
// failure and this component shows each failure after that too. A tap
// anywhere, the back key, or a controller's Start, A or X closes it.
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class LoadNotice : public Component {
public:
    static void bind(ClassBinder<LoadNotice>& b);
    // Longest reason shown, in bytes; the log keeps the whole message.
    static constexpr size_t kMaxReason = 110;
    // The loader's message as the player reads it: files by their names
    // alone (no folders of this machine) and at most kMaxReason bytes.
    static std::string shownReason(const std::string& message);

    void start() override;
    void tick() override;
    void localize(const Texts& texts);
    void Close();

    ObjRef panel;      // the notice with its dim; hidden in the prefab
    ObjRef title;      // a label: titleKey with "{scene}" replaced by the scene's name
    ObjRef reason;     // a label: the reason, shortened
    TextKey titleKey;  // "Could not open {scene}"

private:
    uint64_t shown_ = 0;  // the serial of the failure shown or closed
    std::string scene_;   // the scene it names
    void follow();
    void showTitle(const Texts& texts);
};

void registerLoadNotice(Registry& r);

}  // namespace fh
