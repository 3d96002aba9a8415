/*
 * Tries the SDK's helpers one at a time: tokens, error reports, mails, notifications, sharing,
 * work for the main thread, web requests and the debug lists. Where a helper hands something to
 * the device, the test listens to the simulated service or looks into what it was given. Work that
 * is finished later needs frames to be played before its result is checked. The plain TEST cases
 * need no running SDK, as they work on values alone.
 */
#include "engine/assets/content.h"
#include "korrimat/debug/console_history.h"
#include "korrimat/debug/validator.h"
#include "korrimat/device/local_notification.h"
#include "korrimat/device/report_controller.h"
#include "korrimat/device/share_controller.h"
#include "korrimat/keys/token_information.h"
#include "korrimat/sdk_fixture.h"
#include "korrimat/utils/main_thread_dispatcher.h"
#include "korrimat/utils/www_loader.h"
#include "platform/device/device_service.h"
#include "platform/device/notification_service.h"
#include "platform/share/share_service.h"
#include "platform/storage/cipher.h"
#include "support/touch.h"

#include <climits>
#include <thread>

namespace {

using SdkUtilitiesTest = SdkFixture;

TEST(TokenTest, TheStoresOwnTokenWinsEvenWhenBlank) {
    // Names are found whatever their capitals, and outer blanks are cut from platforms and values.
    // The first entry for the store is the one used, so "too late" is ignored and the shared 7 is
    // read as text. A blank value in the store's entry still hides the shared one.
    const auto tokens = TokenInformation::ParseJSON(R"({
        "params": {"own": "shared", "blank": "shared", "shared": 7},
        "platforms": [{"platform": "appstore", "params": {"own": "other store"}},
                      {"platform": " google_play ", "params": {"own": " mine ", "blank": " "}},
                      {"platform": "google_play", "params": {"shared": "too late"}}]})");
    const std::pair<const char*, const char*> cases[] = {{"Own", "mine"}, {"blank", ""}, {"shared", "7"}, {"none", ""}};
    for (const auto& [name, value] : cases)
        EXPECT_EQ(tokens->GetTokenByName(name), value) << name;
    EXPECT_FALSE(TokenInformation::ParseJSON(R"({"error": 1, "params": {"own": "x"}})"));
}

TEST_F(SdkUtilitiesTest, AReportCarriesTheLastTenErrorsOnce) {
    Log::SetTerminalLevel(LogLevel::Fault);
    ReportController::SubscribeToEngineLog();
    for (int number = 1; number <= 12; ++number) {
        Log::Error("{}", number);
        Log::Warning("no error");
    }
    // Twelve errors were logged, so 1 and 2 have dropped out; the warnings between them took up no
    // places.
    const std::string errors = "<<<\n" + Cipher::ToBase64("3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n");
    const std::string save = "\n\n" + Cipher::ToBase64("save");
    EXPECT_TRUE(Contains(ReportController::CreateReportMessage("save"), errors + save));
    // Making the first message used the errors up, so the save now follows the marker directly.
    EXPECT_TRUE(Contains(ReportController::CreateReportMessage("save"), "<<<\n" + save));
}

TEST_F(SdkUtilitiesTest, AMailArrivesWholeAndStaysOutOfTheLog) {
    std::string link;
    std::string log;
    const Scope scope;
    Services::Device().UrlOpened.Add(&scope, [&](const std::string& url) { link = url; });
    const Log::Handler handler([&](LogLevel, const std::string& line) { log += line; });

    ReportController::SendFeedback("a & b+\nc", "secret");
    EXPECT_TRUE(link.starts_with("mailto:support@example.com?subject=What%20can"));
    // Unescaped, the "&" would end the body of the mail early, and a "+" can be read as a blank.
    EXPECT_TRUE(Contains(link, "&body=a%20%26%20b%2B%0Ac"));
    ReportController::SendReport("secret");
    EXPECT_TRUE(Contains(link, Cipher::ToBase64("secret")));
    EXPECT_FALSE(Contains(log, Cipher::ToBase64("secret")));
}

TEST_F(SdkUtilitiesTest, NotificationIdsWrapAroundAndAreAllCancelled) {
    const auto icon = LocalNotification::AndroidSmallIcon::Chest;
    EXPECT_EQ(LocalNotification::SendNotification(63, 90, "Title", "Text", icon, {}, "Moneybox", true, false), 31);
    EXPECT_EQ(Services::Notifications().InSlot(31).value().dueTime, TestServices::defaultDate + 90);
    LocalNotification::CancelAllNotifications();
    EXPECT_FALSE(Services::Notifications().InSlot(31));
}

