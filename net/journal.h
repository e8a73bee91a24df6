#pragma once

#include <QJsonObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct sqlite3;

namespace ventora::net {

// One table as the journal holds it: its settings and its events in the order they were accepted.
struct JournalTable {
    QString code;
    QJsonObject settings;
    std::vector<QJsonObject> events;
    bool finished = false;
};

// Where the server keeps what it must not lose. Appends are made durable together by commit(), which
// the server calls before it sends anything that follows from them. An interface, so that a shared
// database can stand behind several servers later.
class Journal {
  public:
    virtual ~Journal() = default;
    virtual void tableCreated(const QString& code, const QJsonObject& settings) = 0;
    virtual void event(const QString& code, const QJsonObject& event) = 0;
    virtual void tableFinished(const QString& code) = 0;
    // Makes every append since the last commit durable. Throws std::runtime_error when it cannot.
    virtual void commit() = 0;
    // The same on a thread of its own, so that the sockets are served while the disk syncs; then calls
    // done, on that thread, with an empty string or the reason it failed. One at a time: the next call
    // waits for done.
    virtual void commitInBackground(std::function<void(const QString& error)> done) {
        try {
            commit();
            done({});
        } catch (const std::exception& e) {
            done(QString::fromUtf8(e.what()));
        }
    }
    // The tables to hold again: those not finished, or with finished too, in the order they were created.
    virtual std::vector<JournalTable> load(bool withFinished) = 0;
    // Forgets the tables finished more than seconds ago.
    virtual int purgeFinished(long long seconds) = 0;
};

// Keeps nothing: --no-journal.
class NullJournal final : public Journal {
  public:
    void tableCreated(const QString&, const QJsonObject&) override {}
    void event(const QString&, const QJsonObject&) override {}
    void tableFinished(const QString&) override {}
    void commit() override {}
    std::vector<JournalTable> load(bool) override { return {}; }
    int purgeFinished(long long) override { return 0; }
};

// The journal in one SQLite file, in write-ahead-log mode with a full sync at each commit: a play is
// on the disk before anyone is told of it, so even a power cut loses nothing a player saw. Appends are
// kept in memory until a commit writes them in one transaction, on the journal's own thread; everything
// accepted while one commit syncs goes into the next, which keeps the syncs few under load.
class SqliteJournal final : public Journal {
  public:
    // Opens or creates the file (and its folder). Throws std::runtime_error with the reason. fullSync
    // false syncs only at checkpoints: still safe when the server is killed, not when the power fails.
    explicit SqliteJournal(const QString& path, bool fullSync = true);
    ~SqliteJournal() override;
    SqliteJournal(const SqliteJournal&) = delete;
    SqliteJournal& operator=(const SqliteJournal&) = delete;

    void tableCreated(const QString& code, const QJsonObject& settings) override;
    void event(const QString& code, const QJsonObject& event) override;
    void tableFinished(const QString& code) override;
    void commit() override;
    void commitInBackground(std::function<void(const QString& error)> done) override;
    std::vector<JournalTable> load(bool withFinished) override;
    int purgeFinished(long long seconds) override;

  private:
    struct Op {
        enum Kind { Create, Event, Finish } kind;
        QByteArray code, data;
        long long time;
    };
    void exec(const char* sql);
    void write(const std::vector<Op>& ops); // in one transaction
    void waitIdle();
    void run();

    sqlite3* db_ = nullptr;
    std::vector<Op> pending_; // appended, not yet handed to a commit
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Op> batch_; // being committed by the thread
    std::function<void(const QString&)> done_;
    bool busy_ = false, stop_ = false;
    std::thread thread_;
};

// The default journal file: $XDG_STATE_HOME/ventora/server.sqlite, else ~/.local/state/ventora/.
QString DefaultJournalPath();

} // namespace ventora::net
