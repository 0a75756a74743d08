/*
 * Tests how a total becomes a grade through a list of bands, and how several ratings become one
 * level. Both answer with empty text where the input leads to no result, which keeps that apart
 * from a grade of 0.
 */
#include "foundation/grades.h"

#include "sample/lookups.h"
#include "support/printers.h"

namespace quillery {
namespace {

TEST(Grades, ComeFromTheFirstBandThatHoldsTheTotal)
{
    const struct {
        std::optional<double> total;
        QString ordinary;
        QString activity;
    } cases[] = {
        {0, "0", "มผ"},
        {49, "0", "มผ"},
        {50, "1", "ผ"},
        {79, "3.5", "ผ"},
        {100, "4", "ผ"},
        {kAbsent, "ร", "ร"},
        {101, "", ""},
        {std::nullopt, "", ""},
        // A stored total need not be whole; between two bands it has no grade.
        {49.5, "", ""},
        {50.5, "1", "ผ"},
    };
    for (const auto& [total, ordinary, activity] : cases) {
        EXPECT_EQ(gradeFor(sample::usualGradeBands(), "1", total), ordinary) << total.value_or(-9);
        EXPECT_EQ(gradeFor(sample::usualGradeBands(), "9", total), activity) << total.value_or(-9);
    }
    EXPECT_EQ(ReCalGrade1({}, kAbsent), "ร");
    // A band without a lower bound holds nothing, so 0 passes over the first and lands in 0 to 54,
    // whose label loses its blanks.
    EXPECT_EQ(ReCalGrade1({{"0", 0, std::nullopt, 49}, {"1  ", 1, 0, 54}}, 0), "1");
}

TEST(Grades, OneLevelFromSeveralRatings)
{
    // The commonest level wins and a tie goes to the higher: 1,2,1,2 gives 2. A single 0 decides
    // the whole, even beside a gap; otherwise a gap or an unknown level gives nothing. X is left
    // out of the count.
    const std::pair<QString, QString> cases[] = {
        {"3,3,2", "3"}, {"3,2,2", "2"}, {"2,3", "3"}, {"1,2,1,2", "2"}, {"1,1,2,3", "1"}, {"3,0,3", "0"},
        {",0", "0"},    {"3,,3", ""},   {"3,7", ""},  {"X,2,x", "2"},   {"X,X", ""},
    };
    for (const auto& [ratings, level] : cases)
        EXPECT_EQ(Mode51(ratings.split(',')), level) << ratings;
    EXPECT_EQ(Mode51({}), "");
}

} // namespace
} // namespace quillery
