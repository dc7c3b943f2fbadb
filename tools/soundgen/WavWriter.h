#pragma once

#include <string>

#include "Signal.h"

namespace soundgen {

// Writes the track as a 16-bit PCM mono WAV file at kSampleRate.
// Returns false when the file cannot be written.
bool WriteWav(const std::string& path, const Track& track);

}  // namespace soundgen
