#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tb {

/// A value in a JSON asset. Every read is checked: a missing field, a wrong type or a broken rule throws a `FatalError`
/// that names the file and the field.
class AssetNode {
public:
    /// `file` is only used in messages.
    static AssetNode Parse(std::string_view text, std::string file);

    AssetNode operator[](std::string_view field) const;
    bool Has(std::string_view field) const;
    std::vector<AssetNode> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, AssetNode>> Members() const;

    bool Bool() const;
    int Int() const;
    int Int(int min, int max) const;
    float Float() const;
    float Float(float min, float max) const;
    /// Above 0.
    float Positive() const;
    std::string String() const;
    bool IsString() const;
    std::vector<int> Ints() const;
    std::vector<std::string> Strings() const;
    tb::Vec2 Vec2() const;
    tb::Vec3 Vec3() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    tb::Color Color() const;

    /// The enumerator whose value is the position of this text among the names.
    template <class E> E Enum(std::initializer_list<std::string_view> names) const { return E(IndexAmong(names)); }

    void Require(bool condition, std::string_view rule) const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The value as compact JSON text.
    std::string Dump() const;

private:
    struct Document;
    AssetNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string field);
    int IndexAmong(std::initializer_list<std::string_view> names) const;
    std::vector<float> Floats(std::size_t count) const;

    std::shared_ptr<const Document> m_Document;
    const nlohmann::ordered_json* m_Value;
    std::string m_Field;
};

namespace Assets {
/// By its path below the assets folder, such as "tuning/player.json". A file is parsed once per run.
AssetNode Load(const std::string& path);
/// A JSON file anywhere, read afresh.
AssetNode LoadFile(const std::filesystem::path& file);
/// The sorted names of the entries of a folder below the assets folder.
std::vector<std::string> List(const std::string& folder);
} // namespace Assets

} // namespace tb
