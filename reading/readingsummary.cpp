#include "reading/readingsummary.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace reading {

namespace {
using content::SummaryKey;

// Spreads of fewer cards than this get their counts and nothing read into
// them: one or two cards cannot outweigh, lack or repeat anything.
constexpr int kCardsToInterpret = 3;

// A row reads a meaning into a count only where chance alone takes a deal of
// that size so far in at most one deal in ten. The odds of the 78 cards give:
// - Major Arcana (22 of 78, 0.28 expected a card; spreads of 3, 5, 7, 8, 9,
//   10, 13): a large share from 3, 4, 4, 5, 5, 6, 7 (2.0 to 9.4 %); none from
//   7 cards on (8.8 % at 7, 18 % at 5); a small share as 1 of 13 (6.4 %).
// - Reversals (even odds): none or all from 5 cards on (3.1 %; 12.5 % at 3);
//   few or most as 1 or 6 of 7, 1 or 7 of 8, 2 or 7 of 9, 2 or 8 of 10, 3 or
//   10 of 13 (3.5 to 9.0 %).
// Suits, court cards and numbers are weighed among the m Minor cards only
// (56: 14 to a suit, 16 courts, 4 of each number), whatever the Majors:
// - a suit leads with 3 of m = 3, 4 of 4..5, 5 of 6..8, 6 of 9..11, 7 of
//   12..13 (at most 8.0 %); two tie at the top as 3 and 3 of 6, 4 and 4 of
//   8..9, 5 and 5 of 10..12, 6 and 6 of 13 (at most 7.3 %); the suits stand
//   evenly as 2 of each of 8 (4.8 %) or 3 of each of 12 (3.1 %);
// - a suit is missing only from m = 12 on, where chance leaves some suit out
//   7.9 % of the time (11 %, 16 %, 23 % and 74 % with 11, 10, 9 and 5);
// - no court card from m = 7 on (8.0 %), many court cards from 2 of 2, 3 of
//   3..4, 4 of 5..7, 5 of 8..9, 6 of 10..12, 7 of 13;
// - a number repeats with 2 of m = 2, 3 of 3..8, 4 of any m.
constexpr double kByChance = 0.1;

constexpr int kMinors = content::kCardCount - content::kMajorCount;
constexpr int kCourts = 4 * content::kSuitCount;

double choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    double ways = 1;
    for (int i = 1; i <= k; ++i)
        ways = ways * (n - k + i) / i;
    return ways;
}

// The chance that k of n cards dealt from `deck` cards are among `marked` of them.
double drawn(int deck, int marked, int n, int k) {
    return choose(marked, k) * choose(deck - marked, n - k) / choose(deck, n);
}
double drawnAtMost(int deck, int marked, int n, int k) {
    double p = 0;
    for (int i = 0; i <= k; ++i)
        p += drawn(deck, marked, n, i);
    return p;
}
double drawnAtLeast(int deck, int marked, int n, int k) {
    return 1 - drawnAtMost(deck, marked, n, k - 1);
}

// The chance that k or fewer of n cards lie reversed.
double reversedAtMost(int n, int k) {
    double ways = 0;
    for (int i = 0; i <= k; ++i)
        ways += choose(n, i);
    return ways / double(1ull << n);
}

// The chance, over the ways `minors` Minor cards fall into the four suits,
// that `holds` is true of the four counts.
template <typename Holds> double suitChance(int minors, Holds holds) {
    double ways = 0;
    std::array<int, content::kSuitCount> s{};
    for (s[0] = 0; s[0] <= minors; ++s[0])
        for (s[1] = 0; s[0] + s[1] <= minors; ++s[1])
            for (s[2] = 0; s[0] + s[1] + s[2] <= minors; ++s[2]) {
                s[3] = minors - s[0] - s[1] - s[2];
                if (holds(s)) {
                    double w = 1;
                    for (int count : s)
                        w *= choose(content::kCardsPerSuit, count);
                    ways += w;
                }
            }
    return ways / choose(kMinors, minors);
}

