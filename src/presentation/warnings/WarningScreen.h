#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// A modal screen: while it shows, time stands still and the player can neither move nor look.
class WarningScreen final : public Component {
public:
    void SetShow(bool show);
};

} // namespace tb
