/*
 * Writes a Track as a 16-bit PCM mono WAV: a fixed 44-byte RIFF header followed by one
 * little-endian sample per track value.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

void Put16(std::ofstream& out, uint16_t v)
{
    // The low byte is written first, because WAV fields are little-endian.
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, uint32_t v)
{
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

bool WriteWav(const std::string& path, const Track& track)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;

    const uint32_t dataBytes = static_cast<uint32_t>(track.Size()) * 2;
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: 36 header bytes plus the sample data.
    Put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);  // size of the format chunk
    Put16(out, 1);   // PCM
    Put16(out, 1);   // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);  // bytes per second
    Put16(out, 2);                // bytes per frame
    Put16(out, 16);               // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : track.Data()) {
        // Samples outside -1..1 are clamped before scaling, so an overload cannot wrap around. The
        // scale of 32767 maps -1 to -32767.
        const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    // Closing flushes the buffer, so checking the stream afterwards also catches a failed final
    // write.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace soundgen
