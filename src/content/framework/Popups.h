#pragma once

#include "content/ui/Kit.h"

namespace tb {

class BaseBox;
class GameController;

/// Gives the controller its gift table and its packs, and registers the templates of the popups and the shop.
void BuildFramework(GameController& game);

// The parts of that.
void RegisterMessagePopups();
void BuildRewards(GameController& game);
/// Makes a template's root a hidden popup, and answers its card.
Kit::Widget<Image> PopupCard(BaseBox& box, const Kit::Caption& title, std::string_view icon, float width);

} // namespace tb
