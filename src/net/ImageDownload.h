#pragma once

#include "platform/runtime/Routine.h"

#include <memory>
#include <string>

namespace platform {
class Engine;
class Texture;
}  // namespace platform

namespace Orvanne::Net {

// A picture the service names by its address (a badge's, an ad's), fetched for a routine that waits on
// it: given up when no answer comes within kTimeOutSeconds of real time (the transfer is dropped, so a
// silent host holds nothing), and refused from its header when it declares more pixels than the
// deployment allows ("maxImagePixels"). Only http and https addresses are fetched.
class ImageDownload {
  public:
    static constexpr float kTimeOutSeconds = 30.f;

    struct Outcome {
        enum class Kind { Image, NoAnswer, TransferFailed, Refused };
        Kind kind = Kind::TransferFailed;
        std::shared_ptr<platform::Texture> image;
        // Why there is no image, in words for the log.
        std::string problem;
    };

    // Fills `outcome` once the download has ended one way or another; `co_await` it from a routine.
    static platform::Routine Fetch(platform::Engine& engine, std::string url, Outcome& outcome);
};

}  // namespace Orvanne::Net
