#pragma once

#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

// One sound effect of the program: its file name (without ".wav"), what it
// is for, and how it is made.
struct Effect {
    std::string name;
    std::string description;
    double peakDb;  // loudness of the finished file's peak, in dBFS
    void (*make)(Track&);
};

// Every effect the program plays, in alphabetical order.
const std::vector<Effect>& Effects();

// Renders one effect, finished and ready to be written.
Track Render(const Effect& effect);

}  // namespace soundgen
