#include "korrimat/localization/system_language.h"

#include "platform/device/device_service.h"
#include "platform/services.h"

SystemLanguage DeviceLanguage() {
    using enum SystemLanguage;
    static constexpr std::pair<std::string_view, SystemLanguage> byCode[] = {
        {"en", English},   {"de", German},  {"ru", Russian}, {"fr", French},     {"pl", Polish},
        {"es", Spanish},   {"it", Italian}, {"cs", Czech},   {"pt", Portuguese}, {"ro", Romanian},
        {"hu", Hungarian}, {"nl", Dutch},   {"da", Danish},  {"sv", Swedish}};

    for (const auto& [code, language] : byCode) {
        if (code == Services::Device().UserLocale().language)
            return language;
    }
    return Unknown;
}
