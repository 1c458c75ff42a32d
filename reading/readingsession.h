#pragma once
// One reading session: the reading state, the deck, the chosen spread and
// whether a reading lies on the table. It deals through the one deal function
// and opens a position through one sequence that the card reading window and
// the print job share. Windows only show it: they call its commands and follow
// its signals. Widget-free; GUI thread only.
#include "content/catalogue.h"
#include "content/spreads.h"
#include "reading/dealtreading.h"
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

    // The deck chosen for the next deal.
    Deck deck() const { return m_deck; }
    // The spread chosen for the next deal (the one on the table while a
    // reading lies there).
    const content::Spread &spread() const { return *m_spread; }
    bool isLaidOut() const { return m_laidOut; }

    // The last reading dealt, kept after "End Reading" until the next deal;
    // hasReading() is false until the first deal.
    bool hasReading() const { return m_hasReading; }
    const DealtReading &dealtReading() const { return m_dealt; }
    // The spread the last reading was dealt in.
    const content::Spread &dealtSpread() const { return *m_dealtSpread; }

    // Chooses the deck of the next deal; a reading already dealt keeps the
    // deck it was dealt from.
    void setDeck(Deck deck);
    bool reversals() const { return m_reversals; }
    // Whether the next deal may turn cards; a reading already dealt keeps its
    // orientations.
    void setReversals(bool on);
    // Chooses a spread by code. Refused (false) while a reading lies on the
    // table or for a code the table lacks.
    bool chooseSpread(int code);

    // Shuffles and lays out a new reading of the chosen spread, with the
    // question the user asked (kept with the reading) and the clock's time.
    void deal(const QString &question = {});
    // Takes the reading off the table; its cards are kept until the next deal.
    void endReading();

    // Opens position 1..dealtSpread().positions() of the last reading: sets
    // CurrentCard, CurrentOrientation and, through the heading, CurrentHouse,
    // then chooses the interpretation. An empty view for any other position.
    CardView openPosition(int position);
    // Opens one card on its own, upright, with its general interpretation.
    CardView lookUp(int card);

    // What the cards of the last reading add up to, as it was dealt (its
    // spread, deck and reversal switch, whatever is chosen since).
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
    // The record of the last reading and of the card shown; its deck and
    // switch are those of the last deal.
    ReadingState m_state;
    Deck m_deck = Deck::MajorArcana; // chosen for the next deal
    bool m_reversals = true;         // chosen for the next deal
    bool m_laidOut = false;
    bool m_hasReading = false;
    DealtReading m_dealt;
    const content::Spread *m_dealtSpread = nullptr;
};

} // namespace reading
