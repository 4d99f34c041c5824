#pragma once

class Tfr_aberta;

namespace bench {

// The open book over the King James translation, under the offscreen platform, in a
// program folder of its own whose translations, languages and pictures are those of
// build/korim, so the benchmarks never write into the reader's data. Made once.
Tfr_aberta& livro();

} // namespace bench
