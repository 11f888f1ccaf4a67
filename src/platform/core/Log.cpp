/*
 * Passes log lines to one replaceable sink, or to standard error when none is set. The same lock
 * covers swapping the sink and writing to it, so lines from different threads take turns.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace tb::Log {
namespace {

// Recursive, so that a sink that itself writes a line does not deadlock on its own thread.
std::recursive_mutex g_Mutex;
Sink g_Sink;
// Atomic because it is read without the lock.
std::atomic<bool> g_Verbose;

} // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(g_Mutex);
    return std::exchange(g_Sink, std::move(sink));
}

void SetVerbose(bool verbose) { g_Verbose = verbose; }
bool IsVerbose() { return g_Verbose; }

void Write(Level level, std::string_view text) {
    if (level == Level::Info && !g_Verbose)
        return;
    const std::scoped_lock lock(g_Mutex);
    if (g_Sink)
        g_Sink(level, text);
    else
        fmt::print(stderr, "{}\n", text);
}

} // namespace tb::Log
