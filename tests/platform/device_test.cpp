/*
 * Starts the services in-process, some with a JSON overlay on the settings, and checks what they
 * keep, refuse, write to disk or report. A bad setting shows as a std::runtime_error from the
 * TestServices constructor, so those tests build the fixture inside a try block and look at the
 * message. The later tests drive the device, share and analytics services through Services, and
 * read back the files that sharing and analytics leave. A service's mode set with SetMode holds
 * for the calls that follow, so the sharing test puts each one back to Ok before it goes on.
 */
#include "engine/assets/content.h"
#include "platform/analytics/analytics_log.h"
#include "platform/device/device_service.h"
#include "platform/settings.h"
#include "platform/share/share_service.h"
#include "support/services_fixture.h"
#include "support/test_owner.h"

namespace fs = std::filesystem;

namespace {

TEST(Settings, AnOverlayChangesOnlyWhatItNames) {
    const TestServices services(R"({"device_id": "phone", "save_key": "00010203040506fF", "links": {"market": ""},
                                    "remote_settings": {"IdQuota": 3, "AsteroidSpawnTime": 0.5}})");
    EXPECT_EQ(Services::Device().Id(), "phone");
    // The key is read as pairs of hex digits in either case: sixteen digits make eight bytes, and
    // the last pair, "fF", is 255.
    EXPECT_EQ(Services::Settings().saveKey, (Cipher::Block{0, 1, 2, 3, 4, 5, 6, 255}));
    EXPECT_EQ(Services::Settings().links.at("market").android, "");
    EXPECT_NE(Services::Settings().links.at("share").android, "");
    // The fallback of -10 must lose to the overlay's 3.
    EXPECT_EQ(Services::Remote().GetInt("IdQuota", -10), 3);
    EXPECT_EQ(Services::Remote().GetFloat("AsteroidSpawnTime"), 0.5f);
    EXPECT_EQ(Services::Remote().GetFloat("RocketAcceleration", 2), 2);
    EXPECT_EQ(Services::Remote().GetString("androidVersionUpdate"), "0");
}

