// The reading summary's rows. Meanings are the traditional ones: the Major
// Arcana for the larger forces of a life, the suits for their elements, court
// cards for people, the numbers of the pips from beginnings to completion.
// Each row states its count first, so a reader can check it against the table.
#include "content/summary.h"

namespace content {

namespace {
using enum SummaryKey;
// clang-format off
constexpr SummaryText kSummary[] = {
    {Heading, 0, "Reading Summary"},

    {MajorNone, 0, "Major Arcana: {count} of {cards}. The matter rests in everyday affairs, "
                   "and how it turns out lies largely in your own hands."},
    {MajorFew, 0, "Major Arcana: {count} of {cards}, a small share. Daily concerns lead; the "
                  "larger forces of your life stay in the background."},
    {MajorUsual, 0, "Major Arcana: {count} of {cards}, about the usual share. Everyday concerns "
                    "and the larger themes of your life both play their part."},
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

    {SuitLeads, 0, "Batons lead with {count}: fire is strong. Energy, drive and ambition carry "
                   "the matter; take care not to rush it."},
    {SuitLeads, 1, "Cups lead with {count}: water is strong. Feelings, love and the bonds "
                   "between people lie at the heart of the matter."},
    {SuitLeads, 2, "Swords lead with {count}: air is strong. Thoughts, words and decisions "
                   "shape the matter, and worry or conflict may come with them."},
    {SuitLeads, 3, "Pentacles lead with {count}: earth is strong. Work, money, the home and "
                   "practical needs are the ground of the matter."},
    {NoSuitLeads, 0, "No single suit leads: no one element outweighs the others."},

    {SuitMissing, 0, "No Batons: fire is missing. Drive may be low just now, or action is "
                     "not what the matter needs."},
    {SuitMissing, 1, "No Cups: water is missing. Feelings may be held back or left out of "
                     "the matter."},
    {SuitMissing, 2, "No Swords: air is missing. The matter may call for clearer thinking "
                     "and plainer words, or holds little conflict."},
    {SuitMissing, 3, "No Pentacles: earth is missing. Practical and material concerns play "
                     "little part, or need more of your attention."},

    {CourtsNone, 0, "Court cards: {count}. The matter turns on events and your own choices "
                    "more than on other people."},
    {CourtsSome, 0, "Court cards: {count}. Other people, or sides of your own character, "
                    "take part in the matter."},
    {CourtsMany, 0, "Court cards: {count}, many. Several people have a hand in the matter; "
                    "keep your own voice among theirs."},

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

    {ReversedNone, 0, "Reversed: {count} of {cards}. Every card stands upright; the energies "
                      "of the reading flow openly."},
    {ReversedSome, 0, "Reversed: {count} of {cards}. Where a card lies reversed, look for "
                      "delay, a block, or a lesson to work out within."},
    {ReversedMost, 0, "Reversed: {count} of {cards}, more than half. Much is held back or "
                      "turned inward; patience and reflection serve you now."},
    {ReversedAll, 0, "Reversed: {count} of {cards}, every card. The matter is blocked or "
                     "delayed for now and asks for inner work first."},
    {ReversalsOff, 0, "Reversed: {count} of {cards}. Reversed Cards was off for this deal, "
                      "so every card lies upright."},
};
// clang-format on
} // namespace

std::span<const SummaryText> summaryTexts() {
    return kSummary;
}

std::string_view summaryText(SummaryKey key, int index) {
    for (const SummaryText &row : kSummary)
        if (row.key == key && row.index == index)
            return row.text;
    return {};
}

} // namespace content
