// The game's words in every language: every table has every key, every
// text a player reads in the game's scenes comes from a key, and no label
// runs out of its box at 1280x720 in any language (measured with the
// game's font, wrapped as the renderer wraps it). The scenes are those of
// the scene list, so a new scene is checked as soon as it is listed.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "content_scene.h"
#include "platform/render/drawables.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace fh::test {
namespace {

namespace fs = std::filesystem;

constexpr ScreenSize kScreen{1280, 720};
// Pixels at each end of a button that its words keep clear of.
constexpr float kButtonEnds = 8;
// The wooden frame of a card, in pixels at 1280x720.
constexpr float kCardFrame = 16;
// Scenes for the game's developers, never reached from the menus.
const char* const kDeveloperScenes[] = {"Gallery", "Sandbox"};

std::vector<std::string> listedScenes() {
    auto j = nlohmann::json::parse(readFile(contentDir() / "scenes.json"));
    std::vector<std::string> out;
    for (auto& s : j["scenes"]) {
        std::string name = s.get<std::string>();
        if (std::find(std::begin(kDeveloperScenes), std::end(kDeveloperScenes), name) !=
            std::end(kDeveloperScenes))
            continue;
        if (fs::exists(contentDir() / "scenes" / (name + ".json"))) out.push_back(name);
    }
    return out;
}

bool hasLetters(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80);
    });
}

// A text as the renderer draws it: the font at its pixel size, wrapped to
// the label's width when it has a rectangle.
class TextMeasure {
public:
    TextMeasure() { ok_ = TTF_WasInit() != 0 || TTF_Init() == 0; }
    ~TextMeasure() {
        for (auto& [px, f] : fonts_)
            if (f) TTF_CloseFont(f);
    }
    bool ok() const { return ok_; }
    // Width and height in pixels; false when the font cannot draw it.
    bool size(const std::string& text, int px, int wrap, int align, int& w, int& h) {
        auto& font = fonts_[px];
        if (!font) font = TTF_OpenFont(FH_FONT_FILE, px);
        if (!font) return false;
        TTF_SetFontWrappedAlign(font, align);
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                        static_cast<Uint32>(wrap));
        if (!s) return false;
        w = s->w;
        h = s->h;
        SDL_FreeSurface(s);
        return true;
    }

private:
    bool ok_ = false;
    std::map<int, TTF_Font*> fonts_;
};

class contentTexts : public ContentScene {
protected:
    TextMeasure measure;
};

TEST_F(contentTexts, EveryLanguageHasEveryKeyAndNoOther) {
    ASSERT_TRUE(errors.empty()) << error();
    const Texts& texts = engine->texts();
    ASSERT_GE(texts.languages().size(), 3u) << "English, German and Spanish at least";
    const Texts::Table* en = texts.table(Texts::kReference);
    ASSERT_NE(en, nullptr);
    for (const std::string& lang : texts.languages()) {
        const Texts::Table* t = texts.table(lang);
        for (auto& [key, text] : *en) {
            const std::string* s = texts.find(lang, key);
            EXPECT_TRUE(s && !s->empty()) << lang << ".json lacks \"" << key << "\"";
        }
        for (auto& [key, text] : *t)
            EXPECT_TRUE(en->count(key))
                << lang << ".json has \"" << key << "\", which en.json does not";
    }
}

TEST_F(contentTexts, EveryWordInTheGameScenesComesFromTheTables) {
    for (const std::string& name : listedScenes()) {
        ASSERT_TRUE(load(name)) << error();
        for (SceneObject* o : engine->scene()->objects()) {
            auto* label = o->get<Label>();
            if (!label || !label->textKey.empty()) continue;
            EXPECT_FALSE(hasLetters(label->text))
                << name << ": " << o->name() << " shows \"" << label->text
                << "\" as it is; name a key of content/texts/en.json in Label.textKey";
        }
    }
}

