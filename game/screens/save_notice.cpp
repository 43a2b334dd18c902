/*
 * Turns the store's opening note into a visible panel at start, and dismisses the note when the
 * panel is closed.
 */
#include "game/screens/save_notice.h"

#include "game/records/show_hide.h"
#include "platform/store/store.h"

namespace fh {

void SaveNotice::bind(ClassBinder<SaveNotice>& b) {
    b.field("panel", &SaveNotice::panel);
    b.field("damagedText", &SaveNotice::damagedText);
    b.field("notSavingText", &SaveNotice::notSavingText);
    b.op("Close", &SaveNotice::Close);
}

void SaveNotice::start() {
    const StoreOpenNote note = store().openNote();
    if (note == StoreOpenNote::None) return;
    // Any note other than None and DamagedKeptAside selects the not-saving text.
    const bool damaged = note == StoreOpenNote::DamagedKeptAside;
    // The panel is shown last, so it appears only once exactly one text is chosen.
    if (!showObjects(damaged ? damagedText : notSavingText)) return;
    if (!hideObjects(damaged ? notSavingText : damagedText)) return;
    (void)showObjects(panel);
}

void SaveNotice::Close() {
    store().dismissOpenNote();
    (void)hideObjects(panel);
}

}  // namespace fh
