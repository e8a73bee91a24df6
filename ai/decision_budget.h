#pragma once

#include <atomic>
#include <chrono>
#include <optional>

namespace ventora {

// What one decision may spend, and how it is told to stop. A searching player reads it between batches of
// playouts; a player that does not search ignores it. The empty budget is the player's own, unbounded.
struct DecisionBudget {
    using Clock = std::chrono::steady_clock;

    // Playouts of half a hand the decision may make; 0 for the player's own budget.
    int Rollouts = 0;
    // Past this time no new sampled deal is played out; those played by then are finished and decide.
    std::optional<Clock::time_point> Deadline;
    // Once this is true the decision ends at once: the search is dropped and the classic move played.
    // Whoever sets it (a signal handler, the window) owns it and outlives the decision.
    const std::atomic<bool>* Stop = nullptr;

    bool stopped() const { return Stop && Stop->load(std::memory_order_relaxed); }
    bool pastDeadline() const { return Deadline && Clock::now() >= *Deadline; }
};

} // namespace ventora
