/*
 * Sends web calls through libcurl without blocking a frame. Each call is a routine that owns one
 * exchange, with its own easy handle and body, while the exchanges share one multi handle in the
 * session. Once a frame the routine polls its exchange, and results wait in the session, by
 * handle, until their own exchange asks. A finished transfer becomes a response or a web error for
 * the caller. An exchange must leave the session before its handle is freed, and keeps the session
 * alive until then.
 */
#include "platform/web/http_client.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "platform/answer.h"

#include <curl/curl.h>

namespace {

// Many times our largest bundle.
constexpr size_t maxBodyBytes = 64 * 1024 * 1024;
constexpr long bufferBytes = 512 * 1024;
constexpr long maxRedirects = 3;

} // namespace

// The connections, which calls share.
class HttpClient::Session {
public:
    explicit Session(std::string serviceUrl) : serviceUrl(std::move(serviceUrl)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Add(CURL* easy) {
        // A call that could not be added gets a result at once, so its next poll ends it as a
        // network error instead of waiting for a message that never comes.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            results[easy] = CURLE_FAILED_INIT;
    }

    void Remove(CURL* easy) {
        curl_multi_remove_handle(multi, easy);
        // A later handle may get the same address, and must not find this call's result.
        results.erase(easy);
    }

    // Moves every call along without waiting, and gives this one's result if it has ended.
    std::optional<CURLcode> Poll(CURL* easy) {
        int count = 0;
        curl_multi_perform(multi, &count);
        // curl hands out each message once, and it may belong to another call, so it is kept until
        // that call polls.
        while (const CURLMsg* message = curl_multi_info_read(multi, &count))
            results[message->easy_handle] = message->data.result;
        return results.contains(easy) ? std::optional(results[easy]) : std::nullopt;
    }

    // A host that cannot be found is said once: the game then plays as without the web, which it may also be.
    void TellIfUnknown(CURLcode result) {
        if (result == CURLE_COULDNT_RESOLVE_HOST && !std::exchange(isUnknownHostTold, true))
            Log::Error("The web service {} cannot be found, as no host of that name is known: the game plays offline",
                       serviceUrl);
    }

private:
    std::string serviceUrl;
    CURLM* multi;
    std::map<CURL*, CURLcode> results;
    bool isUnknownHostTold = false;
};

// One call and its answer.
class HttpClient::Exchange {
public:
    Exchange(std::shared_ptr<Session> shared, const std::string& url, const Call& call) : session(std::move(shared)) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Glimmerfen/" GLIMMERFEN_VERSION);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, bufferBytes);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Append);
        // curl keeps the address of this member, so an exchange must stay where it was made.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        // curl copies the form up to its first null byte and sends a POST; without a form the call
        // is a GET.
        if (call.form)
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, call.form->c_str());
        SetLimits(call.timeout);
        session->Add(easy);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        session->Remove(easy);
        curl_easy_cleanup(easy);
    }

    std::optional<WebResponse> Poll(const Transfer<WebResponse>& progress) {
        const std::optional<CURLcode> result = session->Poll(easy);
        curl_off_t expected = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        progress.SetBytes(std::ssize(body), std::max<int64_t>(expected, 0));

        if (!result)
            return std::nullopt;
        session->TellIfUnknown(*result);
        // The limits on the whole call, on connecting and on silence all end as a timeout; other
        // failures, such as a body over the limit, are network errors. An HTTP error status still
        // counts as CURLE_OK and goes on to Received.
        if (result != CURLE_OK)
            return WebResponse{result == CURLE_OPERATION_TIMEDOUT ? WebError::Timeout : WebError::Network};
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return Received(static_cast<int>(status), std::move(body));
    }

private:
    // Certificates and host names are verified by default, and a redirect may lead only to where that is so.
    void SetLimits(double timeout) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE, static_cast<long>(maxBodyBytes));
        // 2.5 seconds become 2500. Zero or less gives 0, which curl takes as no limit on the whole
        // call; the limits below still end one that stalls.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ToInt<long>(std::max(timeout, 0.0) * 1000));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ToInt<long>(silenceSeconds));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, ToInt<long>(silenceSeconds));
    }

    // Taking nothing ends the call: that bounds a body whose size was not announced.
    static size_t Append(char* bytes, size_t, size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        if (body.size() + count > maxBodyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    std::shared_ptr<Session> session;
    CURL* easy = curl_easy_init();
    std::string body;
};

HttpClient::HttpClient(std::string serviceUrl)
    : serviceUrl(serviceUrl), session(std::make_shared<Session>(std::move(serviceUrl))) {}

void HttpClient::Send(Call call) {
    Routines::Start(this, Run(std::move(call)));
}

Routine HttpClient::Run(Call call) {
    Exchange exchange(session, serviceUrl + call.path, call);
    std::optional<WebResponse> response;
    // A call given up closes its connection as the exchange goes.
    while (!response && !call.transfer.IsDone()) {
        co_await NextFrame();
        response = exchange.Poll(call.transfer);
    }
    // Without a response the transfer was already done, so there is nothing to finish.
    if (response)
        call.transfer.Finish(std::move(*response));
}
