/*
 * Keeps tables and their events in an SQLite file so that they can be loaded again. The recording
 * calls only queue operations in pending_; commit writes them on the calling thread, and
 * commitInBackground hands them to a writer thread, each batch being one transaction. The two
 * threads share batch_, done_, busy_ and stop_ under mutex_, with wake_ signalling changes. Both
 * commits first wait until the writer is idle, so batches are written in the order they were
 * queued.
 */
#include "net/journal.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <sqlite3.h>

#include <map>
#include <stdexcept>

namespace ventora::net {

namespace {

// A prepared statement, finalised when it goes out of scope.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("journal: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary may be passed. Parameters count
    // from 1, while the result columns read below count from 0.
    Statement& bind(int i, const QByteArray& text) {
        sqlite3_bind_text(st_, i, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int i, long long v) {
        sqlite3_bind_int64(st_, i, v);
        return *this;
    }
    // True while there is a row to read, false at the end; a statement that returns no rows gives
    // false at once.
    bool step() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("journal: ") + sqlite3_errmsg(db_));
    }
    QByteArray text(int col) const {
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st_, col)),
                          sqlite3_column_bytes(st_, col));
    }
    long long integer(int col) const { return sqlite3_column_int64(st_, col); }
    // A statement that has run must be reset before it takes new values, and resetting alone would
    // keep the old ones bound.
    Statement& reset() {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        return *this;
    }
    bool isNull(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }

  private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

QByteArray json(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

long long now() {
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

QString DefaultJournalPath() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is treated as unset, so the path does not depend on the working
    // directory.
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + "/.local/state";
    return state + "/ventora/server.sqlite";
}

SqliteJournal::SqliteJournal(const QString& path, bool fullSync) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // SQLite usually leaves a handle even when opening fails; it carries the error message and
        // still has to be closed.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open the journal " + path.toStdString() + ": " + why);
    }
    // The destructor does not run for an object whose constructor throws, so the connection is
    // closed here.
    try {
        // Set before the first statement, so that a lock held by another connection is waited for,
        // up to two seconds.
        sqlite3_busy_timeout(db_, 2000);
        exec("PRAGMA journal_mode=WAL");
        // FULL: each commit syncs the log, so a play a player was told of survives a power cut too, not
        // only a crash of the server; commits are grouped per turn of the event loop to keep this cheap.
        exec(fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        exec("CREATE TABLE IF NOT EXISTS tables(code TEXT PRIMARY KEY, settings TEXT NOT NULL,"
             " created INTEGER NOT NULL, finished INTEGER)");
        exec("CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, code TEXT NOT NULL, data TEXT NOT "
             "NULL)");
        exec("CREATE INDEX IF NOT EXISTS events_by_code ON events(code, id)");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteJournal::~SqliteJournal() {
    try {
        commit();
    } catch (const std::exception&) {
        // Closing anyway: what was not committed was never sent to anyone.
    }
    {
        // Set under the mutex, so the writer cannot miss it between testing its condition and
        // going to sleep. The connection is closed only after the thread has been joined.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    sqlite3_close(db_);
}

void SqliteJournal::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before being freed.
        const std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("journal: " + why);
    }
}

// Writes all of the operations or, when one of them fails, none. The statements are prepared once
// per batch and finalised at the end of the try block, before the commit.
void SqliteJournal::write(const std::vector<Op>& ops) {
    if (ops.empty()) return;
    exec("BEGIN IMMEDIATE");
    try {
        Statement create(db_, "INSERT INTO tables(code, settings, created) VALUES(?, ?, ?)");
        Statement event(db_, "INSERT INTO events(code, data) VALUES(?, ?)");
        Statement finish(db_, "UPDATE tables SET finished = ? WHERE code = ?");
        for (const Op& op : ops) {
            switch (op.kind) {
            case Op::Create:
                create.reset().bind(1, op.code).bind(2, op.data).bind(3, op.time).step();
                break;
            case Op::Event:
                event.reset().bind(1, op.code).bind(2, op.data).step();
                break;
            case Op::Finish:
                finish.reset().bind(1, op.time).bind(2, op.code).step();
                break;
            }
        }
    } catch (...) {
        // Called directly, not through exec, so that a failing rollback cannot replace the error
        // being rethrown.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    exec("COMMIT");
}

void SqliteJournal::tableCreated(const QString& code, const QJsonObject& settings) {
    // The time is taken when the table is recorded, not when it is written. An event passes 0
    // instead, since its table has no column for a time.
    pending_.push_back(Op{Op::Create, code.toLatin1(), json(settings), now()});
}

void SqliteJournal::event(const QString& code, const QJsonObject& event) {
    pending_.push_back(Op{Op::Event, code.toLatin1(), json(event), 0});
}

void SqliteJournal::tableFinished(const QString& code) {
    pending_.push_back(Op{Op::Finish, code.toLatin1(), {}, now()});
}

void SqliteJournal::waitIdle() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !busy_; });
}

