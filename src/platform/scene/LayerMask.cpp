#include "platform/scene/LayerMask.h"

#include "platform/scene/CompileContext.h"

namespace platform {

ValueBinder<LayerMask> FieldCodec<LayerMask>::Compile(const Json& value, CompileContext& context) {
    if (value.isString() && value.AsString() == "Everything") return codec::Constant(LayerMask::Everything());
    if (value.isString() && value.AsString() == "Nothing") return codec::Constant(LayerMask::Nothing());
    if (!value.isArray()) {
        context.Error("expected \"Everything\", \"Nothing\" or a list of layers from 0 to 31, found " +
                      codec::Describe(value));
        return {};
    }
    LayerMask mask = LayerMask::Nothing();
    for (const Json& layer : value.AsArray()) {
        if (!layer.isInteger() || layer.AsInt() < 0 || layer.AsInt() >= LayerMask::kLayerCount) {
            context.Error("a layer is a whole number from 0 to 31, found " + codec::Describe(layer));
            return {};
        }
        mask.value |= 1u << layer.AsInt();
    }
    return codec::Constant(mask);
}

}  // namespace platform