// The chance that some number (Ace .. Ten, four cards each) comes `count`
// times or more among `minors` Minor cards.
double numberChance(int minors, int count) {
    // below[j]: the ways to draw j pips with no number `count` times.
    std::vector<double> below{1};
    for (int number = 1; number <= 10; ++number) {
        std::vector<double> next(below.size() + content::kSuitCount, 0);
        for (size_t j = 0; j < below.size(); ++j)
            for (int i = 0; i < count && i <= content::kSuitCount; ++i)
                next[j + i] += below[j] * choose(content::kSuitCount, i);
        below = std::move(next);
    }
    double ways = 0;
    for (size_t j = 0; j < below.size(); ++j)
        ways += below[j] * choose(kCourts, minors - int(j));
    return 1 - ways / choose(kMinors, minors);
}

SummaryKey majorShare(const SpreadCounts &c) {
    const int deck = content::kCardCount, marked = content::kMajorCount;
    if (!c.fullDeck)
        return c.cards < kCardsToInterpret ? SummaryKey::MajorCount : SummaryKey::MajorOnlyDeck;
    if (c.cards < kCardsToInterpret)
        return SummaryKey::MajorCount;
    const bool many = drawnAtLeast(deck, marked, c.cards, c.majors) <= kByChance;
    const bool few = drawnAtMost(deck, marked, c.cards, c.majors) <= kByChance;
    if (c.majors == c.cards)
        return many ? SummaryKey::MajorAll : SummaryKey::MajorCount;
    if (c.majors == 0)
        return few ? SummaryKey::MajorNone : SummaryKey::MajorCount;
    if (many)
        return SummaryKey::MajorMany;
    if (few)
        return SummaryKey::MajorFew;
    return SummaryKey::MajorSome;
}

SummaryKey reversedShare(const SpreadCounts &c) {
    if (!c.reversals)
        return SummaryKey::ReversalsOff;
    if (c.cards < kCardsToInterpret)
        return SummaryKey::ReversedCount;
    const bool few = reversedAtMost(c.cards, c.reversed) <= kByChance;
    const bool many = reversedAtMost(c.cards, c.cards - c.reversed) <= kByChance;
    if (c.reversed == 0)
        return few ? SummaryKey::ReversedNone : SummaryKey::ReversedCount;
    if (c.reversed == c.cards)
        return many ? SummaryKey::ReversedAll : SummaryKey::ReversedSome;
    if (many)
        return SummaryKey::ReversedMost;
    if (few)
        return SummaryKey::ReversedFew;
    return SummaryKey::ReversedSome;
}

// No row when there is nothing to say: no court card among few Minor cards.
std::optional<SummaryKey> courtShare(const SpreadCounts &c, int minors) {
    if (c.cards < kCardsToInterpret)
        return c.courts ? std::optional(SummaryKey::CourtsCount) : std::nullopt;
    if (c.courts == 0)
        return drawn(kMinors, kCourts, minors, 0) <= kByChance
                   ? std::optional(SummaryKey::CourtsNone)
                   : std::nullopt;
    if (drawnAtLeast(kMinors, kCourts, minors, c.courts) <= kByChance)
        return SummaryKey::CourtsMany;
    return SummaryKey::CourtsSome;
}

// The row index of two suits a < b: 0..5 in the order of content/summary.h.
int pairIndex(int a, int b) {
    int index = 0;
    for (int x = 0; x < content::kSuitCount; ++x)
        for (int y = x + 1; y < content::kSuitCount; ++y, ++index)
            if (x == a && y == b)
                return index;
    return -1;
}

using Suits = std::array<int, content::kSuitCount>;

Suits descending(Suits s) {
    std::sort(s.begin(), s.end(), std::greater<>());
    return s;
}

