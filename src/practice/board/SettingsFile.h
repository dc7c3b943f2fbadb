// Fixed-size settings records kept as raw byte images in small files of the
// working directory. Reading never fails loudly; writing replaces the file
// only once the new bytes are completely on disk.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quizorb {

// Reads at most `maxBytes` bytes from the start of the file at `path`. A
// missing or unreadable file gives no bytes; later bytes are never read.
std::vector<unsigned char> ReadLeadingBytes(const std::string& path, std::size_t maxBytes);

// Writes `size` bytes of `data` to a stream; returns whether all went out.
using ByteWriter = std::function<bool(std::ostream& out, const unsigned char* data, std::size_t size)>;

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, so the old file stays whole until the new one is complete. On any
// failure the temporary file is removed, `path` is left as it was and false
// is returned. `writer` does the writing (tests pass one that fails midway).
bool ReplaceFileBytes(const std::string& path, const std::vector<unsigned char>& bytes,
                      const ByteWriter& writer = {});

}  // namespace quizorb
