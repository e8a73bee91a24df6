#include "ai/deal_reading.h"
#include "net/journal.h"
#include "net/server.h"
#include "net/table.h"
#include "play/hint.h"
#include "play/menu_commands.h"
#include "rules/plays.h"
#include "ui/chance_bar.h"
#include "ui/house_rules_dialog.h"
#include "ui/main_window.h"
#include "ui/net_table.h"
#include "ui/table_dialogs.h"

#include "ui/keyboard_play.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <set>

using namespace ventora;
using namespace ventora::ui;

using testing::activate;
using testing::humanToChoose;
using testing::ReturnInEveryModal;

namespace {

// Every play and scored hand one window was told, in the server's seat numbers, as lines that the
// server's own log can be compared with.
struct SeatLog : PlayListener {
    std::vector<std::string> plays, hands;
    std::vector<std::size_t> handEnds; // the count of plays when each hand was scored
    void onPlay(const PlayRecord& p) override {
        std::string line = std::to_string(p.player) + ":" + std::to_string(p.card) + ":";
        for (int i = 0; i < p.tookCount; ++i) line += (i ? "," : "") + std::to_string(p.took[i]);
        plays.push_back(line + (p.sweep ? ":sweep" : ""));
    }
    void onHandScored(const HandScore& h) override {
        hands.push_back(std::to_string(h.Points[1]) + "-" + std::to_string(h.Points[2]) + " " +
                        std::to_string(h.Totals[1]) + "-" + std::to_string(h.Totals[2]));
        handEnds.push_back(plays.size());
    }
    // The plays and scores of the first `count` hands only.
    SeatLog firstHands(std::size_t count) const {
        SeatLog out;
        if (count > hands.size()) return *this;
        out.plays.assign(plays.begin(), plays.begin() + static_cast<std::ptrdiff_t>(handEnds[count - 1]));
        out.hands.assign(hands.begin(), hands.begin() + static_cast<std::ptrdiff_t>(count));
        out.handEnds.assign(handEnds.begin(), handEnds.begin() + static_cast<std::ptrdiff_t>(count));
        return out;
    }
};

// The server's log of a table in the same lines.
SeatLog serverLog(const std::string& log) {
    SeatLog out;
    for (const QByteArray& line : QByteArray::fromStdString(log).split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.value("type") == QLatin1String("play")) {
            std::string text = std::to_string(o.value("player").toInt()) + ":" +
                               std::to_string(o.value("card").toInt()) + ":";
            const QJsonArray took = o.value("took").toArray();
            for (int i = 0; i < took.size(); ++i) text += (i ? "," : "") + std::to_string(took[i].toInt());
            out.plays.push_back(text + (o.value("sweep").toBool() ? ":sweep" : ""));
        } else if (o.value("type") == QLatin1String("hand")) {
            const QJsonArray p = o.value("points").toArray(), t = o.value("totals").toArray();
            out.hands.push_back(std::to_string(p[0].toInt()) + "-" + std::to_string(p[1].toInt()) + " " +
                                std::to_string(t[0].toInt()) + "-" + std::to_string(t[1].toInt()));
            out.handEnds.push_back(out.plays.size());
        }
    }
    return out;
}

// What the hosted server wrote to its journal: a table's settings and its events, read back by a
// replay.
struct Recorded {
    QJsonObject settings;
    std::vector<QJsonObject> events;
};
class RecordingJournal final : public net::Journal {
  public:
    explicit RecordingJournal(std::shared_ptr<Recorded> into) : into_(std::move(into)) {}
    void tableCreated(const QString&, const QJsonObject& settings) override { into_->settings = settings; }
    void event(const QString&, const QJsonObject& event) override { into_->events.push_back(event); }
    void tableFinished(const QString&) override {}
    void commit() override {}
    std::vector<net::JournalTable> load(bool) override { return {}; }
    int purgeFinished(long long) override { return 0; }

  private:
    std::shared_ptr<Recorded> into_;
};

// The table's log, from its journal replayed into a table that keeps one.
std::string replayedLog(const Recorded& r) {
    const auto settings = net::TableSettings::fromJson(r.settings);
    if (!settings) return {};
    net::Table table(QStringLiteral("REPLAY"), *settings, true);
    for (const QJsonObject& e : r.events)
        if (!table.apply(e, nullptr)) return {};
    return table.log();
}

// One window at the table, with what it was told and what it showed.
struct Player {
    std::unique_ptr<MainWindow> window;
    SeatLog log;
    int actions = 0;
    bool lastWasMove = false; // the last step sent a move
    QElapsedTimer sinceSent;  // the last message this window sent

    explicit Player(std::uint64_t seed) : window(std::make_unique<MainWindow>(seed)) {
        window->netTable().setListenAddress(QHostAddress::LocalHost);
        window->netTable().remote().listener = &log;
        window->show();
    }
    NetTable& net() { return window->netTable(); }
    const MainWindowModel& w() { return window->game().Form1; }
    const GameState& s() { return window->game().S; }

    // Every card this window holds or shows now: its own hand, the table, the piles, every picture.
    std::set<int> cardsKnown() {
        std::set<int> known;
        const GameState& st = s();
        for (int p = 1; p <= 4; ++p)
            for (int i = 1; i <= MaxHandCards; ++i)
                if (st.Hands[p][i] != 0) known.insert(st.Hands[p][i]);
        for (int k = 1; k <= MaxTableSlots; ++k)
            if (st.TableCards[k] != 0) known.insert(st.TableCards[k]);
        for (int p = 1; p <= st.NumPlayers; ++p)
            for (int i = 1; i <= MaxHandCards; ++i)
                if (const Control* c = w().HandImages[p][i]; c && c->visible && c->picture > 0)
                    known.insert(c->picture);
        return known;
    }
    // Only the own seat's entries of the hands may hold cards.
    bool holdsOnlyItsOwnHand() {
        for (int p = 1; p < s().NumPlayers; ++p)
            for (int i = 1; i <= MaxHandCards; ++i)
                if (s().Hands[p][i] != 0) return false;
        return true;
    }

    // One keyboard step of whatever the window waits for: the rightmost card and Return in the
    // person's turn (the key of its place from the left: 1 to 9, and 0 for a tenth card), Space after
    // another seat's play, Return for the score button. False when the window waits for nobody here.
    bool step() {
        const MainWindowModel& m = w();
        Qt::Key key = Qt::Key_unknown;
        // No faster than the server's rate limit lets a person send: nobody plays twenty cards a second.
        const bool sends = humanToChoose(m) || m.BConta_Punti.clickable();
        if (sends && sinceSent.isValid() && sinceSent.elapsed() < MinSendGapMs) return false;
        lastWasMove = humanToChoose(m);
        if (lastWasMove) {
            if (!activate(*window)) return false;
            const int fromLeft = s().CardsInHand;
            const Qt::Key right = Qt::Key(Qt::Key_0 + fromLeft % 10);
            cardKeys.insert(fromLeft);
            QTest::keyClick(window.get(), right);
            if (CapturesOf(window->game().S.CaptureOptions, 1) > 1) QTest::keyClick(window.get(), right);
            key = Qt::Key_Return;
        } else if (m.BitBtn2.clickable()) {
            key = Qt::Key_Space;
        } else if (m.BConta_Punti.clickable() || m.BitBtn1.clickable()) {
            key = Qt::Key_Return;
        } else {
            return false;
        }
        if (!activate(*window)) return false;
        QTest::keyClick(window.get(), key);
        if (sends) sinceSent.start();
        ++actions;
        return true;
    }
    static constexpr int MinSendGapMs = 40;
    std::set<int> cardKeys; // the places from the left chosen by key

