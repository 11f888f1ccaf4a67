/*
 * Caches two queues from the preferences, private data and events, loading each on first use and
 * keeping it in memory from then on. SaveCachedData writes back only the private queue.
 */
#include "services/framework/backend/UserDataServices.h"

#include "platform/core/Log.h"
#include "platform/reflection/JsonRecord.h"
#include "platform/services/Services.h"

namespace tb {
namespace {

constexpr const char* kPrivateDataKey = "PRIVATE_DATAQUEUE_V1";
constexpr const char* kEventsKey = "EVENT_STREAM_CACHED";

template <class Queue> Queue& Loaded(std::optional<Queue>& queue, const char* key) {
    if (!queue) {
        // Empty text gives an empty queue without reaching the parser.
        const std::string text = PlayerPrefs_T::GetString(key);
        queue = text.empty() ? Queue() : JsonRecord::FromText<Queue>(text);
    }
    return *queue;
}

} // namespace

// With a backend, these two would start an upload.
void UserDataServices::Init() {
    OnDataChange.ThrottleFrame().Subscribe({});
    OnStreamEventChange.ThrottleFrame().Subscribe({});
}

std::map<std::string, DataField>& UserDataServices::PrivateDataQueueNew() {
    return Loaded(m_PrivateData, kPrivateDataKey);
}

std::map<std::string, EventStreamData>& UserDataServices::Event_queue() { return Loaded(m_Events, kEventsKey); }

void UserDataServices::SaveCachedData() {
    if (!private_change)
        return;
    try {
        // The accessor loads the stored queue first, so saving before any other use writes it back
        // instead of blanking it.
        PlayerPrefs_T::SetString(kPrivateDataKey, JsonRecord::ToText(PrivateDataQueueNew()), true);
        // Cleared only after the write, so one that throws is tried again at the next call.
        private_change = false;
    } catch (const std::exception& error) {
        Log::Error("Save Error{}", error.what());
    }
}

bool UserDataServices::NonternetConnection() { return !Services::IsInternetReachable(); }

} // namespace tb
