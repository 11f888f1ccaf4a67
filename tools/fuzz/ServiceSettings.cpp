/*
 * Parses arbitrary bytes as a settings file and reads the result; a FatalError is accepted, while
 * other exceptions end the run.
 */
#include "platform/services/ServiceSettings.h"

#include "platform/assets/Assets.h"
#include "platform/core/Guard.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        tb::ServiceSettings::Read(tb::AssetNode::Parse({data, size}, "services.json"), "folder");
    } catch (const tb::FatalError&) {
        // The defined answer to a malformed file.
    }
    return 0;
}
