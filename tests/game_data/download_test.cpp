#include "game_data/download/downloading_assets_popup.h"
#include "platform/storage/preference_store.h"
#include "support/frames.h"
#include "support/services_fixture.h"
#include "ui/dialogs/no_internet_popup.h"
#include "ui/popups/popup_system.h"

namespace {

const std::string bugs = "planets/planet-bugs";

class Downloads : public testing::Test, public Owner {
protected:
    ~Downloads() override { Engine::Shutdown(); }

    void Begin(const std::string& crc = "") {
        const auto popup = PopupSystem::Instance().OpenPopup<DownloadingAssetsPopup>();
        popup->OnSuccess.Add(this, [this](const std::shared_ptr<Bundle>& bundle) { answers += bundle->Name() + " "; });
        popup->OnFail.Add(this, [this] { answers += "failed "; });
        popup->SetBundleToTrack(bugs, crc);
    }

    // What was answered in that time, by the end of which no download is on show.
    std::string Answers(double seconds = 10) {
        PlaySeconds(seconds);
        EXPECT_FALSE(PopupSystem::Instance().IsPopupOpened<DownloadingAssetsPopup>());
        return std::exchange(answers, "");
    }

    static std::string StoredVersion() { return Services::Preferences().GetString(bugs); }

    TestServices services;
    std::string answers;
};

} // namespace

TEST_F(Downloads, TheCachedCopyStandsInWhenAFreshOneCannotBeHad) {
    Begin();
    EXPECT_EQ(Answers(), "planet-bugs ");
    const std::string version = StoredVersion();
    EXPECT_NE(version, "");

    Services::SetMode(Service::Web, ServiceMode::Fail);
    for (const std::string& required : {version, std::string()}) {
        EXPECT_FALSE(Services::Bundles().FindLoaded("planet-bugs"));
        Begin(required);
        EXPECT_EQ(Answers(), "planet-bugs ");
    }
}

TEST_F(Downloads, AStalledServerIsGivenUpOnAndItsVersionIsNotStored) {
    Begin();
    // The manifest is on its way already.
    Services::SetMode(Service::Web, ServiceMode::Silent);
    EXPECT_EQ(Answers(3 * 120 + 10), "failed ");
    EXPECT_EQ(StoredVersion(), "");
    EXPECT_TRUE(PopupSystem::Instance().IsPopupOpened<NoInternetPopup>());
}

TEST_F(Downloads, TheThirdAttemptMaySucceed) {
    Services::SetMode(Service::Web, ServiceMode::Fail);
    Begin();
    PlaySeconds(1.7);
    Services::SetMode(Service::Web, ServiceMode::Ok);
    EXPECT_EQ(Answers(), "planet-bugs ");
}

TEST_F(Downloads, ASecondOneAtTheSameTimeFails) {
    Begin();
    Begin();
    EXPECT_EQ(Answers(), "failed planet-bugs ");
}
