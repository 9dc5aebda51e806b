#include "game/OrderedButton.h"

void OrderedButton::Describe(platform::TypeBuilder<OrderedButton>& type) {
    type.Base<OrderedButtonBase>()
        .Field("previousButton", &OrderedButton::previousButton)
        .Field("nextButton", &OrderedButton::nextButton);
}
