/*
 * Gives the widget classes' members string names through the binder, and runs a button's bindings.
 * A member without a line in its bind() gets no such name; Button::held is one, as the touch
 * router sets it at run time.
 */
#include "platform/ui/widgets.h"

namespace fh {

void Canvas::bind(ClassBinder<Canvas>& b) {
    b.field("mode", &Canvas::mode);
    b.field("referenceSize", &Canvas::referenceSize);
    b.field("sortingOrder", &Canvas::sortingOrder);
}

void UiRect::bind(ClassBinder<UiRect>& b) {
    b.field("anchor", &UiRect::anchor);
    b.field("size", &UiRect::size);
}

void Label::bind(ClassBinder<Label>& b) {
    b.field("text", &Label::text);
    b.field("color", &Label::color);
    b.field("size", &Label::size);
    b.field("align", &Label::align);
}

void Slider::bind(ClassBinder<Slider>& b) {
    b.field("minValue", &Slider::minValue);
    b.field("maxValue", &Slider::maxValue);
    b.field("value", &Slider::value);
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
    b.op("click", &Button::click);
    b.op("press", &Button::press);
    b.op("release", &Button::release);
}

namespace {
// Runs the bindings in list order. The list is walked in place, so a binding must not add to or
// remove from the list that is calling it.
void callAll(const std::vector<Binding>& list) {
    for (auto& b : list) b.invoke();
}
}  // namespace

void Button::click() {
    // Tested when the call runs, which for the touch router is after queueing, so a button
    // switched off in between does nothing.
    if (interactable) callAll(onClick);
}
void Button::press() {
    if (interactable) callAll(onPress);
}
void Button::release() {
    // There is no interactable test: a button switched off while held must still undo what its
    // press started.
    callAll(onRelease);
}

void registerWidgets(Registry& r) {
    r.add<Canvas>("Canvas");
    r.add<UiRect>("UiRect");
    r.add<Label>("Label");
    r.add<Slider>("Slider");
    r.add<Image>("Image");
    r.add<Button>("Button");
}

}  // namespace fh
