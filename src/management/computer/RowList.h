#pragma once

#include "platform/scene/Pool.h"

namespace tb {

/// The pooled rows of one list on the computer's screen, in the order they were added.
template <class Row> class RowList {
public:
    Template m_Template;
    Ref<Object> m_Content;

    Row& Add() { return *m_Rows.emplace_back(Pool::Spawn<Row>(m_Template, m_Content)); }

    /// The first that matches, or an empty handle.
    template <class Match> Ref<Row> Find(Match match) const {
        const auto found = std::ranges::find_if(m_Rows, [&](const Ref<Row>& row) { return match(*row); });
        return found == m_Rows.end() ? Ref<Row>() : *found;
    }

    /// An empty handle is harmless.
    void Remove(Ref<Row> row) {
        if (std::erase(m_Rows, row) > 0)
            Pool::Despawn(row->Owner());
    }

    void Clear() {
        while (!m_Rows.empty())
            Remove(m_Rows.back());
    }

    bool empty() const { return m_Rows.empty(); }
    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

private:
    std::vector<Ref<Row>> m_Rows;
};

} // namespace tb
