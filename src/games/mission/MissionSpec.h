// The twenty missions of the mission game.
#pragma once

#include <array>

namespace quizorb {

struct MissionSpec {
    // -1: any square may be green; 0..9: only squares showing that digit.
    int greenDigit;
    // Green squares to eliminate; also the most green squares the mission creates.
    int goal;
    // Missions with greenDigit -1: squares made green when the mission starts.
    int seedGreens;
    // Digit missions: a new square shows greenDigit with probability
    // 1 / chance. Other missions: a new square is green with that probability
    // (while the mission still creates green squares).
    int chance;
};

inline constexpr int kMissionCount = 20;

inline constexpr std::array<MissionSpec, kMissionCount> kMissions{{
    {-1, 1, 1, -1},  {-1, 3, 3, -1},   {-1, 5, 5, -1},    {-1, 10, 10, 5},   {0, 5, -1, 10},
    {1, 10, -1, 5},  {2, 20, -1, 5},   {3, 20, -1, 5},    {4, 20, -1, 5},    {5, 20, -1, 6},
    {6, 20, -1, 7},  {7, 20, -1, 8},   {8, 20, -1, 8},    {9, 20, -1, 8},    {-1, 50, 50, 2},
    {-1, 80, 50, 2}, {-1, 100, 80, 3}, {-1, 100, 100, 3}, {-1, 150, 100, 4}, {-1, 200, 100, 4},
}};

}  // namespace quizorb
