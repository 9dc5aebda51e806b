#pragma once

#include "platform/scene/FieldCodec.h"

#include <cstdint>

namespace platform {

// A set of the 32 layers a scene object may be on (0 to 31; 0 is the default). A camera draws, and
// takes the touches of, only the objects of the layers in its culling mask.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::uint32_t value = ~0u;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask = Nothing();
        for (const int layer : layers) {
            if (IsLayer(layer)) mask.value |= 1u << layer;
        }
        return mask;
    }

    constexpr bool Contains(int layer) const { return IsLayer(layer) && (value >> layer & 1u) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
};

// In scene data a mask is "Everything", "Nothing" or a list of layer numbers: [0, 8].
template <>
struct FieldCodec<LayerMask> {
    static ValueBinder<LayerMask> Compile(const Json& value, CompileContext& context);
};

}  // namespace platform
