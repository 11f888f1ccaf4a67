#pragma once

#include <array>

// The names of enumerators, by value. Where a value has a localized text, its name is the key.
namespace tb {

inline constexpr std::array kDisplayTypeNames{"FREEZER", "FRIDGE", "CRATE", "SHELF"};
inline constexpr std::array kPaymentTypeNames{"RENT", "BILL", "LOAN", "STAFF"};
inline constexpr std::array kCategoryNames{"EDIBLE", "DRINK", "CLEANING", "BOOK"};

inline constexpr std::array kCustomerSpeechNames{
    "THIS_IS_THEFT",      "EXPENSIVE",           "EXPENSIVE_FOR_ME",
    "CANT_FIND_ANYTHING", "CANT_FIND_SOMETHING", "CHANGE_PRICE_WHILE_SHOPPING",
    "FULL_CHECKOUTS",     "FULL_RACKS",
};

inline constexpr std::array kInteractionWarningNames{
    "INSUFFICIENT_CHANGE",
    "PRODUCT_PLACEMENT_DISPLAY_TYPE",
    "PRODUCTS_MUSTBE_SAME",
    "FULL_DISPLAY",
    "FULL_BOX",
    "BOX_DOESNT_MATCH",
    "CANT_THROW",
    "INCORRECT_PAYMENT_AMOUNT_ON_POS_TERMINAL",
    "FULL_RACK",
    "DISPLAY_HAS_PRODUCT",
    "CHECKOUT_IS_CLOSED",
};

} // namespace tb
