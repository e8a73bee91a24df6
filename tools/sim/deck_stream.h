#pragma once

#include "game/card.h"
#include "game/random_source.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

namespace ventora::sim {

// A deck file that cannot serve: it cannot be opened or read, or it holds something that is not a card.
// The message names the file and the reason; a bad value is shown as a short escaped excerpt with its
// position, never echoed raw.
class DeckError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The cards of a deck file (whitespace-separated numbers 1..40) as the random values 0..39 that draw
// them, read from the file as the game asks for them, through a buffer of fixed size: a file of any
// length, or a stream that never ends, is read only as far as the game draws. The end of the file
// throws SequenceUsedUp; a read error or a bad value throws DeckError.
class DeckStream final : public RandomSource {
  public:
    // Opens the file and reads its first block, so that a file that cannot be read (a directory, a
    // device that fails) is reported before any card is drawn. Throws DeckError.
    explicit DeckStream(const std::string& path);
    // Reads from an open descriptor, which it does not close; name is used in messages.
    DeckStream(int fd, std::string name);
    ~DeckStream() override;
    DeckStream(const DeckStream&) = delete;
    DeckStream& operator=(const DeckStream&) = delete;

    int next() override;

    int fd() const { return fd_; }
    // Called before every read and when a signal interrupts one, so that a program waiting for a deck
    // on a pipe that has gone quiet can still be stopped.
    void onInterrupt(std::function<void()> check) { onInterrupt_ = std::move(check); }
    // How many bytes of a bad value its message shows at most.
    static constexpr std::size_t ExcerptLength = 32;

  private:
    // Reads the next block; false at the end of the file.
    bool fill();
    // The byte at the read position, reading on as needed; -1 at the end of the file.
    int peek();
    [[noreturn]] void badValue(const std::string& token, bool longer, long long number, long long byte) const;

    int fd_;
    bool ownsFd_;
    std::string name_;
    std::array<char, 64 * 1024> buffer_;
    std::size_t pos_ = 0, end_ = 0;
    long long bufferOffset_ = 0; // file offset of buffer_[0]
    long long values_ = 0;       // values read so far
    std::function<void()> onInterrupt_;
};

} // namespace ventora::sim
