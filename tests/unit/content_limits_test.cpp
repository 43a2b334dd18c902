// Scenes whose numbers, nesting, file names or texts the physics, the drawing
// or the stack cannot take are refused at load with a message naming the
// file, the object and the field; the world of one that passes builds and
// steps.
#include <cmath>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace fh::test {
namespace {

using ContentLimits = PhysicsTest;

// Both arguments are raw JSON text, pasted in unescaped. The comma after `keys` is added only when
// there are keys, because a doubled comma would make the text fail as JSON before any limit is
// looked at. An empty `keys` with components X gives {"objects": [{"name": "Thing", "components":
// [X]}]}.
std::string oneObject(const std::string& keys, const std::string& components) {
    return R"({"objects": [{"name": "Thing", )" + keys + (keys.empty() ? "" : ", ") +
           R"("components": [)" + components + "]}]}";
}

// `depth` objects, each the only child of the one before.
std::string nestedChildren(int depth) {
    // The opening and closing halves grow side by side in a loop, so a depth of 10000 costs no
    // stack here. Each object adds two JSON levels, its braces and its list: 300 objects make 602
    // levels with the outer pair, under the 1024 limit on the text, so the 256 limit on children
    // answers. 10000 objects make 20002 and meet the 1024 limit first. Names count from 0, so
    // "o255" is the 256th object.
    std::string open, close;
    for (int n = 0; n < depth; ++n) {
        open += R"({"name": "o)" + std::to_string(n) + R"(", "children": [)";
        close += "]}";
    }
    return R"({"objects": [)" + open + close + "]}";
}

// One scene that must be refused, and what its error has to say.
struct Refused {
    std::string what;
    std::string scene;
    // Each fragment must occur somewhere in the one error message; their order and the words
    // between them are left open.
    std::vector<std::string> mentions;
};

// Each scene should break a single rule, since the test expects exactly one error per case. That
// is why the tile size cases name "small.json", a map that loads in the passing test below.
std::vector<Refused> refusedScenes() {
    const std::string body = R"({"class": "Body"}, {"class": "BoxCollider"})";
    // The numbers aim at different ways to fail. 1e39 fits a double but not a float (about 3.4e38
    // at most); 3e38 fits a float, yet the distance from -3e38 to 3e38 does not. 4294967297 is
    // 2^32 + 1, which cut to 32 bits would pass as a harmless 1.
    return {
        // Huge and non-finite numbers used to reach Box2D and trip its assertions.
        {"pos beyond a float",
         oneObject(R"("pos": [1e39, 0, 0])", body),
         {"\"Thing\"", "\"pos\"", "from -1000000 to 1000000"}},
        {"pos near the double limit", oneObject(R"("pos": [1e308, 0, 0])", body), {"\"pos\""}},
        {"pos outside the world", oneObject(R"("pos": [0, 2000000])", body), {"\"pos\""}},
        {"scale beyond a float", oneObject(R"("scale": [1, -1e39])", body), {"\"scale\""}},
        {"polygon points of 1e30",
         oneObject("", R"({"class": "Body"}, {"class": "PolygonCollider",
                          "points": [0, 0, 1e30, 0, 0, 1e30]})"),
         {"\"Thing\"", "PolygonCollider.points", "got 1e+30"}},
        {"polygon points of 3e38",
         oneObject("", R"({"class": "Body"}, {"class": "PolygonCollider",
                          "points": [-3e38, -3e38, 3e38, -3e38, 0, 3e38]})"),
         {"PolygonCollider.points"}},
        {"box size beyond a float",
         oneObject("", R"({"class": "Body"}, {"class": "BoxCollider", "size": [1e39, 1]})"),
         {"BoxCollider.size"}},
        {"tile size of 1e30",
         oneObject("", R"({"class": "TileMap", "map": "small.json", "tileSize": 1e30})"),
         {"TileMap.tileSize", "from -1000000 to 1000000"}},
        {"tile size of 1e-30",
         oneObject("", R"({"class": "TileMap", "map": "small.json", "tileSize": 1e-30})"),
         {"TileMap.tileSize must be at least 0.001"}},
        {"camera height 0",
         oneObject("", R"({"class": "Camera", "height": 0})"),
         {"Camera.height must be at least 0.001, got 0"}},
        {"parallax height",
         oneObject("", R"({"class": "ParallaxLayer", "height": 1e-9})"),
         {"ParallaxLayer.height must be at least 0.001"}},
        {"canvas without size",
         oneObject("", R"({"class": "Canvas", "referenceSize": [0, 0]})"),
         {"Canvas.referenceSize must be at least 1 by 1"}},
        {"float field", oneObject("", R"({"class": "Probe", "f": -1e39})"), {"Probe.f"}},
        {"vector field", oneObject("", R"({"class": "Probe", "v": [0, 1e300, 0]})"), {"Probe.v"}},
        {"colour", oneObject("", R"({"class": "Label", "color": [1, 1, 1e39]})"), {"Label.color"}},
        {"int field beyond 32 bits",
         oneObject("", R"({"class": "Probe", "i": 4294967297})"),
         {"Probe.i", "whole number from -2147483648 to 2147483647, got 4294967297"}},
        {"negative int beyond 32 bits",
         oneObject("", R"({"class": "Probe", "i": -3000000000})"),
         {"Probe.i"}},
        {"binding argument",
         oneObject("", R"({"class": "Probe",
                          "onPoke": [{"class": "Probe", "op": "add", "arg": 1e39}]})"),
         {"Probe.onPoke", "\"arg\" must be a number"}},
        // Deep nesting used to overflow the stack.
        {"children 300 deep",
         nestedChildren(300),
         {"object \"o255\"", "\"children\" nest more than 256 levels deep"}},
        {"children 10000 deep",
         nestedChildren(10000),
         {"Bad.json", "nest more than 1024 levels deep"}},
        {"a value 100000 lists deep",
         oneObject("", R"({"class": "Probe", "v": )" + std::string(100000, '[') +
                           std::string(100000, ']') + "}"),
         {"nest more than 1024 levels deep"}},
        // Asset names used to reach any file of the machine.
        {"map up and out",
         oneObject("", R"({"class": "TileMap", "map": "../../../../etc/passwd"})"),
         {"TileMap.map \"../../../../etc/passwd\" leaves its folder"}},
        {"map in the middle",
         oneObject("", R"({"class": "TileMap", "map": "maps/../../../../etc/passwd"})"),
         {"TileMap.map", "leaves its folder"}},
        {"absolute map",
         oneObject("", R"({"class": "TileMap", "map": "/etc/passwd"})"),
         {"TileMap.map \"/etc/passwd\" is an absolute path"}},
        {"sound up and out",
         oneObject("", R"({"class": "SoundSource", "clip": "../../x"})"),
         {"SoundSource.clip", "leaves its folder"}},
        {"sound by backslash",
         oneObject("", R"({"class": "SoundSource", "clip": "..\\x"})"),
         {"SoundSource.clip", "backslash"}},
        // A long label took seconds to wrap on every draw.
        {"label of 100000 characters",
         oneObject("", R"({"class": "Label", "text": ")" + std::string(100000, 'w') + "\"}"),
         {"Label.text is 100000 bytes long; a label holds at most 2000"}},
    };
}

