// The reading summary's rows. Meanings are the traditional ones: the Major
// Arcana for the larger forces of a life, the suits for their elements, court
// cards for people, the numbers of the pips from beginnings to completion.
// A row that counts states its count first, so a reader can check it against
// the table; the rows whose key ends in "Count" state nothing else.
#include "content/summary.h"

namespace content {

namespace {
using enum SummaryKey;
// clang-format off
constexpr SummaryText kSummary[] = {
    {Heading, 0, "Reading Summary"},

    {MajorCount, 0, "Major Arcana: {count} of {cards}."},
    {MajorNone, 0, "Major Arcana: {count} of {cards}. The matter rests in everyday affairs, "
                   "and how it turns out lies largely in your own hands."},
    {MajorFew, 0, "Major Arcana: {count} of {cards}, a small share. Daily concerns lead; the "
                  "larger forces of your life stay in the background."},
    {MajorSome, 0, "Major Arcana: {count} of {cards}. Everyday concerns and the larger themes "
                   "of your life both play their part."},
    {MajorMany, 0, "Major Arcana: {count} of {cards}, a large share. Important lessons and "
                   "turning points are at work, some of them beyond your control."},
    {MajorAll, 0, "Major Arcana: {count} of {cards}, every card. The reading speaks of deep "
                  "change and lasting lessons rather than passing events."},
    {MajorOnlyDeck, 0, "Major Arcana: {count} of {cards}. The 22 card deck holds only the Major "
                       "Arcana, so each card speaks of a larger theme in your life."},

    {SuitCount, 0, "Batons, the suit of fire: {count}"},
    {SuitCount, 1, "Cups, the suit of water: {count}"},
    {SuitCount, 2, "Swords, the suit of air: {count}"},
    {SuitCount, 3, "Pentacles, the suit of earth: {count}"},

    {SuitMissing, 0, "No Batons: fire is absent. Drive and enterprise play little part in the "
                     "matter as it stands."},
    {SuitMissing, 1, "No Cups: water is absent. The matter turns on other things than love "
                     "and the bonds between people."},
    {SuitMissing, 2, "No Swords: air is absent. Little in the matter calls for argument or "
                     "hard decisions."},
    {SuitMissing, 3, "No Pentacles: earth is absent. Money, work and material needs play "
                     "little part in the matter."},

    {SuitLeads, 0, "Batons lead with {count}: fire is strong. Energy, drive and ambition carry "
                   "the matter; take care not to rush it."},
    {SuitLeads, 1, "Cups lead with {count}: water is strong. Feelings, love and the bonds "
                   "between people lie at the heart of the matter."},
    {SuitLeads, 2, "Swords lead with {count}: air is strong. Thoughts, words and decisions "
                   "shape the matter, and worry or conflict may come with them."},
    {SuitLeads, 3, "Pentacles lead with {count}: earth is strong. Work, money, the home and "
                   "practical needs are the ground of the matter."},

    // The pairs as the elements meet: fire and air feed each other, as do
    // water and earth; fire and water oppose each other, as do air and earth.
    {SuitsTie, 0, "Batons and Cups tie with {count} each: fire and water, elements that "
                  "oppose each other. Drive and feeling pull apart; the matter asks you to "
                  "reconcile them."},
    {SuitsTie, 1, "Batons and Swords tie with {count} each: fire and air, elements that feed "
                  "each other. Ideas turn quickly into action; think before you strike."},
    {SuitsTie, 2, "Batons and Pentacles tie with {count} each: fire and earth. Drive meets "
                  "practical need, and ambition has ground to build on if you are patient."},
    {SuitsTie, 3, "Cups and Swords tie with {count} each: water and air. Heart and head both "
                  "speak in the matter; hear each before you decide."},
    {SuitsTie, 4, "Cups and Pentacles tie with {count} each: water and earth, elements that "
                  "feed each other. Love and practical care go hand in hand."},
    {SuitsTie, 5, "Swords and Pentacles tie with {count} each: air and earth, elements that "
                  "oppose each other. Plans and practical limits pull apart; test ideas "
                  "against the facts."},
    {SuitsEven, 0, "The four suits stand evenly: no one element outweighs the others."},

    {CourtsCount, 0, "Court cards: {count}."},
    {CourtsNone, 0, "Court cards: {count}. The matter turns on events and your own choices "
                    "more than on other people."},
    {CourtsSome, 0, "Court cards: {count}. Other people, or sides of your own character, "
                    "take part in the matter."},
    {CourtsMany, 0, "Court cards: {count}, a large share. Other people have a strong hand in "
                    "the matter; keep your own voice among theirs."},

    {NumberRepeats, 1, "Aces: {count}. Ones stand for beginnings: new energy, a fresh start "
                       "and an opening to take."},
    {NumberRepeats, 2, "Twos: {count}. Twos stand for balance, partnership and a choice "
                       "between two ways."},
    {NumberRepeats, 3, "Threes: {count}. Threes stand for growth, creative work and what "
                       "you build together with others."},
    {NumberRepeats, 4, "Fours: {count}. Fours stand for stability and order, and for a "
                       "pause on firm ground."},
    {NumberRepeats, 5, "Fives: {count}. Fives stand for challenge and change: strife or "
                       "loss that unsettles what was fixed."},
    {NumberRepeats, 6, "Sixes: {count}. Sixes stand for harmony restored, for giving and "
                       "receiving, and for recovery after trouble."},
    {NumberRepeats, 7, "Sevens: {count}. Sevens stand for reflection and testing: weighing "
                       "where you stand and holding to your aim."},
    {NumberRepeats, 8, "Eights: {count}. Eights stand for movement and effort: skill at "
                       "work and progress under way."},
    {NumberRepeats, 9, "Nines: {count}. Nines stand for a cycle nearly complete: endurance, "
                       "fulfillment and the last step before the end."},
    {NumberRepeats, 10, "Tens: {count}. Tens stand for completion: a cycle fulfilled, and "
                        "an ending that makes room for the next."},

    {ReversedCount, 0, "Reversed: {count} of {cards}."},
    {ReversedNone, 0, "Reversed: {count} of {cards}. Every card stands upright; the energies "
                      "of the reading flow openly."},
    {ReversedFew, 0, "Reversed: {count} of {cards}, only a few. Most of the reading flows "
                     "openly; where a card lies reversed, look for what holds back."},
    {ReversedSome, 0, "Reversed: {count} of {cards}. Where a card lies reversed, look for "
                      "delay, a block, or a lesson to work out within."},
    {ReversedMost, 0, "Reversed: {count} of {cards}, a large share. Much is held back or "
                      "turned inward; patience and reflection serve you now."},
    {ReversedAll, 0, "Reversed: {count} of {cards}, every card. The matter is blocked or "
                     "delayed for now and asks for inner work first."},
    {ReversalsOff, 0, "Reversed: {count} of {cards}. Reversed Cards was off for this deal, "
                      "so every card lies upright."},
};
// clang-format on
} // namespace

// Exposes the whole table in written order: the heading, the Major Arcana rows, suit counts,
// missing suits, leading suits, ties and the even row, court rows, number repeats, and the
// reversal rows. The span views the static array, so it stays valid for the whole run, and callers
// can scan it, for example to collect every row of one key. Many rows share a key and differ only
// in index, so a key alone does not pick one row.
std::span<const SummaryText> summaryTexts() {
    return kSummary;
}

// Scans the table in order and returns the first row whose key and index both match, so that pair
// is the row's identity. A second row with the same pair would never be returned. The index must
// match exactly: summaryText(SuitLeads, 2) gives the Swords row, and summaryText(SuitLeads) looks
// for index 0 and gives Batons. summaryText(NumberRepeats) and summaryText(SuitsTie, 6) give an
// empty view, because numbers run 1..10 and ties 0..5. Placeholders such as "{count}" come back
// unfilled.
std::string_view summaryText(SummaryKey key, int index) {
    for (const SummaryText &row : kSummary)
        if (row.key == key && row.index == index)
            return row.text;
    return {};
}

} // namespace content
