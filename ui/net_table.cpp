/*
 * Ties the window to a shared table: the dialogs open the link, the link's signals feed the remote
 * table, and the changed signal asks the window to redraw. While the window sits at a table, some
 * of the game's handlers are replaced by calls on the remote table. A hosting window joins its own
 * server through the same link as a guest would. Leaving, a failure and a close by the server each
 * end the remote table, the waiting room and the hosted server, and a shared flag tells the
 * program's own closing steps from the player's.
 */
#include "ui/net_table.h"

#include "ai/player_registry.h"

#include "client/table_texts.h"
#include "game/table_layout.h"
#include "play/hint.h"
#include "play/human_move.h"
#include "play/menu_commands.h"
#include "play/turns.h"
#include "scoring/match_end.h"
#include "ui/layout_scale.h"
#include "ui/question_box.h"
#include "ui/table_dialogs.h"

#ifdef VENTORA_HOSTING
#include "net/journal.h"
#include "net/server.h"
#endif

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QNetworkInterface>

#include <cmath>

namespace ventora::ui {

namespace {

using client::TableText;

QString say(TableText text, int language) {
    return QString::fromStdString(client::tableText(text, language));
}

// A seat's caption shortened to `room` pixels: the name loses its end, the clock stays whole.
QString fittedCaption(const client::SeatLabel& label, const QFontMetrics& metrics, int room) {
    // With 100 pixels of room and a clock 30 wide, the name is elided to 70. When the clock alone
    // is wider than the room, the name's share stops at 0 and the clock is still added whole.
    const QString whole = QString::fromStdString(label.Caption);
    if (metrics.horizontalAdvance(whole) <= room) return whole;
    const QString clock =
        label.Clock.empty() ? QString() : QStringLiteral("  ") + QString::fromStdString(label.Clock);
    const int forName = std::max(0, room - metrics.horizontalAdvance(clock));
    return metrics.elidedText(QString::fromStdString(label.Name), Qt::ElideRight, forName) + clock;
}

} // namespace

// remote_ is given link_, so link_ must stay declared before it in the class: members are built in
// declaration order and destroyed in reverse.
NetTable::NetTable(Game& game, QWidget* window, QWidget* table)
    : game_(game), window_(window), table_(table), remote_(game, link_) {
    // Seats count from 1, so slot 0 of the five in seatLabels_ stays null. The labels are children
    // of the table widget, which deletes them.
    for (int p = 1; p <= 4; ++p) {
        auto* label = new QLabel(table_);
        // A name is whatever a person typed: shown as plain text, never as markup.
        label->setTextFormat(Qt::PlainText);
        setDesignFont(label, "MS Sans Serif", 13, true);
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        seatLabels_[p] = label;
    }
    notice_ = new QLabel(table_);
    notice_->setTextFormat(Qt::PlainText);
    placeAtDesign(notice_, QRect(159, 124, 366, 24));
    notice_->setAlignment(Qt::AlignCenter);
    setDesignFont(notice_, "MS Sans Serif", 14, true);
    notice_->setStyleSheet(QStringLiteral("background: #202020; color: white;"));
    notice_->hide();
    // Only the interval is set here; render starts and stops the clock as the window comes to a
    // table or leaves it.
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, [this] {
        remote_.tick();
        render();
    });
    connect(&link_, &TableLink::joined, this, &NetTable::onJoined);
    connect(&link_, &TableLink::event, this, &NetTable::onEvent);
    connect(&link_, &TableLink::failed, this, &NetTable::onFailed);
    connect(&link_, &TableLink::stateChanged, this, &NetTable::onStateChanged);
    connect(&link_, &TableLink::closedByServer, this, &NetTable::onClosedByServer);
    connect(&link_, &TableLink::seatsChanged, this, [this] { showWaitingRoom(); });
}

// The waiting room belongs to the window, not to this object, so it is closed here, while its
// connections can still read leaving_.
NetTable::~NetTable() {
    closeWaitingRoom();
    stopServer();
}

void NetTable::addMenuItems(QMenu* file) {
    // The menu captions stay English, as the window's others do.
    hostAction_ = file->addAction(QStringLiteral("&Host a Table..."));
    connect(hostAction_, &QAction::triggered, this, &NetTable::hostDialog);
    joinAction_ = file->addAction(QStringLiteral("&Join a Table..."));
    connect(joinAction_, &QAction::triggered, this, &NetTable::joinDialog);
    leaveAction_ = file->addAction(QStringLiteral("&Leave Table"));
    connect(leaveAction_, &QAction::triggered, this, [this] {
        // Only a running match asks first, and any answer but Yes stays at the table; a table that
        // is still waiting is left at once.
        if (remote_.matchRunning() &&
            askQuestion(window_, QStringLiteral("Ventora"), say(TableText::LeaveQuestion, language()),
                        language()) != Answer::Yes)
            return;
        leave();
    });
}

