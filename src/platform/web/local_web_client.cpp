#include "platform/web/local_web_client.h"

#include "engine/core/math.h"
#include "platform/device/wall_clock.h"
#include "platform/services.h"

namespace {

// A bundle comes in a few steps, so that its progress can be seen. Everything else fits into the first.
constexpr int64_t bytesPerFrame = 256 * 1024;

} // namespace

void LocalWebClient::Send(Call call) {
    Routines::Start(this, Deliver(std::move(call)));
}

Routine LocalWebClient::Deliver(Call call) {
    co_await NextFrame();
    WebReply reply = service.Handle(call.path.substr(0, call.path.find('?')), ToInt<int64_t>(Services::Clock().Now()));

    const int64_t size = std::ssize(reply.body);
    for (int64_t sent = bytesPerFrame; sent < size; sent += bytesPerFrame) {
        call.transfer.SetBytes(sent, size);
        co_await NextFrame();
    }
    call.transfer.SetBytes(size, size);
    call.transfer.Finish(Received(reply.status, std::move(reply.body)));
}