    // The same step with the mouse: the rightmost card clicked (twice where it can capture in two
    // ways) and OK, OK after another seat's play, the score button; the score dialog's OK by
    // ClickOkInEveryModal.
    bool mouseStep() {
        const MainWindowModel& m = w();
        const bool sends = humanToChoose(m) || m.BConta_Punti.clickable();
        if (sends && sinceSent.isValid() && sinceSent.elapsed() < MinSendGapMs) return false;
        lastWasMove = humanToChoose(m);
        const auto click = [&](const Control& c) {
            QWidget* widget = window->widgetOf(c);
            if (!widget || !widget->isVisible()) return false;
            QTest::mouseClick(widget, Qt::LeftButton);
            return true;
        };
        if (lastWasMove) {
            const Control* cards[] = {nullptr, &m.Image19, &m.Image20, &m.Image21};
            const Control& right = *cards[std::clamp(s().CardsInHand, 1, 3)];
            if (!click(right)) return false;
            if (CapturesOf(s().CaptureOptions, s().CardsInHand) > 1) click(right);
            if (!m.BitBtn1.clickable() || !click(m.BitBtn1)) return false;
            ++mouseMoves;
        } else if (m.BitBtn2.clickable()) {
            if (!click(m.BitBtn2)) return false;
        } else if (m.BConta_Punti.clickable()) {
            if (!click(m.BConta_Punti)) return false;
        } else {
            return false;
        }
        if (sends) sinceSent.start();
        ++actions;
        return true;
    }
    int mouseMoves = 0;
};

bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    return QTest::qWaitFor(done, ms);
}

// Clicks the default button of every modal window that opens, as a player who uses the mouse would.
class ClickOkInEveryModal : public QObject {
  public:
    ClickOkInEveryModal() { qApp->installEventFilter(this); }
    ~ClickOkInEveryModal() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window && window->isWindow() && window->isModal()) {
            QTimer::singleShot(0, window, [window] {
                for (QPushButton* b : window->findChildren<QPushButton*>())
                    if (b->isDefault() && b->isVisible()) return QTest::mouseClick(b, Qt::LeftButton);
                QTest::keyClick(window, Qt::Key_Return); // a box without a default button
            });
        }
        return false;
    }
};

} // namespace

// A host window and joining windows in one process over the loopback address, played with the keys.
class SharedTableTest : public QObject {
    Q_OBJECT

    // Hosts a table in the first window and seats the others; returns the table's code.
    static QString seat(std::vector<Player*> players, client::TableSettings settings,
                        std::shared_ptr<Recorded> journal = std::make_shared<Recorded>(),
                        QStringList names = {QStringLiteral("Anna"), QStringLiteral("Bruno"),
                                             QStringLiteral("Carla"), QStringLiteral("Dario")}) {
        Player& host = *players[0];
        host.net().setJournal([journal] { return std::make_unique<RecordingJournal>(journal); });
        settings.TurnTimeout = 600; // nobody's turn is given to the computer while the test plays
        if (!host.net().host(settings, names.value(0))) return {};
        if (!waitFor([&] { return host.net().link().state() == TableLink::State::Seated; })) return {};
        const QString code = host.net().link().code();
        const QUrl url(QStringLiteral("ws://") + host.net().addressToGive());
        for (std::size_t i = 1; i < players.size(); ++i) {
            players[i]->net().join(url, code, names.value(static_cast<int>(i)));
            if (!waitFor([&] { return players[i]->net().link().state() == TableLink::State::Seated; }))
                return {};
        }
        return code;
    }

