// The text tables: languages, keys, the system's language, the tables'
// files, labels naming keys, and text files per language.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/core/texts.h"
#include "platform/scenefile/text_tables.h"
#include "store_temp_dir.h"

namespace fh::test {
namespace {

// German has no "menu.quit", so a lookup there has to fall back. English is added first and is
// current without a setLanguage call.
Texts twoLanguages() {
    Texts t;
    t.addLanguage("en", {{"menu.play", "Play"}, {"menu.quit", "Quit"}});
    t.addLanguage("de", {{"menu.play", "Spielen"}});
    return t;
}

TEST(Texts, ATextComesFromTheLanguageThenEnglishThenIsTheKey) {
    Texts t = twoLanguages();
    EXPECT_EQ(t.language(), "en");
    EXPECT_EQ(t.get("menu.play"), "Play");
    ASSERT_TRUE(t.setLanguage("de"));
    EXPECT_EQ(t.get("menu.play"), "Spielen");
    EXPECT_EQ(t.get("menu.quit"), "Quit");  // German lacks it: English
    EXPECT_EQ(t.get("menu.none"), "menu.none");
    EXPECT_TRUE(t.has("menu.quit"));
    EXPECT_FALSE(t.has("menu.none"));
    // Taken after the switch to German, so the checks below show that refusing "fr" changes
    // neither the language nor the version.
    uint64_t v = t.version();
    EXPECT_FALSE(t.setLanguage("fr"));
    EXPECT_EQ(t.language(), "de");
    EXPECT_EQ(t.version(), v);
}

TEST(Texts, TheSystemsFirstKnownLanguageIsPicked) {
    Texts t = twoLanguages();
    struct Case {
        std::vector<std::string> preferred;
        const char* picked;
    };
    // A region after "-" or "_" is ignored and so is letter case: "de-AT", "DE" and "de_CH" all
    // give "de". The order of preference decides, so "en-GB" before "de" gives "en". A list with
    // no known language, or an empty one, gives "en".
    const Case cases[] = {
        {{"de-AT", "en"}, "de"}, {{"DE"}, "de"}, {{"fr", "de_CH"}, "de"},
        {{"fr", "pt-BR"}, "en"}, {{}, "en"},     {{"en-GB", "de"}, "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.pick(c.preferred), c.picked) << c.preferred.size();
}

class TextTables : public ::testing::Test {
protected:
    StoreTempDir dir;
    // Creates the parent folders first, so a name such as "en/talk.txt" works too.
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        writeBytes(dir.file(name), text);
    }
    // Uses EXPECT rather than ASSERT, because a fatal assertion needs a function that returns
    // void.
    std::string loadError() {
        Texts t;
        std::string err;
        EXPECT_FALSE(loadTextTables(dir.path().string(), t, err));
        return err;
    }
};

// The files are written as es, en, de, yet English must lead and the others follow by code.
// Neither the "en" folder nor README.md may count as a language.
TEST_F(TextTables, EnglishComesFirstAndTheFolderHoldsTheTextFiles) {
    write("es.json", R"({"a": "uno"})");
    write("en.json", R"({"a": "one"})");
    write("de.json", R"({"a": "eins"})");
    write("en/talk.txt", "hello\n");
    write("README.md", "not a table");
    Texts t;
    std::string err;
    ASSERT_TRUE(loadTextTables(dir.path().string(), t, err)) << err;
    EXPECT_EQ(t.languages(), (std::vector<std::string>{"en", "de", "es"}));
    EXPECT_EQ(t.language(), "en");
    EXPECT_EQ(t.folder(), dir.path().string());
}

TEST_F(TextTables, AnUnusableTableIsRefusedByName) {
    struct Case {
        const char* file;
        const char* text;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"de.json", R"({"a": "eins"})", {"en.json", "English text table is missing"}},
        {"en.json", "{\"a\": \n \"one\",}", {"en.json", "broken JSON", "line 2"}},
        {"en.json", R"({"a": -1e999})", {"en.json", "broken JSON", "number overflow"}},
        {"en.json", R"(["one"])", {"en.json", "one JSON object"}},
        {"en.json", R"({"a": 1})", {"en.json", "\"a\"", "must be a string"}},
        {"English.json", R"({"a": "one"})", {"English.json", "language code"}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, since a table left by an earlier one could cause the failure
        // instead. The folder itself goes too and has to be made again.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        write(c.file, c.text);
        std::string err = loadError();
        for (const std::string& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << err;
    }
}

class KeyedScenes : public EngineTest {
protected:
    StoreTempDir dir;
    // Fills the engine's tables directly instead of loading JSON; only the talk.txt files are on
    // disk, one in each language's folder. Naming std::pair in the first element fixes the type
    // that the second braces convert to.
    KeyedScenes() {
        engine->texts().addLanguage("en", {{"title", "Paused"}, {"close", "Close"}});
        engine->texts().addLanguage("de", {{"title", "Pause"}, {"close", "Schließen"}});
        engine->texts().setFolder(dir.path().string());
        for (auto [lang, text] : {std::pair{"en", "hello\nbye\n"}, {"de", "hallo\ntschüss\n"}}) {
            std::filesystem::create_directories(dir.path() / lang);
            writeBytes((dir.path() / lang / "talk.txt").string(), text);
        }
    }
    // The loaded scene must hold an object of this name, as the result of the search is used
    // unchecked.
    Label* label(const std::string& name) {
        return engine->scene()->findObject(name)->get<Label>();
    }
};

TEST_F(KeyedScenes, LabelsShowTheirKeysInTheLanguageAndChangeWithIt) {
    addScene("S", R"({"objects": [
      {"name": "Title", "components": [{"class": "Label", "textKey": "title"}]},
      {"name": "Panel", "shown": false, "children": [
        {"name": "Close", "components": [{"class": "Label", "textKey": "close"}]}]},
      {"name": "Count", "components": [{"class": "Label", "text": "12"}]},
      {"name": "P", "components": [{"class": "Probe", "lines": "talk.txt"}]}]})");
    // Set before the scene loads, so the first checks cover texts looked up on loading; the later
    // switch to English covers labels and text files already in place. Count has a plain text and
    // must keep it.
    ASSERT_TRUE(engine->setLanguage("de"));
    load("S");
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(label("Title")->text, "Pause");
    EXPECT_EQ(label("Close")->text, "Schließen");  // hidden, yet ready when shown
    EXPECT_EQ(probe("P")->lines.text, "hallo\ntschüss\n");
    ASSERT_TRUE(engine->setLanguage("en"));
    EXPECT_EQ(label("Title")->text, "Paused");
    EXPECT_EQ(label("Close")->text, "Close");
    EXPECT_EQ(label("Count")->text, "12");
    EXPECT_EQ(probe("P")->lines.text, "hello\nbye\n");
    EXPECT_FALSE(engine->setLanguage("fr"));
    EXPECT_EQ(label("Title")->text, "Paused");
}

// The key "titel" is in no table, while "title" is, so the second scene can only be refused for
// having both fields.
TEST_F(KeyedScenes, AnUnknownKeyOrAKeyBesideATextIsRefused) {
    expectRefused(R"({"objects": [{"name": "Sign", "components": [
        {"class": "Label", "textKey": "titel"}]}]})",
                  {"Bad.json", "\"Sign\"", "Label.textKey", "no text \"titel\"", "en.json"});
    // Drops the first refusal's messages so that they can't be taken for the second's.
    errors.clear();
    expectRefused(R"({"objects": [{"name": "Sign", "components": [
        {"class": "Label", "text": "Paused", "textKey": "title"}]}]})",
                  {"Bad.json", "\"Sign\"", "either text or textKey"});
}

}  // namespace
}  // namespace fh::test
