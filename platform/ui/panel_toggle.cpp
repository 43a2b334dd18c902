/*
 * Shows one object while hiding another, and the reverse; without a panel neither operation
 * touches the cover, so it is not hidden with nothing in its place.
 */
#include "platform/ui/panel_toggle.h"

namespace fh {

void PanelToggle::bind(ClassBinder<PanelToggle>& b) {
    b.field("panel", &PanelToggle::panel);
    b.field("cover", &PanelToggle::cover);
    b.op("Open", &PanelToggle::Open);
    b.op("Close", &PanelToggle::Close);
}

void PanelToggle::Open() {
    if (!panel) return;
    panel->show();
    if (cover) cover->hide();
}

void PanelToggle::Close() {
    if (!panel) return;
    panel->hide();
    if (cover) cover->show();
}

void registerPanelToggle(Registry& r) {
    r.add<PanelToggle>("PanelToggle");
}

}  // namespace fh
