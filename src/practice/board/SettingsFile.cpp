/*
 * Reads the head of a settings file. It also replaces a file by writing a sibling .new file and
 * renaming it over the target.
 */
#include "practice/board/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace quizorb {

std::vector<unsigned char> ReadLeadingBytes(const std::string& path, std::size_t maxBytes)
{
    std::vector<unsigned char> bytes(maxBytes);
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(maxBytes));
    const std::streamsize got = in.gcount();
    // gcount is the number of bytes actually read, so a short file gives a shorter vector rather
    // than trailing zeros.
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

bool ReplaceFileBytes(const std::string& path, const std::vector<unsigned char>& bytes,
                      const ByteWriter& writer)
{
    const std::string temporary = path + ".new";
    std::error_code ignored;
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            if (writer) {
                written = writer(out, bytes.data(), bytes.size());
            } else {
                out.write(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<std::streamsize>(bytes.size()));
                written = static_cast<bool>(out);
            }
            out.flush();
            // Each later check can only turn written to false. A flush or close failure still
            // discards a writer that reported success.
            written = written && static_cast<bool>(out);
            out.close();
            written = written && !out.fail();
        }
    }
    if (written) {
        std::error_code renameError;
        std::filesystem::rename(temporary, path, renameError);
        if (!renameError) return true;
    }
    // Reached when opening, writing or renaming failed; the leftover .new file is removed and any
    // error from that is ignored.
    std::filesystem::remove(temporary, ignored);
    return false;
}

}  // namespace quizorb
