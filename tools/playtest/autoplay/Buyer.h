#pragma once

#include "playtest/autoplay/Desk.h"

namespace tb {

/// One thing for the autoplayer to do.
struct Job {
    std::string what; // completes "while trying to ..."
    std::function<void()> run;
};

/// Decides what the autoplayer spends on: stock first, then bills, and growth only out of what is left over.
class Buyer {
public:
    explicit Buyer(Desk& desk) : m_Desk(desk) {}

    std::optional<Job> Bills() const;
    /// Nothing unless at least this many products run low.
    std::optional<Job> Stock(std::size_t leastProducts) const;
    /// It saves up for things in the order in which its level unlocked them.
    std::optional<Job> Growth() const;

private:
    struct Wish {
        int level; // the store level that it needs
        float cost;
        Job job;
    };

    void WishForGoods(std::vector<Wish>& wishes) const;
    void WishForRoom(std::vector<Wish>& wishes) const;
    void WishForStaff(std::vector<Wish>& wishes) const;

    Desk& m_Desk;
};

} // namespace tb
