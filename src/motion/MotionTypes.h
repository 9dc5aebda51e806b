#pragma once

namespace platform {
class TypeRegistry;
}

// Registers the shell's tweeners, the target tweens, the tween groups and sequences, and the fades and
// small UI behaviours.
void RegisterMotionTypes(platform::TypeRegistry& types);
