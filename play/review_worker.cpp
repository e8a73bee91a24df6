#include "play/review_worker.h"

namespace ventora {

ReviewWorker::ReviewWorker(const StrongSettings& settings)
    : strong_(HandReview::Seed, settings), thread_([this] { run(); }) {}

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
    }
    wake_.notify_one();
}

std::vector<ReviewedPlay> ReviewWorker::review(const HandReview& kept) {
    follow(kept);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return static_cast<int>(reviewed_.size()) == kept.count(); });
    std::vector<ReviewedPlay> plays = reviewed_;
    lock.unlock();
    HandReview::rank(plays);
    return plays;
}

void ReviewWorker::run() {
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
        if (job.hand == hand_) reviewed_.push_back(std::move(r));
        done_.notify_all();
    }
}

} // namespace ventora