    // Plays the match to its end (or its first `hands` hands, when given, and then everyone leaves),
    // checking after every step that no window knows a card of another's hand; the server's log is read
    // as the host leaves. Cuts the last window's connection once, after `dropAfter` of its steps, when
    // asked.
    static void playMatch(std::vector<Player*> players, const std::shared_ptr<Recorded>& journal,
                          int matchNumber, int dropAfter = -1, int hands = 0,
                          const std::function<void()>& afterStep = {}) {
        ReturnInEveryModal answers;
        Player& host = *players[0];
        const QString code = host.net().link().code();
        host.net().start(matchNumber);
        QVERIFY(waitFor([&] { return host.net().remote().view().Phase == client::TablePhase::Playing; }));
        QString title = QStringLiteral("Ventora — %1").arg(matchNumber);
        const Rules& rules = host.net().link().settings().HouseRules;
        if (rules.any())
            title += QStringLiteral(" — ") + houseRulesCaption(rules, host.window->game().Language);
        QCOMPARE(host.window->windowTitle(), title);
        bool dropped = false;
        Player& last = *players.back();
        QElapsedTimer clock;
        clock.start();
        const auto anyAtTable = [&] {
            for (Player* p : players)
                if (p->net().atTable()) return true;
            return false;
        };
        const auto handsScored = [&] {
            for (Player* p : players)
                if (static_cast<int>(p->log.hands.size()) < hands) return false;
            return hands > 0;
        };
        while (anyAtTable() && !handsScored()) {
            if (clock.elapsed() > 60000) {
                std::string where = "the match did not end in time:";
                for (Player* p : players)
                    where += "\n  " + p->net().remote().describe() + ", link " +
                             std::to_string(static_cast<int>(p->net().link().state())) + ", error " +
                             p->net().link().lastErrorText().toStdString();
                auto* server = qobject_cast<net::TableServer*>(host.net().hostedServer());
                if (server)
                    where += "\n  server: connections " + std::to_string(server->stats().connections) +
                             ", closed abusive " + std::to_string(server->stats().closedAbusive) + ", slow " +
                             std::to_string(server->stats().closedSlow);
                if (const net::Table* t = server ? server->table(code) : nullptr)
                    where += "\n  server: turn " + std::to_string(t->turn()) + ", to move " +
                             std::to_string(t->seatToMove());
                QFAIL(where.c_str());
            }
            bool acted = false;
            for (Player* p : players) acted = p->step() || acted;
            if (!acted) QTest::qWait(2);
            if (afterStep) afterStep();
            // What the server holds in each hand now; a window behind the server's hand is not compared,
            // as the cards it still shows may have been dealt again since.
            auto* server = qobject_cast<net::TableServer*>(host.net().hostedServer());
            const net::Table* table = server ? server->table(code) : nullptr;
            for (Player* p : players) {
                QVERIFY(p->holdsOnlyItsOwnHand());
                if (!table || !table->matchRunning()) continue;
                const GameState& truth = table->state();
                if (p->net().remote().view().HandsPlayed != truth.HandsPlayed) continue;
                const std::set<int> known = p->cardsKnown();
                for (int q = 1; q <= truth.NumPlayers; ++q) {
                    if (q == p->net().link().seat()) continue;
                    for (int i = 1; i <= MaxHandCards; ++i) {
                        if (truth.Hands[q][i] == 0) continue;
                        const std::string where = "a window knew card " + std::to_string(truth.Hands[q][i]) +
                                                  " of seat " + std::to_string(q) +
                                                  "'s hand: " + p->net().remote().describe() +
                                                  ", server deal " + std::to_string(truth.DealNo) +
                                                  " hands played " + std::to_string(truth.HandsPlayed);
                        QVERIFY2(!known.count(truth.Hands[q][i]), where.c_str());
                    }
                }
            }
            // Right after a move was sent, so that the cut may lose it on the way.
            if (dropAfter >= 0 && !dropped && last.actions >= dropAfter && last.lastWasMove) {
                dropped = true;
                const int seatBefore = last.net().link().seat();
                last.net().link().dropForTest();
                QVERIFY(waitFor([&] { return last.net().link().state() == TableLink::State::Reconnecting; }));
                QVERIFY(!last.net().notice()->isHidden());
                // The table goes on meanwhile: the others play.
                QVERIFY(waitFor([&] {
                    for (Player* p : players)
                        if (p != &last) p->step();
                    return last.net().link().state() == TableLink::State::Seated;
                }));
                QCOMPARE(last.net().link().seat(), seatBefore);
            }
        }
        QVERIFY(dropAfter < 0 || dropped);
        if (hands > 0) {
            for (auto p = players.rbegin(); p != players.rend(); ++p) (*p)->net().leave(); // the host last
            QVERIFY(!anyAtTable());
        }
        const SeatLog whole = serverLog(replayedLog(*journal));
        const SeatLog server = hands > 0 ? whole.firstHands(static_cast<std::size_t>(hands)) : whole;
        QVERIFY(hands == 0 || static_cast<int>(server.hands.size()) == hands);
        QVERIFY(!server.plays.empty());
        QVERIFY(!server.hands.empty());
        for (Player* p : players) {
            if (dropped && p == &last) {
                // Away, it missed some plays; what it was told came in the table's order.
                auto at = server.plays.begin();
                for (const std::string& play : p->log.plays) {
                    at = std::find(at, server.plays.end(), play);
                    QVERIFY2(at != server.plays.end(), "a play the table never made, or out of order");
                }
            } else {
                QCOMPARE(hands > 0 ? p->log.firstHands(static_cast<std::size_t>(hands)).plays : p->log.plays,
                         server.plays);
            }
            QCOMPARE(hands > 0 ? p->log.firstHands(static_cast<std::size_t>(hands)).hands : p->log.hands,
                     server.hands);
            // Back to the window of one person, with nothing of the table left on it.
            QVERIFY(p->w().NuovaPartita1.enabled);
            QCOMPARE(p->window->windowTitle(), QStringLiteral("Ventora"));
        }
    }

  private slots:
    void twoPeopleOfTwoPlayAWholeMatch() {
        Player anna(1), bruno(2);
        client::TableSettings settings;
        settings.NumPlayers = 2;
        settings.PointsToWin = 11;
        const auto journal = std::make_shared<Recorded>();
        QVERIFY(!seat({&anna, &bruno}, settings, journal).isEmpty());
        // Both see who sits where, each at the bottom of his own window.
        QVERIFY(
            waitFor([&] { return bruno.net().remote().atTable() && anna.net().link().seats()[2].Person; }));
        QCOMPARE(QString::fromStdString(anna.net().link().seats()[2].Name), QStringLiteral("Bruno"));
        QVERIFY(anna.net().waitingRoom());
        QVERIFY(anna.net().waitingRoom()->startButton()->isVisibleTo(anna.net().waitingRoom()));
        QVERIFY(waitFor([&] { return bruno.net().waitingRoom() != nullptr; }));
        QVERIFY(!bruno.net().waitingRoom()->startButton()->isVisibleTo(bruno.net().waitingRoom()));
        playMatch({&anna, &bruno}, journal, 4242);
        QVERIFY(anna.actions > 20 && bruno.actions > 20);
    }

    void twoPeopleAndTwoComputersOfFourPlayAWholeMatch() {
        Player anna(3), bruno(4);
        client::TableSettings settings;
        settings.NumPlayers = 4;
        settings.PointsToWin = 11;
        const auto journal = std::make_shared<Recorded>();
        QVERIFY(!seat({&anna, &bruno}, settings, journal).isEmpty());
        playMatch({&anna, &bruno}, journal, 777);
    }

    void aDroppedConnectionRejoinsItsSeat() {
        Player anna(5), bruno(6);
        client::TableSettings settings;
        const auto journal = std::make_shared<Recorded>();
        QVERIFY(!seat({&anna, &bruno}, settings, journal).isEmpty());
        playMatch({&anna, &bruno}, journal, 31337, 15);
    }

