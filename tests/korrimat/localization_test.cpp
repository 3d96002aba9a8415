#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localize_text.h"
#include "support/services_fixture.h"

namespace {

using enum SystemLanguage;

TEST(TranslationTableTest, ReadsUntidyRowsAndFallsBackToTheFirstText) {
    const TranslationTable table("Key\tDefault\tKlingon\tRussian\r\n"
                                 " full \t one<br>two \tx\tраз\r\n"
                                 "short\tonly\t\t\n"
                                 "lonely\n"
                                 "full\tagain\n");
    EXPECT_EQ(table.Languages(), (std::vector{English, Unknown, Russian}));
    EXPECT_EQ(*table.FindText("full", Russian), "раз");
    for (const SystemLanguage language : {English, French, Unknown})
        EXPECT_EQ(*table.FindText("full", language), "one\ntwo");
    EXPECT_EQ(*table.FindText("short", Russian), "only");
    EXPECT_FALSE(table.FindText("lonely", English));
    EXPECT_TRUE(TranslationTable("Key\nfull\ttext").Rows().empty());
}

TEST(LocalizatorTest, FollowsTheDeviceUntilThePlayerChooses) {
    TestServices services;
    services.Restart("{}", "de_AT");
    const Ref<Text> text = Node::Create("Label")->Add<Text>();
    const Ref<LocalizeText> localize = text->node->Add<LocalizeText>();
    localize->letters = CaseType::Uppercase;
    localize->addingText = "!";
    localize->SetId("Consent.Allow");
    EXPECT_EQ(text->GetText(), "ERLAUBEN!");

    Localizator::ChangeLanguage(Russian);
    EXPECT_EQ(text->GetText(), "РАЗРЕШИТЬ!");
    services.Restart("{}", "de_AT");
    EXPECT_EQ(Localizator::Translate("Consent.Ok", CaseType::Capitalize), "Ок");
    Engine::Shutdown();
}

TEST(LocalizatorTest, AMissingKeyIsAFaultButTheEmptyOneIsNot) {
    EXPECT_EQ(Localizator::Translate(""), "");
    EXPECT_EQ(Localizator::Translate("No.Such.Key"), "No.Such.Key");
    EXPECT_EQ(Log::TakeFaultCount(), 1);
}

} // namespace
