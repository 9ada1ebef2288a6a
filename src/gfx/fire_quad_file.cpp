/*
 * Turns the text of a quad file into vertices by moving a cursor forward through it. ParseFireQuad
 * checks the header and the count before it allocates, then reads the numbers vertex by vertex.
 * Every failure returns a fresh result holding only a message, so vertices read so far are never
 * handed out.
 */
#include "gfx/fire_quad_file.h"

#include <charconv>
#include <cctype>
#include <string_view>

#include "platform/file_bytes.h"

namespace {

constexpr std::size_t kNumbersPerVertex = 8;
// The shortest a vertex can be written: eight one-digit numbers and their
// separators.
constexpr std::size_t kShortestVertexBytes = 2 * kNumbersPerVertex - 1;

// Holds a view and not a copy, so the bytes must outlive the cursor. Successful calls drop what
// they consumed from the front.
class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : rest(text) {}

  // Past the next ':'; false when there is none.
  bool SkipPastColon() {
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
    return true;
  }
  bool Skip(std::size_t count) {
    // remove_prefix is undefined beyond the end of the view, hence the size test first.
    if (rest.size() < count) return false;
    rest.remove_prefix(count);
    return true;
  }
  template <class Number>
  bool Read(Number& value) {
    // from_chars does not skip leading white space itself. It also refuses a leading plus sign,
    // ignores the locale, and reports a number too large for the type as an error.
    SkipSpace();
    const auto [end, code] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (code != std::errc()) return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return true;
  }
  std::size_t Remaining() const { return rest.size(); }

 private:
  void SkipSpace() {
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
  }
  std::string_view rest;
};

}  // namespace

FireQuadData ParseFireQuad(std::span<const std::uint8_t> bytes) {
  FireQuadData result;
  TextCursor text(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!text.SkipPastColon()) return {{}, "no ':' before the vertex count"};
  std::int64_t count = 0;
  if (!text.Read(count)) return {{}, "no vertex count after the first ':'"};
  // The count is read as a signed 64-bit number so that negative and oversized values are caught
  // here, before the cast to size_t.
  if (count <= 0 || count > kMaxFireQuadVertices)
    return {{}, "vertex count " + std::to_string(count) + " is outside 1.." + std::to_string(kMaxFireQuadVertices)};
  if (!text.SkipPastColon()) return {{}, "no ':' before the vertex data"};
  if (!text.Skip(2)) return {{}, "the file ends right after the second ':'"};
  const auto vertexCount = static_cast<std::size_t>(count);
  // A generous upper bound, checked before the resize: with 30 bytes left, 30 / 15 + 1 = 3, so a
  // count of 4 is refused.
  if (text.Remaining() / kShortestVertexBytes + 1 < vertexCount)
    return {{}, "the vertex count " + std::to_string(count) + " is more than the file can hold"};
  result.vertices.resize(vertexCount);
  for (std::size_t v = 0; v < vertexCount; ++v) {
    float numbers[kNumbersPerVertex];
    for (float& number : numbers) {
      if (!text.Read(number))
        return {{}, "vertex " + std::to_string(v + 1) + " of " + std::to_string(count) + " is missing or malformed"};
    }
    // The last three numbers are dropped, but they had to be read to bring the cursor to the next
    // vertex.
    result.vertices[v] = {{numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4]}};
  }
  return result;
}

FireQuadData ReadFireQuadFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadFileBytes(path, bytes, error)) return {{}, error};
  FireQuadData data = ParseFireQuad(bytes);
  if (!data.Ok()) data.error = path + ": " + data.error;
  return data;
}
