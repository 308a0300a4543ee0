/*
 * Turns the pixels of a square texture that are more than half opaque into runs, then marks the
 * cells of a coarse grid that those runs touch. Pixel indices, texture coordinates and whole runs
 * come to a cell by the same route, CellOf, so marks from different sources can be compared. Marks
 * only add up: no method clears them, so reading a second texture joins its cells to those of the
 * first.
 */
#include "game/gameplay/tools/texture_grid.h"

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace game {

// Takes the width as the side of the square, and later splits a pixel index into row and column by
// it.
ColouredPixels::ColouredPixels(const engine::Texture& texture) : textureSize(texture.Width()) {
    const engine::Bitmap bitmap = texture.ReadPixels();
    const std::span<const engine::Pixel> pixels = bitmap.Pixels();
    const auto count = static_cast<int>(pixels.size());
    for (int i = 0; i < count; ++i) {
        if (pixels[static_cast<std::size_t>(i)].a <= 127) {
            continue;
        }
        // A run ends at the edge of its row even if the next row goes on with colour. At width 4,
        // opaque pixels 2, 3 and 4 give the runs {2, 2} and {4, 1}.
        if (!runs.empty() && i % textureSize != 0 && runs.back().first + runs.back().count == i) {
            ++runs.back().count;
        } else {
            runs.push_back({.first = i, .count = 1});
        }
    }
    runs.shrink_to_fit();
}

// The size must be at least 1, for the cell size and for the clamp in CellOf. All cells start at
// 0, unmarked.
TextureGrid::TextureGrid(int size)
    : gridSize(size),
      cellSize(1.0f / static_cast<float>(size)),
      _grid(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size))) {}

void TextureGrid::PutToGrid(float x, float y) {
    _grid[CellOf(x)][CellOf(y)] = 1;
}

void TextureGrid::PutToGrid(int i, int textureSize) {
    const auto side = static_cast<float>(textureSize);
    // The row is divided out in whole numbers before it becomes a float. Pixel 5 of a texture 4
    // wide is column 1, row 1, and so lies at 0.25, 0.25.
    const int row = i / textureSize;
    PutToGrid(static_cast<float>(i % textureSize) / side, static_cast<float>(row) / side);
}

void TextureGrid::ReadFromTexture(const engine::Texture& texture) {
    PutToGrid(ColouredPixels(texture));
}

void TextureGrid::PutToGrid(const ColouredPixels& pixels) {
    const int side = pixels.textureSize;
    // Where a cell is at least two pixels wide, the cells of a run's pixels follow on from each other, so those of its
    // ends tell them all. Else a step from one pixel to the next may pass over a cell.
    const bool isByEnds = 2 * gridSize <= side;
    for (const ColouredPixels::Run& run : pixels.runs) {
        const int last = run.first + run.count - 1;
        // A run over several rows cannot be told by its ends. The constructor of ColouredPixels
        // makes none, but its runs are open to change.
        if (!isByEnds || run.first / side != last / side) {
            for (int i = run.first; i <= last; ++i) {
                PutToGrid(i, side);
            }
            continue;
        }
        // Must divide just as PutToGrid does for a single pixel, or the two paths would mark
        // different cells.
        const auto along = [&](int pixel) { return CellOf(static_cast<float>(pixel) / static_cast<float>(side)); };
        const std::size_t rowCell = along(run.first / side);
        // With 16 pixels and 4 cells a side, a run over columns 3 to 11 marks cells 0 to 2, with 3
        // calls of CellOf for the ends and row in place of 9 pixels looked up one by one.
        for (std::size_t column = along(run.first % side); column <= along(last % side); ++column) {
            _grid[column][rowCell] = 1;
        }
    }
}

// Marks are 0 or 1, so adding counts them and `&` finds the shared ones. With 8 marked here and 6
// of them in `other`, the share is 0.75; asked the other way round it may differ. `other` must be
// at least as large, as it is read by this grid's indices.
float TextureGrid::ShareCoveredBy(const TextureGrid& other) const {
    int marked = 0;
    int covered = 0;
    for (std::size_t column = 0; column < _grid.size(); ++column) {
        for (std::size_t row = 0; row < _grid.size(); ++row) {
            marked += _grid[column][row];
            covered += _grid[column][row] & other._grid[column][row];
        }
    }
    return marked > 0 ? static_cast<float>(covered) / static_cast<float>(marked) : 0.0f;
}

std::shared_ptr<engine::Texture> TextureGrid::Draw() const {
    engine::Bitmap image({gridSize, gridSize});
    for (int x = 0; x < gridSize; ++x) {
        for (int y = 0; y < gridSize; ++y) {
            const bool isMarked = _grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != 0;
            image.SetPixel(x, y, isMarked ? engine::kWhite : engine::kBlack);
        }
    }
    return std::make_shared<engine::Texture>(std::move(image));
}

std::size_t TextureGrid::CellOf(float coordinate) const {
    // Rounds to the nearest cell border and takes the cell before it: with 4 cells, 0.6 gives 2.4,
    // then 2, then cell 1. The clamp comes before the subtraction, so that 0 gives cell 0 and not
    // a negative number turned into a huge index.
    return static_cast<std::size_t>(std::clamp(engine::RoundToInt(coordinate / cellSize), 1, gridSize) - 1);
}

}  // namespace game
