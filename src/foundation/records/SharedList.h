#pragma once

#include <memory>
#include <vector>

namespace tb {

/// A list that a manager and the save hold together, so that it is live state and saved state at once.
template <class T> using SharedList = std::shared_ptr<std::vector<T>>;
/// A shared list of shared records, which are compared by identity.
template <class Record> using RecordList = SharedList<std::shared_ptr<Record>>;

template <class T> SharedList<T> NewList() { return std::make_shared<std::vector<T>>(); }
template <class Record> RecordList<Record> NewRecordList() { return NewList<std::shared_ptr<Record>>(); }

/// Takes over the saved list when it holds anything; otherwise the save takes the manager's own.
template <class T> void AdoptSaved(SharedList<T>& own, SharedList<T>& saved) {
    if (saved->empty() && own)
        saved = own;
    else
        own = saved;
}

} // namespace tb
