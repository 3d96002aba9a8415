#include <gtest/gtest.h>

#include "bake/tests/error_of.h"
#include "bake/texts/translations.h"

namespace bake {
namespace {

std::string Join(std::string_view second) {
    Translations translations;
    translations.Add("a.txt", "# Greetings\nHi\n  ru Привет,\\n{0}\n  en Hi,\\n{0}\n  de Hallo,\\n{0}\n");
    // A mistake may surface here, while reading, or only in Table, once all the keys are known.
    translations.Add("b.txt", second);
    return translations.Table();
}

TEST(Texts, AreJoinedEnglishFirstWithAliasesResolved) {
    EXPECT_EQ(Join("Hello = Hi\n"), "Key\tEnglish\tGerman\tRussian\n"
                                    "Hello\tHi,<br>{0}\tHallo,<br>{0}\tПривет,<br>{0}\n"
                                    "Hi\tHi,<br>{0}\tHallo,<br>{0}\tПривет,<br>{0}\n");
}

TEST(Texts, MistakesNameTheirFileAndLine) {
    // A missing target is reported at the alias that names it, a circle at the alias where the
    // walk began.
    const std::pair<const char*, const char*> cases[] = {
        {"\nHi\n", "b.txt:2: Hi is already at a.txt:2"},
        {"A\n  en a\n  ru a\n", "b.txt:1: A has no German text"},
        {"A\n  en {0}\n  de {0}\n  ru {1}\n", "b.txt:1: A has other placeholders in Russian"},
        {"A\n  fr a\n", "b.txt:2: unknown language \"fr\""},
        {"A = B\nB = C\n", "b.txt:2: there is no key C"},
        {"A = B\nB = A\n", "b.txt:1: the aliases lead in a circle"},
        {"  en a\n", "b.txt:1: this text is under no key of its own"},
    };
    for (const auto& mistake : cases) {
        EXPECT_EQ(ErrorOf([&] { Join(mistake.first); }), mistake.second);
    }
}

} // namespace
} // namespace bake