// What the suits' shares say, with the row's index, if anything: one suit
// ahead of the rest, two level at the top, or all four notably even.
std::optional<std::pair<SummaryKey, int>> suitBalance(const Suits &suits, int minors) {
    const Suits s = descending(suits);
    const int top = s[0];
    if (s[1] < top) {
        if (suitChance(minors, [top](const Suits &t) { return descending(t)[0] >= top; }) <=
            kByChance)
            return std::pair{SummaryKey::SuitLeads,
                             int(std::find(suits.begin(), suits.end(), top) - suits.begin())};
    } else if (s[2] < top) {
        if (suitChance(minors, [top](const Suits &t) {
                const Suits u = descending(t);
                return u[0] + u[1] >= 2 * top;
            }) <= kByChance) {
            const auto first = std::find(suits.begin(), suits.end(), top);
            const auto second = std::find(first + 1, suits.end(), top);
            return std::pair{SummaryKey::SuitsTie,
                             pairIndex(int(first - suits.begin()), int(second - suits.begin()))};
        }
    }
    if (s[3] > 0 &&
        suitChance(minors, [top](const Suits &t) { return descending(t)[0] <= top; }) <= kByChance)
        return std::pair{SummaryKey::SuitsEven, 0};
    return std::nullopt;
}
} // namespace

SpreadCounts countSpread(const ReadingState &state, int positions, Deck dealtFrom, bool reversals) {
    SpreadCounts c;
    c.fullDeck = dealtFrom == Deck::FullDeck;
    c.reversals = reversals;
    positions = std::clamp(positions, 0, int(state.PositionCard.size()) - 1);
    for (int n = 1; n <= positions; ++n) {
        const int card = state.PositionCard[n];
        if (card < 1 || card > content::kCardCount)
            continue;
        ++c.cards;
        c.reversed += state.PositionOrientation[n] == 2;
        if (card <= content::kMajorCount) {
            ++c.majors;
            continue;
        }
        ++c.suits[content::minorSuit(card)];
        if (const int number = content::pipNumber(card))
            ++c.numbers[number];
        else
            ++c.courts;
    }
    return c;
}

std::string fillCounts(std::string_view text, int count, int cards) {
    std::string out(text);
    for (const auto &[mark, value] : {std::pair{std::string_view("{count}"), count},
                                      std::pair{std::string_view("{cards}"), cards}})
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at))
            out.replace(at, mark.size(), std::to_string(value));
    return out;
}

std::vector<std::vector<SummaryLine>> summaryLines(const SpreadCounts &c) {
    std::vector<std::vector<SummaryLine>> groups;
    auto line = [&c](SummaryKey key, int index, int count) {
        return SummaryLine{key, index,
                           fillCounts(content::summaryText(key, index), count, c.cards)};
    };

    groups.push_back({line(majorShare(c), 0, c.majors)});

    const int minors = c.cards - c.majors;
    if (c.fullDeck && minors > 0) {
        const bool weigh = c.cards >= kCardsToInterpret;
        const bool missingCounts = weigh && suitChance(minors, [](const Suits &t) {
                                                return std::count(t.begin(), t.end(), 0) > 0;
                                            }) <= kByChance;

        std::vector<SummaryLine> suits;
        for (int suit = 0; suit < content::kSuitCount; ++suit) {
            if (c.suits[suit] > 0)
                suits.push_back(line(SummaryKey::SuitCount, suit, c.suits[suit]));
            else if (missingCounts)
                suits.push_back(line(SummaryKey::SuitMissing, suit, 0));
        }
        if (weigh)
            if (const auto balance = suitBalance(c.suits, minors))
                suits.push_back(line(balance->first, balance->second,
                                     *std::max_element(c.suits.begin(), c.suits.end())));
        groups.push_back(std::move(suits));

        if (const auto courts = courtShare(c, minors))
            groups.push_back({line(*courts, 0, c.courts)});

        std::vector<SummaryLine> numbers;
        for (int n = 1; n <= 10; ++n)
            if (weigh && c.numbers[n] >= 2 && numberChance(minors, c.numbers[n]) <= kByChance)
                numbers.push_back(line(SummaryKey::NumberRepeats, n, c.numbers[n]));
        if (!numbers.empty())
            groups.push_back(std::move(numbers));
    }

    groups.push_back({line(reversedShare(c), 0, c.reversed)});
    return groups;
}

} // namespace reading
