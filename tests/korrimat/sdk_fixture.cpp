/*
 * Starts the SDK anew on the simulated services and finds the lines its back ends wrote.
 */
#include "korrimat/sdk_fixture.h"

#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/screens.h"
#include "korrimat/keys/korrimat_id_checker.h"
#include "support/frames.h"

SdkFixture::SdkFixture() {
    Screens::Define({{"Korrimat", "screens/sdk"}, {"Next", "screens/splash"}});
}

void SdkFixture::Launch(const std::string& locale, const std::string& settings) {
    // The nodes of the last run go, and a frame passes, before the services are replaced beneath
    // them.
    Scene::ScreenRoot().DestroyChildren();
    Scene::LastingRoot().DestroyChildren();
    PlayFrames();
    services.Restart(settings, locale);
    KorrimatIDChecker::InitializeLocalTokenStorage();
    Screens::Load(0);
    PlayFrames(12);
}

bool SdkFixture::HasLeftFirstScreen() {
    return Screens::CurrentIndex() == 1;
}

std::vector<std::string> SdkFixture::Sent(std::string_view channel, std::string_view text) {
    const std::string file = ReadFile(Services::DataFolder() / "analytics.jsonl").value_or("");
    std::vector<std::string> lines;
    for (const std::string_view line : Split(file, '\n')) {
        // The channel's closing quote is left out, so the start of a name is enough and an empty
        // one matches every channel.
        if (Contains(line, R"("channel":")" + std::string(channel)) && Contains(line, text))
            lines.emplace_back(line);
    }
    return lines;
}
