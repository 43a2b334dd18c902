#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace fh::synth {

// 16-bit PCM mono WAV at kSampleRate; samples outside [-1, 1] are clamped.
std::vector<std::uint8_t> encodeWav(std::span<const float> samples);

// Writes via a temporary file so a failed run never leaves a half-written sound behind.
// Creates missing parent folders. Throws std::runtime_error on failure.
void writeWav(const std::filesystem::path& path, std::span<const float> samples);

}  // namespace fh::synth