void SqliteJournal::commit() {
    waitIdle();
    std::vector<Op> ops;
    // Emptied before writing, so a batch that throws does not stay queued.
    ops.swap(pending_);
    write(ops);
}

// Returns once the batch is handed over, but blocks first if the previous one is still being
// written. The callback runs on the writer thread with an empty error on success, even for an
// empty batch. It must not call either commit, which would wait for a busy_ that is cleared only
// after the callback returns.
void SqliteJournal::commitInBackground(std::function<void(const QString& error)> done) {
    waitIdle();
    // Started at the first background commit; a journal that uses only commit never has a thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    {
        std::lock_guard lock(mutex_);
        batch_.swap(pending_);
        pending_.clear();
        done_ = std::move(done);
        busy_ = true;
    }
    wake_.notify_all();
}

void SqliteJournal::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || busy_; });
        // Tests busy_ and not stop_, so a batch already handed over is written before the thread
        // ends.
        if (!busy_) return;
        std::vector<Op> ops;
        ops.swap(batch_);
        auto done = std::move(done_);
        // Released while writing, so the mutex is not held during disk work or the callback.
        lock.unlock();
        QString error;
        try {
            write(ops);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        // Told before the journal counts as idle, so that whoever waits for it outlives the call.
        done(error);
        lock.lock();
        busy_ = false;
        wake_.notify_all();
    }
}

// Returns the tables in order of creation, each with its events in the order they were written.
std::vector<JournalTable> SqliteJournal::load(bool withFinished) {
    std::vector<JournalTable> tables;
    std::map<QString, std::size_t> index;
    {
        Statement st(db_, "SELECT code, settings, finished FROM tables ORDER BY created, rowid");
        while (st.step()) {
            const bool finished = !st.isNull(2);
            if (finished && !withFinished) continue;
            JournalTable t;
            t.code = QString::fromLatin1(st.text(0));
            t.settings = QJsonDocument::fromJson(st.text(1)).object();
            t.finished = finished;
            // Keeps a position and not a pointer, because the vector may move its elements as it
            // grows.
            index[t.code] = tables.size();
            tables.push_back(std::move(t));
        }
    }
    Statement st(db_, "SELECT code, data FROM events ORDER BY id");
    while (st.step()) {
        const auto it = index.find(QString::fromLatin1(st.text(0)));
        // Events of a finished table that was left out find no entry and are dropped.
        if (it != index.end())
            tables[it->second].events.push_back(QJsonDocument::fromJson(st.text(1)).object());
    }
    return tables;
}

int SqliteJournal::purgeFinished(long long seconds) {
    // Writes queued operations first, so tables just marked finished are considered too.
    commit();
    exec("BEGIN IMMEDIATE");
    // At time 10000 with 3600 seconds the limit is 6400: a table finished at 6399 goes, one
    // finished at 6400 stays.
    const long long before = now() - seconds;
    // Events go first, because the subquery finds their codes through the table rows deleted next.
    Statement(db_, "DELETE FROM events WHERE code IN (SELECT code FROM tables WHERE finished IS NOT NULL AND "
                   "finished < ?)")
        .bind(1, before)
        .step();
    Statement(db_, "DELETE FROM tables WHERE finished IS NOT NULL AND finished < ?").bind(1, before).step();
    // Counts the rows of the latest DELETE only, so the result is the number of tables, without
    // their events.
    const int purged = sqlite3_changes(db_);
    exec("COMMIT");
    return purged;
}

} // namespace ventora::net
