// Module variables shared by all games.
#pragma once
#include <cstdint>

namespace Jeux {
inline bool finished = false;
inline int64_t nlig = 0;
inline int64_t ncol = 0;
}  // namespace Jeux
