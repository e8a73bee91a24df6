#include "tools/sim/log_writer.h"

#include "game/shown_text.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ventora::sim {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

// Set by the signal handler, read between lines: the only state a handler may safely touch. The
// token (lock-free, so a handler may set it) is what a searching player watches.
volatile std::sig_atomic_t stopRequested = 0;
std::atomic<bool> stopToken{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The signals that end the program by default and that a user or a session sends to stop it.
constexpr int StopSignals[] = {SIGHUP, SIGINT, SIGTERM, SIGUSR1, SIGUSR2};

extern "C" void noteStopSignal(int signal) {
    stopRequested = signal;
    stopToken.store(true, std::memory_order_relaxed);
}

OutputError failure(const std::string& what, const std::string& name, int error) {
    return OutputError("cannot " + what + " " + name + ": " + std::strerror(error));
}

} // namespace

LogWriter::LogWriter(int fd, std::string name, bool ownsFd)
    : fd_(fd), name_(std::move(name)), ownsFd_(ownsFd) {
    buffer_.reserve(BufferSize);
}

LogWriter LogWriter::create(const std::string& path) {
    const std::string name = "the log file " + ShownText(path);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw failure("create", name, errno);
    // With standard output closed the file would take its number, and the summary would land in the
    // log; keep it clear of 0..2 so that writing to a closed standard output fails as it should.
    if (fd <= STDERR_FILENO) {
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        const int error = errno;
        ::close(fd);
        if (moved < 0) throw failure("create", name, error);
        fd = moved;
    }
    return LogWriter(fd, name, true);
}

LogWriter::LogWriter(LogWriter&& other) noexcept
    : fd_(other.fd_), name_(std::move(other.name_)), ownsFd_(other.ownsFd_),
      buffer_(std::move(other.buffer_)) {
    other.fd_ = -1;
    other.ownsFd_ = false;
    other.buffer_.clear();
}

LogWriter::~LogWriter() {
    try {
        close();
    } catch (const OutputError&) {
    }
}

void LogWriter::write(std::string_view lines) {
    buffer_.append(lines);
    if (buffer_.size() >= BufferSize) flush();
    if (const int signal = stopRequested) {
        flush();
        endBySignal(signal);
    }
}

void LogWriter::flush() {
    if (buffer_.empty()) return;
    // Clear first: a failed write is reported once, not again by the destructor.
    const std::string pending = std::move(buffer_);
    buffer_.clear();
    buffer_.reserve(BufferSize);
    writeOut(pending.data(), pending.size());
}

void LogWriter::close() {
    if (fd_ < 0) return;
    flush();
    if (ownsFd_) {
        const int fd = fd_;
        fd_ = -1;
        // A file system may report a failed write only when the file is closed.
        if (::close(fd) != 0 && errno != EINTR) throw failure("write", name_, errno);
    }
}

void LogWriter::writeOut(const char* data, std::size_t size) {
    std::size_t torn = 0; // bytes after the last newline handed to the system
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            dropTornLine(torn);
            throw failure("write", name_, error);
        }
        const std::string_view done(data, static_cast<std::size_t>(written));
        const std::size_t newline = done.rfind('\n');
        torn = newline == std::string_view::npos ? torn + done.size() : done.size() - newline - 1;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void LogWriter::dropTornLine(std::size_t torn) {
    // A write cut short by a full disk or the file size limit leaves part of a line; where the output
    // is a file, cut it back to its last whole line. A pipe keeps what it has.
    if (torn == 0) return;
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at >= static_cast<off_t>(torn)) (void)!::ftruncate(fd_, at - static_cast<off_t>(torn));
}

void LogWriter::stopOnSignals() {
    for (int signal : StopSignals) {
        struct sigaction old {};
        ::sigaction(signal, nullptr, &old);
        // A signal ignored by whoever started us (a background job's SIGINT) stays ignored.
        if (old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = noteStopSignal;
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: a read that waits for a deck on a quiet pipe returns, and the stop is seen.
        action.sa_flags = 0;
        ::sigaction(signal, &action, nullptr);
    }
}

int LogWriter::stopSignal() {
    return stopRequested;
}

const std::atomic<bool>& LogWriter::stopToken() {
    return ventora::sim::stopToken;
}

void LogWriter::endBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Only reached if the signal is blocked; end with the status a shell would show.
    std::_Exit(128 + signal);
}

} // namespace ventora::sim
