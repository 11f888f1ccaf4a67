#pragma once

#include "content/computer/AppKit.h"
#include "platform/assets/Assets.h"

namespace tb {

class MarketShoppingCart;
class SalesUIElement;

/// Answers the group that holds all of it, hidden.
CanvasGroup& BuildDesktop(const AssetNode& tuning);

void BuildMarketApp(const AppKit::Window& window, const AssetNode& tuning);
MarketShoppingCart& BuildCart(const AppKit::Window& window, const AssetNode& tuning);
/// Minus, a field for the count, and plus.
void AddCountStepper(Object& parent, SalesUIElement& row);

void BuildManagementApp(const AppKit::Window& window, const AssetNode& tuning);
/// `alwaysActive` carries what must run while the app is closed.
void BuildBankApp(const AppKit::Window& window, Object& alwaysActive, const AssetNode& tuning);

} // namespace tb
