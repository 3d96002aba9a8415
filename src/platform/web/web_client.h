#pragma once

#include "engine/core/request.h"

#include <cstdint>
#include <map>
#include <string>

// A request that also tells how much of it has arrived. Whoever asked may give it up by finishing it first, with a
// failure: the work then stops.
template <class T>
class Transfer : public Request<T> {
public:
    int64_t BytesReceived() const { return bytes->received; }
    // 0 until the other side has said.
    int64_t BytesExpected() const { return bytes->expected; }

    // For whoever does the work.
    void SetBytes(int64_t received, int64_t expected) const {
        *bytes = {received, expected};
        this->SetProgress(expected > 0 ? std::min(static_cast<float>(received) / static_cast<float>(expected), 1.f)
                                       : 0);
    }

private:
    struct Bytes {
        int64_t received = 0;
        int64_t expected = 0;
    };

    std::shared_ptr<Bytes> bytes = std::make_shared<Bytes>();
};

// Network covers whatever kept a whole answer from arriving: no connection, a body cut short, or one too large.
enum class WebError { None, Network, Timeout, Http };

struct WebResponse {
    WebError error = WebError::None;
    int status = 0;
    std::string body = {}; // Empty on any error.

    bool Succeeded() const { return error == WebError::None; }
};

using WebForm = std::map<std::string, std::string>;

// Talks to the publisher's web service. An address is a path on it, with any query:
//
//     /timestamp.php   /iseu.php   /currency/<date>/   /vn-assets/<folder>/<name>[.manifest]   /seasons/<event>
//
// The events are bugs, merfolk, dragons, avians, monsters, fantasy_forest and new_year.
class WebClient : public Owner {
public:
    // Time-outs are in real seconds. With 0, a call ends once nothing has arrived for a good while.
    Transfer<WebResponse> Get(const std::string& path, double timeout = 0);
    Transfer<WebResponse> Post(const std::string& path, const WebForm& form, double timeout = 0);

    // False when the device knows that it is offline.
    bool IsReachable() const;

protected:
    struct Call {
        std::string path;
        std::optional<std::string> form; // Encoded; a POST has one.
        double timeout = 0;
        Transfer<WebResponse> transfer = {};
    };

    // What a whole answer with that status amounts to.
    static WebResponse Received(int status, std::string body);

private:
    Transfer<WebResponse> Start(Call call);
    virtual void Send(Call call) = 0;
};

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