// The handler is recognised by its function pointer. An empty result lets the window run its own
// handler, while a function with an empty body swallows the press, so the two must not be
// exchanged.
std::function<void(Game&)> NetTable::route(void (*handler)(Game&)) {
    if (!atTable()) return {};
    if (handler == BitBtn1Click) return [this](Game&) { remote_.confirmMove(); };
    // Whichever of these buttons is showing, it means OK at a shared table. settle follows because
    // this OK may be the one that shows the last play of a finished match.
    if (handler == BitBtn2Click || handler == SpeedButton1Click || handler == SpeedButton2Click ||
        handler == SpeedButton3Click)
        return [this](Game&) {
            remote_.okAfterPlay();
            settle();
        };
    if (handler == BConta_PuntiClick)
        return [this](Game&) {
            remote_.scoreButton();
            settle();
        };
    if (handler == Hint1Click) return [this](Game&) { remote_.hint(); };
    // The local match's own steps have no place at a shared table.
    if (handler == Inizio_GiocoClick || handler == InterrompiPartita1Click) return [](Game&) {};
    return {};
}

std::optional<int> NetTable::matchNumber() const {
    // The remote table reports 0 when it has no match number, which becomes an empty result here.
    if (!atTable() || remote_.matchNumber() == 0) return std::nullopt;
    return remote_.matchNumber();
}

void NetTable::render() {
    const bool at = atTable();
    const bool free = !at && game_.Form1.NuovaPartita1.enabled;
    // The three actions are made together in addMenuItems, so testing one covers them all; a
    // render before that call skips them.
    if (hostAction_) {
        hostAction_->setEnabled(free);
        joinAction_->setEnabled(free);
        leaveAction_->setEnabled(at);
    }
    const int n = remote_.view().Settings.NumPlayers;
    const auto& labels = remote_.seatLabels();
    // Each name where the layout puts it, as wide as its caption needs at the font of the moment.
    table_layout::Scene scene{n, game_.S.CardsPerDeal, showsSeatNames(), false, {}};
    for (int p = 1; p <= n && p <= 4; ++p) {
        const QFontMetrics metrics(seatLabels_[p]->font());
        // Measured in screen pixels and divided back to design pixels: 100 pixels at a scale of
        // 1.5 give 67 after rounding up, and 68 with the extra one.
        const int pixels = metrics.horizontalAdvance(QString::fromStdString(labels[p].Caption));
        // A design pixel more, for the rounding of the label's width to whole pixels.
        scene.Need[p] = static_cast<int>(std::ceil(pixels / layoutScale())) + 1;
    }
    const table_layout::Placed placed = table_layout::Lay(scene);
    // Runs over all four labels, not just the seats in play, so that a label left from a larger
    // table is hidden: with three players, the fourth goes here.
    for (int p = 1; p <= 4; ++p) {
        QLabel* label = seatLabels_[p];
        const client::SeatLabel& l = labels[p];
        if (!scene.SeatNames || !l.Visible || p > n) {
            label->hide();
            continue;
        }
        const LayoutRect& r = placed.Seats[p].Rect;
        placeAtDesign(label, QRect(r.Left, r.Top, r.Width, r.Height));
        const QString caption = QString::fromStdString(l.Caption);
        label->setText(fittedCaption(l, label->fontMetrics(), px(placed.Seats[p].TextRoom)));
        // The tooltip appears only when the caption was shortened; the accessible name carries the
        // full caption either way.
        label->setToolTip(label->text() == caption ? QString() : caption);
        label->setAccessibleName(caption);
        label->setStyleSheet(l.ToMove ? QStringLiteral("background: yellow; color: black;")
                                      : QStringLiteral("background: transparent; color: white;"));
        label->show();
        label->raise();
    }
    // The connection's notice first; else, between hands, whose OK the next hand still waits for.
    QString notice = noticeText_;
    // A connection notice hides the list of names, since noticeText_ fills the local copy first;
    // the list itself is never stored and is built again at each render.
    if (notice.isEmpty() && !remote_.waitingFor().empty()) {
        QStringList names;
        for (const std::string& name : remote_.waitingFor()) names << QString::fromStdString(name);
        notice = say(TableText::WaitingForNames, language()).arg(names.join(QStringLiteral(", ")));
    }
    notice_->setText(notice);
    notice_->setVisible(at && !notice.isEmpty());
    notice_->raise();
    // Starting a running QTimer begins its interval again, and render runs on every tick and
    // change, so without this test frequent redraws would keep putting off the next tick.
    if (at && !clock_.isActive()) clock_.start();
    if (!at) clock_.stop();
}

