#pragma once

#include <cstdint>
#include <string>

namespace standin {

// The pictures the stand-in serves as badge and ad images, drawn in a colour of the name's own: a medal
// on a ribbon, or a poster with a sign and a hazard band.
class PngImage {
  public:
    struct Color {
        std::uint8_t r, g, b;
    };
    static std::string Medal(int size, Color color);
    static std::string Poster(int width, int height, Color color);
    // A colour picked from the text, so that every name keeps its own.
    static Color ColorOf(const std::string& text);

  private:
    // RGBA rows, top first, encoded as a PNG file.
    static std::string Encode(int width, int height, const std::string& rgba);
};

}  // namespace standin
