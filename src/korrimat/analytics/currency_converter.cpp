#include "korrimat/analytics/currency_converter.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/text/unicode.h"
#include "korrimat/utils/www_loader.h"
#include "platform/device/wall_clock.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace {

constexpr float timeoutSeconds = 20;

struct RatesAnswer {
    // Units of each currency for one euro.
    std::map<std::string, double> rates;

    double Of(const std::string& code) const { return rates.contains(code) ? rates.at(code) : 0; }
    void Fields(Archive& a) { a("rates", rates); }
};

RatesAnswer currencyValues;
// Where the rates were asked for, without the access key.
std::string ratesPath = "/currency/";

} // namespace

void CurrencyConverter::Init() {
    const std::string yesterday = Services::Clock().LocalText("%Y-%m-%d", -1);
    Log::Info("LOADING: CurrencyConverter for date {}", yesterday);
    ratesPath = fmt::format("/currency/{}/", yesterday);
    // This holds the access key, and so stays out of the log.
    const std::string link = fmt::format("/currency/{}/?access_key={}&base=EUR", yesterday,
                                         EscapeUrl(Services::Settings().currencyAccessKey));
    WWWLoader::Load(link, timeoutSeconds, {Application(), &CurrencyConverter::ParseResult});
}

void CurrencyConverter::ParseResult(const WWWLoaderResult& result) {
    if (result.Status == WWWLoaderResultStatus::Fail)
        return;
    // The game plays as well without rates; only the reports lack their dollar amounts. An answer that cannot be read
    // leaves the rates that there are.
    RatesAnswer answer;
    try {
        Archive::Read(result.Result, answer);
    } catch (const std::runtime_error& error) {
        Log::Error("The currency rates of {} cannot be read: {}", ratesPath, error.what());
        return;
    }
    if (answer.rates.empty()) {
        Log::Error("The currency rates of {} cannot be read: they hold no rates", ratesPath);
        return;
    }
    currencyValues = std::move(answer);
}

double CurrencyConverter::ConvertToUSD(std::string_view currencyCode, double price) {
    const double rate = currencyValues.Of(ToUpper(currencyCode));
    const double dollars = rate > 0 ? currencyValues.Of("USD") * (price / rate) : 0;
    // The result goes into saved sums, which one infinity would spoil for good.
    return std::isfinite(dollars) ? dollars : 0;
}

void CurrencyConverter::Reset() {
    currencyValues = {};
    ratesPath = "/currency/";
}
FORGOTTEN_WITH_THE_RUN(CurrencyConverter::Reset);
