/*
 * Feeds arbitrary bytes to the preference parser; no exception counts as an accepted answer.
 */
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace tb;
    Log::SetSink([](Log::Level, std::string_view) {});
    PreferenceStore::Parse({data, size});
    return 0;
}