TEST(Settings, ABadSettingIsNamed) {
    // Each case pairs an overlay with words that the error must hold. The first key is misspelt on
    // purpose: an unknown name has to be refused rather than ignored, or a typing error would
    // leave the default in force unnoticed.
    const std::pair<const char*, const char*> cases[] = {{R"({"servce_url": ""})", "servce_url"},
                                                         {R"({"service_url": "file:///etc"})", "service_url"},
                                                         {R"({"save_vector": "12345"})", "save_vector"},
                                                         {R"({"save_salt": 5})", "save_salt"},
                                                         {R"({"links": {"shop": ""}})", "shop"},
                                                         {R"({"remote_settings": {"IdQuota": []}})", "IdQuota"},
                                                         {"[]", "must be an object"},
                                                         {"{", "not JSON"}};
    for (const auto& [json, named] : cases) {
        try {
            const TestServices services(json);
            // Reached only when the constructor did not throw. ADD_FAILURE doesn't end the test,
            // so the remaining cases still run.
            ADD_FAILURE() << json;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

// An address that no call could reach stops the start, where it would otherwise look like the web being away.
TEST(Settings, AServiceAddressThatCannotWorkIsNamed) {
    // Ports are tried on both sides of the range and left empty after the colon. The raw string
    // keeps \r\n as backslashes and letters, which the JSON parser then turns into real line
    // breaks; written as real ones here, they would make the overlay invalid JSON before the
    // address was looked at.
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:0", "a port from 1 to 65535"},
        {"http://127.0.0.1:70000", "a port from 1 to 65535"},
        {"https://example.com:/", "a port from 1 to 65535"},
        {"http://exa mple.com", "no spaces"},
        {R"(http://example.com/\r\nHost: elsewhere)", "line breaks"},
        {"http://:8080", "name a host"},
        {"http://-example.com", "name a host"},
        {"http://[::1", "name a host"},
        {"FILE:///etc/passwd", "begins with http:// or https://"},
    };
    for (const auto& [url, complaint] : cases) {
        try {
            const TestServices services(fmt::format(R"({{"service_url": "{}"}})", url));
            ADD_FAILURE() << url;
        } catch (const std::runtime_error& error) {
            const std::string said = error.what();
            EXPECT_NE(said.find("\"service_url\""), said.npos) << said;
            EXPECT_NE(said.find(complaint), said.npos) << said;
        }
    }
    // Each address comes with the form in which it is kept. An empty one is accepted, the slash
    // after a bare host and port is dropped, a path such as /base stays, and 65535 is the highest
    // port that passes.
    const std::pair<const char*, const char*> sound[] = {{"", ""},
                                                         {"http://127.0.0.1:65535/", "http://127.0.0.1:65535"},
                                                         {"https://example.com", "https://example.com"},
                                                         {"http://[::1]:8080/base", "http://[::1]:8080/base"}};
    for (const auto& [url, kept] : sound) {
        const TestServices services(fmt::format(R"({{"service_url": "{}"}})", url));
        EXPECT_EQ(Services::Settings().serviceUrl, kept);
    }
}

TEST(Device, ReadsLocaleNames) {
    // The expected text joins language, country and decimal separator with spaces, so "ru", which
    // has no country, gives two spaces before its comma. The encoding and the @ part are left out,
    // and the C locale counts as American English.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8@euro", "de AT ,"}, {"ru", "ru  ,"}, {"en_GB", "en GB ."}, {"C.UTF-8", "en US ."}};
    for (const auto& [name, expected] : cases) {
        const Locale locale = Locale::Named(name);
        EXPECT_EQ(locale.language + " " + locale.country + " " + locale.decimalSeparator, expected);
    }
}

TEST(Device, OpensOnlyWebAndMailLinks) {
    const TestServices services;
    EXPECT_TRUE(Services::Device().OpenUrl("mailto:support@example.com"));
    for (const char* url : {"", "file:///etc/passwd", "--help"})
        EXPECT_FALSE(Services::Device().OpenUrl(url)) << url;
}

TEST(Sharing, GivesEachShareAFolderAndReportsFailure) {
    const TestServices services;
    std::vector<fs::path> folders;
    Services::Share().Delivered.Add(TestOwner(), [&](const fs::path& folder) { folders.push_back(folder); });

    EXPECT_EQ(Await(Services::Share().Share({"Look", "A new creature", "pixels"})), ShareResult::Shared);
    EXPECT_EQ(Await(Services::Share().Share({.text = "Only words"})), ShareResult::Shared);
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    EXPECT_EQ(Await(Services::Share().Share({})), ShareResult::Failed);
    // The disk has to work again before the next share, or that one could fail because of the disk
    // and prove nothing about a silent share service.
    Services::SetMode(Service::Disk, ServiceMode::Ok);
    Services::SetMode(Service::Share, ServiceMode::Silent);
    EXPECT_EQ(Await(Services::Share().Share({})), ShareResult::Failed);
    Services::SetMode(Service::Share, ServiceMode::Ok);

    // Only the two shares that succeeded were announced. This is an ASSERT because the lines below
    // index into the list.
    ASSERT_EQ(folders.size(), 2);
    // A title is set apart from the text by a blank line; without a title, the message is the text
    // alone.
    EXPECT_EQ(ReadFile(folders[0] / "message.txt"), "Look\n\nA new creature\n");
    EXPECT_EQ(ReadFile(folders[0] / "picture.png"), "pixels");
    EXPECT_EQ(ReadFile(folders[1] / "message.txt"), "Only words\n");
}

TEST(AnalyticsLog, HonoursTheOptOutAndStaysBounded) {
    const TestServices services;
    const fs::path file = Services::DataFolder() / "analytics.jsonl";
    AnalyticsService& analytics = Services::Analytics(AnalyticsChannel::Product);
    analytics.LogEvent("too early");
    analytics.SetOptOut(true);
    analytics.Start("key");
    analytics.LogEvent("unwanted");
    analytics.SetOptOut(false);
    analytics.LogEvent("Merge", {{"level", 3}});
    // The whole file is compared, so the event logged before Start and the one logged while opted
    // out must have left no line. Opting in again is enough to resume, without a second Start.
    EXPECT_EQ(ReadFile(file),
              R"({"time":1803988800,"channel":"Product","kind":"event","name":"Merge","properties":{"level":3}})"
              "\n");

    // Each name fills a tenth of the limit and the JSON around it adds more, so a file has room
    // for nine such lines at most, and thirty events overflow it several times.
    for (int count = 0; count < 30; ++count)
        analytics.LogEvent(std::string(AnalyticsLog::maxFileBytes / 10, 'x'));
    EXPECT_LE(fs::file_size(file), AnalyticsLog::maxFileBytes);
    // file_size throws when there is no such file, so this also proves that the full log was moved
    // aside.
    EXPECT_LE(fs::file_size(file.string() + ".old"), AnalyticsLog::maxFileBytes);
}

} // namespace
