#pragma once

#include "play/game.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

namespace ventora::ui {

// Makes a computer seat's decision on a worker thread, on a copy of the state, so that the window
// repaints and answers while a player searches; the choice comes back on the GUI thread, through the
// window's handler runner, to CompleteComputerMove. stop() ends the search at once and drops its choice
// (Stop Game, closing the window); one decision runs at a time, and the destructor waits for it.
class WorkerThinker final : public QObject, public ComputerThinker {
  public:
    // run carries a handler out as the window does; busy says whether a handler is running now (a
    // choice that comes back meanwhile waits for it to end).
    WorkerThinker(std::function<void(const std::function<void(Game&)>&)> run, std::function<bool()> busy,
                  QObject* parent = nullptr);
    ~WorkerThinker() override;

    void think(Game& g, int p) override;
    // Ends the search in progress, if any, and waits for its thread; its choice is dropped.
    void stop();

  private:
    void deliver(int ticket, int p, const ComputerChoice& choice, const ComputerReasoning& why,
                 const std::string& fault);

    std::function<void(const std::function<void(Game&)>&)> run_;
    std::function<bool()> busy_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    int ticket_ = 0; // the decision whose choice is awaited; GUI thread only
};

} // namespace ventora::ui
