#include "ui/computer_thinker.h"

#include "play/computer_turn.h"

#include <QMetaObject>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace ventora::ui {

WorkerThinker::WorkerThinker(std::function<void(const std::function<void(Game&)>&)> run,
                             std::function<bool()> busy, QObject* parent)
    : QObject(parent), run_(std::move(run)), busy_(std::move(busy)) {}

WorkerThinker::~WorkerThinker() {
    stop();
}

void WorkerThinker::stop() {
    stop_.store(true, std::memory_order_relaxed);
    ++ticket_; // whatever comes back now is dropped
    // A stopped search ends within one sampled deal. Waiting for it keeps the strategy to one thread:
    // the hint asks the same player on the GUI thread.
    if (worker_.joinable()) worker_.join();
}

void WorkerThinker::think(Game& g, int p) {
    stop();
    stop_.store(false, std::memory_order_relaxed);
    const int ticket = ++ticket_;
    auto state = std::make_shared<const GameState>(g.S);
    Strategy* strategy = g.Seats[p];
    DecisionBudget budget = g.Budget;
    budget.Stop = &stop_;
    worker_ = std::thread([this, state, strategy, budget, ticket, p] {
        ComputerChoice choice;
        ComputerReasoning why;
        std::string fault;
        try {
            choice = strategy->DecideWithin(PlayerView::of(*state, p), &why, budget);
        } catch (const std::exception& e) {
            fault = e.what();
        }
        QMetaObject::invokeMethod(
            this, [=, this] { deliver(ticket, p, choice, why, fault); }, Qt::QueuedConnection);
    });
}

void WorkerThinker::deliver(int ticket, int p, const ComputerChoice& choice, const ComputerReasoning& why,
                            const std::string& fault) {
    if (ticket != ticket_) return;
    if (busy_()) {
        // A modal window of a handler is open (Stop Game's question): the choice waits for its end.
        QTimer::singleShot(20, this, [=, this] { deliver(ticket, p, choice, why, fault); });
        return;
    }
    if (worker_.joinable()) worker_.join();
    run_([&](Game& g) {
        if (fault.empty()) {
            CompleteComputerMove(g, p, choice, why);
            return;
        }
        // The search failed: the classic move is played, so that the game goes on, and the fault shown.
        ComputerReasoning classicWhy;
        const ComputerChoice classic = ChooseComputerMove(PlayerView::of(g.S, p), &classicWhy);
        CompleteComputerMove(g, p, classic, classicWhy);
        throw std::runtime_error(fault);
    });
}

} // namespace ventora::ui
