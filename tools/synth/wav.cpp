/*
 * Builds a whole WAV file in memory, then puts it on disk through a temporary file and a rename.
 * encodeWav writes the header and samples with put and putTag, and writeWav stores the result.
 */
#include "tools/synth/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tools/synth/dsp.h"

namespace fh::synth {

namespace {

// Lowest byte first, as WAV requires: 0x1234 in 2 bytes becomes 34 12.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The array size of 5 admits only four-character literals; the closing null is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(std::span<const float> samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8,
    // plus the data.
    put(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, 16, 4);  // fmt chunk size
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // mono
    put(out, kSampleRate, 4);
    put(out, kSampleRate * 2, 4);  // bytes per second
    put(out, 2, 2);                // bytes per frame
    put(out, 16, 2);               // bits per sample
    putTag(out, "data");
    put(out, dataBytes, 4);
    for (const float s : samples) {
        // Clamping comes before scaling so the result fits 16 bits: 1.5 becomes 32767 and -1
        // becomes -32767.
        const long pcm = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767);
        put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(pcm)), 2);
    }
    return out;
}

void writeWav(const std::filesystem::path& path, std::span<const float> samples) {
    const std::vector<std::uint8_t> bytes = encodeWav(samples);
    std::error_code ec;
    // An error here is not checked; if the folder is missing, the open below fails and the stream
    // test throws.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            // Closed first because some platforms refuse to remove an open file.
            file.close();
            std::filesystem::remove(temp, ec);
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    // The stream's scope has ended, so the file is closed before it takes the final name.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace fh::synth
