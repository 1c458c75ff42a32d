/*
 * Holds one heading table per spread and picks a position's heading by spread code and position
 * number. Each row pairs the text shown above a position with its life-area key: either a fixed
 * house or the number of the dealt slot whose drawn house applies. The tables are compile-time
 * arrays gathered into one span per spread, so a spread's position count is simply its table's
 * length.
 */
#include "content/headings.h"

#include <span>

namespace content {

namespace {
// Stores k as dealtHouse and leaves fixedHouse 0, so the key is whatever house the deal drew for
// slot k.
constexpr Heading dealt(std::string_view t, int k) { return {t, 0, k}; }
// Stores h as fixedHouse with dealtHouse 0; every row built by these two helpers has exactly one
// of the two fields nonzero, since all shown keys are at least 1.
constexpr Heading fixed(std::string_view t, int h) { return {t, h, 0}; }

// clang-format off
constexpr Heading kStar[] = {
    dealt("THE QUESTION IS CONTAINED IN THE FOLLOWING:", 1),
    dealt("THE REASON FOR ASKING THE QUESTION:", 2),
    dealt("FACTORS TO CONSIDER:", 3),
    dealt("SOLUTION OR ADVICE:", 4),
    dealt("THE RESULT OF YOUR PRESENT COURSE OF ACTION:", 5),
};
// Spread code 2: ten positions, each keyed by the dealt slot of the same number.
constexpr Heading kCeltic[] = {
    dealt("THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", 1),
    dealt("THE IMMEDIATE INFLUANCE ON THE SITUATION:", 2),
    dealt("THE EXPECTED RESULTS OF THE QUERENT:", 3),
    dealt("THE SOURCE OR ROOT OF THE PROBLEM:", 4),
    dealt("THE IMMEDIATE PAST EFFECTING THE SITUATION:", 5),
    dealt("THE IMMEDIATE FUTURE EFFECTING THE SITUATION:", 6),
    dealt("DESCRIPTION OF THE PRESENT SITUATION:", 7),
    dealt("EXTERNAL CIRCUMSTANCES EFFECTING THE SITUATION:", 8),
    dealt("THE QUERENT'S HOPES AND FEARS:", 9),
    dealt("THE FINAL RESULT OF THE SITUATION:", 10),
};
// Spread code 3: seven positions keyed by their own dealt slots.
constexpr Heading kQuestions[] = {
    dealt("THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", 1),
    dealt("THE REASON FOR ASKING THE QUESTION:", 2),
    dealt("THE ROOT OF THE PROBLEM:", 3),
    dealt("FACTORS TO CONSIDER:", 4),
    dealt("ADVICE TO CONSIDER:", 5),
    dealt("SOMETHING TO THINK ABOUT:", 6),
    dealt("THE RESULT OF YOUR PRESENT COURSE OF ACTION:", 7),
};
// Spread code 4: a single position, so any position above 1 gives null.
constexpr Heading kDaily[] = {
    dealt("YOUR HOROSCOPE FOR THE DAY:", 1),
};
constexpr Heading kThree[] = {
    dealt("THE DOMINATE BASIC CONDITIONS OF THE PAST:", 1),
    dealt("AN ILLUSTRATION OF THE PRESENT:", 2),
    dealt("THE RESULT OF YOUR PRESENT ACTION:", 3),
};
// Spread code 6: all thirteen positions take fixed houses 1 to 13 in order, the thirteenth being
// the overview key.
constexpr Heading kZodiac[] = {
    fixed("EGO, INITIATIVE, PHYSICAL APPEARANCE, TEMPERAMENT:", 1),
    fixed("INCOME, FINANCE, PROSPECT, MONEY, POSSESSION, SECURITY:", 2),
    fixed("BUSINESS, COMMUNICATION, NEIGHBORS, PERCEPTION, POWER:", 3),
    fixed("ENVIRONMENT, FAMILY, HOME, LATTER LIFE, PARENTS:", 4),
    fixed("AMUSEMENT, CHILDREN, CREATIVE EXPRESSION, RECREATION:", 5),
    fixed("ANIMALS, HEALTH, WORK, WORRY, SOCIAL SERVICES:", 6),
    fixed("DIVORCE, FRIENDS, MARRAGE, PARTNERSHIPS:", 7),
    fixed("JOINT FINANCES, LEGACIES, REGENERATIONS, TRANSITIONS:", 8),
    fixed("BELIEF, INTELLECT, JOURNEYS, LAW, PROTECTION, SOCIETY:", 9),
    fixed("ACHIEVEMENTS, CAREER, HONOR, SOCIAL STATUS, AUTHORITY:", 10),
    fixed("CHARITY, FRIENDS, GROUP ACTIVITIES, HOBBIES, HOPES:", 11),
    fixed("BETRAYALS ENEMIES, RESTRICTIONS, SECRETS, TREACHERY:", 12),
    fixed("THE COMPREHENSIVE OVERVIEW OF THIS READING:", 13),
};
// Spread code 7: fixed keys out of numeric order, with house 12 keying both the fifth and the
// seventh position, so the key must be read from the row and not from the position number.
constexpr Heading kPlanetary[] = {
    fixed("THE HOME:", 4),
    fixed("BUSINESS VENTURES:", 3),
    fixed("LOVE AND RELATIONSHIPS:", 7),
    fixed("FAME AND ACHIEVEMENT:", 10),
    fixed("EMNITY OR ADVERSITY:", 12),
    fixed("EXPANSION OR ACQUISITIONS:", 2),
    fixed("RESTRICTIONS OR DELIBERATIONS:", 12),
    fixed("COMPREHENSIVE OVERVIEW:", 8),
};
// Spread code 8: the second position reads dealt slot 11, not 2, so a dealt slot need not equal
// its position.
constexpr Heading kFrench[] = {
    dealt("PERSONAL THINGS HAPPENING NOW:", 1),
    dealt("YOUR HOPES AND DREAMS:", 11),
    dealt("YOUR STRENGTH AND SECURITY:", 3),
    dealt("YOUR SUPPORT OR OPPOSITION:", 4),
    dealt("THE FUTURE THAT WILL SURPRISE YOU:", 5),
};
constexpr Heading kConsequences[] = {
    dealt("THE CONCERNS OF THE QUESTIONER:", 1),
    dealt("THE CAUSE OR ROOT OF THE PROBLEM:", 2),
    dealt("PAST INFLUANCES ON THE PROBLEM:", 3),
    dealt("FUTURE INFLUANCES REGARDING THE PROBLEM:", 4),
    dealt("SUGGESTION OR ADVICE:", 5),
    dealt("OUTSIDE INFLUANCES ON THE PROBLEM:", 6),
    dealt("THE FINAL OUTCOME OR CONSEQUENCE:", 7),
};
// Spread code 10: one dealt slot per day of the week.
constexpr Heading kWeekly[] = {
    dealt("HOROSCOPE FOR THE FIRST DAY:", 1),
    dealt("HOROSCOPE FOR THE SECOND DAY:", 2),
    dealt("HOROSCOPE FOR THE THIRD DAY:", 3),
    dealt("HOROSCOPE FOR THE FOURTH DAY:", 4),
    dealt("HOROSCOPE FOR THE FIFTH DAY:", 5),
    dealt("HOROSCOPE FOR THE SIXTH DAY:", 6),
    dealt("HOROSCOPE FOR THE SEVENTH DAY:", 7),
};
// Spread code 11: nine positions keyed by their own dealt slots.
constexpr Heading kNine[] = {
    dealt("THE DOMINATE BASIC CONDITIONS OF THE PAST", 1),
    dealt("ONE FORCE DOMINATING THE PAST:", 2),
    dealt("THE OPPOSING FORCE IN THE PAST:", 3),
    dealt("AN ILLUSTRATION OF THE PRESENT:", 4),
    dealt("THE PRESENT DIRECTION THAT IS HEADED:", 5),
    dealt("THE IMMEDIATE FUTURE:", 6),
    dealt("CONDITIONS THAT WILL DOMINATE THE FUTURE:", 7),
    dealt("INFLUANCES IN THE FUTURE:", 8),
    dealt("THE RESULT OF YOUR PRESENT ACTION:", 9),
};
// clang-format on

// By spread code 1..11.
constexpr std::span<const Heading> kBySpread[] = {kStar,   kCeltic,    kQuestions,
                                                  kDaily,  kThree,     kZodiac,
                                                  kPlanetary, kFrench, kConsequences,
                                                  kWeekly, kNine};
} // namespace

// Spread codes follow kBySpread's order: 1 Star, 2 Celtic, 3 Questions, 4 Daily, 5 Three, 6
// Zodiac, 7 Planetary, 8 French, 9 Consequences, 10 Weekly, 11 Nine. For example,
// positionHeading(6, 13) picks kZodiac and returns its last row with fixed house 13, while
// positionHeading(4, 2) returns null because the daily spread has one position.
const Heading *positionHeading(int spreadCode, int position)
{
    // Checked first so kBySpread is never indexed outside its eleven entries; zero and negative
    // codes give null.
    if (spreadCode < 1 || spreadCode > 11)
        return nullptr;
    std::span<const Heading> h = kBySpread[spreadCode - 1];
    // Positions are 1-based; the size is cast to int so the bounds test compares signed values and
    // a negative position simply fails it.
    return position >= 1 && position <= int(h.size()) ? &h[position - 1] : nullptr;
}

} // namespace content
