/*
 * Turns text into zero-based card values, one for each call to next(). Bytes come through peek(),
 * which has fill() read another block once the buffer is spent. Both constructors fill the buffer
 * once, so a read error shows before the first draw. A running file offset and a count of values
 * go along with the reading, to tell where a bad value stands.
 */
#include "tools/sim/deck_stream.h"

#include "game/shown_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ventora::sim {

namespace {

bool isSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

DeckStream::DeckStream(const std::string& path)
    : fd_(-1), ownsFd_(true), name_("the deck file " + ShownText(path)) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw DeckError("cannot open " + name_ + ": " + std::strerror(errno));
    try {
        fill();
    } catch (...) {
        ::close(fd_);
        // The destructor does not run when a constructor throws, so the descriptor has to be
        // closed here.
        throw;
    }
}

DeckStream::DeckStream(int fd, std::string name) : fd_(fd), ownsFd_(false), name_(std::move(name)) {
    fill();
}

DeckStream::~DeckStream() {
    if (ownsFd_) ::close(fd_);
}

bool DeckStream::fill() {
    bufferOffset_ += static_cast<long long>(end_);
    pos_ = end_ = 0;
    for (;;) {
        if (onInterrupt_) onInterrupt_();
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got >= 0) {
            end_ = static_cast<std::size_t>(got);
            return got > 0;
        }
        if (errno != EINTR) throw DeckError("cannot read " + name_ + ": " + std::strerror(errno));
    }
}

int DeckStream::peek() {
    if (pos_ == end_ && !fill()) return -1;
    // Without the cast a byte 0xFF could come out as -1 and pass for the end of the file.
    return static_cast<unsigned char>(buffer_[pos_]);
}

int DeckStream::next() {
    int c = peek();
    while (c >= 0 && isSpace(c)) {
        ++pos_;
        c = peek();
    }
    if (c < 0) throw SequenceUsedUp();
    const long long number = ++values_;
    const long long byte = bufferOffset_ + static_cast<long long>(pos_) + 1;
    // Keeps only the start of the value, for the message: a bad value may be megabytes long.
    std::string token;
    int card = 0;
    bool digits = true;
    for (; c >= 0 && !isSpace(c); ++pos_, c = peek()) {
        if (token.size() == ExcerptLength) badValue(token, true, number, byte);
        token += static_cast<char>(c);
        digits = digits && c >= '0' && c <= '9';
        if (digits && card <= CardsInDeck) card = card * 10 + (c - '0');
    }
    // Accumulation stops once card passes 40, so it peaks at 40 * 10 + 9 = 409 and a long run of
    // digits cannot overflow. Leading zeros are accepted: "007" is card 7 and returns 6.
    if (!digits || card < 1 || card > CardsInDeck) badValue(token, false, number, byte);
    return card - 1;
}

void DeckStream::badValue(const std::string& token, bool longer, long long number, long long byte) const {
    throw DeckError(name_ + " holds \"" + EscapedText(token) + (longer ? "\"..." : "\"") + " as value " +
                    std::to_string(number) + " (byte " + std::to_string(byte) + "), not a card 1..40");
}

} // namespace ventora::sim
