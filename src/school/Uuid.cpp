#include "school/Uuid.h"

#include <array>
#include <cstdint>
#include <random>

namespace quizorb::school {

std::string NewUuid()
{
    // std::random_device reads the kernel's random source; a process cloned
    // with its parent's state still draws fresh numbers.
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = source();
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0f];
    }
    return text;
}

std::string RandomLettersAndDigits(int length)
{
    constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    constexpr std::uint32_t kSize = sizeof(kAlphabet) - 1;
    std::random_device source;
    std::string text;
    while (static_cast<int>(text.size()) < length) {
        const std::uint32_t value = source();
        // Rejects the top of the range, so that every letter is as likely.
        if (value >= UINT32_MAX - UINT32_MAX % kSize) continue;
        text += kAlphabet[value % kSize];
    }
    return text;
}

}  // namespace quizorb::school
