#pragma once

#include "play/chances.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace ventora {

// Estimates a seat's chance of winning on a thread of its own, so that the window never waits for it.
// ask() hands it a copy of the state; a request not yet started is replaced by a newer one, so the
// worker never falls behind the game. done is called on the worker's thread with each result and the
// number ask() gave its request. Destroying the worker waits for the estimate under way.
class ChanceWorker {
  public:
    using Done = std::function<void(std::uint64_t request, double chance)>;
    explicit ChanceWorker(Done done);
    ~ChanceWorker();
    ChanceWorker(const ChanceWorker&) = delete;
    ChanceWorker& operator=(const ChanceWorker&) = delete;

    // The chance of player p's side in s (see ChanceEstimate::of); returns the request's number.
    std::uint64_t ask(const GameState& s, int p, bool scoreDue);

  private:
    struct Request {
        GameState state;
        int player;
        bool scoreDue;
        std::uint64_t number;
    };
    void run();

    Done done_;
    ChanceEstimate estimate_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    std::uint64_t asked_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace ventora
