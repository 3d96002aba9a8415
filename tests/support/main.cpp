#include "engine/assets/content.h"
#include "engine/assets/table.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/text/format.h"
#include "events/game_event_system.h"
#include "events/quests/quests_helper.h"
#include "experiments/new_year/quests/new_year_quests.h"
#include "field/currency_change_controller.h"
#include "field/income/absence.h"
#include "game_data/economy/balance.h"
#include "korrimat/analytics/currency_converter.h"
#include "korrimat/korrimat_locator.h"
#include "platform/services.h"
#include "player_data/cloud/social_services_initializer.h"
#include "player_data/player_data.h"
#include "store/boosters/offer_x2_booster.h"
#include "store/creature_store/creature_store_popup.h"
#include "store/purchasing/store.h"
#include "support/test_owner.h"
#include "ui/sound/main_music_controller.h"
#include "ui/sound/music_and_sound_settings.h"
#include "ui/sound/sound_controller.h"
#include "ui/sound/tap_source_singleton.h"

#include <gtest/gtest.h>

namespace {

// A test that means to cause a fault takes it off the count with Log::TakeFaultCount. Any other fault fails the test
// that logged it, by its name.
class FailOnFault : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(Log::TakeFaultCount(), 0) << "Faults were logged during this test; see above.";
    }
};

// All the tests run in one process as well as each in its own, and in any order, so each leaves the engine as it
// found it: no node, routine, tween or handler of its own left, no finger down, the clocks at 0, every service
// answering, numbers written the English way, only the content that was mounted before it, no table read from its
// content nor anything worked out from one, no SDK plugin, privacy answers or currency rates, no shop, no cloud slot,
// no sound or music playing nor volume read, no button clicking, no quests drawn nor leaderboards kept, the first
// currency on show, no time away measured, no write awaited, no video showing, bought creatures coming in boxes, and
// the creature store and the double-coins offer as never opened. The video device stays open once a test has opened it,
// as a process opens it once.
class LeaveNothingBehind : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { mounted = Content::Mounted().size(); }
    void OnTestEnd(const testing::TestInfo&) override {
        EndTestOwner();
        Engine::Reset();
        KorrimatLocator::Reset();
        CurrencyConverter::Reset();
        Store::Reset();
        SocialServicesInitializer::Reset();
        SoundController::Reset();
        MainMusicController::Reset();
        MusicAndSoundSettings::Forget();
        TapSourceSingleton::Reset();
        QuestsHelper::ForgetRun();
        GameEventSystem::ForgetLeaderboards();
        NewYearQuests::ForgetRun();
        CurrencyChangeController::Reset();
        Absence::Forget();
        CreatureStorePopup::ForgetRun();
        OfferX2BoosterManager::Reset();
        PlayerData::ForgetRun();
        Content::UnmountAllBut(mounted);
        Table::ForgetKept();
        Balance::Reset();
        NumberStyle::Current() = {};
        for (const Service service :
             {Service::Web, Service::Games, Service::Ads, Service::Purchases, Service::Share, Service::Disk})
            Services::SetMode(service, ServiceMode::Ok);
    }

    size_t mounted = 0;
};

// Faults outside every test, as in a static's start or end, fail the run.
class FailOnStrayFault : public testing::Environment {
    void TearDown() override { EXPECT_EQ(Log::TakeFaultCount(), 0) << "Faults were logged outside the tests."; }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFault);
    // After the one before, so that its ends come first: a fault as a test is torn down fails that test.
    testing::UnitTest::GetInstance()->listeners().Append(new LeaveNothingBehind);
    testing::AddGlobalTestEnvironment(new FailOnStrayFault);
    return RUN_ALL_TESTS();
}
