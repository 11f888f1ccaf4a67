#pragma once

#include "foundation/messaging/SingletonClass.h"
#include "foundation/preferences/PlayerPrefs_T.h"
#include "foundation/startup/ApplicationStart.h"
#include "platform/streams/Subject.h"
#include "services/framework/backend/DataRecords.h"

#include <map>

namespace tb {

/// Keeps the data and events that wait for a backend in the preferences. Nothing uploads them.
class UserDataServices final : public SingletonClass<UserDataServices>, public IService {
public:
    std::string ReasonUpdateData;
    bool private_change = true;
    Subject<Unit> OnDataChange;
    Subject<Unit> OnStreamEventChange;

    void Init() override;

    // Each is read from its preference on first use.
    std::map<std::string, DataField>& PrivateDataQueueNew();
    std::map<std::string, EventStreamData>& Event_queue();
    void SaveCachedData();

    static int DataEventCount() { return PlayerPrefs_T::GetInt("DATA_EVENT_COUNT"); }
    static void SetDataEventCount(int count) { PlayerPrefs_T::SetInt("DATA_EVENT_COUNT", count, true); }
    static int DataChangeCount() { return PlayerPrefs_T::GetInt("DATA_CHANGE_COUNT"); }
    static void SetDataChangeCount(int count) { PlayerPrefs_T::SetInt("DATA_CHANGE_COUNT", count, true); }
    static bool NonternetConnection();

    // These also hold for an optional of the type.
    static bool IsInteger(const std::type_info& type) { return IsAmong<std::int32_t, std::int64_t>(type); }
    static bool IsNumericFloat(const std::type_info& type) { return IsAmong<float, double>(type); }
    static bool IsString(const std::type_info& type) { return IsAmong<std::string>(type); }

private:
    template <class... Types> static bool IsAmong(const std::type_info& type) {
        return ((type == typeid(Types) || type == typeid(std::optional<Types>)) || ...);
    }

    std::optional<std::map<std::string, DataField>> m_PrivateData;
    std::optional<std::map<std::string, EventStreamData>> m_Events;
};

} // namespace tb