bool NetTable::confirmClose() {
    // The result says whether the window may close. Without a running match there is nothing to
    // ask, but a table still joining or waiting is left first.
    if (!remote_.matchRunning()) {
        if (atTable()) leave();
        return true;
    }
    if (askQuestion(window_, QStringLiteral("Ventora"), say(TableText::CloseQuestion, language()),
                    language()) != Answer::Yes)
        return false;
    leave();
    return true;
}

bool NetTable::host(const client::TableSettings& settings, const QString& name) {
#ifdef VENTORA_HOSTING
    // An earlier server goes before a new one is made, so the window hosts one at most.
    stopServer();
    net::ServerLimits limits;
    limits.turnTimeoutSeconds = settings.TurnTimeout;
    auto server = std::make_unique<net::TableServer>(
        limits, makeJournal_ ? makeJournal_() : std::make_unique<net::NullJournal>());
    QString error;
    // Port 0 lets the system pick a free port, which is read back through url(). server_ is set
    // only after listening succeeds, so a failure leaves no half-started server behind.
    if (!server->listen(listenAddress_, 0, nullptr, &error)) {
        message(say(TableText::ErrServerStart, language()).arg(error));
        return false;
    }
    QUrl own = server->url();
    server_ = std::move(server);
    // The host's own link goes over the loopback, which the server accepts under both choices of
    // the host dialog, this computer only or every interface.
    own.setHost(QStringLiteral("127.0.0.1"));
    link_.create(own, name, settings);
    emit changed();
    return true;
#else
    (void)settings;
    (void)name;
    message(say(TableText::ErrServerStart, language()).arg(QStringLiteral("ventora_net")));
    return false;
#endif
}

void NetTable::join(const QUrl& url, const QString& code, const QString& name) {
    link_.join(url, code, name);
    emit changed();
}

void NetTable::start(int matchNumber) {
    // A call from a guest, or before the seat is taken, does nothing. The waiting room's start
    // button gives no number, so the link receives the default 0.
    if (link_.state() == TableLink::State::Seated && link_.isHost()) link_.start(matchNumber);
}

void NetTable::moveSeat(int fromSeat, int toSeat) {
    if (link_.state() == TableLink::State::Seated && link_.isHost()) link_.moveSeat(fromSeat, toSeat);
}

void NetTable::leave() {
    // Sent before anything is taken down, so listeners still find the link, the remote table and
    // the server in place.
    emit leaving();
    // While this is set, onClosedByServer returns at once, so a close reported during
    // link_.leave() shows no message and does not start a second teardown.
    leaving_ = true;
    link_.leave();
    remote_.leave();
    closeWaitingRoom();
    stopServer();
    noticeText_.clear();
    leaving_ = false;
    emit changed();
}

QString NetTable::addressToGive() const {
#ifdef VENTORA_HOSTING
    if (!server_) return {};
    // server_ is held as a plain QObject so that the header needs no server type; the cast is
    // valid because host() stores nothing else in it.
    const int port = static_cast<net::TableServer*>(server_.get())->url().port();
    QString host = listenAddress_.toString();
    if (listenAddress_ == QHostAddress::Any || listenAddress_ == QHostAddress::AnyIPv4) {
        host = QStringLiteral("127.0.0.1");
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
                host = a.toString();
                break;
            }
    }
    return host + QLatin1Char(':') + QString::number(port);
#else
    return link_.url().authority();
#endif
}

