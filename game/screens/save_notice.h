#pragma once
// The main menu's notice about the save file: shown when the file was found
// damaged (kept aside, the game goes on with what it could read) or when
// nothing of this run can be saved. The store's own lines go to a log no
// player reads; without this a player would only see coins or levels gone.
// Once closed it stays closed for the rest of the run.
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class SaveNotice : public Component {
public:
    static void bind(ClassBinder<SaveNotice>& b);

    void start() override;
    void Close();

    ObjRef panel;          // the notice with its dim; hidden in the scene
    ObjRef damagedText;    // what it says about a damaged file
    ObjRef notSavingText;  // what it says when nothing will be saved
};

}  // namespace fh
