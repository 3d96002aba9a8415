/*
 * Merges equal neighbours into one counted entry, so the limit applies to entries and not to
 * repeats.
 */
#include "korrimat/debug/console_history.h"

#include "engine/text/unicode.h"

std::string LogEntry::GetTruncatedMessage() const {
    return message.size() <= maxMessageLength ? message : EncodeUtf8(DecodeUtf8(message).substr(0, maxMessageLength));
}

void ConsoleHistory::Add(LogEntry entry) {
    if (!logs.empty() && logs.back().type == entry.type && logs.back().message == entry.message) {
        ++logs.back().count;
        return;
    }
    logs.push_back(std::move(entry));
    // A loop, because the limit may have been switched on or lowered since the last entry.
    while (restrictLogCount && logs.size() > maxLogCount)
        logs.pop_front();
}
