#pragma once

#include "engine/render/vertex.h"

#include <filesystem>
#include <span>
#include <vector>

namespace nightjar {

/// Pixels in memory, the bottom row first.
struct Bitmap {
    Bitmap() = default;
    /// Clear all over.
    Bitmap(int width, int height);

    /// From left to right, with a thin gap between them.
    static Bitmap SideBySide(std::span<const Bitmap> pictures);

    PackedColor& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    PackedColor At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

    /// Returns whether the file could be written.
    bool SavePng(const std::filesystem::path& path) const;

    int width = 0;
    int height = 0;
    std::vector<PackedColor> pixels;
};

}  // namespace nightjar
