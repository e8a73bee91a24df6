#include "play/review_worker.h"

#include "play/background_thread.h"

namespace ventora {

ReviewWorker::ReviewWorker(const StrongSettings& settings)
    : strong_(HandReview::Seed, settings), settings_(settings), thread_([this] { run(); }) {}

ReviewWorker::~ReviewWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ReviewWorker::follow(const HandReview& kept) {
    std::lock_guard lock(mutex_);
    if (kept.hand() != hand_) {
        hand_ = kept.hand();
        handed_ = 0;
        jobs_.clear();
        reviewed_.clear();
    }
    if (handed_ >= kept.count()) return;
    for (; handed_ < kept.count(); ++handed_) {
        Job job{hand_, handed_ + 1, kept.stateBefore(handed_), kept.playerOf(handed_), kept.playOf(handed_)};
        // The review reads the seat's view alone; the copy must not share the window's source of cards.
        job.state.Random.reseed(0);
        jobs_.push_back(std::move(job));
        reviewed_.emplace_back();
    }
    wake_.notify_one();
}

std::vector<ReviewedPlay> ReviewWorker::review(const HandReview& kept) {
    follow(kept);
    std::vector<ReviewedPlay> plays;
    std::vector<int> missing;
    {
        std::lock_guard lock(mutex_);
        for (int i = 0; i < kept.count(); ++i) {
            if (reviewed_[i])
                plays.push_back(*reviewed_[i]);
            else
                missing.push_back(i);
        }
        // What is left is weighed here: the thread need not start on it.
        jobs_.clear();
    }
    // The same seed and settings weigh a play alike on any thread.
    StrongStrategy strong(HandReview::Seed, settings_);
    for (int i : missing) {
        plays.push_back(HandReview::reviewOne(kept.stateBefore(i), kept.playerOf(i), kept.playOf(i), strong));
        plays.back().Order = i + 1;
    }
    HandReview::rank(plays);
    return plays;
}

void ReviewWorker::run() {
    LowerThisThreadsPriority();
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        ReviewedPlay r = HandReview::reviewOne(job.state, job.player, job.played, strong_);
        r.Order = job.order;
        lock.lock();
        // A play of a hand given up while it was weighed is let go.
        if (job.hand == hand_) reviewed_[job.order - 1] = std::move(r);
    }
}

} // namespace ventora
