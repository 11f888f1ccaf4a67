/*
 * Parses JSON files and hands out nodes, each pointing at one value in a document that they share.
 * A node also carries the path of fields that led to it, extended by operator[] and Items. The
 * typed reads check the value before they convert it, and failures end in Fail, which puts file
 * and path before the rule. Load keeps parsed files for the run, while LoadFile reads anew.
 */
#include "platform/assets/Assets.h"

#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/core/RunLocal.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace tb {

// Nodes hold plain pointers into `root`, so it must not change once parsed. The shared pointer in
// each node keeps it alive. The ordered type keeps members as the file lists them.
struct AssetNode::Document {
    std::string file;
    nlohmann::ordered_json root;
};

// `value` must lie inside `document`, as only its address is kept.
AssetNode::AssetNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string field)
    : m_Document(std::move(document)), m_Value(&value), m_Field(std::move(field)) {}

AssetNode AssetNode::Parse(std::string_view text, std::string file) {
    auto document = std::make_shared<Document>();
    document->file = std::move(file);
    // The parser calls this as it goes, and true keeps the value. The limit bounds the stack that
    // recursive walks such as Dump need.
    const auto limitDepth = [&](int depth, auto, auto&) {
        if (depth > 64)
            throw FatalError(document->file + ": is nested too deeply");
        return true;
    };
    try {
        document->root = nlohmann::ordered_json::parse(text, limitDepth);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view what = error.what(); // "[json.exception.parse_error.101] parse error at line ..."
        // Cuts the bracketed prefix up to the first space. If there is no space, npos + 1 wraps to
        // 0 and the whole text stays.
        throw FatalError(fmt::format("{}: {}", document->file, what.substr(what.find(' ') + 1)));
    }
    return AssetNode(document, document->root, "");
}

AssetNode AssetNode::operator[](std::string_view field) const {
    Require(m_Value->is_object(), "must be an object");
    std::string path = m_Field.empty() ? std::string(field) : fmt::format("{}.{}", m_Field, field);
    const auto found = m_Value->find(std::string(field));
    // A node made just for its path, so the message names the missing field and not its parent:
    // "a.b is missing".
    if (found == m_Value->end())
        AssetNode(m_Document, *m_Value, path).Fail("is missing");
    return AssetNode(m_Document, *found, std::move(path));
}

// Answers false for a value that is no object, where operator[] would throw.
bool AssetNode::Has(std::string_view field) const { return m_Value->contains(std::string(field)); }

std::vector<AssetNode> AssetNode::Items() const {
    Require(m_Value->is_array(), "must be a list");
    std::vector<AssetNode> items;
    for (const auto& item : *m_Value)
        items.push_back(AssetNode(m_Document, item, fmt::format("{}[{}]", m_Field, items.size())));
    return items;
}

std::vector<std::pair<std::string, AssetNode>> AssetNode::Members() const {
    Require(m_Value->is_object(), "must be an object");
    std::vector<std::pair<std::string, AssetNode>> members;
    for (const auto& member : m_Value->items())
        members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool AssetNode::Bool() const {
    Require(m_Value->is_boolean(), "must be true or false");
    return m_Value->get<bool>();
}

int AssetNode::Int() const { return Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

int AssetNode::Int(int min, int max) const {
    // Goes by how the number is written: 2 passes, 2.0 does not.
    Require(m_Value->is_number_integer(), "must be a whole number");
    // A double holds each 32-bit int exactly, so the range is checked before narrowing and a huge
    // number fails instead of wrapping.
    const double value = m_Value->get<double>();
    if (value < min || value > max)
        Fail(fmt::format("must be from {} to {}", min, max));
    return int(value);
}

float AssetNode::Float() const {
    Require(m_Value->is_number(), "must be a number");
    const double value = m_Value->get<double>();
    // Checked as a double, because 1e39 no longer fits a float.
    Require(std::abs(value) <= std::numeric_limits<float>::max(), "is too large");
    return float(value);
}

float AssetNode::Float(float min, float max) const {
    const float value = Float();
    if (value < min || value > max)
        Fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

float AssetNode::Positive() const {
    // Tested after narrowing, so a number too tiny for a float counts as 0 and fails.
    Require(Float() > 0, "must be above 0");
    return Float();
}

bool AssetNode::IsString() const { return m_Value->is_string(); }

std::string AssetNode::String() const {
    Require(IsString(), "must be a text");
    return m_Value->get<std::string>();
}

std::vector<int> AssetNode::Ints() const {
    std::vector<int> values;
    for (const AssetNode& item : Items())
        values.push_back(item.Int());
    return values;
}

std::vector<std::string> AssetNode::Strings() const {
    std::vector<std::string> values;
    for (const AssetNode& item : Items())
        values.push_back(item.String());
    return values;
}

std::vector<float> AssetNode::Floats(std::size_t count) const {
    std::vector<float> values;
    for (const AssetNode& item : Items())
        values.push_back(item.Float());
    // Vec2 and Vec3 index the result without a check of their own and rely on this one.
    if (values.size() != count)
        Fail(fmt::format("must hold {} numbers", count));
    return values;
}

Vec2 AssetNode::Vec2() const {
    const std::vector<float> values = Floats(2);
    return {values[0], values[1]};
}

Vec3 AssetNode::Vec3() const {
    const std::vector<float> values = Floats(3);
    return {values[0], values[1], values[2]};
}

Color AssetNode::Color() const {
    const std::optional<tb::Color> color = tb::Color::Parse(String());
    Require(color.has_value(), "must be a colour such as \"#1F9E8F\"");
    return *color;
}

int AssetNode::IndexAmong(std::initializer_list<std::string_view> names) const {
    // The position becomes the enumerator in Enum, so the names must follow the enum's order, with
    // the first as 0.
    const auto found = std::ranges::find(names, String());
    if (found == names.end())
        Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return int(found - names.begin());
}

void AssetNode::Require(bool condition, std::string_view rule) const {
    if (!condition)
        Fail(rule);
}

void AssetNode::Fail(std::string_view problem) const {
    // The root has an empty path, and then the space after it is dropped too.
    throw FatalError(fmt::format("{}: {}{}{}", m_Document->file, m_Field, m_Field.empty() ? "" : " ", problem));
}

std::string AssetNode::Dump() const { return m_Value->dump(); }

namespace Assets {

AssetNode Load(const std::string& path) {
    struct Parsed : std::map<std::string, AssetNode> {};
    // Keyed by the path as written. A file that fails to load throws before it is stored, so the
    // next call tries again.
    Parsed& parsed = RunLocal<Parsed>();
    if (!parsed.contains(path))
        parsed.emplace(path, LoadFile(Application::Current().assetsFolder / path));
    // A copy of the root node, which shares the parsed document.
    return parsed.at(path);
}

AssetNode LoadFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw FatalError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return AssetNode::Parse(text.view(), file.string());
}

std::vector<std::string> List(const std::string& folder) {
    const std::filesystem::path path = Application::Current().assetsFolder / folder;
    std::error_code error;
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty loop instead of a
    // filesystem exception, and the check below reports it.
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
        names.push_back(entry.path().filename());
    if (error)
        throw FatalError(path.string() + ": cannot be read");
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

} // namespace Assets
} // namespace tb
