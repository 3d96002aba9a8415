#pragma once

#include <string>
#include <string_view>

// Bug reports and feedback, as mails to the publisher's support that the player's mail program opens.
class ReportController {
public:
    // From now on the last few errors are kept for the next report.
    static void SubscribeToEngineLog();

    // `additionalData` is any bytes, such as the save.
    static void SendReport(std::string_view additionalData);
    static void SendFeedback(std::string_view message, std::string_view additionalData);

    // A mail's body: the kept errors, which are then forgotten, the data and the device, each in Base64.
    static std::string CreateReportMessage(std::string_view additionalData);
};
