/*
 * Turns GET and POST calls into one Call and answers those that can't go out with a delayed
 * failure; the rest go to the derived class's Send. Either way the caller gets the transfer back
 * to wait on.
 */
#include "platform/web/web_client.h"

#include "platform/answer.h"

namespace {

// The map sorts the fields by name: a = "1 2" and b = "x&y" give "a=1%202&b=x%26y". An empty form
// gives empty text, yet the call still has a form and so stays a POST.
std::string EncodeForm(const WebForm& form) {
    std::string text;
    for (const auto& [name, value] : form)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    return text;
}

} // namespace

Transfer<WebResponse> WebClient::Get(const std::string& path, double timeout) {
    return Start({path, std::nullopt, timeout});
}

Transfer<WebResponse> WebClient::Post(const std::string& path, const WebForm& form, double timeout) {
    return Start({path, EncodeForm(form), timeout});
}

bool WebClient::IsReachable() const {
    return Services::Mode(Service::Web) != ServiceMode::Fail;
}

Transfer<WebResponse> WebClient::Start(Call call) {
    // Copied first, because Send takes the call by move while the return still needs the transfer.
    const Transfer<WebResponse> transfer = call.transfer;
    const auto fail = [&](WebError error, double seconds) {
        Later(
            this, [transfer, error] { transfer.Finish({error}); }, seconds);
    };
    // Put after the host's name, anything but a path could name another host.
    if (!IsReachable() || !call.path.starts_with('/'))
        fail(WebError::Network, 0);
    else if (Services::Mode(Service::Web) == ServiceMode::Silent)
        fail(WebError::Timeout, call.timeout > 0 ? std::min(call.timeout, silenceSeconds) : silenceSeconds);
    else
        Send(std::move(call));
    return transfer;
}

WebResponse WebClient::Received(int status, std::string body) {
    // A 204 keeps its body; a 301 becomes an Http error with its status and no body.
    const bool isSuccess = status >= 200 && status < 300;
    return isSuccess ? WebResponse{WebError::None, status, std::move(body)} : WebResponse{WebError::Http, status};
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    // Goes byte by byte, so a space becomes %20 and a UTF-8 "é" becomes %C3%A9.
    for (const char c : text) {
        if (plain.find(c) != plain.npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}
