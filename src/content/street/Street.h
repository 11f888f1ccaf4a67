#pragma once

namespace tb {

/// The roots "Sky" and "Street", with lamps that follow the clock.
void BuildStreet();
/// The sky, the street and the store at a fixed hour (0..24), with no game behind them: a backdrop for menus.
void BuildTownBackdrop(float hour);

} // namespace tb
