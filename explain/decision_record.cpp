/*
 * Turns a finished choice and the reasoning behind it into a DecisionRecord, replacing hand
 * positions and option indexes with the cards they stand for in the view. RecordDecision fills in
 * the facts of the play first, because the helpers read them: recordCandidates needs Captures, and
 * recordDiscards needs the AllRefused that recordCandidates sets. The view, the choice and the
 * reasoning must belong to the same position, or the indexes would name other cards.
 */
#include "explain/decision_record.h"

#include "rules/plays.h"

namespace ventora {

namespace {

std::vector<Card> takenBy(const PlayerView& v, const TCaptureOption& o) {
    std::vector<Card> taken;
    o.forEachSlot([&](int slot) { taken.push_back(v.TableCards[slot]); });
    return taken;
}

void recordCandidates(DecisionRecord& r, const PlayerView& v, const ComputerReasoning& why,
                      int playedOption) {
    for (int j = 0; j < why.CandidateCount; ++j) {
        const ComputerReasoning::Candidate& c = why.Candidates[j];
        const TCaptureOption& o = v.CaptureOptions[c.OptionIdx];
        DecisionRecord::Capture line;
        // The option is compared only for a capture; when a card is laid down no candidate is
        // marked, whatever index the choice holds.
        line.Played = r.Captures && c.OptionIdx == playedOption;
        line.Examined = c.Examined;
        line.Refused = c.Refused;
        line.HandCard = v.Hand[o.HandIdx];
        line.Taken = takenBy(v, o);
        line.Score = c.Score;
        line.Remaining = c.Remaining;
        line.RiskWeighed = c.RiskWeighed;
        line.Risk = c.Risk;
        r.Candidates.push_back(line);
    }
    // An AcceptedRank of 0 means that no candidate was accepted. With no candidates at all nothing
    // was refused, so the count is tested too and this stays false.
    r.AllRefused = why.CandidateCount > 0 && why.AcceptedRank == 0;
    r.FallbackPlayed = why.FallbackPlayed;
}

void recordDiscards(DecisionRecord& r, const PlayerView& v, const ComputerReasoning& why,
                    const ComputerChoice& choice) {
    r.Rule = why.Rule;
    for (int i = 0; i < why.DiscardCandidateCount; ++i) {
        const ComputerReasoning::DiscardCandidate& d = why.DiscardCandidates[i];
        DecisionRecord::Discard line;
        line.Chosen = d.Position == choice.HandPos;
        line.CardNo = d.CardNo;
        line.Excluded = d.Excluded;
        line.Risk = d.Risk;
        r.Discards.push_back(line);
    }
    if (r.AllRefused)
        for (int h = 1; h <= v.CardsInHand; ++h)
            if (why.HandKeep[h]) r.KeptBack.push_back(v.Hand[h]);
}

void recordSearched(DecisionRecord& r, const PlayerView& v, const ComputerReasoning& why,
                    const ComputerChoice& choice) {
    const Move chosen = MoveOf(choice);
    for (const ComputerReasoning::SearchedMove& m : why.Searched) {
        DecisionRecord::Searched line;
        // Both parts must match, since one hand card may have several captures: position 2 with
        // option 1 is not position 2 with option 3.
        line.Chosen = m.HandPos == chosen.HandPos && m.OptionIdx == chosen.OptionIdx;
        line.Value = m.Value;
        line.Samples = m.Samples;
        line.HandCard = v.Hand[m.HandPos];
        // Option 0 is a card laid down, so Taken stays empty for it and CaptureOptions is not
        // read.
        if (m.OptionIdx != 0) line.Taken = takenBy(v, v.CaptureOptions[m.OptionIdx]);
        r.Moves.push_back(line);
    }
}

} // namespace

DecisionRecord RecordDecision(int seat, bool forHuman, const PlayerView& v, const ComputerChoice& choice,
                              const ComputerReasoning& why) {
    DecisionRecord r;
    r.Seat = seat;
    r.ForHuman = forHuman;
    r.NumPlayers = v.NumPlayers;
    r.Deal = v.DealNo + 1;
    r.Captures = choice.kind == ComputerChoice::Kind::Capture;
    r.Played = v.Hand[choice.HandPos];
    for (int t = 1; t <= v.TableCount; ++t) {
        r.Table.push_back(v.TableCards[t]);
        r.TableSum += v.TableValues[t];
    }
    if (r.Captures) {
        const TCaptureOption& o = v.CaptureOptions[choice.OptionIdx];
        r.Taken = takenBy(v, o);
        r.Sweep = IsSweep(v, o);
    }
    recordCandidates(r, v, why, choice.OptionIdx);
    if (!r.Captures) recordDiscards(r, v, why, choice);
    recordSearched(r, v, why, choice);
    return r;
}

} // namespace ventora
