#pragma once

#include "play/hand_review.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ventora {

// Reviews the human's plays on a thread of its own as the hand goes on, so that the review is ready, or
// nearly, when the hand is over. It weighs each play exactly as HandReview::review does (a strong player
// with the review's seed), so both give the same review for the same settings, and review() weighs
// whatever the thread has not yet done itself rather than wait for it. Destroying it waits for the play
// being weighed.
class ReviewWorker {
  public:
    // Weighs with a strong player of these settings (the player's own by default).
    explicit ReviewWorker(const StrongSettings& settings = {});
    ~ReviewWorker();
    ReviewWorker(const ReviewWorker&) = delete;
    ReviewWorker& operator=(const ReviewWorker&) = delete;

    // Hands over the plays kept since the last call; a new hand drops the work on the last one.
    void follow(const HandReview& kept);
    // The review of every play kept, the costliest first; the plays not yet weighed are weighed here.
    std::vector<ReviewedPlay> review(const HandReview& kept);

  private:
    struct Job {
        std::uint64_t hand;
        int order;
        GameState state;
        int player;
        Move played;
    };
    void run();

    StrongStrategy strong_;
    std::mutex mutex_;
    StrongSettings settings_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::optional<ReviewedPlay>> reviewed_; // of the hand followed, by its order - 1
    std::uint64_t hand_ = 0;
    int handed_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace ventora