    // A table of four may deal the hand whole. A scopone hand and a scientifico hand, each played to its
    // score by two people with the keys (1 to 9, and 0 for the tenth card) and two computer seats, agree
    // with the server's journal, and no window ever knows another's card. Each window fans the whole
    // hand and never announces a last deal; the waiting room names the deal. A cut connection seats the
    // window again mid-hand.
    void aHandDealtWholeIsPlayedAtASharedTable() {
        for (const Rules rules : {Rules{.Scopone = true}, Rules{.Scientifico = true}}) {
            const int dealt = rules.Scopone ? 9 : 10;
            Player anna(41), bruno(42);
            client::TableSettings settings;
            settings.NumPlayers = 4;
            settings.HouseRules = rules;
            const auto journal = std::make_shared<Recorded>();
            QVERIFY(!seat({&anna, &bruno}, settings, journal).isEmpty());
            QCOMPARE(journal->settings.value("rules").toString(),
                     QString::fromLatin1(rules.Scopone ? "scopone" : "scientifico"));
            QVERIFY(bruno.net().link().settings().HouseRules == rules);
            QVERIFY(waitFor([&] { return bruno.net().waitingRoom() != nullptr; }));
            QCOMPARE(bruno.net().waitingRoom()->rulesLine()->text(),
                     QString::fromLatin1(rules.Scopone ? "Scopone" : "Scopone scientifico"));
            int widest = 0; // the most cards a window showed face up at once
            bool hinted = false;
            const auto look = [&] {
                // The hint reasons over the whole hand too, and frames one of the person's own cards.
                if (!hinted && humanToChoose(bruno.w()) && bruno.s().CardsInHand > 3) {
                    hinted = true;
                    bruno.window->press(Hint1Click);
                    QVERIFY(bruno.window->game().Reasoning.Hint().has_value());
                    int framed = 0;
                    for (int i = 1; i <= bruno.s().CardsInHand; ++i)
                        framed += bruno.w().HintHandFrames[i].visible;
                    QCOMPARE(framed, 1);
                }
                for (Player* p : {&anna, &bruno}) {
                    QVERIFY2(!p->w().Ultima.visible, "a hand dealt whole has no last deal");
                    // Drawn on the window too, where the fan lays it out.
                    p->window->render();
                    int shown = 0;
                    for (int i = 1; i <= MaxHandCards; ++i) {
                        const Control& card = *p->w().HandImages[4][i];
                        if (!card.visible) continue;
                        ++shown;
                        QWidget* widget = p->window->widgetOf(card);
                        QVERIFY(widget && widget->isVisible());
                    }
                    widest = std::max(widest, shown);
                }
            };
            // In scientifico the joining window's connection is cut mid-hand: seated again, the deal's
            // plays it is sent run past what a deal of three cards could hold.
            playMatch({&anna, &bruno}, journal, rules.Scopone ? 90 : 100, rules.Scientifico ? 24 : -1, 1,
                      look);
            QCOMPARE(widest, dealt);
            QVERIFY(hinted);
            for (Player* p : {&anna, &bruno}) {
                std::set<int> everyKey;
                for (int k = 1; k <= dealt; ++k) everyKey.insert(k);
                QCOMPARE(p->cardKeys, everyKey);
                QCOMPARE(p->s().CardsPerDeal, 3); // the window's own deal again
            }
        }
    }

    // The host's dialog offers the deals of four for a table of four only; a deal chosen is kept while
    // two players are chosen, but a table of two does not play it.
    void theHostChoosesADealOfFourForATableOfFour() {
        client::TableSettings preset;
        preset.NumPlayers = 2;
        preset.HouseRules.Napola = true;
        HostDialog dialog(English, preset);
        dialog.show();
        QComboBox* players = dialog.playersField();
        players->setCurrentIndex(players->findData(4));
        bool offered = false;
        QTimer::singleShot(0, [&] {
            auto* rules = dynamic_cast<HouseRulesDialog*>(QApplication::activeModalWidget());
            if (!rules) return;
            auto* scientifico = rules->findChild<QCheckBox*>(QStringLiteral("Scientifico"));
            offered = scientifico && scientifico->isEnabled();
            if (offered) scientifico->setChecked(true);
            rules->accept();
        });
        QTest::mouseClick(dialog.rulesButton(), Qt::LeftButton);
        QVERIFY(offered);
        QCOMPARE(dialog.settings().HouseRules, (Rules{.Napola = true, .Scientifico = true}));
        QCOMPARE(dialog.rulesButton()->text(), QStringLiteral("Napola, Scopone scientifico"));
        players->setCurrentIndex(players->findData(2));
        QCOMPARE(dialog.settings().HouseRules, (Rules{.Napola = true}));
        QCOMPARE(dialog.rulesButton()->text(), QStringLiteral("Napola"));
        players->setCurrentIndex(players->findData(4));
        QVERIFY(dialog.settings().HouseRules.Scientifico);
    }

    // The joining window plays with the mouse alone, through the same clicks as a match against the
    // computer, for two whole hands; the host keeps to the keys.
    void theJoiningWindowPlaysWithTheMouse() {
        Player anna(21), bruno(22);
        client::TableSettings settings;
        QVERIFY(!seat({&anna, &bruno}, settings).isEmpty());
        anna.net().start(2024);
        QVERIFY(waitFor([&] { return bruno.net().remote().view().Phase == client::TablePhase::Playing; }));
        {
            ReturnInEveryModal keys; // Anna's score dialog
            ClickOkInEveryModal clicks;
            QElapsedTimer clock;
            clock.start();
            while (bruno.log.hands.size() < 2 && clock.elapsed() < 60000) {
                bool acted = anna.step();
                acted = bruno.mouseStep() || acted;
                if (!acted) QTest::qWait(2);
                QVERIFY(bruno.holdsOnlyItsOwnHand());
            }
        }
        QCOMPARE(int(bruno.log.hands.size()), 2);
        QVERIFY(bruno.mouseMoves >= 6);
        QCOMPARE(bruno.log.plays, anna.log.plays);
        anna.net().leave();
        bruno.net().leave();
    }

    // What the joining window keeps of the deal's plays is what a computer seat reads them from: with
    // the place each card left, the true hands fit every opponent's play, so the strong hint can read
    // them at a shared table as at a local one.
    void theDealsPlaysCanBeReadAtASharedTable() {
        Player anna(29), bruno(30);
        client::TableSettings settings;
        settings.NumPlayers = 4;
        const QString code = seat({&anna, &bruno}, settings);
        QVERIFY(!code.isEmpty());
        anna.net().start(515);
        ReturnInEveryModal answers;
        auto* server = qobject_cast<net::TableServer*>(anna.net().hostedServer());
        QVERIFY(server);
        int read = 0;
        QElapsedTimer clock;
        clock.start();
        while (read < 6 && clock.elapsed() < 30000) {
            const GameState& s = bruno.s();
            const net::Table* table = server->table(code);
            if (humanToChoose(bruno.w()) && s.DealPlayCount >= 2 && table && table->matchRunning() &&
                table->seatToMove() == bruno.net().link().seat()) {
                const client::RemoteTable& remote = bruno.net().remote();
                AllHands hands{};
                unsigned opponents = 0;
                for (int p = 1; p <= 4; ++p) {
                    hands[p] = table->state().Hands[remote.seatOf(p)];
                    if (SideOf(p) != SideOf(4)) opponents |= 1u << p;
                }
                DealReading reading(PlayerView::of(s, 4), opponents);
                // Anna plays her rightmost card, not the classic choice: trusted at 90%, never impossible.
                QVERIFY2(reading.likelihood(hands, 0.9) > 0.0,
                         "the true hands do not fit the plays the window was shown");
                ++read;
            }
            bool acted = anna.step();
            acted = bruno.step() || acted;
            if (!acted) QTest::qWait(2);
        }
        QCOMPARE(read, 6);
        anna.net().leave();
        bruno.net().leave();
    }

