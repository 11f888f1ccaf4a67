/*
 * Runs arbitrary markup through the rich text parser and tag stripper.
 */
#include "platform/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tb::ParseRichText({data, size}, 20);
    tb::StripTags({data, size});
    return 0;
}
