#pragma once

namespace tb {

class GameController;

/// The ad-break notice and the default profile pictures.
void RegisterServiceResources();
/// Puts the segments, ads, analytics and attribution on the controller's object.
void BuildLiveServices(GameController& game);

} // namespace tb
