#pragma once

#include "engine/core/routine.h"
#include "platform/web/web_client.h"
#include "server/web_service.h"

// The web service inside the game's own process, on the device's clock. An answer takes the same frames every time.
class LocalWebClient final : public WebClient {
public:
    explicit LocalWebClient(WebService service) : service(std::move(service)) {}

private:
    void Send(Call call) override;
    Routine Deliver(Call call);

    WebService service;
};
