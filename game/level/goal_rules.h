#pragma once
// What the level goal does, as data: the rating of a run by its coins (and
// in some levels its enemies), and the levels where the goal departs from
// its rule. The rule: rate by coins alone, close the run (end panel, the
// hero stopped) and show the level-11 message where it is due.
#include <array>
#include <limits>

namespace fh {

// One rating: the star animation a run earns when it has at least these
// many coins and enemies. A rating table is tried top down; its last row
// takes every run.
struct StarRating {
    float coins, enemies;  // minimums, compared in single precision
    const char* trigger;   // the goal's animation trigger: "Anim" is the best
};
inline constexpr float kAny = -std::numeric_limits<float>::infinity();

// The rule: by coins alone.
inline constexpr std::array<StarRating, 3> kCoinRating = {{
    {8, kAny, "Anim"},
    {0, kAny, "2Njm"},
    {kAny, kAny, "1 Njm"},
}};
// Where enemies count: both minimums for the best, else the middle one.
inline constexpr std::array<StarRating, 2> kCoinAndEnemyRating = {{
    {8, 3, "Anim"},
    {kAny, kAny, "2Njm"},
}};

enum class GoalDeparture {
    // Rated by coins and enemies ("Gooood" instead of "God"); a chest
    // opened in the run shows its panel, and then no message follows.
    RatesEnemies,
    // The goal does nothing until the level's switch puzzle is solved.
    NeedsPuzzle,
    // After the first win ever, a one-time message (remembered in "Tru").
    ShowsMessage,
};

struct GoalLevel {
    int level;
    GoalDeparture departure;
};

// A departure applies while its level holds a current mark.
inline constexpr std::array<GoalLevel, 5> kGoalLevels = {{
    {1, GoalDeparture::RatesEnemies},
    {2, GoalDeparture::RatesEnemies},
    {7, GoalDeparture::RatesEnemies},
    {11, GoalDeparture::ShowsMessage},
    {19, GoalDeparture::NeedsPuzzle},
}};

}  // namespace fh
