// Art sources: every malformed input is reported with its file and line.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tools/art/source.h"

namespace {

using fh::art::Model;
using fh::art::parseText;
using fh::art::SourceError;

// Parses art sources held in memory and checks what comes out: a SourceError that starts with file
// and line for bad text, or a Model for good text. Included files come from a map through a loader
// callback, so no test touches the disk. The main text is passed to parseText directly, and its
// file name serves for messages, for the model's name and as the base for include paths.
struct Files {
    std::map<std::string, std::string> texts;
    // The returned function keeps a pointer to this object, so the object must outlive it. Texts
    // added later are seen too.
    fh::art::FileLoader loader() const {
        return [this](const std::string& path) -> std::optional<std::string> {
            const auto it = texts.find(path);
            // No text for a path is how a missing file is reported; the "cannot read include" row
            // depends on it.
            if (it == texts.end()) return std::nullopt;
            return it->second;
        };
    }
};

// The message must begin with where, while message may stand anywhere in it.
struct BadCase {
    const char* text;
    const char* where;  // "file:line:"
    const char* message;
};

const BadCase kBadCases[] = {
    {"bogus 1 2", "a.art:1:", "unknown keyword \"bogus\""},
    {"part p\n  circle 0 0 fill red", "a.art:2:", "circle takes CX CY R"},
    {"\n\ncircle 0 0 5 fill red", "a.art:3:", "must follow a part line"},
    {"part p\n  circle 0 0 5", "a.art:2:", "needs a fill"},
    {"part p\n  circle 0 0 5 fill nocolour", "a.art:2:", "unknown colour \"nocolour\""},
    {"part p\n  circle 0 0 5 fill red spin", "a.art:2:", "unknown shape option \"spin\""},
    {"part p\n  circle 0 0 1e300 fill red", "a.art:2:", "outside"},
    {"color c #12345", "a.art:1:", "bad colour"},
    {"part p\n  rect 0 0 4 4 fill #zzzzzz", "a.art:2:", "bad colour"},
    {"bone a nobody 0 0", "a.art:1:", "unknown parent bone"},
    {"bone a root 0 0\nbone a root 1 1", "a.art:2:", "already defined"},
    {"bone part root 0 0", "a.art:1:", "is a keyword"},
    {"part p\npart p", "a.art:2:", "already defined"},
    {"part p bone nobone", "a.art:1:", "unknown bone"},
    {"canvas 0 10 0 0", "a.art:1:", "outside"},
    {"canvas 10 10 5", "a.art:1:", "missing origin y"},
    {"key 0", "a.art:1:", "key must follow a clip line"},
    {"clip run frames 4 loop\nkey 4", "a.art:2:", "outside the clip's frames"},
    {"clip c frames 4\nkey 2\nkey 1", "a.art:3:", "must increase"},
    {"clip c frames 2 still", "a.art:1:", "one frame"},
    {"clip c frames x", "a.art:1:", "must be a number"},
    {"clip c frames 2.5", "a.art:1:", "whole number"},
    {"clip c\nclip c", "a.art:2:", "already defined"},
    {"clip c interp bouncy", "a.art:1:", "unknown interpolation"},
    {"clip c\nkey 0\n  nobone rot 3", "a.art:3:", "unknown keyword \"nobone\""},
    {"bone a root 0 0\nclip c\nkey 0\n  a spin 3", "a.art:4:", "unknown channel \"spin\""},
    {"bone a root 0 0\nclip c\nkey 0\n  a rot", "a.art:4:", "BONE CHANNEL VALUE"},
    {"clip c\nkey 0\n  show ghost", "a.art:3:", "unknown part \"ghost\""},
    {"clip c\nkey 0 nopose", "a.art:2:", "unknown pose"},
    {"show p", "a.art:1:", "belongs under a key or pose"},
    {"style shade red 1 1", "a.art:1:", "amount 0..1"},
    {"include missing.inc", "a.art:1:", "cannot read include"},
    {"part p\n  rect 0 0 1 1 fill red rep 1 2 0 rep 1 2 0 rep 1 2 0", "a.art:2:", "at most twice"},
    {"part p\n  rect 0 0 1 1 fill red rep 200 2 0 rep 200 0 2", "a.art:2:", "10000 copies"},
};

TEST(ArtSource, MalformedSourcesNameFileAndLine) {
    const Files files;
    for (const BadCase& c : kBadCases) {
        SCOPED_TRACE(c.text);
        try {
            parseText(c.text, "a.art", files.loader());
            // ADD_FAILURE records the failure and lets the loop go on to the next row, where FAIL
            // would leave the test. An exception other than SourceError is not caught here and
            // fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const SourceError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind(c.where, 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST(ArtSource, ErrorsInIncludesNameTheIncludedFile) {
    Files files;
    files.texts["dir/parts.inc"] = "color red #ff0000\npart p\n  circle 0 0 fill red\n";
    try {
        parseText("include parts.inc\n", "dir/a.art", files.loader());
        FAIL() << "accepted";
    } catch (const SourceError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("dir/parts.inc:3:", 0), 0u) << e.what();
    }
    files.texts["dir/b.inc"] = "include c.inc\n";
    files.texts["dir/c.inc"] = "\ninclude b.inc\n";
    try {
        parseText("include b.inc\n", "dir/a.art", files.loader());
        FAIL() << "accepted";
    } catch (const SourceError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("dir/c.inc:2:", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("cycle"), std::string::npos);
    }
}

// A file may recolour what it includes: the last definition of a name wins.
TEST(ArtSource, IncludesAndRecolouring) {
    Files files;
    // A "#" begins both a colour and a comment: "#112233" is read as a value, and "# a note" is
    // skipped.
    files.texts["body.inc"] = "color suit #112233\npart p\n  circle 0 0 5 fill suit # a note\n";
    const Model m = parseText("include body.inc\ncolor suit #445566\n", "v.art", files.loader());
    ASSERT_EQ(m.parts.size(), 1u);
    // The colour is looked up after parsing, so a shape read before the second definition still
    // gets it: red is 0x44, not 0x11.
    const fh::art::Color c = fh::art::resolveColor(m, *m.parts[0].shapes[0].fill);
    EXPECT_NEAR(c.r, 0x44 / 255.0, 1e-6);
    EXPECT_EQ(m.name, "v");
    // The main text and body.inc.
    EXPECT_EQ(m.files.size(), 2u);
}

// Cutting a valid source anywhere never crashes: it parses or gives a SourceError.
TEST(ArtSource, TruncatedSourcesFailCleanly) {
    // Uses many keywords and options, so that cuts fall inside names, numbers, colours and option
    // lists. A cut after 9 characters, for example, leaves "canvas 64" without a height.
    const std::string valid =
        "canvas 64 64 32 60\ncolor c #abcdef\nbone arm root 0 20 10\n"
        "style outline #000 2 shade 0.2 -2 2\npart p bone arm z 1 at 2 3 rot 10 scale 1 2\n"
        "  capsule 0 0 10 0 4 2 fill c outline c 2 light 0.3 1 -1 mirror rep 2 4 0\n"
        "  ring 0 0 4 8 0 180 grad 0 0 1 1 c #fff alpha 0.5\n"
        "pose base\n  arm rot 5\nclip go frames 4 fps 10 loop\nkey 0 base\n  arm rot 90 x 1 s 2\n"
        "  z p 3\n  hide p\n  tint c 0.5\n  alpha 0.5\nkey 2\n";
    const Files files;
    // Runs from the empty text to the whole one, both included. Either outcome is accepted, since
    // some cuts leave a valid source.
    for (std::size_t cut = 0; cut <= valid.size(); ++cut) {
        try {
            parseText(valid.substr(0, cut), "t.art", files.loader());
        } catch (const SourceError&) {
        }
    }
    // The loop above swallows a SourceError even for the full text, so this separate check is what
    // proves that the source is valid.
    EXPECT_NO_THROW(parseText(valid, "t.art", files.loader()));
}

}  // namespace