    // The host moves people between seats in his waiting room; every waiting room follows, and the
    // moved person's window sits where it was put.
    void theHostMovesAPersonToAnotherSeat() {
        Player anna(23), bruno(24);
        client::TableSettings settings;
        settings.NumPlayers = 4;
        QVERIFY(!seat({&anna, &bruno}, settings).isEmpty());
        QVERIFY(waitFor([&] { return anna.net().waitingRoom() && bruno.net().waitingRoom(); }));
        WaitingRoom* room = anna.net().waitingRoom();
        QVERIFY(room->moveButton() && room->moveButton()->isVisibleTo(room));
        QVERIFY(!bruno.net().waitingRoom()->moveButton()); // only the host has it
        QVERIFY(waitFor([&] { return room->seatList()->count() == 4; }));
        room->seatList()->setCurrentRow(1); // Bruno, in seat 2
        room->moveToField()->setCurrentIndex(2);
        QTest::mouseClick(room->moveButton(), Qt::LeftButton);
        QVERIFY(waitFor([&] { return bruno.net().link().seat() == 3; }));
        QVERIFY(waitFor([&] {
            return bruno.net().waitingRoom() &&
                   bruno.net().waitingRoom()->seatList()->item(2)->text().contains(QStringLiteral("Bruno"));
        }));
        QVERIFY(anna.net().waitingRoom()->seatList()->item(2)->text().contains(QStringLiteral("Bruno")));
        QVERIFY(!anna.net().link().seats()[2].Person);
        // Seat 3 is Anna's partner's seat with four players: they sit facing each other.
        anna.net().start(404);
        QVERIFY(waitFor([&] { return bruno.net().remote().view().Phase == client::TablePhase::Playing; }));
        anna.window->render();
        QVERIFY(anna.net().seatLabel(2)->text().startsWith(QStringLiteral("Bruno")));
        QCOMPARE(bruno.net().remote().localPlayer(1), 2);
        anna.net().leave();
        bruno.net().leave();
    }

    // A shared table plays the host's house rules: the joining window lists its captures by them, shows
    // them in its title and its score dialog, and the match agrees with the server's journal.
    void aSharedTablePlaysTheHostsHouseRules() {
        Player anna(25), bruno(26);
        client::TableSettings settings;
        settings.HouseRules.AceTakesAll = true;
        settings.HouseRules.KingOfCoins = true;
        const auto journal = std::make_shared<Recorded>();
        QVERIFY(!seat({&anna, &bruno}, settings, journal).isEmpty());
        QVERIFY(bruno.net().link().settings().HouseRules == settings.HouseRules);
        QCOMPARE(journal->settings.value("rules").toString(), QStringLiteral("ace-takes-all,king-of-coins"));
        ReturnInEveryModal answers;
        anna.net().start(1234);
        QVERIFY(waitFor([&] { return bruno.net().remote().view().Phase == client::TablePhase::Playing; }));
        bruno.window->render();
        QVERIFY(bruno.window->windowTitle().endsWith(QStringLiteral(" — Asso piglia tutto, Re bello")));
        QElapsedTimer clock;
        clock.start();
        while (bruno.log.hands.empty() && clock.elapsed() < 30000) {
            bool acted = anna.step();
            acted = bruno.step() || acted;
            if (!acted) QTest::qWait(2);
        }
        QVERIFY(!bruno.log.hands.empty());
        bruno.window->game().BtnBottomDlg.WriteFigures(); // as the score dialog does when it is drawn
        QVERIFY(bruno.window->game().BtnBottomDlg.Label18.visible);
        QVERIFY(QString::fromStdString(bruno.window->game().BtnBottomDlg.Label18.caption)
                    .startsWith(QStringLiteral("Re bello = ")));
        anna.net().leave();
        bruno.net().leave();
        QCOMPARE(serverLog(replayedLog(*journal)).hands.front(), bruno.log.hands.front());
        QVERIFY(!bruno.window->game().S.HouseRules.any()); // the window's own rules are back
    }

    // After his OK on the score a person is told whose OK the next hand still waits for.
    void theScoreSaysWhoTheNextHandWaitsFor() {
        Player anna(27), bruno(28);
        client::TableSettings settings;
        QVERIFY(!seat({&anna, &bruno}, settings).isEmpty());
        anna.net().start(77);
        QVERIFY(waitFor([&] { return bruno.net().remote().view().Phase == client::TablePhase::Playing; }));
        ReturnInEveryModal answers;
        QElapsedTimer clock;
        clock.start();
        // Both play; only Anna presses the score button.
        while (anna.net().remote().waitingFor().empty() && clock.elapsed() < 30000) {
            bool acted = anna.step();
            if (!bruno.w().BConta_Punti.visible) acted = bruno.step() || acted;
            if (!acted) QTest::qWait(2);
        }
        QCOMPARE(anna.net().remote().waitingFor(), (std::vector<std::string>{"Bruno"}));
        anna.window->render();
        QVERIFY(!anna.net().notice()->isHidden());
        QCOMPARE(anna.net().notice()->text(), QStringLiteral("In attesa dell'OK di: Bruno"));
        QVERIFY(bruno.w().BConta_Punti.clickable());
        QVERIFY(waitFor([&] {
            bruno.step();
            return anna.net().remote().view().Phase == client::TablePhase::Playing;
        }));
        anna.window->render();
        QVERIFY(anna.net().notice()->isHidden());
        anna.net().leave();
        bruno.net().leave();
    }

    // The names of the seats and the seat to move, by each window's own players.
    void eachSeatShowsItsNameAndTheTurn() {
        Player anna(7), bruno(8);
        client::TableSettings settings;
        settings.NumPlayers = 4;
        QVERIFY(!seat({&anna, &bruno}, settings).isEmpty());
        anna.net().start(99);
        QVERIFY(waitFor([&] { return bruno.net().remote().view().Phase == client::TablePhase::Playing; }));
        anna.window->render();
        // Bruno sits in seat 2: to Anna's right (her player 1); Anna is to Bruno's left (his player 3).
        QVERIFY(anna.net().seatLabel(4)->text().startsWith(QStringLiteral("Anna")));
        QVERIFY(anna.net().seatLabel(1)->text().startsWith(QStringLiteral("Bruno")));
        QVERIFY(bruno.net().seatLabel(3)->text().startsWith(QStringLiteral("Anna")));
        QCOMPARE(anna.net().seatLabel(2)->text(), QStringLiteral("Computer"));
        // The clock runs beside the person to move, and only there.
        const int mover = anna.net().remote().localPlayer(anna.net().remote().view().ToMove);
        QCOMPARE(anna.net().seatLabel(mover)->text().endsWith(QStringLiteral(" s")),
                 mover == 4 || mover == 1);
        int toMove = 0;
        for (int p = 1; p <= 4; ++p)
            if (anna.net().remote().seatLabels()[p].ToMove) ++toMove;
        QCOMPARE(toMove, 1);
        anna.net().leave();
        bruno.net().leave();
    }

