#include "platform/runtime/FrameLoop.h"

namespace platform {

int FrameLoop::Run(Engine&, Frame frame, Finish finish) {
    while (frame(true)) {}
    return finish();
}

}  // namespace platform