TEST_F(SdkUtilitiesTest, ANotificationIsCancelledByTheIdItWasSentUnder) {
    const auto icon = LocalNotification::AndroidSmallIcon::Done;
    // Ids are taken modulo 32 and brought into 0 to 31: -1 becomes 31, where the % operator alone
    // would leave -1. INT_MIN is there because it has no positive counterpart, so turning the sign
    // around would overflow.
    const struct {
        int id;
        int slot;
    } cases[] = {{0, 0},   {7, 7},   {31, 31}, {32, 0},   {33, 1},     {63, 31},
                 {100, 4}, {-1, 31}, {-32, 0}, {-33, 31}, {INT_MIN, 0}};
    for (const auto [id, slot] : cases) {
        // The next slot, with 0 after 31, is filled as well to show that cancelling one id spares
        // the others.
        const int neighbour = (slot + 1) % NotificationService::slotCount;
        LocalNotification::SendNotification(neighbour, 60, "Other", "Text", icon, {}, "Other", false, false);
        EXPECT_EQ(LocalNotification::SendNotification(id, 60, "Title", "Text", icon, {}, "Chest", false, false), slot);
        ASSERT_TRUE(Services::Notifications().InSlot(slot)) << id;
        // Cancelled by the id as it was given, not by the slot, so both calls have to work out the
        // same slot.
        LocalNotification::CancelNotification(id);
        EXPECT_FALSE(Services::Notifications().InSlot(slot)) << id;
        EXPECT_TRUE(Services::Notifications().InSlot(neighbour)) << id << ": another slot is left alone";
        LocalNotification::CancelAllNotifications();
    }
}

TEST_F(SdkUtilitiesTest, AShareTakesItsPictureAlongAndGoesWithoutAMissingFile) {
    std::filesystem::path folder;
    const Scope scope;
    Services::Share().Delivered.Add(&scope, [&](const std::filesystem::path& path) { folder = path; });
    const Ref<ShareController> share = Node::Create("Share")->Add<ShareController>();
    share->ShareWithPath("Look!", "no/such/file.png");
    PlayFrames(5);
    // The share is delivered in spite of the missing picture, and its text is written with a line
    // break at the end.
    EXPECT_EQ(ReadFile(folder / "message.txt"), "Look!\n");

    share->ShareWithTexture("Mine", Sprite("icons/coin"));
    PlayFrames(5);
    // Pictures are known by the first bytes of a PNG file, so their names do not matter.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(folder),
                                    [](const auto& file) { return ReadFile(file).value().starts_with("\x89PNG"); }),
              1);
}

TEST_F(SdkUtilitiesTest, DispatchedWorkMayQueueMoreForTheSameFrame) {
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    std::thread::id ranOn;
    const auto note = [&] { ranOn = std::this_thread::get_id(); };
    // The outer job is queued from another thread, and the join makes sure that it is there before
    // the one frame is played. That job queues the second, which has to run in the same frame. If
    // it did not, ranOn would keep the id that stands for no thread.
    std::thread([&] { dispatcher.Enqueue([&] { dispatcher.Enqueue(note); }); }).join();
    PlayFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(SdkUtilitiesTest, AnErrorPageReachesTheCallerAsAFailureWithoutItsText) {
    std::vector<WWWLoaderResult> results;
    const Scope scope;
    const auto keep = [&](const WWWLoaderResult& result) { results.push_back(result); };
    WWWLoader::Load("/no-such-page", 5, {&scope, keep});
    WWWLoader::Load("/currency/2027-03-01/?access_key=0&base=EUR", 5, {&scope, keep});
    PlayFrames(10);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Status, WWWLoaderResultStatus::Fail);
    EXPECT_EQ(results[0].Result, "");
    EXPECT_EQ(results[1].Status, WWWLoaderResultStatus::Success);
    EXPECT_TRUE(Contains(results[1].Result, R"("rates")"));
}

TEST(ConsoleHistoryTest, FoldsRepeatsAndDropsTheOldest) {
    ConsoleHistory history;
    history.restrictLogCount = true;
    history.maxLogCount = 2;
    // Only neighbours are folded: the last "a" starts a new entry instead of adding to the first.
    // That makes three entries for two places, so the oldest goes and "b" times 3 and "a" times 1
    // remain.
    for (const char* message : {"a", "b", "b", "b", "a"})
        history.Add({LogLevel::Error, message});
    ASSERT_EQ(history.Logs().size(), 2u);
    EXPECT_EQ(history.Logs().front().count, 3);
    EXPECT_EQ(history.Logs().back().count, 1);
}

TEST(ChecklistTest, ReadsColumnsAndRefusesARaggedTable) {
    // Each column becomes a list under its heading. The empty cell in the last row adds nothing,
    // so the first list has one key and the second has two.
    const ListLoader::Checklist expected{{"Common keys", {"app_launch"}}, {"1.4", {"session_id", "playing_days"}}};
    EXPECT_EQ(ListLoader::ReadChecklist("Common keys,1.4\r\napp_launch ,session_id\r\n,playing_days\r\n"), expected);
    EXPECT_THROW(ListLoader::ReadChecklist("a,b\nonly"), std::runtime_error);
    // This table is even, but two columns with one name are refused as well.
    EXPECT_THROW(ListLoader::ReadChecklist("a,a\nx,y"), std::runtime_error);
}

} // namespace
