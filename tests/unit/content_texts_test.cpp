// The game's words in every language: every table has every key, every
// text a player reads in the game's scenes comes from a key, no label runs
// out of its box on a 16:9, a phone-shaped or a 4:3 screen in any language
// (measured with the game's font, wrapped as the renderer wraps it), and
// every label is drawn large enough to read on a phone. The scenes are
// those of the scene list, so a new scene is checked as soon as it is
// listed.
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
// A phone held sideways, the smallest screen the game is made for.
constexpr ScreenSize kPhone{1170, 540};
constexpr ScreenSize kTablet{960, 720};
// The smallest font a player reads on the phone, in its pixels.
constexpr int kPhoneMinPx = 16;
// Pixels at each end of a button that its words keep clear of.
constexpr float kButtonEnds = 8;
// A card's picture is stretched to its box, so its wooden frame grows with
// the card: the cream area starts this share of the card's width in from
// each side.
constexpr float kCardFrameShare = 22.0f / 256;
// Pixels at 1280x720 that words keep clear of a card's frame, the edge of
// the plate they are on and a picture beside them, so none of them touch.
constexpr float kAir = 6;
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

    // The widest line of the text wrapped at spaces to `wrap` pixels, as
    // the font wraps it; -1 when the font cannot draw it.
    int widestLine(const std::string& text, int px, int wrap) {
        int widest = 0;
        std::string line;
        auto width = [&](const std::string& s) {
            int w = 0, h = 0;
            return size(s, px, 0, 0, w, h) ? w : -1;
        };
        auto flush = [&] {
            if (!line.empty()) widest = std::max(widest, width(line));
            line.clear();
        };
        std::string word;
        for (size_t i = 0; i <= text.size(); ++i) {
            char c = i < text.size() ? text[i] : '\n';
            if (c != ' ' && c != '\n') {
                word += c;
                continue;
            }
            if (!word.empty()) {
                std::string longer = line.empty() ? word : line + " " + word;
                if (!line.empty() && width(longer) > wrap) {
                    flush();
                    line = word;
                } else {
                    line = longer;
                }
                word.clear();
            }
            if (c == '\n') flush();
        }
        return widest;
    }

private:
    bool ok_ = false;
    std::map<int, TTF_Font*> fonts_;
};

// Where a label's text lands on a screen, as the renderer puts it.
struct Placement {
    ScreenRect frame;      // the label's own rectangle
    ScreenRect container;  // what the text must stay inside
    int px = 0;            // the font's pixel size
    int wrap = 0;          // wrap width in pixels; 0: only at newlines
};

bool place(const SceneObject& o, const Label& label, float cameraHeight, ScreenSize screen,
           Placement& out);
float cameraHeight(const Scene& scene);

class contentTexts : public ContentScene {
protected:
    TextMeasure measure;

