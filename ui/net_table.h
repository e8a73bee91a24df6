#pragma once

#include "client/remote_table.h"
#include "ui/table_dialogs.h"
#include "ui/table_link.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace ventora::net {
class Journal;
}

namespace ventora::ui {

// The main window's side of a shared table: File > Host a Table..., Join a Table... and Leave Table,
// the table server a host runs inside the window, the connection, the remote table that writes the
// game's screen model, and the few things drawn only at a shared table (each seat's name, the turn
// clock, a notice while the connection is down). The main window asks it where each of its handlers
// goes while the window sits at a shared table.
class NetTable : public QObject {
    Q_OBJECT
  public:
    NetTable(Game& game, QWidget* window, QWidget* table);
    ~NetTable() override;

    void addMenuItems(QMenu* file);
    // The handler to run instead of the window's own at a shared table; empty for the window's own.
    std::function<void(Game&)> route(void (*handler)(Game&));
    // At a table: joining, waiting or playing.
    bool atTable() const { return link_.state() != TableLink::State::Closed || remote_.atTable(); }
    bool matchRunning() const { return atTable() && remote_.matchRunning(); }
    // The seats' names are on the table: it is seated at a shared table.
    bool showsSeatNames() const { return remote_.atTable(); }
    std::optional<int> matchNumber() const;
    // Draws the seats' names, the clock and the notice, and the menu items' states.
    void render();
    // Closing the window while a shared match runs: asks, and leaves the table on Yes.
    bool confirmClose();

    // What the dialogs do, callable from tests.
    bool host(const client::TableSettings& settings, const QString& name);
    void join(const QUrl& url, const QString& code, const QString& name);
    void start(int matchNumber = 0);
    // The host moves the person of one seat to another, before the match.
    void moveSeat(int fromSeat, int toSeat);
    void leave();
    // What the host gives the others to type in: an address of this machine and the server's port.
    QString addressToGive() const;
    // The address the hosted server listens on: every interface by default, the loopback in tests.
    void setListenAddress(const QHostAddress& address) { listenAddress_ = address; }
    // The journal a hosted table keeps: none by default (the table lives as long as the window); a test
    // gives one that it reads.
    void setJournal(std::function<std::unique_ptr<net::Journal>()> make) { makeJournal_ = std::move(make); }

    TableLink& link() { return link_; }
    client::RemoteTable& remote() { return remote_; }
    WaitingRoom* waitingRoom() const { return waitingRoom_; }
    QLabel* seatLabel(int localPlayer) const { return seatLabels_[localPlayer]; }
    QLabel* notice() const { return notice_; }
    // The table server this window hosts (a ventora::net::TableServer), or null.
    QObject* hostedServer() const { return server_.get(); }

  signals:
    void changed(); // the screen model changed: the window redraws
    // A shown message, for tests that read it.
    void messageShown(const QString& text);
    // The window is about to leave the table (and to stop the server it hosts).
    void leaving();

  private:
    void hostDialog();
    void joinDialog();
    void onJoined();
    void onEvent(const client::TableEvent& e);
    void onFailed(TableLink::Failure why);
    void onStateChanged(TableLink::State s);
    void onClosedByServer();
    void showWaitingRoom();
    void closeWaitingRoom();
    void stopServer();
    // Leaves the table once its match is over and every play of it has been shown.
    void settle();
    void message(const QString& text);
    int language() const { return game_.Language; }

    Game& game_;
    QWidget* window_;
    QWidget* table_;
    TableLink link_;
    client::RemoteTable remote_;
    // The table server when this window hosts (a ventora::net::TableServer, when the build has one).
    std::unique_ptr<QObject> server_;
    QHostAddress listenAddress_ = QHostAddress::Any;
    std::function<std::unique_ptr<net::Journal>()> makeJournal_;
    QPointer<WaitingRoom> waitingRoom_;
    QTimer clock_;
    QAction* hostAction_ = nullptr;
    QAction* joinAction_ = nullptr;
    QAction* leaveAction_ = nullptr;
    std::array<QLabel*, 5> seatLabels_{};
    QLabel* notice_ = nullptr;
    QString noticeText_;
    bool leaving_ = false;
};

} // namespace ventora::ui
