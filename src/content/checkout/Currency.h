#pragma once

#include "platform/drawing/Sprite.h"
#include "platform/scene/Template.h"

#include <array>

/// Tillbrook's notes and coins, and what customers pay with.
namespace tb::Currency {

struct Denomination {
    float value;
    const char* label;
    Color color;

    bool IsCoin() const { return value < 1; }
};

/// The notes, then the coins, in the order of a drawer's slots.
const std::array<Denomination, 10>& Denominations();
/// By its index among the denominations.
const Sprite& Picture(std::size_t index);

/// One piece of change, lying flat.
Template PieceTemplate(std::size_t index);
/// Fills an object with the pile that lies in a drawer's slot.
void AddPile(Object& slot, std::size_t index);
Template CashTemplate();
Template CardTemplate();

} // namespace tb::Currency
