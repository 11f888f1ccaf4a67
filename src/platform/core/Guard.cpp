/*
 * Sorts caught exceptions: ordinary ones become fault lines in the log, while the first fatal one
 * is held until ThrowPendingFatalError raises it again.
 */
#include "platform/core/Guard.h"

#include "platform/core/Log.h"

#include <utility>

namespace tb {
namespace {

std::exception_ptr g_Fatal;

} // namespace

void ReportCaughtException() noexcept {
    try {
        // Rethrows the exception being handled, so this must be called from within a catch block;
        // elsewhere it ends the process.
        throw;
    } catch (const FatalError&) {
        if (!g_Fatal)
            g_Fatal = std::current_exception();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Fault, error.what());
    } catch (...) {
        Log::Write(Log::Level::Fault, "Unknown exception");
    }
}

void ThrowPendingFatalError() {
    // Emptied as it is thrown, so one failure is raised once.
    if (g_Fatal)
        std::rethrow_exception(std::exchange(g_Fatal, nullptr));
}

} // namespace tb