    // At any size of the window, with the chance bar or without, each seat's name lies inside the
    // table, its text whole inside the label (a name too long shortened, the clock never), and neither
    // the names nor the bar touch any other piece the table shows.
    void theSeatsNamesFitTheTableAtAnySize() {
        Rules scopone;
        scopone.Scopone = true;
        // Two and four players, and four with the hands dealt whole (fanned).
        for (const auto& [n, rules] : {std::pair{2, Rules{}}, std::pair{4, Rules{}}, std::pair{4, scopone}}) {
            Player anna(21), bruno(22);
            client::TableSettings settings;
            settings.NumPlayers = n;
            settings.HouseRules = rules;
            // Names as long as a table takes them.
            QVERIFY(
                !seat({&anna, &bruno}, settings, std::make_shared<Recorded>(),
                      {QStringLiteral("Massimiliano Bartolomei"), QStringLiteral("Bruna Wolfeschlegelstei")})
                     .isEmpty());
            anna.net().start(31);
            for (Player* p : {&anna, &bruno})
                QVERIFY(
                    waitFor([&] { return p->net().remote().view().Phase == client::TablePhase::Playing; }));
            for (Player* p : {&anna, &bruno}) {
                MainWindow& window = *p->window;
                const QSize usual = window.size();
                const QSize sizes[] = {QSize(1, 1), usual, QSize(913, 611), QSize(1700, 1300)};
                for (bool chances : {false, true}) {
                    window.game().Form1.ShowChances1.checked = chances;
                    for (const QSize size : sizes) {
                        window.resize(size);
                        QTest::qWait(10);
                        window.render();
                        const QString where = QStringLiteral("%1 players%5, %2x%3, chances %4")
                                                  .arg(n)
                                                  .arg(window.width())
                                                  .arg(window.height())
                                                  .arg(chances)
                                                  .arg(rules.any() ? QStringLiteral(", scopone") : QString());
                        expectNamesFit(*p, chances, where);
                    }
                }
                window.resize(usual);
            }
            bruno.net().leave();
            anna.net().leave();
        }
    }

