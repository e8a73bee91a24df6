// ventora-server: holds tables for players over the network. See docs/PROTOCOL.md and the README.
#include "net/server.h"
#include "net/table_code.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace ventora::net;

namespace {

// Self-pipe: main creates it, onSignal writes to end 1 and a notifier in the event loop watches
// end 0. Both stay -1 until then.
int signalPipe[2] = {-1, -1};

// Sends one byte and leaves the rest to the event loop, because write() may be called in a signal
// handler while Qt's functions may not.
void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &c, 1);
}

// Each player is a socket: let the server use as many descriptors as the system allows it.
void raiseFileLimit() {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        // A process may raise its soft limit as far as the hard one without privileges. If the
        // call fails, the server carries on with the old limit.
        setrlimit(RLIMIT_NOFILE, &r);
    }
}

// Returns the exit status for a failed start, so that main can print and leave in one statement.
int fail(const QString& message) {
    std::fprintf(stderr, "ventora-server: %s\n", qPrintable(message));
    return 2;
}

// An option that was not given succeeds and leaves out as it was, so the caller must put the
// default there first. Both bounds are allowed values. A refusal is already reported here, so the
// caller just returns 2.
bool number(const QCommandLineParser& p, const QString& name, long long lo, long long hi, long long& out) {
    if (!p.isSet(name)) return true;
    bool ok = false;
    const long long v = p.value(name).toLongLong(&ok);
    // ok is false for empty text, trailing letters or a number too big for long long. "70000" for
    // the port parses, but fails against 65535.
    if (!ok || v < lo || v > hi) {
        std::fprintf(stderr, "ventora-server: --%s must be a whole number from %lld to %lld\n",
                     qPrintable(name), lo, hi);
        return false;
    }
    out = v;
    return true;
}

