#pragma once

#include "engine/biblia.h"

#include <string>

// The program folder laid out by the build, with the imported King James translation.
namespace bench {

std::string pastaDoKjv();
// The King James translation, loaded once for the benchmarks that only read it.
const Biblia& kjv();

} // namespace bench
