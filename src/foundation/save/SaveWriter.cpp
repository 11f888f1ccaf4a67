/*
 * Turns the containers into JSON by recursion: a record visits its fields and calls `Write` on
 * each, which leads through pointers, lists and maps down to plain values. Members stand in the
 * order of the visit. The lists of placed pieces that the store lacks are removed at the end.
 */
#include "foundation/save/SaveFormat.h"
#include "foundation/save/SavedFields.h"
#include "platform/storage/JsonText.h"

#include <nlohmann/json.hpp>

namespace tb {
namespace {

using Json = nlohmann::ordered_json;

// Members of a struct see one another whatever their order, which the mutual recursion of these
// overloads needs.
struct Writer {
    static Json Write(bool value) { return value; }
    static Json Write(int value) { return value; }
    static Json Write(float value) { return JsonText::Number(value); }
    static Json Write(const std::string& value) { return value; }
    // Saved by number, so reordering the enumerators would change what existing saves mean.
    static Json Write(BoxSize value) { return int(value); }
    static Json Write(PlayerPaymentType value) { return int(value); }

    template <class T> static Json Write(const std::shared_ptr<T>& shared) { return shared ? Write(*shared) : Json(); }

    template <class T> static Json Write(const std::vector<T>& list) {
        // Made an array explicitly, since an empty list would otherwise become null, which the
        // reader rejects.
        Json items = Json::array();
        for (const T& item : list)
            items.push_back(Write(item));
        return items;
    }

    template <class T> static Json Write(const OrderedMap<int, T>& map) {
        Json members = Json::object();
        for (const auto& [id, value] : map)
            members[std::to_string(id)] = Write(value);
        return members;
    }

    template <class Record> static Json Write(const Record& record) {
        Json members = Json::object();
        std::size_t count = 0;
        SavedFields::Visit(record, [&](const char*, const auto&) { ++count; });
        members.get_ref<Json::object_t&>().reserve(count); // growing would copy every member so far, whole
        SavedFields::Visit(record, [&](const char* name, const auto& value) { members[name] = Write(value); });
        return members;
    }
};

} // namespace

Json SaveFormat::Write(const SaveContainers& containers) {
    Json save = Writer::Write(containers);
    // Erasing the name, rather than leaving an empty list, lets the reader tell a missing list
    // from an empty one.
    SavedFields::VisitPlacedLists(*containers.Progression, [&](const char* name, const auto&, bool has) {
        if (!has)
            save["Progression"].erase(name);
    });
    return save;
}

} // namespace tb
