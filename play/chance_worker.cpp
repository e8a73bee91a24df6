/*
 * Runs chance estimates on one thread, fed through a single pending slot guarded by mutex_.
 */
#include "play/chance_worker.h"

#include "play/background_thread.h"

namespace ventora {

// thread_ is declared last, so everything run() uses exists before it starts.
ChanceWorker::ChanceWorker(Done done) : done_(std::move(done)), thread_([this] { run(); }) {}

ChanceWorker::~ChanceWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t ChanceWorker::ask(const GameState& s, int p, bool scoreDue) {
    Request r{s, p, scoreDue, 0};
    // The estimate never draws from the deck; a copy must not share the window's source of cards.
    r.state.Random.reseed(0);
    std::uint64_t number;
    {
        std::lock_guard lock(mutex_);
        number = r.number = ++asked_;
        // emplace destroys a request still waiting, so its number never reaches done_.
        pending_.emplace(std::move(r));
    }
    wake_.notify_one();
    return number;
}

void ChanceWorker::run() {
    LowerThisThreadsPriority();
    for (;;) {
        std::optional<Request> r;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_; });
            // Checked first: a pending request is dropped on shutdown.
            if (stopping_) return;
            r.swap(pending_);
        }
        // The lock is released here, so ask() never waits for an estimate.
        const double chance = estimate_.of(r->state, r->player, r->scoreDue);
        done_(r->number, chance);
    }
}

} // namespace ventora
