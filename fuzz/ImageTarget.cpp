// Arbitrary bytes as an image file, decoded as the drawing layer decodes sprites and downloads.

#include "FuzzTargets.h"
#include "platform/render/ImageDecoder.h"

void fuzzing::Image(std::string_view bytes) {
    (void)platform::ImageDecoder::Decode("fuzz", bytes);
}
