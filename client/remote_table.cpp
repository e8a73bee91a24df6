#include "client/remote_table.h"

#include "client/table_texts.h"
#include "game/text_table.h"
#include "play/hint.h"
#include "play/human_move.h"
#include "play/turns.h"
#include "rules/capture_options.h"
#include "rules/plays.h"
#include "rules/primiera.h"
#include "scoring/hand_score.h"

#include <algorithm>
#include <utility>

namespace ventora::client {

namespace {

void hideAll(std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->hide();
}

void disableHumanCards(MainWindowModel& w) {
    for (Control* c : {&w.Image19, &w.Image20, &w.Image21}) c->enabled = false;
    for (Control& c : w.ExtraHumanHand) c.enabled = false;
}

// Every card picture of every place, the positions past three too: a hand dealt whole leaves them shown.
void hideHands(MainWindowModel& w, int numPlayers) {
    for (int p = 1; p <= numPlayers; ++p)
        for (int i = 1; i <= MaxHandCards; ++i) w.HandImages[p][i]->hide();
}

template <typename T> void swapSides(OneBased<T, 2>& a) {
    std::swap(a[1], a[2]);
}

} // namespace

RemoteTable::RemoteTable(Game& g, TableSender& sender) : g_(g), sender_(sender) {}

int RemoteTable::localPlayer(int seat) const {
    const int n = view_.Settings.NumPlayers;
    if (seat < 1 || seat > n || view_.Seat < 1) return 0;
    return (seat - view_.Seat + n - 1) % n + 1;
}

int RemoteTable::seatOf(int localPlayer) const {
    const int n = view_.Settings.NumPlayers;
    if (localPlayer < 1 || localPlayer > n || view_.Seat < 1) return 0;
    return (localPlayer + view_.Seat - 1) % n + 1;
}

int RemoteTable::localSide(int serverSide) const {
    if (serverSide != 1 && serverSide != 2) return 0;
    // The person's side is always the window's side 2, "Noi".
    return serverSide == SideOf(view_.Seat) ? 2 : 1;
}

void RemoteTable::receive(TableEvent event) {
    const auto* v = std::get_if<SeatView>(&event);
    // A view of a match still running, told after its end, is out of date (as apply finds too).
    const bool stale = v && ahead_.Told && ahead_.MatchNumber == v->MatchNumber &&
                       ahead_.Phase == TablePhase::MatchOver && v->Phase == TablePhase::Playing;
    if (v && !stale) {
        ahead_.Told = true;
        ahead_.MatchNumber = v->MatchNumber;
        ahead_.Seat = v->Seat;
        ahead_.Phase = v->Phase;
        ahead_.ToMove = v->ToMove;
        ahead_.Turn = v->Turn;
    } else if (const auto* c = std::get_if<ClockShown>(&event); c && c->Turn >= ahead_.ClockTurn) {
        ahead_.ClockTurn = c->Turn;
        ahead_.ClockDeadline = c->ReceivedMs + c->Ms;
    }
    pending_.push_back(std::move(event));
    pump();
    // Behind an earlier play the names already follow the table's turn.
    if (joined_) writeLabels();
}

void RemoteTable::pump() {
    // A modal window opened on the way (a message, the score dialog) lets more events arrive: they
    // queue behind the one being shown.
    if (pumping_) return;
    pumping_ = true;
    while (!pending_.empty() && !waitingOk_ && !scoreShown_) {
        TableEvent event = std::move(pending_.front());
        pending_.pop_front();
        std::visit([this](const auto& e) { apply(e); }, event);
    }
    pumping_ = false;
}

void RemoteTable::apply(const SeatView& v) {
    const bool newHand = !joined_ || v.HandsPlayed != view_.HandsPlayed || v.Seat != view_.Seat ||
                         v.MatchNumber != view_.MatchNumber ||
                         (view_.Phase == TablePhase::HandOver && v.Phase == TablePhase::Playing);
    const bool newDeal = newHand || v.DealNo != view_.DealNo;
    // Once a match is over, a view of it still running (names changed, say) is out of date.
    const bool sameMatch = joined_ && v.MatchNumber == view_.MatchNumber;
    if (matchOver_ && sameMatch && v.Phase == TablePhase::Playing) return;
    if (!joined_) {
        g_.Reasoning = {};
        ownRules_ = g_.S.HouseRules;
    }
    joined_ = true;
    if (v.Phase == TablePhase::MatchOver)
        matchOver_ = true;
    else if (!sameMatch)
        matchOver_ = false;
    if (newHand) {
        sweepCards_ = {};
        captureShown_ = false;
    }
    // A move sent answers one turn: once the table has moved on, the person's next turn is his again.
    if (joined_ && v.Turn != view_.Turn) moveSent_ = false;
    const std::vector<DealPlay> playsSoFar = newDeal ? std::vector<DealPlay>{} : view_.DealPlays;
    const std::vector<Card> dealTable = newDeal ? v.Table : view_.DealTable;
    view_ = v;
    view_.TurnSecondsLeft = -1;
    updateClock();
    if (v.Phase != TablePhase::HandOver) waitingFor_.clear();
    piles_ = v.Captured;
    tableNow_ = v.Table;
    lastTaker_ = v.LastTakerSide;
    // A server that does not send the deal's plays: the window keeps those it was shown.
    if (view_.DealPlays.empty() && view_.DealTable.empty()) {
        view_.DealPlays = playsSoFar;
        view_.DealTable = dealTable;
    }
    lockMenus(!matchOver_);
    fillState();
    draw();
}

void RemoteTable::fillState() {
    GameState& s = g_.S;
    const SeatView& v = view_;
    const int n = v.Settings.NumPlayers;
    SetNumPlayers(s, n);
    s.PointsToWin = v.Settings.PointsToWin;
    // The table's house rules, whatever the window was set to: the person's captures are listed as its
    // server lists them, and its hands are laid out for the table's deal.
    s.HouseRules = v.Settings.HouseRules;
    const DealShape shape = ShapeOf(v.Settings);
    s.CardsPerDeal = shape.CardsPerDeal;
    s.DealsPerHand = shape.DealsPerHand;
    s.MatchResult = MatchUndecided;
    s.HandsPlayed = v.HandsPlayed;
    s.Drawn = {};
    s.MatchPoints = {};
    s.SweepCount = {};
    s.Captured = {};
    for (int side = 1; side <= 2; ++side) {
        s.MatchPoints[localSide(side)] = v.MatchPoints[side];
        s.SweepCount[localSide(side)] = v.SweepCount[side];
        for (Card c : v.Captured[side]) s.Captured[localSide(side)][c] = s.Drawn[c] = true;
    }
    s.LastTakerSide = localSide(v.LastTakerSide);
    s.PlayerOrder = {};
    for (int i = 1; i <= n; ++i) s.PlayerOrder[i] = localPlayer(v.PlayerOrder[i]);
    const bool playing = v.Phase == TablePhase::Playing && v.DealStep >= 1 && v.DealStep <= s.CardsPerDeal;
    s.DealNo = v.DealNo;
    s.DealStep = playing ? v.DealStep : 0;
    s.TurnPos = playing ? v.TurnPos : 0;
    // The window's turn is the server's: the position in the order whose player is to move.
    if (playing && v.ToMove != 0)
        for (int i = 1; i <= n; ++i)
            if (s.PlayerOrder[i] == localPlayer(v.ToMove)) s.TurnPos = i;
    s.Hands = {};
    const int human = s.HumanPlayer();
    const int held = static_cast<int>(std::min<std::size_t>(v.Hand.size(), s.CardsPerDeal));
    for (int i = 0; i < held; ++i) {
        s.Hands[human][i + 1] = v.Hand[i];
        s.Drawn[v.Hand[i]] = true;
    }
    s.TableCards = {};
    s.TableCount = static_cast<int>(std::min<std::size_t>(v.Table.size(), MaxTableSlots));
    for (int k = 1; k <= s.TableCount; ++k) {
        s.TableCards[k] = v.Table[k - 1];
        s.Drawn[v.Table[k - 1]] = true;
    }
    s.SeenByValue = v.SeenByValue;
    s.SeenCount = v.SeenCount;
    s.CardsInHand = v.ToMove == v.Seat ? held : playing ? s.CardsPerDeal + 1 - v.DealStep : 0;
    s.DealTable = {};
    s.DealTableCount = static_cast<int>(std::min<std::size_t>(v.DealTable.size(), MaxTableSlots));
    for (int k = 1; k <= s.DealTableCount; ++k) s.DealTable[k] = v.DealTable[k - 1];
    s.DealPlayCount = static_cast<int>(std::min<std::size_t>(v.DealPlays.size(), MaxDealPlays));
    for (int i = 0; i < s.DealPlayCount; ++i) {
        s.DealPlays[i] = v.DealPlays[i];
        s.DealPlays[i].Player = static_cast<std::uint8_t>(localPlayer(v.DealPlays[i].Player));
    }
    // The server tells the running deal only; nothing of a deal the window played before may stand in.
    s.LastDeal = {};
    s.SweepPending = false;
}

void RemoteTable::draw() {
    GameState& s = g_.S;
    MainWindowModel& w = g_.Form1;
    const SeatView& v = view_;
    const int n = s.NumPlayers;
    SetDealCaptions(g_);

    BindTableControls(w, n);
    BindHandImages(w, n);
    for (int slot = 1; slot <= s.TableCount; ++slot) w.TableSlots[slot]->showPicture(s.TableCards[slot]);
    for (int p = 1; p <= n; ++p) {
        const int count = p == n ? static_cast<int>(std::min<std::size_t>(v.Hand.size(), s.CardsPerDeal))
                                 : std::clamp(v.HandCounts[seatOf(p)], 0, s.CardsPerDeal);
        for (int pos = 1; pos <= MaxHandCards; ++pos) {
            if (pos <= count)
                w.HandImages[p][pos]->showPicture(p == n ? s.Hands[n][pos] : CardBack);
            else
                w.HandImages[p][pos]->hide();
        }
    }
    for (int side = 1; side <= 2; ++side) {
        // Between hands the sweeps are in the score just shown: the cloth is clear for the next hand.
        const int count = v.Phase == TablePhase::HandOver ? 0 : s.SweepCount[side];
        const bool any = count > 0;
        (side == 1 ? w.Image23 : w.Image24).visible = any;
        (side == 1 ? w.Label5 : w.Label6).visible = any;
        const std::vector<Card>& known = sweepCards_[side];
        for (int i = 1; i <= std::min(count, 5); ++i) {
            // The fifth marker shows the latest sweep; a sweep made while this window was away shows
            // as a card back.
            const std::size_t index = i < 5 ? i - 1 : known.size() - 1;
            const bool told = static_cast<int>(known.size()) == count || (i < 5 && index < known.size());
            w.SweepMarkers[side][i]->showPicture(told && index < known.size() ? known[index] : CardBack);
        }
    }
    for (Control* c : {&w.Bevel1, &w.Label1, &w.Label2}) c->visible = captureShown_;
    // A hand dealt whole has no last deal to announce.
    w.Ultima.visible = v.Phase == TablePhase::Playing && s.DealsPerHand > 1 && v.DealNo == s.DealsPerHand - 1;
    hideAll({&w.BitBtn1, &w.BitBtn2, &w.BConta_Punti, &w.Inizio_Gioco, &w.Label4});
    disableHumanCards(w);
    w.Hint1.enabled = false;
    if (v.Phase == TablePhase::Playing && v.ToMove != 0) {
        if (v.ToMove == v.Seat) {
            if (!moveSent_) drawHumanTurn();
        } else if (const int p = localPlayer(v.ToMove); p >= 1 && p < n) {
            w.TurnIndicators[p]->show();
        }
    }
    writeLabels();
}

void RemoteTable::drawHumanTurn() {
    GameState& s = g_.S;
    MainWindowModel& w = g_.Form1;
    const long key = view_.Turn * 1000L + view_.HandsPlayed;
    if (key != turnKey_) {
        turnKey_ = key;
        g_.Choice.SelectedHandCard = 0;
        g_.Choice.CaptureChosen = false;
        StartHumanTurn(g_);
    } else {
        // The same turn drawn again (a seat came or went): the person's choice stays as it was.
        FindCaptureOptions(s, s.HumanPlayer());
        for (int b = 1; b <= s.CardsPerDeal; ++b)
            w.HandImages[s.HumanPlayer()][b]->enabled = b <= s.CardsInHand;
        const HumanChoice& c = g_.Choice;
        const int b = c.SelectedHandCard;
        if (b >= 1 && b <= s.CardsInHand) {
            w.BitBtn1.show();
            w.HandFrames[b]->show();
            if (c.CaptureChosen) ShowOption(g_, c.OptionShown[b], b);
        } else {
            w.Label4.show();
        }
    }
    w.Hint1.enabled = view_.Settings.HintsAllowed;
}

int RemoteTable::aheadSeconds() const {
    if (ahead_.ClockTurn != ahead_.Turn || ahead_.ToMove == 0) return -1;
    const long long left = ahead_.ClockDeadline - nowMs();
    return static_cast<int>(std::max(0LL, (left + 999) / 1000));
}

void RemoteTable::writeLabels() {
    labels_ = {};
    if (!joined_) return;
    const int n = view_.Settings.NumPlayers;
    // The turn the server is at, unless what it told last is of another match or seat than the one shown.
    const bool ahead = ahead_.Told && ahead_.MatchNumber == view_.MatchNumber && ahead_.Seat == view_.Seat;
    const bool playing = (ahead ? ahead_.Phase : view_.Phase) == TablePhase::Playing;
    const int toMove = ahead ? ahead_.ToMove : view_.ToMove;
    const int seconds = ahead ? aheadSeconds() : view_.TurnSecondsLeft;
    for (int p = 1; p <= n; ++p) {
        const int seat = seatOf(p);
        const SeatInfo& info = view_.Seats[seat];
        SeatLabel& label = labels_[p];
        label.Visible = true;
        label.ToMove = playing && toMove == seat;
        label.Name = info.Person ? info.Name : tableText(TableText::ComputerSeat, g_.Language);
        label.Caption = label.Name;
        if (label.ToMove && info.Person && seconds >= 0) {
            label.Clock = tableText(TableText::TurnClock, g_.Language);
            label.Clock.replace(label.Clock.find("%1"), 2, std::to_string(seconds));
            label.Caption += "  " + label.Clock;
        }
    }
}

void RemoteTable::apply(const PlayShown& p) {
    GameState& s = g_.S;
    MainWindowModel& w = g_.Form1;
    PlayRecord record{p.Seat, p.CardNo, {}, 0, p.Sweep};
    record.tookCount = static_cast<int>(std::min<std::size_t>(p.Took.size(), MaxTakenCards));
    for (int i = 0; i < record.tookCount; ++i) record.took[i] = p.Took[i];
    if (listener) listener->onPlay(record);

    const int lp = localPlayer(p.Seat);
    const int n = s.NumPlayers;
    if (lp == 0) return;
    // The window's own listener (its screen reader) hears the play by the window's players.
    if (g_.listener) {
        PlayRecord local = record;
        local.player = lp;
        g_.listener->onPlay(local);
    }
    const int side = SideOf(lp);
    if (record.tookCount > 0) {
        lastTaker_ = SideOf(p.Seat);
        piles_[lastTaker_].push_back(p.CardNo);
        for (Card c : p.Took) {
            piles_[lastTaker_].push_back(c);
            std::erase(tableNow_, c);
        }
    } else {
        tableNow_.push_back(p.CardNo);
    }
    // The slots it took, when the server names only the cards.
    std::vector<int> slots = p.TookSlots;
    if (slots.empty())
        for (Card c : p.Took)
            for (int k = 1; k <= s.TableCount; ++k)
                if (s.TableCards[k] == c) slots.push_back(k);
    std::sort(slots.begin(), slots.end());
    HideHint(w);
    DealPlay seen{static_cast<std::uint8_t>(p.Seat),
                  static_cast<std::uint8_t>(p.HandPos),
                  p.CardNo,
                  static_cast<std::uint8_t>(record.tookCount),
                  {}};
    for (int i = 0; i < record.tookCount && i < static_cast<int>(slots.size()); ++i)
        seen.TookSlots[i] = static_cast<std::uint8_t>(slots[i]);
    if (view_.DealPlays.size() < MaxDealPlays) view_.DealPlays.push_back(seen);
    if (p.Sweep) {
        sweepCards_[side].push_back(p.CardNo);
        ++s.SweepCount[side];
        (side == 1 ? w.Image23 : w.Image24).show();
        (side == 1 ? w.Label5 : w.Label6).show();
        w.SweepMarkers[side][std::min(s.SweepCount[side], 5)]->showPicture(p.CardNo);
    }
    if (record.tookCount > 0) {
        w.LastCapture.Played = CardValue(p.CardNo);
        w.LastCapture.Count = record.tookCount;
        for (int i = 0; i < record.tookCount; ++i) w.LastCapture.Taken[i] = CardValue(record.took[i]);
        captureShown_ = true;
    } else if (lp != n) {
        // Another seat's card laid down clears the panel, as a computer's does.
        captureShown_ = false;
    }
    for (Control* c : {&w.Bevel1, &w.Label1, &w.Label2}) c->visible = captureShown_;
    for (int slot = 1; slot <= MaxTableSlots; ++slot) w.TableFrames[slot]->hide();
    HideHandFrames(w, s.CardsPerDeal);
    hideAll({&w.BitBtn1, &w.Label4});
    disableHumanCards(w);
    w.Hint1.enabled = false;
    if (lp == n) {
        // The person's own play, or the one the computer made for him when his time ran out.
        moveSent_ = false;
        return;
    }
    const int count = std::clamp(view_.HandCounts[p.Seat], 1, s.CardsPerDeal);
    const int pos = p.HandPos >= 1 && p.HandPos <= count ? p.HandPos : count;
    w.HandImages[lp][pos]->showPicture(p.CardNo);
    for (int slot : slots)
        if (slot >= 1 && slot <= s.TableCount) {
            w.TableFrames[slot]->show();
            // Kept like a local play's frames, for the person's first click to hide.
            g_.FramedSlots |= std::uint64_t{1} << slot;
        }
    for (int i = 1; i <= 3; ++i) w.TurnIndicators[i]->hide();
    w.TurnIndicators[lp]->show();
    w.BitBtn2.show();
    waitingOk_ = true;
}

void RemoteTable::apply(const HandScored& h) {
    MainWindowModel& w = g_.Form1;
    if (listener) listener->onHandScored(h.Score);
    scoredHand_ = h.Score.Hand;
    HandScore local = h.Score;
    if (!h.Detailed) {
        // What lay on the table went to the last taker; every seat saw every card of both piles.
        if (lastTaker_ == 1 || lastTaker_ == 2)
            piles_[lastTaker_].insert(piles_[lastTaker_].end(), tableNow_.begin(), tableNow_.end());
        tableNow_.clear();
        GameState piles;
        for (int side = 1; side <= 2; ++side)
            for (Card c : piles_[side]) piles.Captured[side][c] = true;
        for (int k = 1; k <= 10; ++k)
            local.CoinHolder[k] = piles.Captured[1][k] ? 1 : piles.Captured[2][k] ? 2 : 0;
        local.SevenOfCoinsSide = local.CoinHolder[SevenOfCoins];
        for (int side = 1; side <= 2; ++side) local.PrimieraOf[side] = PrimieraOf(piles, side);
    }
    if (localSide(1) == 2) {
        swapSides(local.Cards);
        swapSides(local.Coins);
        swapSides(local.CardsPoint);
        swapSides(local.CoinsPoint);
        swapSides(local.SevenPoint);
        swapSides(local.PrimieraPoint);
        swapSides(local.Sweeps);
        swapSides(local.KingOfCoinsPoint);
        swapSides(local.NapolaPoints);
        swapSides(local.PrimieraOf);
        swapSides(local.Points);
        swapSides(local.Totals);
        for (int& holder : local.CoinHolder)
            if (holder != 0) holder = 3 - holder;
        if (local.SevenOfCoinsSide != 0) local.SevenOfCoinsSide = 3 - local.SevenOfCoinsSide;
    }
    ShowHandScore(g_.BtnBottomDlg, local, g_.Language, g_.S.HouseRules);
    hideHands(w, g_.S.NumPlayers);
    for (int slot = 1; slot <= MaxTableSlots; ++slot) w.TableFrames[slot]->hide();
    hideAll({&w.BitBtn1, &w.BitBtn2, &w.Ultima, &w.Label4});
    for (int i = 1; i <= 3; ++i) w.TurnIndicators[i]->hide();
    disableHumanCards(w);
    w.Hint1.enabled = false;
    w.BConta_Punti.show();
    scoreShown_ = true;
}

void RemoteTable::apply(const Notice& n) {
    moveSent_ = false;
    turnKey_ = -1;
    std::string text;
    if (n.Code == "too-late") {
        text = tableText(TableText::ErrTooLate, g_.Language);
    } else {
        text = tableText(TableText::ErrRefusedMove, g_.Language);
        text.replace(text.find("%1"), 2, n.Detail);
    }
    g_.person.message(text);
    if (joined_) draw();
}

void RemoteTable::okAfterPlay() {
    if (!waitingOk_) return;
    MainWindowModel& w = g_.Form1;
    waitingOk_ = false;
    w.BitBtn2.hide();
    for (int slot = 1; slot <= MaxTableSlots; ++slot) w.TableFrames[slot]->hide();
    pump();
}

void RemoteTable::confirmMove() {
    GameState& s = g_.S;
    MainWindowModel& w = g_.Form1;
    const int human = s.HumanPlayer();
    const HumanChoice& c = g_.Choice;
    const int b = c.SelectedHandCard;
    if (!w.BitBtn1.clickable() || moveSent_ || PlayerToMove(s) != human || b < 1 || b > s.CardsInHand) return;
    std::vector<Card> take;
    if (c.CaptureChosen && c.SelectedOption >= 1 && c.SelectedOption <= s.CaptureOptionCount()) {
        const TCaptureOption& o = s.CaptureOptions[c.SelectedOption];
        o.forEachSlot([&](int slot) { take.push_back(s.TableCards[slot]); });
    }
    moveSent_ = true;
    hideAll({&w.BitBtn1, &w.Label4});
    disableHumanCards(w);
    w.Hint1.enabled = false;
    HideHint(w);
    sender_.sendPlay(s.Hands[human][b], take, view_.Turn);
}

void RemoteTable::scoreButton() {
    MainWindowModel& w = g_.Form1;
    if (!scoreShown_ || !w.BConta_Punti.clickable()) return;
    w.BConta_Punti.hide();
    // The rest of the table has gone to the last taker.
    for (int slot = 1; slot <= MaxTableSlots; ++slot) w.TableSlots[slot]->hide();
    g_.person.showScoreDialog();
    for (Control* c : {&w.Bevel1, &w.Label1, &w.Label2, &w.Label5, &w.Label6, &w.Image23, &w.Image24})
        c->hide();
    for (int side = 1; side <= 2; ++side)
        for (int i = 1; i <= 5; ++i) w.SweepMarkers[side][i]->hide();
    captureShown_ = false;
    sweepCards_ = {};
    scoreShown_ = false;
    sender_.sendReady(scoredHand_);
    pump();
}

void RemoteTable::apply(const MatchEnded& m) {
    if (listener) listener->onMatchResult({m.Result, view_.HandsPlayed, view_.MatchPoints});
    if (m.Result != MatchWonBySide1 && m.Result != MatchWonBySide2) return;
    matchOver_ = true;
    lockMenus(false);
    const int l = g_.Language;
    std::string again = tableText(TableText::ReplayAlone, l);
    again.replace(again.find("%1"), 2, std::to_string(view_.MatchNumber));
    g_.person.message(tableText(localSide(m.Result) == 2 ? TableText::YouWon : TableText::YouLost, l) + "\n" +
                      again);
}

void RemoteTable::hint() {
    if (!joined_ || !view_.Settings.HintsAllowed || moveSent_) return;
    Hint1Click(g_);
}

void RemoteTable::apply(const ClockShown& c) {
    if (joined_ && c.Turn < view_.Turn) return; // of a turn already over
    clockTurn_ = c.Turn;
    clockDeadline_ = c.ReceivedMs + c.Ms;
    if (joined_ && c.Turn == view_.Turn) tick();
}

void RemoteTable::apply(const WaitingFor& w) {
    waitingFor_.clear();
    if (!joined_ || view_.Phase != TablePhase::HandOver || w.Hand != view_.HandsPlayed) return;
    for (int seat : w.Seats)
        if (seat != view_.Seat && seat >= 1 && seat <= view_.Settings.NumPlayers)
            waitingFor_.push_back(view_.Seats[seat].Name);
}

void RemoteTable::updateClock() {
    if (clockTurn_ != view_.Turn || view_.ToMove == 0) return;
    const long long left = clockDeadline_ - nowMs();
    view_.TurnSecondsLeft = static_cast<int>(std::max(0LL, (left + 999) / 1000));
}

void RemoteTable::tick() {
    updateClock();
    // The names count down even while the person is still on an earlier play.
    if (joined_) writeLabels();
}

void RemoteTable::leave() {
    MainWindowModel& w = g_.Form1;
    // Back to the window's own house rules, which the table's stood in for, and the hands they deal.
    if (joined_) {
        g_.S.HouseRules = ownRules_;
        const DealShape own = DealShapeOf(ownRules_, g_.S.NumPlayers);
        g_.S.CardsPerDeal = own.CardsPerDeal;
        g_.S.DealsPerHand = own.DealsPerHand;
    }
    joined_ = false;
    matchOver_ = false;
    pending_.clear();
    waitingOk_ = scoreShown_ = moveSent_ = captureShown_ = false;
    turnKey_ = -1;
    clockTurn_ = -1;
    ahead_ = {};
    waitingFor_.clear();
    sweepCards_ = {};
    BindTableControls(w, g_.S.NumPlayers);
    BindHandImages(w, g_.S.NumPlayers);
    hideHands(w, g_.S.NumPlayers);
    hideAll({&w.BitBtn1, &w.BitBtn2, &w.BConta_Punti, &w.Inizio_Gioco, &w.Label4, &w.Label5, &w.Label6,
             &w.Image23, &w.Image24, &w.Bevel1, &w.Label1, &w.Label2, &w.Ultima});
    disableHumanCards(w);
    w.Hint1.enabled = false;
    g_.S.DealStep = 0;
    g_.S.TurnPos = 0;
    lockMenus(false);
    labels_ = {};
    view_ = {};
}

std::string RemoteTable::describe() const {
    return "seat " + std::to_string(view_.Seat) + ", turn " + std::to_string(view_.Turn) + ", to move " +
           std::to_string(view_.ToMove) + ", hand " + std::to_string(view_.HandsPlayed) + ", phase " +
           std::to_string(static_cast<int>(view_.Phase)) + ", pending " + std::to_string(pending_.size()) +
           (waitingOk_ ? ", waiting for OK" : "") + (scoreShown_ ? ", score button" : "") +
           (moveSent_ ? ", move sent" : "") + (matchOver_ ? ", match over" : "");
}

void RemoteTable::rejoined() {
    moveSent_ = false;
    turnKey_ = -1;
}

void RemoteTable::lockMenus(bool locked) {
    MainWindowModel& w = g_.Form1;
    // A shared match is the window's match: the local one's commands wait until it is over.
    w.NuovaPartita1.enabled = !locked;
    w.PuntiPartita1.enabled = !locked;
    w.NumeroGiocatori1.enabled = !locked;
    w.Punti21.enabled = !locked;
    w.InterrompiPartita1.enabled = false;
    // The review weighs the computer's decisions of a local hand; a shared table's are the server's.
    if (locked) w.ReviewHand1.enabled = false;
}

} // namespace ventora::client
