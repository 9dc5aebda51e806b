#include "game/ShownElements.h"

void ShownElements::Element::Describe(platform::StructBuilder<Element>& type) {
    type.Field("kind", &Element::kind).Field("x", &Element::x).Field("y", &Element::y);
}

void ShownElements::Drawing::Describe(platform::StructBuilder<Drawing>& type) {
    type.Field("elements", &Drawing::elements);
}

void ShownElements::Describe(platform::TypeBuilder<ShownElements>& type) {
    type.Field("elements", &ShownElements::elements)
        .Field("matchPlanElements", &ShownElements::matchPlanElements)
        .Field("variantPlanElements", &ShownElements::variantPlanElements);
}
