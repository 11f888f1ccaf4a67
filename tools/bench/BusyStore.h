#pragma once

#include "playtest/Playtest.h"

namespace tb {

/// The game, launched from a save and kept crowded with customers.
class BusyStore {
public:
    static constexpr int kCustomers = 22;

    /// The data folder must hold no saves: this one is put there, and all are removed again at the end.
    BusyStore(const GameOptions& options, const Json& save);
    ~BusyStore();

    Playtest& Tool() { return *m_Tool; }
    /// Without drawing. Answers the `stats` of that time.
    Json Play(int seconds);
    /// The fewest that were about during the last `Play`.
    int FewestCustomers() const { return m_FewestCustomers; }
    /// How many were about during the last `Play`, on average.
    double MeanCustomers() const { return m_MeanCustomers; }

private:
    std::filesystem::path m_Saves;
    std::optional<Playtest> m_Tool;
    int m_FewestCustomers = 0;
    double m_MeanCustomers = 0;
};

} // namespace tb
