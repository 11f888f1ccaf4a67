/*
 * Backs weak handles with counters that outlive the objects they describe. A Referable borrows a
 * cell and notes its count; expiring raises the count, so earlier handles stop matching, and frees
 * the cell for the next object.
 */
#include "platform/core/Ref.h"

#include "platform/core/TypeName.h"

#include <deque>
#include <vector>

namespace tb {
namespace {

struct Cells {
    // A deque, because growing it at the end leaves its elements in place, and handles hold
    // pointers to them.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> free;
};

// Static handles are read during the process's exit, so the cells must never be destroyed.
Cells& TheCells() {
    [[clang::no_destroy]] static Cells cells;
    return cells;
}

} // namespace

Referable::Referable() {
    Cells& cells = TheCells();
    if (cells.free.empty())
        cells.free.push_back(&cells.all.emplace_back());
    m_Life.m_Cell = cells.free.back();
    m_Life.m_Generation = *m_Life.m_Cell;
    cells.free.pop_back();
}

Referable::~Referable() { Expire(); }

void Referable::Expire() {
    // The destructor also runs after an early Expire. Freeing the cell twice would let two objects
    // share it.
    if (!m_Life.IsAlive())
        return;
    ++*m_Life.m_Cell;
    TheCells().free.push_back(m_Life.m_Cell);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw EmptyRefError("Used an empty handle to " + name);
}

} // namespace tb
