#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>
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
// on the disk before anyone is told of it, so even a power cut loses nothing a player saw. One commit
// covers everything accepted in one turn of the event loop, which keeps the syncs few under load.
class SqliteJournal final : public Journal {
  public:
    // Opens or creates the file (and its folder). Throws std::runtime_error with the reason.
    explicit SqliteJournal(const QString& path);
    ~SqliteJournal() override;
    SqliteJournal(const SqliteJournal&) = delete;
    SqliteJournal& operator=(const SqliteJournal&) = delete;

    void tableCreated(const QString& code, const QJsonObject& settings) override;
    void event(const QString& code, const QJsonObject& event) override;
    void tableFinished(const QString& code) override;
    void commit() override;
    std::vector<JournalTable> load(bool withFinished) override;
    int purgeFinished(long long seconds) override;

  private:
    void exec(const char* sql);
    void begin();
    sqlite3* db_ = nullptr;
    bool open_ = false; // a transaction is open
};

// The default journal file: $XDG_STATE_HOME/ventora/server.sqlite, else ~/.local/state/ventora/.
QString DefaultJournalPath();

} // namespace ventora::net
