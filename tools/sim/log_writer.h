#pragma once

#include <atomic>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ventora::sim {

// An output that could not be written: names the file and the system's reason.
class OutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes the simulator's output (the log, the summary, the usage) to a file descriptor in whole lines:
// text is gathered in a buffer and handed to the system only as whole lines, so that a reader, or a
// run cut short, never sees half a line (a write the system cuts short in a file is cut back to the last
// whole line). Every write and the final close are checked; a failure
// throws OutputError naming the output and the system's reason (a full disk, a closed descriptor).
class LogWriter {
  public:
    // Writes to an open descriptor, named in messages; closes it at the end only if it owns it.
    LogWriter(int fd, std::string name, bool ownsFd = false);
    // Creates or truncates the file at path; throws OutputError when it cannot.
    static LogWriter create(const std::string& path);
    LogWriter(LogWriter&& other) noexcept;
    LogWriter& operator=(LogWriter&&) = delete;
    // Writes what is buffered as best it can; errors are for flush() and close() to report.
    ~LogWriter();

    // Appends text made of whole lines (it ends with a newline). After a stop signal (see
    // stopOnSignals) the buffer is written out and the program ends by that signal.
    void write(std::string_view lines);
    // Hands everything buffered to the system.
    void flush();
    // Flushes and, if it owns the descriptor, closes it.
    void close();

    const std::string& name() const { return name_; }
    int fd() const { return fd_; }

    // From now on SIGHUP, SIGINT, SIGTERM, SIGUSR1 and SIGUSR2 (unless they were ignored at start) do
    // not kill the program in the middle of a line: the next write finishes its line, flushes and ends
    // the program by the signal, so that its parent sees the usual status (128 + the signal's number).
    static void stopOnSignals();
    // The stop signal received so far, or 0.
    static int stopSignal();
    // Set once a stop signal has come: a decision in progress watches it and ends at once.
    static const std::atomic<bool>& stopToken();
    // Ends the program by the given signal, as if it had never been caught.
    [[noreturn]] static void endBySignal(int signal);

  private:
    void writeOut(const char* data, std::size_t size);
    void dropTornLine(std::size_t torn);

    int fd_;
    std::string name_;
    bool ownsFd_;
    std::string buffer_;
};

} // namespace ventora::sim
