#pragma once

namespace tb {

/// Why an action of the player was refused.
enum class InteractionWarningType {
    INSUFFICIENT_CHANGE,
    PRODUCT_PLACEMENT_DISPLAY_TYPE, // takes the name of the product's display type
    PRODUCTS_MUSTBE_SAME,
    FULL_DISPLAY,
    FULL_BOX,
    BOX_DOESNT_MATCH,
    CANT_THROW,
    INCORRECT_PAYMENT_AMOUNT_ON_POS_TERMINAL,
    FULL_RACK,
    DISPLAY_HAS_PRODUCT,
    CHECKOUT_IS_CLOSED,
};

/// What a customer or restocker has to say.
enum class CustomerSpeechType {
    THIS_IS_THEFT,
    EXPENSIVE,        // takes the product's name
    EXPENSIVE_FOR_ME, // takes the product's name
    CANT_FIND_ANYTHING,
    CANT_FIND_SOMETHING, // takes the product's name
    CHANGE_PRICE_WHILE_SHOPPING,
    FULL_CHECKOUTS,
    FULL_RACKS,
};

} // namespace tb
