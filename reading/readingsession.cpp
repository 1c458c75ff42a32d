/*
 * Keeps two sets of choices apart. One is the deck, reversal switch and spread chosen for the next
 * deal; the other is what the last reading was dealt with, held in m_state, m_dealt and
 * m_dealtSpread. deal copies the choices into the state, runs the deal and records the result.
 * openPosition and counts then read only the dealt side, so menu changes after a deal leave that
 * reading as it was.
 */
#include "reading/readingsession.h"

#include "content/uitext.h"
#include "reading/deal.h"
#include "reading/interpretation.h"

#include "platform/clockrandom.h"

namespace reading {

ReadingSession::ReadingSession(ClockRandom &random, std::span<const content::Spread> spreads,
                               int startSpread, QObject *parent)
    : QObject(parent), m_random(random), m_spreads(spreads) {
    m_spread = content::findSpread(m_spreads, startSpread);
    // An unknown start code falls back to the first spread, so the table must hold at least one.
    if (!m_spread)
        m_spread = &m_spreads.front();
    m_state.SpreadCode = static_cast<int16_t>(m_spread->code);
    // Gives dealtSpread(), openPosition and counts a spread to dereference before the first deal.
    m_dealtSpread = m_spread;
}

ReadingSession::ReadingSession(ClockRandom &random, QObject *parent)
    : ReadingSession(random, content::spreads(), content::kStartSpreadCode, parent) {}

void ReadingSession::setDeck(Deck deck) {
    if (deck == m_deck)
        return;
    m_deck = deck;
    emit deckChanged(deck);
}

void ReadingSession::setReversals(bool on) {
    if (on == m_reversals)
        return;
    m_reversals = on;
    emit reversalsChanged(on);
}

bool ReadingSession::chooseSpread(int code) {
    const content::Spread *s = content::findSpread(m_spreads, code);
    if (m_laidOut || !s)
        return false;
    // Choosing the spread already chosen still succeeds but emits nothing.
    if (s != m_spread) {
        m_spread = s;
        m_state.SpreadCode = static_cast<int16_t>(s->code);
        emit spreadChanged(s->code);
    }
    return true;
}

void ReadingSession::deal(const QString &question) {
    // These must be set before the deal, because DrawCards takes the deck size from the state and
    // DrawOrientations reads its reversal switch.
    m_state.deck = m_deck;
    m_state.reversals = m_reversals;
    dealReading(m_state, m_random);
    m_dealtSpread = m_spread;
    m_dealt = DealtReading{m_spread->code,
                           m_deck,
                           m_reversals,
                           question,
                           m_random.now(),
                           m_state.PositionCard,
                           m_state.PositionOrientation,
                           m_state.PositionHouse};
    m_hasReading = true;
    const bool wasLaidOut = m_laidOut;
    m_laidOut = true;
    // Dealing again while a reading is laid out emits only dealt, not a second laidOutChanged.
    if (!wasLaidOut)
        emit laidOutChanged(true);
    emit dealt();
}

void ReadingSession::endReading() {
    if (!m_laidOut)
        return;
    m_laidOut = false;
    emit laidOutChanged(false);
}

CardView ReadingSession::openPosition(int position) {
    const int positions = m_dealtSpread->positions();
    if (position < 1 || position > positions)
        return {};
    // Card and orientation are set first, because currentView reads both from the state.
    m_state.CurrentCard = m_state.PositionCard[position];
    m_state.CurrentOrientation = m_state.PositionOrientation[position];
    // The heading sets CurrentHouse, which the interpretation then reads.
    const auto heading = cardSetup(*m_dealtSpread, position, m_state);
    CardView view = currentView();
    view.heading = heading.value_or(std::string_view{});
    view.interpretation = positionInterpretation(m_state).value_or(std::string_view{});
    return view;
}

CardView ReadingSession::lookUp(int card) {
    if (!content::cardEntry(card))
        return {};
    m_state.CurrentCard = static_cast<int16_t>(card);
    // Orientation 1 is upright, so a looked-up card never shows reversed.
    m_state.CurrentOrientation = 1;
    CardView view = currentView();
    view.heading = content::kGeneralHeading;
    view.interpretation = Mean78(m_state).value_or(std::string_view{});
    return view;
}

SpreadCounts ReadingSession::counts() const {
    // Uses the dealt deck and switch rather than m_deck or m_reversals, so menu changes made after
    // the deal leave the counts alone.
    return countSpread(m_state, m_dealtSpread->positions(), m_dealt.deck, m_dealt.reversals);
}

CardView ReadingSession::currentView() const {
    CardView view;
    view.entry = content::cardEntry(m_state.CurrentCard);
    // card stays 0 when the catalogue has no entry for CurrentCard.
    if (view.entry)
        view.card = m_state.CurrentCard;
    view.reversed = m_state.CurrentOrientation == 2;
    return view;
}

} // namespace reading
