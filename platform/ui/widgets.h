#pragma once
// The data side of the user-interface controls. Drawing and touch handling
// live in the SDL layer; the game and the tests see only these fields.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace fh {

class Label : public Component {
public:
    static void bind(ClassBinder<Label>& b);
    std::string text;
    Color color{1, 1, 1, 1};
    float size = 36;               // text height in reference pixels (1920x1080 canvas)
    std::string align = "center";  // "left", "center" or "right"
};

class Slider : public Component {
public:
    static void bind(ClassBinder<Slider>& b);
    float minValue = 0;
    float maxValue = 100;
    float value = 0;
};

class Image : public Component {
public:
    static void bind(ClassBinder<Image>& b);
    std::string sprite;  // atlas region name
    Color color{1, 1, 1, 1};
};

// A button calls its bindings: onClick when tapped, onPress and onRelease
// for hold-to-run controls.
class Button : public Component {
public:
    static void bind(ClassBinder<Button>& b);
    std::vector<Binding> onClick;
    std::vector<Binding> onPress;
    std::vector<Binding> onRelease;
    bool interactable = true;

    void click();
    void press();
    void release();
};

void registerWidgets(Registry& r);

}  // namespace fh
