/*
 * Reads a table of translations, then follows a player's language through labels, single texts and
 * numbers. The device's locale sets the language at first; ChangeLanguage overrides it, changes
 * labels that already exist, and still holds after a restart. Numbers take their separators from
 * the same language.
 */
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "korrimat/localization/localize_text.h"
#include "support/services_fixture.h"

namespace {

using enum SystemLanguage;

TEST(TranslationTableTest, ReadsUntidyRowsAndFallsBackToTheFirstText) {
    // Keys lose their outer blanks, <br> becomes a line break, and of two rows with one key the
    // first stays. The unknown language keeps its column, or Russian would read the wrong cell,
    // but asking for it gives the default text and not "x". A row without any text is dropped.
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

TEST(LocalizatorTest, NumbersAreWrittenAsThePlayersLanguageWritesThem) {
    TestServices services;
    services.Restart("{}", "de_AT");
    // As the game does when it starts.
    Localizator::WriteNumbersInTheLanguage();
    EXPECT_EQ(GameHelper::FormatPrice(2654321, true) + " " + Format("{0:#,##0}", 12480), "2,65M 12.480");

    const std::pair<SystemLanguage, std::string_view> chosen[] = {
        {English, "2.65M 12,480"}, {Russian, "2,65M 12\u00a0480"}, {German, "2,65M 12.480"}};
    for (const auto& [language, text] : chosen) {
        Localizator::ChangeLanguage(language);
        EXPECT_EQ(GameHelper::FormatPrice(2654321, true) + " " + Format("{0:#,##0}", 12480), text);
    }
    // The creature table writes sizes with a point.
    RaceItemOfCreature creature;
    creature.Meters = "0.15 m";
    // German was the last language of the loop above, hence the comma.
    EXPECT_EQ(creature.MetersText(), "0,15 m");
    Engine::Shutdown();
}

TEST(LocalizatorTest, AMissingKeyIsAFaultButTheEmptyOneIsNot) {
    EXPECT_EQ(Localizator::Translate(""), "");
    EXPECT_EQ(Localizator::Translate("No.Such.Key"), "No.Such.Key");
    // The one fault is the unknown key, which is also returned in place of a text; the empty key
    // adds none.
    EXPECT_EQ(Log::TakeFaultCount(), 1);
}

} // namespace
