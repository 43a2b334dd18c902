/*
 * Binds the controls' fields and operations to names, checks canvas and label values, and runs a
 * button's bindings. A label's text is either set directly or filled in by localize(), and
 * shownText() limits how much of it is drawn. Button::tick() measures how long the button has been
 * shown, and advanceKeyWaits() uses that to hold back the advance keys.
 */
#include "platform/ui/widgets.h"

#include "platform/core/engine.h"
#include "platform/core/text.h"
#include "platform/core/texts.h"
#include "platform/ui/component_switch.h"
#include "platform/ui/stored_switch.h"

namespace fh {

namespace {

// Asking for "at least 1" and failing otherwise also refuses NaN, which a test for "less than 1"
// would let through.
std::string canvasProblem(const Canvas& c) {
    if (c.referenceSize.x >= 1 && c.referenceSize.y >= 1) return {};
    return "Canvas.referenceSize must be at least 1 by 1, got [" + floatText(c.referenceSize.x) +
           ", " + floatText(c.referenceSize.y) + "]";
}

std::string labelProblem(const Label& l) {
    if (l.text.size() > Label::kMaxText)
        return "Label.text is " + std::to_string(l.text.size()) +
               " bytes long; a label holds at most " + std::to_string(Label::kMaxText);
    // Written as a negated >= so that NaN is refused too; zero passes.
    if (!(l.size >= 0)) return "Label.size must not be negative, got " + floatText(l.size);
    if (!l.textKey.empty() && !l.text.empty())
        return "Label: give either text or textKey (\"" + l.textKey.key + "\"), not both";
    return {};
}

}  // namespace

// The result points into `text`, so the string must outlive it unchanged. The cut moves back to
// the start of a character: if one takes bytes 1999 to 2001, the view ends before byte 1999 and
// drops it whole.
std::string_view Label::shownText(const std::string& text) {
    if (text.size() <= kMaxText) return text;
    size_t n = kMaxText;
    // Never cut inside a UTF-8 sequence.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string_view(text).substr(0, n);
}

void Canvas::bind(ClassBinder<Canvas>& b) {
    b.field("mode", &Canvas::mode);
    b.field("referenceSize", &Canvas::referenceSize);
    b.field("sortingOrder", &Canvas::sortingOrder);
    b.check(&canvasProblem);
}

void UiRect::bind(ClassBinder<UiRect>& b) {
    b.field("anchor", &UiRect::anchor);
    b.field("size", &UiRect::size);
}

void Label::bind(ClassBinder<Label>& b) {
    b.field("text", &Label::text);
    b.field("textKey", &Label::textKey);
    b.field("color", &Label::color);
    b.field("size", &Label::size);
    b.field("align", &Label::align);
    b.check(&labelProblem);
    b.localize(&Label::localize);
}

// Overwrites `text`, leaving it and the key both set, which labelProblem() refuses; the check has
// to come before this.
void Label::localize(const Texts& texts) {
    if (!textKey.empty()) text = texts.get(textKey.key);
}

void Slider::bind(ClassBinder<Slider>& b) {
    b.field("minValue", &Slider::minValue);
    b.field("maxValue", &Slider::maxValue);
    b.field("value", &Slider::value);
    b.field("interactive", &Slider::interactive);
}

void Image::bind(ClassBinder<Image>& b) {
    b.field("sprite", &Image::sprite);
    b.field("color", &Image::color);
}

void Button::bind(ClassBinder<Button>& b) {
    b.field("onClick", &Button::onClick);
    b.field("onPress", &Button::onPress);
    b.field("onRelease", &Button::onRelease);
    b.field("interactable", &Button::interactable);
    b.field("touchPadding", &Button::touchPadding);
    b.field("pressedSprite", &Button::pressedSprite);
    b.field("backKey", &Button::backKey);
    b.field("focusLoss", &Button::focusLoss);
    b.field("advanceKey", &Button::advanceKey);
    b.field("advanceKeyDelay", &Button::advanceKeyDelay);
    b.op("click", &Button::click);
    b.op("press", &Button::press);
    b.op("release", &Button::release);
}

namespace {
void callAll(const std::vector<Binding>& list) {
    for (auto& b : list) b.invoke();
}
}  // namespace

void Button::click() {
    // Looked up when the call runs, so a button disabled after the call was queued does nothing.
    if (interactable) callAll(onClick);
}
void Button::press() {
    if (interactable) callAll(onPress);
}
void Button::release() {
    // No interactable test here: a button disabled while held must still run onRelease, or what
    // onPress began would go on.
    callAll(onRelease);
}

void Button::tick() {
    if (advanceKeyDelay <= 0) return;
    // Hidden objects get no ticks: a gap in the frames means it was hidden
    // and has just been shown again.
    uint64_t now = engine().frameCount();
    // Ticks in frames 10 and 11 add time; a next tick in frame 15 starts again from zero, leaving
    // out that frame's delta.
    if (lastShownFrame_ + 1 != now)
        shownFor_ = 0;
    else
        shownFor_ += engine().unscaledDeltaTime();
    lastShownFrame_ = now;
}

bool Button::advanceKeyWaits() const {
    if (advanceKeyDelay <= 0) return false;
    if (lastShownFrame_ < engine().frameCount()) return true;  // not ticked since it showed
    // With a delay of 0.5, a button shown for 0.4 seconds still waits; at exactly 0.5 it no longer
    // does.
    return shownFor_ < advanceKeyDelay;
}

void registerWidgets(Registry& r) {
    r.add<Canvas>("Canvas");
    r.add<UiRect>("UiRect");
    r.add<Label>("Label");
    r.add<Slider>("Slider");
    r.add<Image>("Image");
    r.add<Button>("Button");
    r.add<StoredSwitch>("StoredSwitch");
    r.add<ComponentSwitch>("ComponentSwitch");
}

}  // namespace fh
