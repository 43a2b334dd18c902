/*
 * Polls the engine's last load failure and fills and shows a panel when its serial differs from
 * the one remembered in shown_. start and tick both go through follow, which keeps the scene's
 * name so that localize can rebuild the title in another language. Close hides the panel but
 * leaves shown_ as it is, so the same failure does not open it again.
 */
#include "platform/ui/load_notice.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/widgets.h"

namespace fh {

namespace {

Label* labelOf(const ObjRef& o) {
    return o ? o->get<Label>() : nullptr;
}

// A word naming a file ("/home/x/content/scenes/Games.json:") by its name,
// with the brackets or quotes before it ("(/a/b/p.json)" is "(p.json)").
std::string fileNameOnly(const std::string& word) {
    if (word.find(".json") == std::string::npos) return word;
    const size_t slash = word.find_last_of("/\\");
    if (slash == std::string::npos) return word;
    // Keeps the opening bracket or quotes, then skips to what follows the last slash; a path
    // without them has a lead of 0.
    const size_t lead = std::min(word.find_first_not_of("(\"'"), slash);
    return word.substr(0, lead) + word.substr(slash + 1);
}

}  // namespace

void LoadNotice::bind(ClassBinder<LoadNotice>& b) {
    b.field("panel", &LoadNotice::panel);
    b.field("title", &LoadNotice::title);
    b.field("reason", &LoadNotice::reason);
    b.field("titleKey", &LoadNotice::titleKey);
    b.op("Close", &LoadNotice::Close);
    b.localize(&LoadNotice::localize);
}

std::string LoadNotice::shownReason(const std::string& message) {
    std::string out;
    size_t at = 0;
    while (at < message.size()) {
        const size_t end = message.find(' ', at);
        const size_t stop = end == std::string::npos ? message.size() : end;
        out += fileNameOnly(message.substr(at, stop - at));
        if (end == std::string::npos) break;
        out += ' ';
        at = end + 1;
    }
    if (out.size() <= kMaxReason) return out;
    // Cut at a whole UTF-8 character and say that there is more.
    size_t cut = kMaxReason - 3;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    // A continuation byte at the cut moves it back to the character's first byte, which is dropped
    // too: a two-byte character at 106 and 107 gives a cut of 106, so 109 bytes with the dots.
    return out.substr(0, cut) + "...";
}

void LoadNotice::start() {
    follow();
}

void LoadNotice::tick() {
    follow();
}

void LoadNotice::follow() {
    const LoadFailure* f = engine().loadFailure();
    // Without a panel the serial is not taken over, so the failure stays pending.
    if (!f || f->serial == shown_ || !panel) return;
    shown_ = f->serial;
    scene_ = f->scene;
    showTitle(engine().texts());
    if (Label* l = labelOf(reason)) l->text = shownReason(f->reason);
    panel->show();
}

void LoadNotice::localize(const Texts& texts) {
    if (!scene_.empty()) showTitle(texts);
}

void LoadNotice::showTitle(const Texts& texts) {
    Label* l = labelOf(title);
    if (!l) return;
    std::string text = texts.get(titleKey.key);
    const std::string_view mark = "{scene}";
    if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), scene_);
    l->text = std::move(text);
}

void LoadNotice::Close() {
    // A failure after this one shows the notice again.
    if (const LoadFailure* f = engine().loadFailure(); f && f->serial == shown_)
        engine().dismissLoadFailure();
    if (panel) panel->hide();
}

void registerLoadNotice(Registry& r) {
    r.add<LoadNotice>("LoadNotice");
}

}  // namespace fh
