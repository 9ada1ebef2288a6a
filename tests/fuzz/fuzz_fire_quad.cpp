// "square.txt": an accepted file gives between 1 and kMaxFireQuadVertices
// vertices, no more than its bytes can spell out, with no error; a refused
// one gives a reason and no vertices.
#include "fuzz_support.h"
#include "gfx/fire_quad_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FireQuadData quad = ParseFireQuad({data, size});
  if (quad.Ok()) {
    FUZZ_CHECK(!quad.vertices.empty() && quad.vertices.size() <= kMaxFireQuadVertices);
    // Two numbers in a row take at least three characters ("1 1", "1-1",
    // ".5.5" is four), so eight per vertex take at least 16 per vertex less
    // one, after at least ":1:" and the two skipped characters.
    FUZZ_CHECK(quad.vertices.size() * 16 + 4 <= size);
  } else {
    FUZZ_CHECK(quad.vertices.empty());
  }
  return 0;
}
