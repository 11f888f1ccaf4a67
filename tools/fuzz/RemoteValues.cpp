/*
 * Feeds the same arbitrary text to the boolean, number and segment list parsers, of which only the
 * last may answer with an exception.
 */
#include "platform/services/RemoteValue.h"
#include "services/ads/segments/SegmentData.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace tb;
    const std::string text(data, size);
    RemoteValue::AsBool(text);
    RemoteValue::AsFloat(text);
    try {
        SegmentData::ParseList(text);
    } catch (const std::exception&) {
        // The defined answer to a malformed record.
    }
    return 0;
}
