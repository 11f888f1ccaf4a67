/*
 * Keeps a stack of clean-up actions and unwinds it at the end of a run, so a value goes before
 * those that were ready when it was made.
 */
#include "platform/core/RunLocal.h"

#include <vector>

namespace tb {
namespace {

std::vector<std::function<void()>>& Actions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

} // namespace

void AtEndOfRun(std::function<void()> action) { Actions().push_back(std::move(action)); }

void EndRun() {
    while (!Actions().empty()) {
        // Taken off the list before it runs, since an action may register another; the loop then
        // runs that one too.
        const std::function<void()> action = std::move(Actions().back());
        Actions().pop_back();
        action();
    }
}

} // namespace tb
