#include "foundation/framework/sheets/CSVOnlineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace tb;
    Log::SetSink([](Log::Level, std::string_view) {});
    CSVOnlineReader::Read(std::string_view(data, size));
    try {
        CSVOnlineReader::ReadNew({data, size});
    } catch (const CSVOnlineReader::SheetError&) {
        // The defined answer to a row that is too long.
    }
    return 0;
}