    // The checks of theSeatsNamesFitTheTableAtAnySize for one window as it is now.
    static void expectNamesFit(Player& p, bool chances, const QString& where) {
        MainWindow& window = *p.window;
        const MainWindowModel& m = window.game().Form1;
        const int n = window.game().S.NumPlayers;
        const QRect table = window.table()->rect();
        std::vector<std::pair<QString, QWidget*>> mine;
        for (int q = 1; q <= n; ++q) {
            QLabel* label = p.net().seatLabel(q);
            QVERIFY2(label->isVisible(), qPrintable(where));
            mine.push_back({QStringLiteral("name of player %1").arg(q), label});
            const client::SeatLabel& told = p.net().remote().seatLabels()[q];
            // The clock whole, and the name whole or shortened at its end.
            const QString text = label->text();
            const QString clock = QString::fromStdString(told.Clock);
            QVERIFY2(clock.isEmpty() || text.endsWith(QStringLiteral("  ") + clock),
                     qPrintable(where + ": " + text));
            const QString name = clock.isEmpty() ? text : text.chopped(clock.size() + 2);
            const QString whole = QString::fromStdString(told.Name);
            QVERIFY2(name == whole || (name.endsWith(QChar(0x2026)) && whole.startsWith(name.chopped(1))),
                     qPrintable(where + ": " + text));
            QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(),
                     qPrintable(where + ": " + text + " runs out of its label"));
        }
        QCOMPARE(window.chanceBar()->isVisible(), chances);
        if (chances) mine.push_back({QStringLiteral("chance bar"), window.chanceBar()});
        // Every other piece the table may show: cards, panels, captions, buttons, pointing hands.
        std::vector<std::pair<QString, QWidget*>> others;
        const auto add = [&](const QString& what, const Control& c) {
            if (QWidget* w = window.widgetOf(c); w && w->isVisible()) others.push_back({what, w});
        };
        for (int q = 1; q <= n; ++q)
            for (int i = 1; i <= MaxHandCards; ++i)
                if (m.HandImages[q][i])
                    add(QStringLiteral("card %1 of player %2").arg(i).arg(q), *m.HandImages[q][i]);
        for (int k = 1; k <= MaxTableSlots; ++k)
            add(QStringLiteral("table slot %1").arg(k), *m.TableSlots[k]);
        for (int side = 1; side <= 2; ++side)
            for (int i = 1; i <= 5; ++i)
                add(QStringLiteral("sweep %1 of side %2").arg(i).arg(side), *m.SweepMarkers[side][i]);
        const std::pair<const char*, const Control*> named[] = {{"Bevel1", &m.Bevel1},
                                                                {"Label4", &m.Label4},
                                                                {"Label5", &m.Label5},
                                                                {"Label6", &m.Label6},
                                                                {"Ultima", &m.Ultima},
                                                                {"Image23", &m.Image23},
                                                                {"Image24", &m.Image24},
                                                                {"BitBtn1", &m.BitBtn1},
                                                                {"BitBtn2", &m.BitBtn2},
                                                                {"BConta_Punti", &m.BConta_Punti},
                                                                {"Inizio_Gioco", &m.Inizio_Gioco}};
        for (const auto& [what, c] : named) add(QString::fromLatin1(what), *c);
        for (int i = 1; i <= 3; ++i) add(QStringLiteral("pointing hand %1").arg(i), *m.TurnIndicators[i]);
        for (const char* object : {"MatchScore", "PartnerMark"})
            if (auto* w = window.table()->findChild<QWidget*>(QString::fromLatin1(object));
                w && w->isVisible())
                others.push_back({QString::fromLatin1(object), w});
        for (std::size_t a = 0; a < mine.size(); ++a) {
            const QRect r = mine[a].second->geometry();
            QVERIFY2(table.contains(r), qPrintable(where + ": " + mine[a].first + " leaves the table"));
            for (std::size_t b = a + 1; b < mine.size(); ++b)
                QVERIFY2(!r.intersects(mine[b].second->geometry()),
                         qPrintable(where + ": " + mine[a].first + " overlaps " + mine[b].first));
            for (const auto& [what, w] : others)
                QVERIFY2(!r.intersects(w->geometry()),
                         qPrintable(where + ": " + mine[a].first + " overlaps " + what));
        }
        QVERIFY2(window.rect().contains(window.table()->geometry().translated(window.centralWidget()->pos())),
                 qPrintable(where + ": the table leaves the window"));
    }

    void hintsFollowTheTablesSetting() {
        for (bool allowed : {true, false}) {
            Player anna(9), bruno(10);
            client::TableSettings settings;
            settings.HintsAllowed = allowed;
            QVERIFY(!seat({&anna, &bruno}, settings).isEmpty());
            anna.net().start(5);
            Player* mover = nullptr;
            QVERIFY(waitFor([&] {
                for (Player* p : {&anna, &bruno})
                    if (humanToChoose(p->w())) mover = p;
                return mover != nullptr;
            }));
            QCOMPARE(mover->w().Hint1.enabled, allowed);
            mover->window->press(Hint1Click);
            QCOMPARE(mover->window->game().Reasoning.Hint().has_value(), allowed);
            anna.net().leave();
            bruno.net().leave();
        }
    }

    // Each way joining can fail is told in the chosen language.
    void joiningFailuresAreToldPlainly() {
        Player anna(11), bruno(12), carla(13);
        client::TableSettings settings;
        QVERIFY(!seat({&anna, &bruno}, settings).isEmpty());
        const QUrl url(QStringLiteral("ws://") + anna.net().addressToGive());
        QStringList shown;
        connect(&carla.net(), &NetTable::messageShown, [&](const QString& t) { shown << t; });
        ReturnInEveryModal answers;

        carla.net().join(url, QStringLiteral("AAAA-AAAA-AAAA"), QStringLiteral("Carla"));
        QVERIFY(waitFor([&] { return shown.size() == 1; }));
        QCOMPARE(shown.last(),
                 QStringLiteral("Nessun tavolo ha questo codice. Controlla il codice e riprova."));

        carla.window->press(English1Click);
        carla.net().join(url, anna.net().link().code(), QStringLiteral("Carla"));
        QVERIFY(waitFor([&] { return shown.size() == 2; }));
        QCOMPARE(shown.last(), QStringLiteral("The table is full."));

        // A port nothing listens on.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 closedPort = probe.serverPort();
        probe.close();
        carla.net().join(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(closedPort)),
                         QStringLiteral("AAAA-AAAA-AAAA"), QStringLiteral("Carla"));
        QVERIFY(waitFor([&] { return shown.size() == 3; }));
        QVERIFY(shown.last().startsWith(QStringLiteral("No server answers at this address")));

        // A server of another version of the protocol.
        QWebSocketServer other(QStringLiteral("other"), QWebSocketServer::NonSecureMode);
        QVERIFY(other.listen(QHostAddress::LocalHost));
        connect(&other, &QWebSocketServer::newConnection, [&] {
            QWebSocket* s = other.nextPendingConnection();
            s->setParent(&other); // gone with the server
            connect(s, &QWebSocket::textMessageReceived, s, [s](const QString&) {
                s->sendTextMessage(
                    QStringLiteral(R"({"type":"error","code":"version","message":"update","v":4})"));
            });
        });
        carla.net().join(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(other.serverPort())),
                         QStringLiteral("AAAA-AAAA-AAAA"), QStringLiteral("Carla"));
        QVERIFY(waitFor([&] { return shown.size() == 4; }));
        QCOMPARE(shown.last(),
                 QStringLiteral("The server runs another version of Ventora: update the game."));
        QVERIFY(!carla.net().atTable());
        anna.net().leave();
        bruno.net().leave();
    }

    // Whatever a server sends is checked before use: a frame that does not fit is dropped whole.
    void framesThatDoNotFitAreDropped() {
        TableLink link;
        const auto frame = [](const char* json) { return QJsonDocument::fromJson(json).object(); };
        QVERIFY(link.read(frame(R"({"type":"joined","v":3,"code":"ACEF-HJKM-NPRT","seat":2,"host":false,
            "token":"0123456789abcdef0123456789abcdef",
            "settings":{"players":2,"target":11,"computer":"classic","hints":true,"turnTimeout":30}})"))
                    .empty());
        QCOMPARE(link.seat(), 2);
        const char* good =
            R"({"type":"view","v":3,"seat":2,"toMove":1,"deal":1,"dealsPerHand":6,"hand":[5,17,33],
            "table":[2,3,14,27],"handCounts":[3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"target":11,
            "lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true})";
        QCOMPARE(link.read(frame(good)).size(), std::size_t(1));
        const char* bad[] = {
            // another seat's view, another version, a card out of the deck, a card twice, a hand that
            // does not match its count, a count list of the wrong size, a fraction
            R"({"type":"view","v":3,"seat":1,"toMove":1,"deal":1,"hand":[5,17,33],"table":[],"handCounts":[3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true})",
            R"({"type":"view","v":4,"seat":2,"toMove":1,"deal":1,"hand":[5,17,33],"table":[],"handCounts":[3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true})",
            R"({"type":"view","v":3,"seat":2,"toMove":1,"deal":1,"hand":[5,17,41],"table":[],"handCounts":[3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true})",
            R"({"type":"view","v":3,"seat":2,"toMove":1,"deal":1,"hand":[5,17,33],"table":[5],"handCounts":[3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true})",
            R"({"type":"view","v":3,"seat":2,"toMove":1,"deal":1,"hand":[5,17],"table":[],"handCounts":[3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true})",
            R"({"type":"view","v":3,"seat":2,"toMove":1,"deal":1,"hand":[5,17,33],"table":[],"handCounts":[3,3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true})",
            R"({"type":"view","v":3,"seat":2,"toMove":1.5,"deal":1,"hand":[5,17,33],"table":[],"handCounts":[3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true})",
            // a play of no seat, of a card taken twice, of a card out of the deck; a score without its
            // figures
            R"({"type":"played","v":3,"seat":3,"pos":1,"card":5,"took":[],"sweep":false,"turn":1})",
            // a play from no place in the hand, or none told; a clock of no seat or of negative time;
            // whom the next hand waits for, a seat twice or not a list; a table of rules unknown here
            R"({"type":"played","v":3,"seat":1,"pos":4,"card":5,"took":[],"sweep":false,"turn":1})",
            R"({"type":"played","v":3,"seat":1,"card":5,"took":[],"sweep":false,"turn":1})",
            // a deal's play from a fourth place in the hand, or taking slots out of order
            R"({"type":"view","v":3,"seat":2,"toMove":1,"deal":1,"hand":[5,17,33],"table":[2,3,14,27],"handCounts":[3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true,"dealTable":[2,3,14,27],"dealPlays":[{"seat":1,"pos":4,"card":9,"slots":[]}]})",
            R"({"type":"view","v":3,"seat":2,"toMove":1,"deal":1,"hand":[5,17,33],"table":[2,3,14,27],"handCounts":[3,3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,"match":12,"handNumber":1,"turn":0,"running":true,"dealTable":[2,3,14,27],"dealPlays":[{"seat":1,"pos":1,"card":9,"slots":[3,1]}]})",
            R"({"type":"clock","v":3,"turn":3,"seat":3,"ms":1000})",
            R"({"type":"clock","v":3,"turn":3,"seat":1,"ms":-5})",
            R"({"type":"nextHand","v":3,"hand":1,"waiting":[1,1]})",
            R"({"type":"nextHand","v":3,"hand":1,"waiting":2})",
            R"({"type":"joined","v":3,"code":"ACEF-HJKM-NPRT","seat":1,"host":false,
                "settings":{"players":2,"target":11,"turnTimeout":30,"rules":"ace-takes-all,bogus"}})",
            R"({"type":"played","v":3,"seat":1,"pos":1,"card":5,"took":[2,2],"sweep":false,"turn":1})",
            R"({"type":"played","v":3,"seat":1,"pos":1,"card":0,"took":[],"sweep":false,"turn":1})",
            R"({"type":"handOver","v":3,"hand":1,"points":[1,2]})",
            R"({"type":"matchOver","v":3,"result":7})",
            R"({"type":"seats","v":3,"seats":[{"seat":5,"person":true,"name":"x"}]})",
            R"({"type":"nonsense","v":3})",
        };
        for (const char* json : bad) QVERIFY2(link.read(frame(json)).empty(), json);
        QCOMPARE(link.seat(), 2); // the joined frame of unknown rules moved nobody
        // The new messages read whole.
        QCOMPARE(link.read(frame(R"({"type":"clock","v":3,"turn":3,"seat":1,"ms":1000})")).size(),
                 std::size_t(1));
        QCOMPARE(link.read(frame(R"({"type":"nextHand","v":3,"hand":1,"waiting":[1]})")).size(),
                 std::size_t(1));
        const auto played = link.read(
            frame(R"({"type":"played","v":3,"seat":1,"pos":2,"card":5,"took":[],"sweep":false,"turn":1})"));
        QCOMPARE(std::get<client::PlayShown>(played.at(0)).HandPos, 2);
        // A view checked whole is the seat's own: the other hand is a count.
        const auto events = link.read(frame(good));
        const auto* v = std::get_if<client::SeatView>(&events.at(0));
        QVERIFY(v);
        QCOMPARE(v->HandCounts[1], 3);
        QCOMPARE(int(v->Hand.size()), 3);
        QCOMPARE(v->DealStep, 1);
    }

    // The bounds of a hand come from the table's own deal: a hand of nine at a scopone table, of ten at
    // a scientifico one, every place and count up to it; one card past it, a place past it, a deal past
    // the only one or a table of two that claims a deal of four is dropped.
    void framesOfAHandDealtWholeAreBoundByTheTablesDeal() {
        const auto frame = [](const QString& json) {
            return QJsonDocument::fromJson(json.toUtf8()).object();
        };
        const auto joined = [&](TableLink& link, int players, const char* rules) {
            return link.read(frame(QStringLiteral(R"({"type":"joined","v":3,"code":"ACEF-HJKM-NPRT","seat":2,
                "host":false,"token":"0123456789abcdef0123456789abcdef","settings":{"players":%1,"target":11,
                "turnTimeout":30,"rules":"%2"}})")
                                       .arg(players)
                                       .arg(QString::fromLatin1(rules))));
        };
        // Seat 2's view with `held` cards of its own (coins, then cups), every other seat holding `others`.
        const auto view = [](int held, int others, int deal = 1, const char* dealPlays = "[]") {
            QStringList hand, counts;
            for (int c = 1; c <= held; ++c) hand << QString::number(c);
            for (int q = 1; q <= 4; ++q) counts << QString::number(q == 2 ? held : others);
            return QStringLiteral(R"({"type":"view","v":3,"seat":2,"toMove":1,"deal":%1,"hand":[%2],
                "table":[],"handCounts":[%3],"captured":[[],[]],"sweeps":[0,0],"points":[0,0],"lastTaker":0,
                "match":12,"handNumber":1,"turn":0,"running":true,"dealTable":[],"dealPlays":%4})")
                .arg(deal)
                .arg(hand.join(','), counts.join(','), QString::fromLatin1(dealPlays));
        };
        const auto played = [](int pos) {
            return QStringLiteral(
                       R"({"type":"played","v":3,"seat":1,"pos":%1,"card":35,"took":[],"sweep":false,
                "turn":1})")
                .arg(pos);
        };
        const struct {
            const char* rules;
            QString frame;
            bool read;
        } cases[] = {
            {"scopone", view(9, 9), true},
            {"scopone", view(10, 9), false},
            {"scopone", view(9, 10), false},
            {"scopone", played(9), true},
            {"scopone", played(10), false},
            {"scopone", view(9, 9, 2), true}, // the match over: one past the only deal
            {"scopone", view(9, 9, 3), false},
            {"scientifico", view(10, 10), true},
            {"scientifico", view(11, 10), false},
            {"scientifico", view(10, 11), false},
            {"scientifico", played(10), true},
            {"scientifico", played(11), false},
            {"scientifico", view(10, 9, 1, R"([{"seat":1,"pos":10,"card":35,"slots":[]}])"), true},
            {"scientifico", view(10, 9, 1, R"([{"seat":1,"pos":11,"card":35,"slots":[]}])"), false},
            // The ordinary deal of four: three cards, three deals.
            {"", view(3, 3), true},
            {"", view(4, 3), false},
            {"", played(4), false},
            {"", view(3, 3, 4), true},
            {"", view(3, 3, 5), false},
        };
        for (const auto& c : cases) {
            TableLink link;
            QVERIFY(joined(link, 4, c.rules).empty());
            QCOMPARE(link.seat(), 2);
            const auto events = link.read(frame(c.frame));
            QVERIFY2(events.empty() != c.read, qPrintable(QString::fromLatin1(c.rules) + ": " + c.frame));
            if (const auto* v = events.empty() ? nullptr : std::get_if<client::SeatView>(&events[0]))
                QCOMPARE(int(v->Hand.size()), v->HandCounts[2]);
        }
        // A deal of four at a table of two, or both deals at once, is a table this window does not sit at.
        for (const auto& [players, rules] :
             {std::pair{2, "scopone"}, std::pair{2, "scientifico"}, std::pair{4, "scopone,scientifico"}}) {
            TableLink link;
            joined(link, players, rules);
            QCOMPARE(link.seat(), 0);
        }
        // Read whole, a scientifico view is the first step of its only deal.
        TableLink link;
        joined(link, 4, "scientifico");
        const auto events = link.read(frame(view(10, 10)));
        const auto* v = std::get_if<client::SeatView>(&events.at(0));
        QVERIFY(v);
        QCOMPARE(v->DealStep, 1);
        QCOMPARE(v->DealNo, 0);
        QCOMPARE(v->HandCounts[1], 10);
    }

    void theJoinDialogSaysWhatIsMissing() {
        JoinDialog dialog(2);
        dialog.addressField()->setText(QStringLiteral("192.168.1.20"));
        dialog.codeField()->setText(QStringLiteral("ACEF-HJKM-NPRT"));
        dialog.nameField()->setText(QStringLiteral("Bruno"));
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.errorLine()->text().startsWith(QStringLiteral("Type the address as host:port")));
        QCOMPARE(JoinUrl(QStringLiteral("192.168.1.20:40123")),
                 QUrl(QStringLiteral("ws://192.168.1.20:40123")));
        QCOMPARE(JoinUrl(QStringLiteral("wss://example.org/ventora")),
                 QUrl(QStringLiteral("wss://example.org/ventora")));
        QVERIFY(!JoinUrl(QStringLiteral("not an address")).isValid());
        dialog.addressField()->setText(QStringLiteral("192.168.1.20:40123"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(SharedTableTest)
#include "shared_table_test.moc"
