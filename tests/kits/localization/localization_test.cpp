/*
 * Looks up terms by file and name, as in test/Police, both directly and through a Localize label,
 * and checks that gaps in the texts are reported as content errors. Small files added by the tests
 * serve as the word lists, except in the last test, which reads the shipped ones.
 */
#include "kits/localization/localization.h"

#include "engine/content/content.h"
#include "engine/core/service.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Terms = WorldTest;

TEST_F(Terms, ALabelFollowsTheLanguageAndTheWordTable) {
    AddFile("text/test", R"(return { Police = { zh = "警察数量", en = "Police", ja = "警察" } })");
    const auto label =
        Spawn(R"(object "Label" { UIText {}, Localize { "test/Police" } })").GetComponent<UIText>();
    Localization& localization = Service<Localization>();
    // The label shows less than the term's full translation, which Translate returns unchanged
    // below.
    EXPECT_EQ(label->Text(), "数量");
    EXPECT_EQ(localization.Translate("test/Police"), "警察数量");

    localization.SetCurrentLanguage("English (Canada)");
    EXPECT_EQ(label->Text(), "Police");
    // The term has no Korean text, and the label goes on showing the English one.
    localization.SetCurrentLanguage("한국어");
    EXPECT_EQ(label->Text(), "Police");
}

TEST_F(Terms, AMissingTermOrTranslationIsAContentError) {
    AddFile("text/test", R"(return { Half = { zh = "半", en = "Half" } })");
    Service<Localization>().Translate("test/Half");
    ExpectError("has no translation \"ja\"");
    // The unknown term is reported even though the label is not active.
    Spawn(R"(object "Label" { active = false, UIText {}, Localize { "test/Nothing" } })");
    ExpectError("unknown term \"test/Nothing\"");
}

TEST_F(Terms, EveryShippedFileIsFullyTranslated) {
    for (const std::string& path : Service<Content>().AllDescriptions()) {
        if (!path.starts_with("text/") || path == "text/languages") continue;
        const Value file = Service<Content>().Load(path);
        // Translate itself reports a missing language, so calling it is the whole check. Cutting
        // five characters removes the leading text/ from the path.
        for (const auto& term : file.AsTable().entries)
            Service<Localization>().Translate(path.substr(5) + "/" + term.name);
    }
}

}  // namespace
}  // namespace engine
