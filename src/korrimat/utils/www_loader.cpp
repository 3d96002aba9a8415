/*
 * Sends a GET, or a POST when there is a form, and boils the web response down to a status and a
 * text for the callback.
 */
#include "korrimat/utils/www_loader.h"

#include "platform/services.h"

#include <cmath>

void WWWLoader::Load(const std::string& link, float breakTime, Callback<const WWWLoaderResult&> callback,
                     const std::optional<WebForm>& postData) {
    // Cuts toward zero: 7.9 becomes 7, and 0.5 becomes 0.
    const double timeout = std::trunc(breakTime);
    WebClient& web = Services::Web();
    const Transfer<WebResponse> request = postData ? web.Post(link, *postData, timeout) : web.Get(link, timeout);
    request.Then(Application(), [callback = std::move(callback)](const WebResponse& response) {
        // An error page is no answer, so none of it reaches the caller.
        if (!response.Succeeded())
            return callback({WWWLoaderResultStatus::Fail, ""});
        callback({WWWLoaderResultStatus::Success, response.body});
    });
}
