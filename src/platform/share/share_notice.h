#pragma once

#include "platform/service_screen.h"

#include <filesystem>

class Text;

// Tells the player in which folder what they shared is waiting.
class ShareNotice final : public ServiceScreen {
public:
    static void Show(const std::filesystem::path& folder);

    void Fields(Binder& b) override;

private:
    Ref<Text> place;
};
