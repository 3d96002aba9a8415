#pragma once

#include "engine/core/routine.h"
#include "platform/web/web_client.h"

// The web service on another machine. Calls run side by side and are moved along once a frame, on the main thread.
class HttpClient final : public WebClient {
public:
    explicit HttpClient(std::string serviceUrl);

private:
    class Session;
    class Exchange;

    void Send(Call call) override;
    Routine Run(Call call);

    std::string serviceUrl;
    // Shared with the calls under way, which may be cleared away after the client.
    std::shared_ptr<Session> session;
};