TEST_F(contentTexts, TextFilesExistInEveryLanguage) {
    const fs::path dir = contentDir() / "texts";
    const fs::path en = dir / std::string(Texts::kReference);
    if (!fs::exists(en)) GTEST_SKIP() << "no text files yet";
    auto lines = [](const fs::path& p) {
        std::string t = readFile(p);
        return std::count(t.begin(), t.end(), '\n');
    };
    for (auto& file : fs::recursive_directory_iterator(en)) {
        if (!file.is_regular_file()) continue;
        fs::path rel = fs::relative(file.path(), en);
        for (const std::string& lang : engine->texts().languages()) {
            fs::path other = dir / lang / rel;
            ASSERT_TRUE(fs::exists(other)) << other << " is missing";
            // Dialogues are split into lines: each language has as many.
            EXPECT_EQ(lines(other), lines(file.path())) << other;
        }
    }
}

// Where a label's text lands on a 1280x720 screen, as the renderer puts it.
struct Placement {
    ScreenRect frame;      // the label's own rectangle
    ScreenRect container;  // what the text must stay inside
    int px = 0;            // the font's pixel size
    int wrap = 0;          // wrap width in pixels; 0: only at newlines
};

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

bool inside(const ScreenRect& in, const ScreenRect& out) {
    constexpr float kRounding = 0.5f;
    return in.x >= out.x - kRounding && in.y >= out.y - kRounding &&
           in.x + in.w <= out.x + out.w + kRounding && in.y + in.h <= out.y + out.h + kRounding;
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A small picture on a button (not a marker laid over all of it).
bool isIcon(const SceneObject& o, const SceneObject& button) {
    if (!o.get<Image>() || !o.get<UiRect>()) return false;
    ScreenRect r = controlRect(o, kScreen), b = controlRect(button, kScreen);
    return r.w * r.h < b.w * b.h / 3;
}

// A small picture laid out beside words (an icon before a label), not a
// plate under them.
bool isSidePicture(const SceneObject& o) {
    if (!o.get<Image>() || !o.get<UiRect>()) return false;
    constexpr float kIconArea = 64 * 64;  // screen pixels at 1280x720
    ScreenRect r = controlRect(o, kScreen);
    return r.w * r.h <= kIconArea;
}

float worldScale(const SceneObject& o) {
    float s = 1;
    for (const SceneObject* p = &o; p; p = p->parent()) s *= std::fabs(p->localScale().y);
    return s;
}

// False for a label that is not drawn at a known size (a world label in a
// scene without a camera).
bool place(const SceneObject& o, const Label& label, float pixelsPerUnit, Placement& out) {
    Canvas* canvas = canvasOf(o);
    const UiRect* rect = o.get<UiRect>();
    float textScale = 0;
    if (canvas && canvas->mode == "world") {
        if (pixelsPerUnit <= 0 || !rect) return false;
        float s = worldScale(o) * pixelsPerUnit;
        out.frame = {0, 0, rect->size.x * s, rect->size.y * s};
        out.container = out.frame;
        textScale = s;
    } else {
        out.frame = controlRect(o, kScreen);
        textScale = canvas ? canvasScale(*canvas, kScreen) : kScreen.h / 1080;
        out.container = {0, 0, kScreen.w, kScreen.h};
        for (const SceneObject* p = o.parent(); p; p = p->parent())
            if (p->get<UiRect>()) {
                out.container = controlRect(*p, kScreen);
                // Words on a button keep clear of its rounded ends.
                if (p->get<Button>() && p->get<Image>()) {
                    float inset = std::min(kButtonEnds, out.container.w / 4);
                    out.container.x += inset;
                    out.container.w -= 2 * inset;
                }
                // Words on a shop card stay inside its wooden frame.
                if (auto* card = p->get<Image>(); card && card->sprite == "panel/card") {
                    out.container.x += kCardFrame;
                    out.container.w -= 2 * kCardFrame;
                }
                break;
            }
        // Words drawn on a plate (an image before them under the same
        // parent, holding the label's point) stay on the plate.
        if (!rect && o.parent())
            for (SceneObject* plate : o.parent()->children()) {
                if (plate == &o) break;
                if (!plate->get<Image>() || !plate->get<UiRect>()) continue;
                ScreenRect r = controlRect(*plate, kScreen);
                if (r.contains(out.frame.cx(), out.frame.cy()) &&
                    r.w * r.h < out.container.w * out.container.h)
                    out.container = r;
            }
    }
    out.px = static_cast<int>(std::lround(std::min(label.size * textScale, 1024.0f)));
    out.wrap = rect ? std::max(1, static_cast<int>(out.frame.w)) : 0;
    return out.px > 0;
}

float cameraPixelsPerUnit(const Scene& scene) {
    for (SceneObject* o : scene.objects())
        if (auto* c = o->get<Camera>(); c && c->main && c->height > 0) return kScreen.h / c->height;
    return 0;
}

TEST_F(contentTexts, NoLabelRunsOutOfItsBoxInAnyLanguage) {
    ASSERT_TRUE(measure.ok());
    for (const std::string& name : listedScenes()) {
        ASSERT_TRUE(load(name)) << error();
        float ppu = cameraPixelsPerUnit(*engine->scene());
        for (const std::string& lang : engine->texts().languages()) {
            ASSERT_TRUE(engine->setLanguage(lang));
            for (SceneObject* o : engine->scene()->objects()) {
                auto* label = o->get<Label>();
                if (!label || label->text.empty() || !label->enabled()) continue;
                Placement at;
                if (!place(*o, *label, ppu, at)) continue;
                int align = label->align == "left" ? 0 : label->align == "right" ? 2 : 1;
                int w = 0, h = 0;
                ASSERT_TRUE(measure.size(label->text, at.px, at.wrap, align, w, h)) << o->name();
                std::string where =
                    name + " (" + lang + "): " + o->name() + " \"" + label->text + "\"";
                if (at.wrap > 0) {
                    // Wrapped to its box: no word wider than the box (it would
                    // break inside the word), and no line more than the box
                    // holds (half a line of slack for the font's line gap).
                    for (const std::string& word : words(label->text)) {
                        int ww = 0, wh = 0;
                        ASSERT_TRUE(measure.size(word, at.px, 0, align, ww, wh));
                        EXPECT_LE(ww, at.frame.w + 0.5f)
                            << where << ": \"" << word << "\" is wider than the box";
                    }
                    EXPECT_LE(h, at.frame.h + 0.5f * at.px)
                        << where << ": " << h << " pixels of text in a box " << at.frame.h
                        << " high";
                } else {
                    // One line (or its own lines): inside what holds it.
                    float x = align == 0   ? at.frame.x
                              : align == 2 ? at.frame.x + at.frame.w - w
                                           : at.frame.cx() - w / 2.0f;
                    float y = at.frame.cy() - h / 2.0f;
                    ScreenRect text{x, y, static_cast<float>(w), static_cast<float>(h)};
                    // ... and off the button's icon.
                    if (!label->textKey.empty() && o->parent() && o->parent()->get<Button>())
                        for (SceneObject* icon : o->parent()->children()) {
                            if (icon == o || !isIcon(*icon, *o->parent())) continue;
                            EXPECT_FALSE(overlap(text, controlRect(*icon, kScreen)))
                                << where << ": the text runs into " << icon->name();
                        }
                    // ... and off a small picture beside it (a coin before "Coins",
                    // or the coin a price carries).
                    std::vector<SceneObject*> beside = o->children();
                    if (!label->textKey.empty() && o->parent() && !o->parent()->get<Button>())
                        for (SceneObject* c : o->parent()->children()) beside.push_back(c);
                    for (SceneObject* icon : beside) {
                        if (icon == o || !isSidePicture(*icon)) continue;
                        EXPECT_FALSE(overlap(text, controlRect(*icon, kScreen)))
                            << where << ": the text runs into " << icon->name();
                    }
                    EXPECT_TRUE(inside(text, at.container))
                        << where << ": the text spans x " << x << ".." << x + w << ", y " << y
                        << ".." << y + h << "; its box is x " << at.container.x << ".."
                        << at.container.x + at.container.w << ", y " << at.container.y << ".."
                        << at.container.y + at.container.h;
                }
            }
        }
    }
}

}  // namespace
}  // namespace fh::test
