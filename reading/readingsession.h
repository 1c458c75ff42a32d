#pragma once
// One reading session: the reading state, the deck, the chosen spread and
// whether a reading lies on the table. It deals through the one deal function
// and opens a position through one sequence that the card reading window and
// the print job share. Windows only show it: they call its commands and follow
// its signals. Widget-free; GUI thread only.
#include "content/catalogue.h"
#include "content/spreads.h"
#include "reading/readingstate.h"
#include "reading/readingsummary.h"

#include <QObject>

#include <span>
#include <string_view>

class ClockRandom;

namespace reading {

// What one opening of a card shows.
struct CardView {
    int card = 0; // card index 1..78, 0 when there is none
    bool reversed = false;
    const content::CardEntry *entry = nullptr; // number-name, title, attribute lines
    std::string_view heading;                  // the position heading
    std::string_view interpretation;           // empty when no text applies
};

class ReadingSession : public QObject {
    Q_OBJECT
  public:
    // spreads: the spread table (at least one spread); the session starts with
    // the 22-card deck, no reading on the table and `startSpread` chosen (the
    // first spread when the table has no such code).
    ReadingSession(ClockRandom &random, std::span<const content::Spread> spreads, int startSpread,
                   QObject *parent = nullptr);
    // The program's own spreads, starting on the start spread.
    explicit ReadingSession(ClockRandom &random, QObject *parent = nullptr);

    const ReadingState &state() const { return m_state; }
    std::span<const content::Spread> spreads() const { return m_spreads; }

    Deck deck() const { return m_state.deck; }
    const content::Spread &spread() const { return *m_spread; }
    bool isLaidOut() const { return m_laidOut; }

    // Chooses the deck; it applies to the next deal and to every text opened
    // from now on, also of a reading already on the table.
    void setDeck(Deck deck);
    bool reversals() const { return m_state.reversals; }
    // Whether the next deal may turn cards; a reading already dealt keeps its
    // orientations.
    void setReversals(bool on);
    // Chooses a spread by code. Refused (false) while a reading lies on the
    // table or for a code the table lacks.
    bool chooseSpread(int code);

    // Shuffles and lays out a new reading of the chosen spread.
    void deal();
    // Takes the reading off the table; its cards are kept until the next deal.
    void endReading();

    // Opens position 1..spread().positions() of the reading on the table: sets
    // CurrentCard, CurrentOrientation and, through the heading, CurrentHouse,
    // then chooses the interpretation. An empty view for any other position.
    CardView openPosition(int position);
    // Opens one card on its own, upright, with its general interpretation.
    CardView lookUp(int card);

    // What the cards of the chosen spread add up to, as the last reading was
    // dealt (its deck and reversal switch, whatever is chosen since).
    SpreadCounts counts() const;

  signals:
    void deckChanged(Deck deck);
    void reversalsChanged(bool on);
    void spreadChanged(int code);
    void laidOutChanged(bool laidOut);
    // A new reading was dealt (after laidOutChanged).
    void dealt();

  private:
    CardView currentView() const;

    ClockRandom &m_random;
    std::span<const content::Spread> m_spreads;
    const content::Spread *m_spread = nullptr;
    ReadingState m_state;
    bool m_laidOut = false;
    Deck m_dealtDeck = Deck::MajorArcana;
    bool m_dealtReversals = true;
};

} // namespace reading