    // Every label of every scene, in every language, placed on the screen.
    template <class F>
    void eachPlacedLabel(ScreenSize screen, F&& f) {
        for (const std::string& name : listedScenes()) {
            ASSERT_TRUE(load(name)) << error();
            float camera = cameraHeight(*engine->scene());
            for (const std::string& lang : engine->texts().languages()) {
                ASSERT_TRUE(engine->setLanguage(lang));
                for (SceneObject* o : engine->scene()->objects()) {
                    auto* label = o->get<Label>();
                    if (!label || label->text.empty() || !label->enabled()) continue;
                    Placement at;
                    if (!place(*o, *label, camera, screen, at)) continue;
                    f(name + " (" + lang + "): " + o->name() + " \"" + label->text + "\"", *o,
                      *label, at);
                }
            }
        }
    }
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

// The erase question tells what the erase does: the heroes bought with coins
// go back to the shop, but Bnt stays owned, so no language may say that all
// the heroes start over. Hero names are the same in every language.
TEST_F(contentTexts, TheEraseQuestionSaysWhichHeroesStay) {
    const Texts& texts = engine->texts();
    for (const std::string& lang : texts.languages()) {
        const std::string* s = texts.find(lang, "menu.erase.text");
        ASSERT_NE(s, nullptr) << lang;
        for (const char* hero : {"Nija", "NijaPlse", "Bnt"})
            EXPECT_NE(s->find(hero), std::string::npos) << lang << ": " << *s << " lacks " << hero;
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
bool isIcon(const SceneObject& o, const SceneObject& button, ScreenSize screen) {
    if (!o.get<Image>() || !o.get<UiRect>()) return false;
    ScreenRect r = controlRect(o, screen), b = controlRect(button, screen);
    return r.w * r.h < b.w * b.h / 3;
}

// A small picture laid out beside words (an icon before a label), not a
// plate under them.
bool isSidePicture(const SceneObject& o, ScreenSize screen) {
    if (!o.get<Image>() || !o.get<UiRect>()) return false;
    const float kIconArea = 64 * 64 * (screen.h / kScreen.h) * (screen.h / kScreen.h);
    ScreenRect r = controlRect(o, screen);
    return r.w * r.h <= kIconArea;
}

float worldScale(const SceneObject& o) {
    float s = 1;
    for (const SceneObject* p = &o; p; p = p->parent()) s *= std::fabs(p->localScale().y);
    return s;
}

// False for a label that is not drawn at a known size (a world label in a
// scene without a camera).
bool place(const SceneObject& o, const Label& label, float cameraHeight, ScreenSize screen,
           Placement& out) {
    Canvas* canvas = canvasOf(o);
    const UiRect* rect = o.get<UiRect>();
    float textScale = 0;
    if (canvas && canvas->mode == "world") {
        if (cameraHeight <= 0 || !rect) return false;
        float s = worldScale(o) * screen.h / cameraHeight;
        out.frame = {0, 0, rect->size.x * s, rect->size.y * s};
        out.container = out.frame;
        textScale = s;
    } else {
        out.frame = controlRect(o, screen);
        textScale = canvas ? canvasScale(*canvas, screen) : screen.h / 1080;
        out.container = {0, 0, screen.w, screen.h};
        for (const SceneObject* p = o.parent(); p; p = p->parent())
            if (p->get<UiRect>()) {
                out.container = controlRect(*p, screen);
                float inset = 0;
                auto* picture = p->get<Image>();
                if (picture && picture->sprite == "panel/card") {
                    // Words on a shop card stay on its cream, clear of the
                    // frame at its sides and of its rivets above and below.
                    inset = out.container.w * kCardFrameShare + kAir * screen.h / kScreen.h;
                    float top = out.container.h * kCardFrameShare;
                    out.container.y += top;
                    out.container.h -= 2 * top;
                } else if (picture && p->get<Button>())
                    // Words on a button keep clear of its rounded ends.
                    inset = std::min(kButtonEnds * screen.h / kScreen.h, out.container.w / 4);
                else if (picture)
                    // Words on a plate keep clear of its edges.
                    inset = std::min(kAir * screen.h / kScreen.h, out.container.w / 4);
                out.container.x += inset;
                out.container.w -= 2 * inset;
                break;
            }
        // Words drawn on a plate (an image before them under the same
        // parent, holding the label's point) stay on the plate.
        if (!rect && o.parent())
            for (SceneObject* plate : o.parent()->children()) {
                if (plate == &o) break;
                if (!plate->get<Image>() || !plate->get<UiRect>()) continue;
                ScreenRect r = controlRect(*plate, screen);
                if (r.contains(out.frame.cx(), out.frame.cy()) &&
                    r.w * r.h < out.container.w * out.container.h) {
                    float air = kAir * screen.h / kScreen.h;
                    out.container = {r.x + air, r.y, r.w - 2 * air, r.h};
                }
            }
    }
    out.px = static_cast<int>(std::lround(std::min(label.size * textScale, 1024.0f)));
    out.wrap = rect ? std::max(1, static_cast<int>(out.frame.w)) : 0;
    return out.px > 0;
}

float cameraHeight(const Scene& scene) {
    for (SceneObject* o : scene.objects())
        if (auto* c = o->get<Camera>(); c && c->main && c->height > 0) return c->height;
    return 0;
}

TEST_F(contentTexts, NoLabelRunsOutOfItsBoxInAnyLanguage) {
    ASSERT_TRUE(measure.ok());
    for (ScreenSize screen : {kScreen, kPhone, kTablet}) {
        SCOPED_TRACE(std::to_string(int(screen.w)) + "x" + std::to_string(int(screen.h)));
        eachPlacedLabel(screen, [&](const std::string& where, const SceneObject& o,
                                    const Label& label, const Placement& at) {
            int align = label.align == "left" ? 0 : label.align == "right" ? 2 : 1;
            int w = 0, h = 0;
            ASSERT_TRUE(measure.size(label.text, at.px, at.wrap, align, w, h)) << where;
            if (at.wrap > 0) {
                // Wrapped to its box: no word wider than the box (it would
                // break inside the word), and no line more than the box
                // holds (half a line of slack for the font's line gap).
                for (const std::string& word : words(label.text)) {
                    int ww = 0, wh = 0;
                    ASSERT_TRUE(measure.size(word, at.px, 0, align, ww, wh));
                    EXPECT_LE(ww, at.frame.w + 0.5f)
                        << where << ": \"" << word << "\" is wider than the box";
                }
                EXPECT_LE(h, at.frame.h + 0.5f * at.px)
                    << where << ": " << h << " pixels of text in a box " << at.frame.h << " high";
                // Its widest line stays across what holds it, like a single line.
                int lw = measure.widestLine(label.text, at.px, at.wrap);
                float x = align == 0   ? at.frame.x
                          : align == 2 ? at.frame.x + at.frame.w - lw
                                       : at.frame.cx() - lw / 2.0f;
                EXPECT_TRUE(x >= at.container.x - 0.5f &&
                            x + lw <= at.container.x + at.container.w + 0.5f)
                    << where << ": its lines span x " << x << ".." << x + lw << "; its box is x "
                    << at.container.x << ".." << at.container.x + at.container.w;
                return;
            }
            // One line (or its own lines): inside what holds it.
            float x = align == 0   ? at.frame.x
                      : align == 2 ? at.frame.x + at.frame.w - w
                                   : at.frame.cx() - w / 2.0f;
            float y = at.frame.cy() - h / 2.0f;
            ScreenRect text{x, y, static_cast<float>(w), static_cast<float>(h)};
            const float air = kAir * screen.h / kScreen.h;
            // ... and off the button's icon.
            const SceneObject* parent = o.parent();
            if (!label.textKey.empty() && parent && parent->get<Button>())
                for (SceneObject* icon : parent->children()) {
                    if (icon == &o || !isIcon(*icon, *parent, screen)) continue;
                    EXPECT_FALSE(overlap(text, controlRect(*icon, screen)))
                        << where << ": the text runs into " << icon->name();
                }
            // ... and off a small picture beside it (a coin before "Coins",
            // or the coin a price carries).
            // Words and numbers keep a little air before the picture.
            std::vector<SceneObject*> beside = o.children();
            if (parent && !parent->get<Button>())
                for (SceneObject* c : parent->children()) beside.push_back(c);
            for (SceneObject* icon : beside) {
                if (icon == &o || !isSidePicture(*icon, screen)) continue;
                ScreenRect r = controlRect(*icon, screen);
                ScreenRect around{r.x - air, r.y, r.w + 2 * air, r.h};
                EXPECT_FALSE(overlap(text, around))
                    << where << ": the text runs into " << icon->name();
            }
            EXPECT_TRUE(inside(text, at.container))
                << where << ": the text spans x " << x << ".." << x + w << ", y " << y << ".."
                << y + h << "; its box is x " << at.container.x << ".."
                << at.container.x + at.container.w << ", y " << at.container.y << ".."
                << at.container.y + at.container.h;
        });
    }
}

// On a phone held sideways every word is drawn at a size a player reads
// without bringing the phone close.
TEST_F(contentTexts, EveryLabelIsReadableOnAPhone) {
    eachPlacedLabel(kPhone, [&](const std::string& where, const SceneObject&, const Label&,
                                const Placement& at) {
        EXPECT_GE(at.px, kPhoneMinPx) << where << " is drawn " << at.px << " px high";
    });
}

// Health is not clamped: potions add to it past a full bar, and a spring
// without a limit (healTo 0) heals 100 a frame, so the number may grow to
// millions; it stays on one line inside the status box (level 8's).
TEST_F(contentTexts, AHealedHerosHealthStaysOnOneLineInTheStatusBox) {
    ASSERT_TRUE(measure.ok());
    ASSERT_TRUE(load("Levele8")) << error();
    SceneObject* o = object("Hud/Status/HealthText");
    ASSERT_NE(o, nullptr);
    auto* label = o->get<Label>();
    ASSERT_NE(label, nullptr);
    for (ScreenSize screen : {kScreen, kPhone, kTablet}) {
        SCOPED_TRACE(std::to_string(int(screen.w)) + "x" + std::to_string(int(screen.h)));
        Placement at;
        ASSERT_TRUE(place(*o, *label, cameraHeight(*engine->scene()), screen, at));
        for (const char* health : {"100", "85434", "12345678"}) {
            int oneW = 0, oneH = 0, w = 0, h = 0;
            ASSERT_TRUE(measure.size(health, at.px, 0, 0, oneW, oneH));
            ASSERT_TRUE(measure.size(health, at.px, at.wrap, 0, w, h));
            EXPECT_EQ(h, oneH) << health << " breaks onto a second line";
            EXPECT_LE(at.frame.x + oneW, at.container.x + at.container.w + 0.5f)
                << health << " runs out of the status box";
        }
    }
}

}  // namespace
}  // namespace fh::test