// Returns nothing on failure, with the reason in error; main prints it and ends before any journal
// is restored or port opened.
std::optional<QSslConfiguration> loadTls(const QString& certPath, const QString& keyPath, QString& error) {
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certPath, QSsl::Pem);
    if (chain.isEmpty()) {
        error = "no certificate could be read from " + certPath;
        return std::nullopt;
    }
    QFile keyFile(keyPath);
    if (!keyFile.open(QIODevice::ReadOnly)) {
        error = "cannot read the key " + keyPath;
        return std::nullopt;
    }
    const QByteArray pem = keyFile.readAll();
    QSslKey key(pem, QSsl::Rsa, QSsl::Pem);
    // QSslKey has to be told the algorithm and gives a null key when the PEM does not fit, so RSA
    // is tried first and EC second, on the same bytes.
    if (key.isNull()) key = QSslKey(pem, QSsl::Ec, QSsl::Pem);
    if (key.isNull()) {
        error = "the key " + keyPath + " is neither an RSA nor an EC key in PEM";
        return std::nullopt;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);
    // Players are not asked for a certificate of their own; the server just presents its chain.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ventora-server");
    raiseFileLimit();

    QCommandLineParser p;
    p.setApplicationDescription("Holds Ventora tables for players over the network.");
    p.addHelpOption();
    // Default limits, used for the help text, so that the numbers shown there follow ServerLimits.
    const ServerLimits d;
    // Where a default value is given (listen, port, journal-sync), value() returns it although
    // isSet() stays false. number() looks at isSet(), so the port's default is repeated in the
    // variable below and the two must agree.
    p.addOptions({
        {"listen", "Address to listen on (default 127.0.0.1; 0.0.0.0 or :: for every address).", "ADDRESS",
         "127.0.0.1"},
        {"port", "Port to listen on; 0 for any free port (default 8790).", "N", "8790"},
        {"journal", "The journal file (default $XDG_STATE_HOME/ventora/server.sqlite).", "FILE"},
        {"no-journal", "Keep the tables in memory only."},
        {"journal-sync",
         "full (default): every commit is synced, nothing a player saw is lost even to a power cut; "
         "normal: synced at checkpoints only, safe from a crash of the server, not of the machine.",
         "MODE", "full"},
        {"tls-cert", "Certificate chain (PEM) for wss://.", "FILE"},
        {"tls-key", "Private key (PEM) for wss://.", "FILE"},
        {"turn-timeout",
         "Seconds before the computer plays a person's turn, for tables that set none (default 30).", "S"},
        {"max-tables", QString("Most tables held at once (default %1).").arg(d.maxTables), "N"},
        {"max-connections", QString("Most connections at once (default %1).").arg(d.maxConnections), "N"},
        {"max-per-address",
         QString("Most connections from one address (default %1).").arg(d.maxConnectionsPerAddress), "N"},
        {"rate", QString("Messages a second a connection may send (default %1).").arg(d.messagesPerSecond),
         "N"},
        {"burst", QString("Messages a connection may send at once (default %1).").arg(d.messageBurst), "N"},
        {"max-bad",
         QString("Refused messages before a connection is closed (default %1).").arg(d.maxBadMessages), "N"},
        {"max-send-queue",
         QString("Bytes a connection may leave unread before it is closed (default %1).").arg(d.maxSendQueue),
         "BYTES"},
        {"ping",
         QString("Seconds between pings; twice this unanswered closes a connection (default %1).")
             .arg(d.pingSeconds),
         "S"},
        {"idle",
         QString("Seconds a connection holding no seat may stay silent (default %1).").arg(d.idleSeconds),
         "S"},
        {"table-idle",
         QString("Seconds a table with nobody connected is kept (default %1).").arg(d.tableIdleSeconds), "S"},
        {"retention-days", "Days finished tables stay in the journal (default 7).", "D"},
        {"workers", "Threads for the computer players (default one per core).", "N"},
        {"strong", "How the strong computer player searches, as ventora-sim --strong.", "SETTINGS"},
        {"print-log", "Print the log of table CODE from the journal, in ventora-sim's format, and exit.",
         "CODE"},
    });
    // Ends the program itself on --help, an unknown option or a missing value.
    p.process(app);

    ServerLimits limits;
    long long port = 8790, v = 0;
    if (!number(p, "port", 0, 65535, port)) return 2;
    struct IntOption {
        const char* name;
        long long lo, hi;
        int* target;
    };
    // Each row ties an option to its range and the field it fills. A row's upper bound must fit an
    // int, since the checked value is cast to one; the largest here is 30 * 86400 = 2592000.
    for (const IntOption& o :
         {IntOption{"turn-timeout", MinTurnTimeoutSeconds, MaxTurnTimeoutSeconds, &limits.turnTimeoutSeconds},
          IntOption{"max-tables", 1, 1000000, &limits.maxTables},
          IntOption{"max-connections", 1, 1000000, &limits.maxConnections},
          IntOption{"max-per-address", 1, 1000000, &limits.maxConnectionsPerAddress},
          IntOption{"rate", 1, 100000, &limits.messagesPerSecond},
          IntOption{"burst", 1, 100000, &limits.messageBurst},
          IntOption{"max-bad", 1, 100000, &limits.maxBadMessages},
          IntOption{"ping", 1, 3600, &limits.pingSeconds}, IntOption{"idle", 1, 86400, &limits.idleSeconds},
          IntOption{"table-idle", 1, 30 * 86400, &limits.tableIdleSeconds},
          IntOption{"workers", 1, 1024, &limits.workers}}) {
        // Starts from the field's present value, so an option not given writes its default back.
        v = *o.target;
        if (!number(p, o.name, o.lo, o.hi, v)) return 2;
        *o.target = static_cast<int>(v);
    }
    v = limits.maxSendQueue;
    // Kept out of the table because its upper bound, 4294967296, does not fit an int.
    if (!number(p, "max-send-queue", 1024, 1LL << 32, v)) return 2;
    limits.maxSendQueue = v;
    v = 7;
    if (!number(p, "retention-days", 0, 36500, v)) return 2;
    // Days to seconds: the default 7 becomes 604800. The largest, 36500, becomes 3153600000, more
    // than a 32-bit int holds, so the product is taken in long long.
    limits.retentionSeconds = v * 86400;
    if (p.isSet("strong")) {
        std::string error;
        const std::string strong = p.value("strong").toStdString();
        // Parsed here just to refuse bad settings at startup; the limits keep the text, not the
        // parsed result.
        if (!ventora::StrongSettings::parse(strong, error))
            return fail("--strong: " + QString::fromStdString(error));
        limits.strong = strong;
    }
    if (p.value("journal-sync") != "full" && p.value("journal-sync") != "normal")
        return fail("--journal-sync is full or normal");
    if (p.isSet("journal") && p.isSet("no-journal"))
        return fail("--journal and --no-journal exclude each other");
    // The two differ when exactly one of the options was given.
    if (p.isSet("tls-cert") != p.isSet("tls-key")) return fail("--tls-cert and --tls-key go together");
    // Takes numeric addresses and looks up no names, so "localhost" gives a null address and is
    // refused.
    const QHostAddress address(p.value("listen"));
    if (address.isNull()) return fail("--listen: not an address: " + p.value("listen"));

    // Stays null with --no-journal, which is how the code below knows there is none.
    std::unique_ptr<Journal> journal;
    const QString journalPath = p.isSet("journal") ? p.value("journal") : DefaultJournalPath();
    try {
        if (!p.isSet("no-journal"))
            journal = std::make_unique<SqliteJournal>(journalPath, p.value("journal-sync") != "normal");
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }

    // Rebuilds one table by replaying its events in order, prints its log and exits without
    // starting a server. The log is printed after the last event has been applied, so a journal
    // that fails to replay prints no partial log.
    if (p.isSet("print-log")) {
        if (!journal) return fail("--print-log needs a journal");
        const QString code = NormaliseTableCode(p.value("print-log"));
        for (const JournalTable& jt : journal->load(true)) {
            if (jt.code != code) continue;
            const auto settings = TableSettings::fromJson(jt.settings);
            if (!settings) return fail("the settings of " + code + " are unreadable");
            Table t(code, *settings);
            for (const QJsonObject& e : jt.events)
                if (!t.apply(e, nullptr)) return fail("the journal of " + code + " does not replay");
            std::fputs(t.log().c_str(), stdout);
            return 0;
        }
        return fail("no table " + p.value("print-log") + " in " + journalPath);
    }

    std::optional<QSslConfiguration> tls;
    if (p.isSet("tls-cert")) {
        QString error;
        tls = loadTls(p.value("tls-cert"), p.value("tls-key"), error);
        if (!tls) return fail(error);
    }

    // The server takes over the journal; the local pointer is null from here on.
    TableServer server(limits, std::move(journal));
    QStringList warnings;
    // Tables are restored before listening, so no player can connect ahead of them. Warnings are
    // printed but do not stop the start.
    const int restored = server.restore(&warnings);
    for (const QString& w : warnings) std::fprintf(stderr, "ventora-server: journal: %s\n", qPrintable(w));
    QString error;
    // A null configuration pointer selects plain ws. The port was checked against 0 to 65535, so
    // the cast loses nothing.
    if (!server.listen(address, static_cast<quint16>(port), tls ? &*tls : nullptr, &error))
        return fail("cannot listen on " + address.toString() + ":" + QString::number(port) + ": " + error);
    QObject::connect(&server, &TableServer::fatal, &app, [&](const QString& why) {
        std::fprintf(stderr, "ventora-server: the journal cannot be written, stopping: %s\n",
                     qPrintable(why));
        // Leaves the event loop with status 1, so shutdown() below still runs.
        app.exit(1);
    });

    // Must come before the handlers are installed, or a signal would make onSignal write to
    // descriptor -1.
    if (::pipe(signalPipe) != 0) return fail("cannot make the signal pipe");
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    // The byte is not read back: the first activation already ends the loop.
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] { app.quit(); });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // Writing to a connection the other side has closed then fails with an error instead of
    // killing the server.
    std::signal(SIGPIPE, SIG_IGN);

    const QUrl url = server.url();
    // An IPv6 host needs brackets to keep its colons apart from the port's: "::1" becomes "[::1]".
    const QString host = url.host().contains(':') ? "[" + url.host() + "]" : url.host();
    std::printf("listening on %s://%s:%d\n", tls ? "wss" : "ws", qPrintable(host), url.port());
    // Output to a pipe or file is buffered, so without this a program waiting for the line would
    // not see it while the server runs.
    std::fflush(stdout);
    if (restored) std::fprintf(stderr, "ventora-server: %d tables restored from the journal\n", restored);
    // The status is 0 after SIGTERM or SIGINT and 1 after a fatal journal error.
    const int status = app.exec();
    server.shutdown();
    return status;
}
