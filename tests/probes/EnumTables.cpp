// Compiled by the suite's probes with one of TABLE_COMPLETE, TABLE_MISSES_ONE or TABLE_NAMES_ONE_TWICE
// defined: only the complete table compiles.
#include "platform/scene/EnumTraits.h"

enum class Colour { Red, Green, Blue };

template <>
struct platform::EnumTraits<Colour> {
    static constexpr std::array entries {
        EnumEntry{Colour::Red, "Red"}, EnumEntry{Colour::Green, "Green"},
#if defined(TABLE_COMPLETE)
            EnumEntry{Colour::Blue, "Blue"}
#elif defined(TABLE_NAMES_ONE_TWICE)
            EnumEntry {
            Colour::Green, "Blue"
        }
#endif
    };
};

int main() {
    return static_cast<int>(platform::EnumName(Colour::Red).size());
}