void NetTable::hostDialog() {
    if (atTable() || !game_.Form1.NuovaPartita1.enabled) return;
    // The dialog opens with the local game's present settings as its starting values.
    client::TableSettings preset;
    preset.NumPlayers = game_.S.NumPlayers;
    preset.PointsToWin = game_.S.PointsToWin;
    preset.HouseRules = game_.S.HouseRules;
    HostDialog dialog(language(), preset, window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // Must come before host(), which reads the address when it starts to listen.
    setListenAddress(dialog.thisComputerOnly() ? QHostAddress::LocalHost : QHostAddress::Any);
    host(dialog.settings(), dialog.name());
}

void NetTable::joinDialog() {
    if (atTable() || !game_.Form1.NuovaPartita1.enabled) return;
    JoinDialog dialog(language(), window_);
    if (dialog.exec() == QDialog::Accepted) join(JoinUrl(dialog.address()), dialog.code(), dialog.name());
}

void NetTable::onJoined() {
    // A notice still standing means that the connection was lost before, so this is a return to
    // the same table, not a first joining.
    if (!noticeText_.isEmpty()) {
        noticeText_ = say(TableText::Reconnected, language());
        remote_.rejoined();
    }
    // The notice stays for three seconds. If the connection has dropped again by then, the state
    // is no longer Seated and the newer notice is kept. With this object as context, the timer
    // does nothing once it is destroyed.
    QTimer::singleShot(3000, this, [this] {
        if (link_.state() == TableLink::State::Seated) noticeText_.clear();
        render();
    });
    emit changed();
}

void NetTable::settle() {
    if (remote_.finished()) leave();
}

void NetTable::onEvent(const client::TableEvent& e) {
    // The remote table takes the event first, because settle and showWaitingRoom below both read
    // the state it updates. If settle leaves the table, showWaitingRoom finds no table and
    // returns.
    remote_.receive(e);
    settle();
    if (const auto* v = std::get_if<client::SeatView>(&e)) {
        if (v->Phase == client::TablePhase::Waiting)
            showWaitingRoom();
        else
            closeWaitingRoom();
    }
    emit changed();
}

void NetTable::showWaitingRoom() {
    if (!atTable() || remote_.view().Phase != client::TablePhase::Waiting) return;
    // waitingRoom_ is a QPointer and the room deletes itself on closing, so a closed room reads as
    // null here and is built anew; an open one is only filled with the latest seats.
    if (!waitingRoom_) {
        waitingRoom_ = new WaitingRoom(language(), link_.isHost(), window_);
        waitingRoom_->setAttribute(Qt::WA_DeleteOnClose);
        connect(waitingRoom_, &WaitingRoom::startRequested, this, [this] { start(); });
        connect(waitingRoom_, &WaitingRoom::moveRequested, this,
                [this](int from, int to) { moveSeat(from, to); });
        // The player closing the room means leaving the table. closeWaitingRoom sets leaving_
        // first, so a close made by the program does not end up here as a second leave.
        connect(waitingRoom_, &QDialog::rejected, this, [this] {
            if (!leaving_) leave();
        });
        waitingRoom_->show();
    }
    // The host sees the address to pass on to others; a guest sees the one it joined.
    waitingRoom_->showTable(link_.code(), link_.isHost() ? addressToGive() : link_.url().toString(),
                            link_.settings(), link_.seats(), link_.seat());
}

void NetTable::closeWaitingRoom() {
    if (!waitingRoom_) return;
    leaving_ = true;
    WaitingRoom* room = waitingRoom_;
    // Cleared before close(), whose rejected signal runs handlers at once, so a nested call finds
    // no room and returns.
    waitingRoom_ = nullptr;
    room->close();
    leaving_ = false;
}

void NetTable::onFailed(TableLink::Failure why) {
    // The table is taken down before any message, so it is already gone while the player reads
    // why.
    stopServer();
    remote_.leave();
    closeWaitingRoom();
    const int l = language();
    switch (why) {
    case TableLink::Failure::WrongCode:
        message(say(TableText::ErrWrongCode, l));
        break;
    case TableLink::Failure::TableFull:
        message(say(TableText::ErrTableFull, l));
        break;
    case TableLink::Failure::Version:
        message(say(TableText::ErrVersion, l));
        break;
    case TableLink::Failure::Unreachable:
        message(say(TableText::ErrUnreachable, l).arg(link_.url().toString()));
        break;
    // None shares the general text, so a failure without a kind of its own still tells the player
    // something.
    case TableLink::Failure::Other:
    case TableLink::Failure::None:
        message(say(TableText::ErrOther, l).arg(link_.lastErrorText()));
        break;
    }
    emit changed();
}

void NetTable::onStateChanged(TableLink::State s) {
    // Only a lost connection writes a notice here. The text also serves as the mark by which
    // onJoined knows a return from a first joining.
    if (s == TableLink::State::Reconnecting) noticeText_ = say(TableText::ConnectionLost, language());
    emit changed();
}

void NetTable::onClosedByServer() {
    // When the window is leaving by itself, the close is expected, and leave() does the rest.
    if (leaving_) return;
    remote_.leave();
    closeWaitingRoom();
    stopServer();
    noticeText_.clear();
    message(say(TableText::ErrTableClosed, language()));
    emit changed();
}

void NetTable::stopServer() {
#ifdef VENTORA_HOSTING
    // Shut down before it is destroyed. With no server hosted both steps do nothing, so every way
    // out of a table may call this.
    if (server_) static_cast<net::TableServer*>(server_.get())->shutdown();
    server_.reset();
#endif
}

void NetTable::message(const QString& text) {
    // Sent before the box opens, so a listener has the text without waiting for the box to be
    // closed.
    emit messageShown(text);
    showMessage(window_, QStringLiteral("Ventora"), text);
}

} // namespace ventora::ui
