// Building a decoding puzzle or a number wall without the game window, its boards and menus.
#pragma once

namespace Jeux {

// Passed to the constructor of JeuDeco or JeuMur, for tests and benchmarks: only the puzzle and
// its answer state are built. Without it, a puzzle does the same when no game window is open.
struct ModelOnlyTag {
    explicit ModelOnlyTag() = default;
};
inline constexpr ModelOnlyTag ModelOnly{};

}  // namespace Jeux
