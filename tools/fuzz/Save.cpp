/*
 * Checks that saving is stable: what was read from arbitrary JSON is written, read back and
 * written again, and both texts must match.
 */
#include "foundation/save/SaveFormat.h"
#include "platform/core/Log.h"
#include "platform/storage/JsonText.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace tb;
    Log::SetSink([](Log::Level, std::string_view) {});
    const auto save = JsonText::ParseObject({data, size});
    if (!save)
        return 0;

    // Whatever was read must write a save that reads back the same.
    SaveContainers first, second;
    SaveFormat::Read(*save, first);
    const std::string written = JsonText::Print(SaveFormat::Write(first));
    SaveFormat::Read(JsonText::ParseObject(written).value(), second);
    // Texts are compared, not the input, so whatever the first read drops is no difference.
    if (JsonText::Print(SaveFormat::Write(second)) != written)
        std::abort();
    return 0;
}
