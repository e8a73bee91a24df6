// A monkey at the real window: tens of thousands of random events (clicks on every control whether shown
// or not, keys, menu commands in any order, the close box) with every dialog answered at random, and
// after each event the checks that must always hold. Seeded from VENTORA_MONKEY_SEED or the clock; the
// seed is printed, and every failure names it with the events that led there. VENTORA_MONKEY_EVENTS
// sets the events per player count (default 20,000).

#include "rules/consistency.h"
#include "ui/main_window.h"
#include "ui/net_table.h"

#include "ui/click_label.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <sstream>

using namespace ventora;
using namespace ventora::ui;

namespace {

std::uint64_t chosenSeed() {
    bool ok = false;
    const qulonglong fromEnvironment = qEnvironmentVariable("VENTORA_MONKEY_SEED").toULongLong(&ok);
    return ok ? fromEnvironment : static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
}

int chosenEvents() {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("VENTORA_MONKEY_EVENTS", &ok);
    return ok && events > 0 ? events : 20000;
}

struct NamedControl {
    std::string name;
    const Control* control;
};

// Every control of the main window's model, shown or not.
std::vector<NamedControl> allControls(const MainWindowModel& w) {
#define VENTORA_NAMED(c) NamedControl{#c, &w.c}
    std::vector<NamedControl> all = {
        VENTORA_NAMED(Image1),       VENTORA_NAMED(Image2),       VENTORA_NAMED(Image3),
        VENTORA_NAMED(Image4),       VENTORA_NAMED(Image5),       VENTORA_NAMED(Image6),
        VENTORA_NAMED(Image7),       VENTORA_NAMED(Image8),       VENTORA_NAMED(Image9),
        VENTORA_NAMED(Image10),      VENTORA_NAMED(Image11),      VENTORA_NAMED(Image12),
        VENTORA_NAMED(Image13),      VENTORA_NAMED(Image14),      VENTORA_NAMED(Image15),
        VENTORA_NAMED(Image16),      VENTORA_NAMED(Image17),      VENTORA_NAMED(Image18),
        VENTORA_NAMED(Image19),      VENTORA_NAMED(Image20),      VENTORA_NAMED(Image21),
        VENTORA_NAMED(Image22),      VENTORA_NAMED(Image23),      VENTORA_NAMED(Image24),
        VENTORA_NAMED(Image25),      VENTORA_NAMED(Image26),      VENTORA_NAMED(Image27),
        VENTORA_NAMED(Image28),      VENTORA_NAMED(Image29),      VENTORA_NAMED(Image30),
        VENTORA_NAMED(Image31),      VENTORA_NAMED(Image32),      VENTORA_NAMED(Image33),
        VENTORA_NAMED(Image34),      VENTORA_NAMED(Bevel1),       VENTORA_NAMED(Bevel2),
        VENTORA_NAMED(Bevel3),       VENTORA_NAMED(Bevel4),       VENTORA_NAMED(Bevel5),
        VENTORA_NAMED(Bevel6),       VENTORA_NAMED(Bevel7),       VENTORA_NAMED(Bevel8),
        VENTORA_NAMED(Bevel9),       VENTORA_NAMED(Bevel10),      VENTORA_NAMED(Bevel11),
        VENTORA_NAMED(Bevel12),      VENTORA_NAMED(Bevel13),      VENTORA_NAMED(Bevel14),
        VENTORA_NAMED(Label1),       VENTORA_NAMED(Label2),       VENTORA_NAMED(Label4),
        VENTORA_NAMED(Label5),       VENTORA_NAMED(Label6),       VENTORA_NAMED(Ultima),
        VENTORA_NAMED(BitBtn1),      VENTORA_NAMED(BitBtn2),      VENTORA_NAMED(Inizio_Gioco),
        VENTORA_NAMED(BConta_Punti), VENTORA_NAMED(SpeedButton1), VENTORA_NAMED(SpeedButton2),
        VENTORA_NAMED(SpeedButton3)};
#undef VENTORA_NAMED
    for (std::size_t i = 0; i < w.ExtraSlots.size(); ++i) {
        all.push_back({"slot " + std::to_string(TableSlotsOnCloth + 1 + i), &w.ExtraSlots[i]});
        all.push_back({"frame " + std::to_string(TableSlotsOnCloth + 1 + i), &w.ExtraFrames[i]});
    }
    return all;
}

// The controls through which play goes on.
std::vector<const Control*> playControls(const MainWindowModel& w) {
    return {&w.BitBtn1, &w.BitBtn2, &w.BConta_Punti, &w.Inizio_Gioco, &w.Image19,
            &w.Image20, &w.Image21, &w.SpeedButton1, &w.SpeedButton2, &w.SpeedButton3};
}

// Everything a click could change: the state of the game and what every control and menu item shows.
std::string fingerprint(const Game& g, const std::vector<NamedControl>& controls) {
    const GameState& s = g.S;
    std::ostringstream f;
    auto put = [&f](const auto& range) {
        for (const auto& v : range) f << +v << ',';
        f << ';';
    };
    for (int p = 1; p <= 4; ++p) put(s.Hands[p]);
    put(s.TableCards);
    put(s.MatchPoints);
    f << s.Captured[1] << ';' << s.Captured[2] << ';' << s.Drawn << ';';
    put(s.SeenByValue);
    put(s.SweepCount);
    const HumanChoice& c = g.Choice;
    put(c.OptionShown);
    f << s.NumPlayers << s.PointsToWin << g.Language << '/' << s.HandsPlayed << '/' << s.MatchResult << '/'
      << s.DealNo << '/' << s.DealStep << '/' << s.TurnPos << '/' << s.CardsInHand << '/' << s.TableCount
      << '/' << c.SelectedHandCard << '/' << c.SelectedOption << '/' << c.CaptureChosen << g.QuitRequested
      << ';';
    for (const auto& [name, c] : controls) f << c->visible << c->enabled << c->picture << c->caption << '|';
    const MainWindowModel& w = g.Form1;
    for (const MenuItem* m : {&w.NuovaPartita1, &w.InterrompiPartita1, &w.PuntiPartita1, &w.N11Points1,
                              &w.N16Points1, &w.N21Points1, &w.English1, &w.Italiano1, &w.Punti21,
                              &w.NumeroGiocatori1, &w.N2Giocatori1, &w.N4Giocatori1})
        f << m->enabled << m->checked;
    return f.str();
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    std::mt19937_64 random_;
    std::unique_ptr<MainWindow> window_;
    std::vector<NamedControl> controls_;
    std::deque<std::string> trail_; // the latest events, for the failure message
    std::string problem_;           // the first fault seen inside a dialog
    QTimer answerer_;
    int players_ = 2;
    bool calm_ = false;
    long long windows_ = 0;
    std::map<std::string, long long> dialogs_; // answers given, by the dialog's class

    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T& pick(const std::vector<T>& from) { return from[below(int(from.size()))]; }

    void note(std::string event) {
        trail_.push_back(std::move(event));
        if (trail_.size() > 40) trail_.pop_front();
    }

    QString report(const std::string& what, long long event) const {
        std::string text =
            what + "\n  at event " + std::to_string(event) + " of the " + std::to_string(players_) +
            "-player run; repeat with VENTORA_MONKEY_SEED=" + std::to_string(seed) + "\n  the latest events:";
        for (const std::string& e : trail_) text += "\n    " + e;
        return QString::fromStdString(text);
    }

    // A fresh program: a new window and game, set to the run's number of players as a user would.
    // False if the window never became active, so that keys would go nowhere.
    bool startProgram() {
        window_ = std::make_unique<MainWindow>(random_());
        // A table it hosts listens only on the loopback address.
        window_->netTable().setListenAddress(QHostAddress::LocalHost);
        window_->show();
        window_->activateWindow();
        controls_ = allControls(window_->game().Form1);
        if (players_ == 4) window_->actionOf(window_->game().Form1.N4Giocatori1)->trigger();
        ++windows_;
        note("a fresh program");
        return QTest::qWaitForWindowActive(window_.get());
    }

    // Answers whatever modal window is up, at random; runs inside that window's own event loop.
    void answerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->icon() == QMessageBox::Critical && problem_.empty())
            problem_ = "the window reported a fault: " + box->text().toStdString();
        const std::string title = modal->metaObject()->className();
        ++dialogs_[title];
        if (auto* colours = qobject_cast<QColorDialog*>(modal); colours && chance(50))
            colours->setCurrentColor(QColor::fromRgb(static_cast<QRgb>(random_())));
        std::vector<QAbstractButton*> buttons;
        if (box) {
            for (QAbstractButton* b : box->buttons()) buttons.push_back(b);
        } else {
            for (QDialogButtonBox* row : modal->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* b : row->buttons()) buttons.push_back(b);
        }
        switch (below(buttons.empty() ? 3 : 5)) {
        case 0:
            note("  " + title + ": Esc");
            QTest::keyClick(modal, Qt::Key_Escape);
            break;
        case 1:
            note("  " + title + ": the close box");
            modal->close();
            break;
        case 2:
            note("  " + title + ": Enter");
            QTest::keyClick(modal, Qt::Key_Return);
            break;
        default: {
            QAbstractButton* b = pick(buttons);
            note("  " + title + ": " + b->text().toStdString());
            QTest::mouseClick(b, Qt::LeftButton);
        }
        }
    }

    void closePopups() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    void clickControl(const Control& control) {
        closePopups();
        QWidget* widget = window_->widgetOf(control);
        if (!widget) return;
        const int how = below(20);
        if (how == 0)
            QTest::mouseClick(widget, Qt::RightButton);
        else if (how == 1)
            QTest::mouseDClick(widget, Qt::LeftButton);
        else
            QTest::mouseClick(widget, Qt::LeftButton);
    }

    void pressKey() {
        static const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Return, {}},
            {Qt::Key_Enter, {}},
            {Qt::Key_Space, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_Tab, {}},
            {Qt::Key_Backtab, {}},
            {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_1, {}},
            {Qt::Key_2, {}},
            {Qt::Key_3, {}},
            {Qt::Key_N, {}},
            {Qt::Key_S, {}},
            {Qt::Key_O, {}},
            {Qt::Key_F1, {}},
            {Qt::Key_F2, {}},
            {Qt::Key_F, Qt::AltModifier},
            {Qt::Key_O, Qt::AltModifier},
            {Qt::Key_N, Qt::AltModifier},
            {Qt::Key_H, Qt::AltModifier},
            {Qt::Key_N, Qt::ControlModifier},
            {Qt::Key_Q, Qt::ControlModifier},
            {Qt::Key_S, Qt::ControlModifier},
            {Qt::Key_R, Qt::ControlModifier},
            {Qt::Key_P, {}},
            {Qt::Key_R, {}},
            {Qt::Key_F5, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Alt, {}}};
        const auto& [key, modifiers] = pick(keys);
        QWidget* target = QApplication::activePopupWidget();
        if (!target) target = window_->focusWidget() ? window_->focusWidget() : window_.get();
        note("key " + QKeySequence(key | modifiers).toString().toStdString() + " to " +
             target->metaObject()->className());
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // Every command of the menu bar, whatever the model knows of it, so that new items are tried too.
    std::vector<QAction*> menuCommands() const {
        std::vector<QAction*> commands;
        const QList<QAction*> bar = window_->menuBar()->actions();
        std::vector<QAction*> pending(bar.begin(), bar.end());
        while (!pending.empty()) {
            QAction* a = pending.back();
            pending.pop_back();
            if (QMenu* menu = a->menu()) {
                const QList<QAction*> items = menu->actions();
                pending.insert(pending.end(), items.begin(), items.end());
            } else if (!a->isSeparator()) {
                commands.push_back(a);
            }
        }
        return commands;
    }

    void chooseMenuCommand() {
        closePopups();
        if (chance(10) && !calm_) {
            QAction* action = pick(menuCommands());
            // Ending the program stays rare, as in the weighted choice below.
            if (action == window_->actionOf(window_->game().Form1.Esci1) && chance(90)) return;
            note("menu " + action->text().toStdString() + (action->isEnabled() ? "" : " (disabled)"));
            action->trigger();
            return;
        }
        const MainWindowModel& w = window_->game().Form1;
        const MenuItem& otherPlayers = players_ == 4 ? w.N2Giocatori1 : w.N4Giocatori1;
        const MenuItem& ownPlayers = players_ == 4 ? w.N4Giocatori1 : w.N2Giocatori1;
        // Weighted: New Game often, so that a decided or stopped match is followed by another; Stop Game
        // now and then; the program's end and the other number of players rarely.
        const int wild = calm_ ? 0 : 1;
        const std::vector<std::pair<const MenuItem*, int>> items = {
            {&w.NuovaPartita1, 20}, {&w.InterrompiPartita1, 6 * wild},
            {&w.Esci1, wild},       {&w.Interno, 3},
            {&w.Esterno, 3},        {&w.N11Points1, 4},
            {&w.N16Points1, 4},     {&w.N21Points1, 4},
            {&w.English1, 5},       {&w.Italiano1, 5},
            {&w.Punti21, 8},        {&ownPlayers, 4},
            {&otherPlayers, 1},     {&w.Contents1, 1},
            {&w.Info1, 2}};
        int total = 0;
        for (const auto& item : items) total += item.second;
        int at = below(total);
        for (const auto& [item, weight] : items) {
            if ((at -= weight) >= 0) continue;
            QAction* action = window_->actionOf(*item);
            note("menu " + action->text().toStdString() + (action->isEnabled() ? "" : " (disabled)"));
            action->trigger();
            return;
        }
    }

    // One random event. Returns the control it clicked when that control could not take a click, with
    // everything as it was before the click in before.
    const Control* randomEvent(std::string& before) {
        // Now and then the monkey changes its mood: a calm one plays whole matches through, a wild one
        // stops them, ends the program and clicks at anything.
        if (below(300) == 0) {
            calm_ = !calm_;
            note(calm_ ? "(calm)" : "(wild)");
        }
        int kind = below(100);
        if (calm_ && chance(90)) kind = 30 + below(35); // a click that moves play on
        if (kind < 65) {
            // Often what moves play on, sometimes anything on screen, and now and then anything at all.
            std::vector<NamedControl> candidates;
            for (const NamedControl& c : controls_) {
                const bool onScreen = c.control->clickable();
                const auto& moves = playControls(window_->game().Form1);
                const bool movesOn = std::find(moves.begin(), moves.end(), c.control) != moves.end();
                if (kind < 15 || (kind < 30 && onScreen) || (onScreen && movesOn)) candidates.push_back(c);
            }
            if (candidates.empty()) candidates = controls_;
            const auto& [name, control] = pick(candidates);
            const bool takesClicks = control->clickable();
            note("click " + name + (takesClicks ? "" : " (not clickable)"));
            if (!takesClicks) before = fingerprint(window_->game(), controls_);
            clickControl(*control);
            return takesClicks ? nullptr : control;
        }
        if (kind < 80) {
            pressKey();
        } else if (kind < 99 || calm_ || chance(80)) {
            chooseMenuCommand();
        } else {
            note("the main window's close box");
            window_->close();
        }
        return nullptr;
    }

    // The checks that hold after every event; returns the first that fails.
    std::string check(const std::string& before, const Control* refused) {
        const Game& g = window_->game();
        const MainWindowModel& w = g.Form1;
        if (const std::string faults = CheckConsistency(g.S); !faults.empty())
            return "inconsistent: " + faults;
        if (refused && fingerprint(g, controls_) != before)
            return "a control that was not clickable took a click";
        int shownButtons = 0;
        for (const Control* c : {&w.BitBtn1, &w.BitBtn2, &w.BConta_Punti, &w.Inizio_Gioco}) {
            const QWidget* widget = window_->widgetOf(*c);
            if (widget->isVisibleTo(widget->parentWidget()) != c->visible)
                return "a button is drawn otherwise than the game says";
            shownButtons += c->visible;
        }
        if (shownButtons > 1)
            return std::to_string(shownButtons) + " of the four overlapping buttons are visible";
        // Some way on: New Game, a button, a card of the human's that takes a click, or a computer seat's
        // decision under way, which enables OK when it comes back.
        bool wayOn = window_->actionOf(w.NuovaPartita1)->isEnabled() || g.Thinking != 0;
        for (const Control* c : {&w.BitBtn1, &w.BitBtn2, &w.BConta_Punti, &w.Inizio_Gioco})
            wayOn = wayOn || (c->clickable() && window_->widgetOf(*c)->isEnabled());
        for (const Control* c : {&w.Image19, &w.Image20, &w.Image21})
            wayOn = wayOn || (c->clickable() && static_cast<ClickLabel*>(window_->widgetOf(*c))->clickable());
        if (!wayOn) return "no legal action is left";
        return {};
    }

  public:
    const std::uint64_t seed = chosenSeed();

  private slots:
    void initTestCase() {
        qInfo("monkey seed %llu (VENTORA_MONKEY_SEED repeats a run)", static_cast<unsigned long long>(seed));
        QApplication::setQuitOnLastWindowClosed(false);
        connect(&answerer_, &QTimer::timeout, this, &MonkeyTest::answerModal);
        answerer_.start(0); // fires only inside the event loop of a modal window
    }

    void randomEvents_data() {
        QTest::addColumn<int>("players");
        QTest::newRow("2 players") << 2;
        QTest::newRow("4 players") << 4;
    }

    void randomEvents() {
        QFETCH(int, players);
        players_ = players;
        random_.seed(seed + static_cast<std::uint64_t>(players));
        trail_.clear();
        windows_ = 0;
        dialogs_.clear();
        QVERIFY(startProgram());
        const int wanted = chosenEvents();
        long long atCount[5] = {}, event = 0;
        for (; atCount[players] < wanted && event < 10LL * wanted; ++event) {
            // A computer seat's decision made on a worker thread comes back here, between events.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            std::string before;
            const Control* refused = randomEvent(before);
            // A program that closed its window has ended: the deferred close is delivered here.
            QCoreApplication::sendPostedEvents(window_.get(), QEvent::MetaCall);
            if (!problem_.empty()) QFAIL(qPrintable(report(problem_, event)));
            if (!window_->isVisible()) {
                QVERIFY2(startProgram(), qPrintable(report("a fresh window never became active", event)));
                continue;
            }
            if (const std::string failed = check(before, refused); !failed.empty())
                QFAIL(qPrintable(report(failed, event)));
            ++atCount[window_->game().S.NumPlayers];
        }
        std::string answered;
        for (const auto& [dialog, count] : dialogs_) answered += " " + dialog + " " + std::to_string(count);
        qInfo(
            "%d players: %lld events (%lld with 2 players, %lld with 4), %lld programs; dialogs answered:%s",
            players, event, atCount[2], atCount[4], windows_, answered.c_str());
        QVERIFY2(atCount[players] >= wanted, qPrintable(report("the run never reached its events", event)));
        window_.reset();
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
