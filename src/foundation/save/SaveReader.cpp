#include "foundation/save/ClampSaved.h"
#include "foundation/save/SaveFormat.h"
#include "foundation/save/SavedFields.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tb {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any game, yet with room to go on counting and adding without overflow.
constexpr double kLargestInteger = 1e9;
constexpr double kLargestFloat = 1e12;
constexpr float kFarthestCoordinate = 1000; // metres

/// Each `Read` answers whether the value could be used.
class Reader {
public:
    bool Read(const Json& json, bool& value) { return Plain(json, json.is_boolean(), value); }
    bool Read(const Json& json, std::string& value) { return Plain(json, json.is_string(), value); }
    bool Read(const Json& json, int& value) { return Number(json, kLargestInteger, value); }
    bool Read(const Json& json, float& value) { return Number(json, kLargestFloat, value); }
    bool Read(const Json& json, BoxSize& value) { return Enumerator(json, kBoxSizeCount, value); }
    bool Read(const Json& json, PlayerPaymentType& value) {
        return Enumerator(json, int(PlayerPaymentType::STAFF) + 1, value);
    }

    bool Read(const Json& json, TransformData& pose) {
        if (!Fields(json, pose))
            return false;
        const Vec3 near = glm::clamp(pose.Position, -kFarthestCoordinate, kFarthestCoordinate);
        if (std::exchange(pose.Position, near) != near)
            Report("lies outside the world");
        if (std::abs(glm::length(pose.Rotation) - 1) > 0.001f)
            pose.Rotation = glm::length(pose.Rotation) > 0.001f ? glm::normalize(pose.Rotation) : Quat();
        return true;
    }

    template <class T> bool Read(const Json& json, std::shared_ptr<T>& shared) {
        if (!shared)
            shared = std::make_shared<T>();
        return Read(json, *shared);
    }

    template <class T> bool Read(const Json& json, std::vector<T>& list) {
        if (!json.is_array())
            return Report("is not a list");
        list.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (T item{}; Below(std::to_string(i), json[i], item))
                list.push_back(std::move(item));
        }
        return true;
    }

    template <class T> bool Read(const Json& json, OrderedMap<int, T>& map) {
        if (!json.is_object())
            return Report("is not a map");
        map.clear();
        for (const auto& [key, member] : json.items()) {
            const std::optional<int> id = Parse<int>(key);
            if (!id)
                Report("has a key that is no id");
            else if (T value{}; Below(key, member, value))
                map[*id] = value;
        }
        return true;
    }

    template <class Record> bool Read(const Json& json, Record& record) { return Fields(json, record); }

private:
    template <class T> bool Plain(const Json& json, bool isOfType, T& value) {
        if (!isOfType)
            return Report("has the wrong type");
        value = json.get<T>();
        return true;
    }

    template <class T> bool Number(const Json& json, double largest, T& value) {
        if (!json.is_number() || !(std::abs(json.get<double>()) <= std::numeric_limits<float>::max()))
            return Report("is not a finite number");
        if (std::abs(json.get<double>()) > largest)
            Report("is out of range");
        value = T(std::clamp(json.get<double>(), -largest, largest));
        return true;
    }

    template <class Enumeration> bool Enumerator(const Json& json, int count, Enumeration& value) {
        int number = 0;
        if (!Read(json, number))
            return false;
        if (number < 0 || number >= count)
            return Report("is out of range");
        value = Enumeration(number);
        return true;
    }

    template <class Record> bool Fields(const Json& json, Record& record) {
        if (!json.is_object())
            return Report("is not a record");
        SavedFields::Visit(record, [&](const char* name, auto& value) {
            if (const auto member = json.find(name); member != json.end())
                Below(name, *member, value);
        });
        return true;
    }

    template <class T> bool Below(std::string_view step, const Json& json, T& value) {
        m_Path.push_back(step);
        const bool usable = Read(json, value);
        m_Path.pop_back();
        return usable;
    }

    bool Report(const char* problem) const {
        Log::Warning("In the save, {} {}", fmt::join(m_Path, "."), problem);
        return false;
    }

    std::vector<std::string_view> m_Path;
};

/// Marks the lists of placed pieces that the save holds, even empty ones, as the store's own. A list that could not be
/// read was left out with a log line, as though the save lacked it. A store that was played always has a counter, as
/// the last one cannot be packed; older versions saved a new game with all four lists empty. So in a save whose list of
/// counters is empty, an empty list is taken for one that the store never had.
void NoteHeldLists(const Json& save, SaveContainers::ProgressionContainer& progression) {
    const auto store = save.find("Progression");
    if (store == save.end() || !store->is_object())
        return;
    const auto isList = [&](const char* name) {
        const auto list = store->find(name);
        return list != store->end() && list->is_array();
    };
    const bool newGame = isList("CheckoutDatas") && progression.CheckoutDatas->empty();
    SavedFields::VisitPlacedLists(progression, [&](const char* name, const auto& records, bool& has) {
        if (isList(name) && !(newGame && records.empty()))
            has = true; // a list that is missing here keeps what the containers knew
    });
}

} // namespace

void SaveFormat::Read(const Json& save, SaveContainers& containers) {
    Reader().Read(save, containers);
    NoteHeldLists(save, *containers.Progression);
    containers.Progression->OnLoadData();
    ClampSaved("day", containers.Progression->CurrentDay, 1);
    ClampSaved("count of checkouts", containers.Progression->CompletedCheckoutCount, 0);
    ClampSaved("tutorial step", containers.Onboarding->Step, 0);
}

} // namespace tb
