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

    Statement& bind(int i, const QByteArray& text) {
        sqlite3_bind_text(st_, i, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int i, long long v) {
        sqlite3_bind_int64(st_, i, v);
        return *this;
    }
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
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + "/.local/state";
    return state + "/ventora/server.sqlite";
}

SqliteJournal::SqliteJournal(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open the journal " + path.toStdString() + ": " + why);
    }
    try {
        sqlite3_busy_timeout(db_, 2000);
        exec("PRAGMA journal_mode=WAL");
        // FULL: each commit syncs the log, so a play a player was told of survives a power cut too, not
        // only a crash of the server; commits are grouped per turn of the event loop to keep this cheap.
        exec("PRAGMA synchronous=FULL");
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
    sqlite3_close(db_);
}

void SqliteJournal::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("journal: " + why);
    }
}

void SqliteJournal::begin() {
    if (open_) return;
    exec("BEGIN IMMEDIATE");
    open_ = true;
}

void SqliteJournal::tableCreated(const QString& code, const QJsonObject& settings) {
    begin();
    Statement(db_, "INSERT INTO tables(code, settings, created) VALUES(?, ?, ?)")
        .bind(1, code.toLatin1())
        .bind(2, json(settings))
        .bind(3, now())
        .step();
}

void SqliteJournal::event(const QString& code, const QJsonObject& event) {
    begin();
    Statement(db_, "INSERT INTO events(code, data) VALUES(?, ?)")
        .bind(1, code.toLatin1())
        .bind(2, json(event))
        .step();
}

void SqliteJournal::tableFinished(const QString& code) {
    begin();
    Statement(db_, "UPDATE tables SET finished = ? WHERE code = ?")
        .bind(1, now())
        .bind(2, code.toLatin1())
        .step();
}

void SqliteJournal::commit() {
    if (!open_) return;
    exec("COMMIT");
    open_ = false;
}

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
            index[t.code] = tables.size();
            tables.push_back(std::move(t));
        }
    }
    Statement st(db_, "SELECT code, data FROM events ORDER BY id");
    while (st.step()) {
        const auto it = index.find(QString::fromLatin1(st.text(0)));
        if (it != index.end())
            tables[it->second].events.push_back(QJsonDocument::fromJson(st.text(1)).object());
    }
    return tables;
}

int SqliteJournal::purgeFinished(long long seconds) {
    begin();
    const long long before = now() - seconds;
    Statement(db_, "DELETE FROM events WHERE code IN (SELECT code FROM tables WHERE finished IS NOT NULL AND "
                   "finished < ?)")
        .bind(1, before)
        .step();
    Statement(db_, "DELETE FROM tables WHERE finished IS NOT NULL AND finished < ?").bind(1, before).step();
    const int purged = sqlite3_changes(db_);
    commit();
    return purged;
}

} // namespace ventora::net
