#pragma once

#include "platform/web/web_client.h"

enum class WWWLoaderResultStatus { Success, Fail };

struct WWWLoaderResult {
    WWWLoaderResultStatus Status = WWWLoaderResultStatus::Fail;
    std::string Result = {}; // Empty on failure.
};

// Fetches a text from the publisher's web service.
class WWWLoader {
public:
    // Gives up after `breakTime`, cut to whole seconds. With a form it posts.
    static void Load(const std::string& link, float breakTime, Callback<const WWWLoaderResult&> callback,
                     const std::optional<WebForm>& postData = std::nullopt);
};
