#pragma once

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

/// The pixels of a square texture that are more than half opaque, counted row by row from the bottom.
struct ColouredPixels {
    /// Pixels side by side in a row; far fewer than the pixels of a patch of colour.
    struct Run {
        int first = 0;
        int count = 0;
    };

    explicit ColouredPixels(const engine::Texture& texture);

    std::vector<Run> runs;
    int textureSize;
};

/// Which cells of a square texture are marked, on a coarse grid.
class TextureGrid {
public:
    explicit TextureGrid(int size);

    /// Marks the cell of a texture coordinate; one outside 0 to 1 lands in the nearest cell.
    void PutToGrid(float x, float y);
    /// Marks the cell of the pixel with that index in a square texture.
    void PutToGrid(int i, int textureSize);
    void PutToGrid(const ColouredPixels& pixels);
    void ReadFromTexture(const engine::Texture& texture);

    /// Indexed by column, then row; 1 where marked.
    const std::vector<std::vector<int>>& Grid() const { return _grid; }
    /// The share of this grid's marked cells that are marked in `other` too; 0 when there are none.
    float ShareCoveredBy(const TextureGrid& other) const;

    /// A picture for debugging, white where marked.
    std::shared_ptr<engine::Texture> Draw() const;

private:
    std::size_t CellOf(float coordinate) const;

    int gridSize;
    float cellSize;
    std::vector<std::vector<int>> _grid;
};

}  // namespace game