TEST_F(ContentLimits, ScenesThePhysicsDrawingOrStackCannotTakeAreRefused) {
    // An accepted scene comes first, so there is a current one to compare with after each refusal.
    addScene("Good", R"({"objects": []})");
    load("Good");
    for (const Refused& c : refusedScenes()) {
        SCOPED_TRACE(c.what);
        // Errors pile up across cases on the same engine; without this the count below would
        // include earlier refusals.
        errors.clear();
        scenes.texts["Bad"] = c.scene;
        // The text under "Bad" is replaced for each case, but the name must enter the scene order
        // just once.
        if (scenes.indexOf("Bad") < 0) scenes.order.push_back("Bad");
        engine->loadScene("Bad");
        frames(1);
        // A refused load must leave the earlier scene in place, not a half-built one.
        EXPECT_EQ(engine->scene()->name(), "Good");
        // This has to stop the test, because the lines below read errors[0]. It also ends the
        // loop, so later cases do not run.
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this checks a
        // prefix.
        EXPECT_EQ(errors[0].rfind("Bad.json: ", 0), 0u) << errors[0];
        for (const std::string& m : c.mentions)
            EXPECT_NE(errors[0].find(m), std::string::npos) << errors[0];
    }
}

TEST_F(ContentLimits, ValuesAtTheLimitsBuildAndStep) {
    // The values sit exactly on the bounds, such as 1000000 for positions and 0.001 for sizes, so
    // a check that excluded its own limit would fail here. The raw string is broken once to insert
    // a label of exactly kMaxText bytes.
    start(R"({"objects": [
      {"name": "Far", "pos": [1000000, -1000000, 0],
       "components": [{"class": "Body"}, {"class": "BoxCollider", "size": [0.001, 0.001]}]},
      {"name": "Wide", "pos": [-1000000, 1000000],
       "components": [{"class": "Body", "type": "static"},
                      {"class": "PolygonCollider",
                       "points": [-1000000, -1000000, 1000000, -1000000, 0, 1000000]}]},
      {"name": "Ground", "components": [{"class": "TileMap", "map": "small.json",
                                         "tileSize": 0.001}]},
      {"name": "Cam", "components": [{"class": "Camera", "height": 0.001}]},
      {"name": "Round", "pos": [0, 500000],
       "components": [{"class": "Body"}, {"class": "CircleCollider", "radius": 1000000}]},
      {"name": "Text", "components": [{"class": "Label", "text": ")" +
          std::string(Label::kMaxText, 'w') + R"("}]}]})");
    ASSERT_NE(engine->scene(), nullptr);
    frames(60);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // A position that overflowed while stepping would be infinite or not a number without
    // necessarily raising an error.
    EXPECT_TRUE(std::isfinite(y("Far")));
}

TEST(LabelText, LongTextsAreShownCutOnACharacterBoundary) {
    EXPECT_EQ(Label::shownText("short"), "short");
    // One byte is left before the limit. With a limit of 2000, the letters fill 1999 bytes, and
    // the two-byte accented letter takes bytes 2000 and 2001.
    std::string text(Label::kMaxText - 1, 'a');
    text += "\xc3\xa9tude";  // an e with an accent straddles the limit
    // Cutting at the limit itself would keep half of the accented letter, which is invalid UTF-8,
    // so the result is one byte shorter than allowed.
    EXPECT_EQ(Label::shownText(text), std::string(Label::kMaxText - 1, 'a'));
    // With single-byte characters no boundary is in the way, and the cut text fills the limit
    // exactly.
    EXPECT_EQ(Label::shownText(std::string(100000, 'w')).size(), Label::kMaxText);
}

}  // namespace
}  // namespace fh::test
