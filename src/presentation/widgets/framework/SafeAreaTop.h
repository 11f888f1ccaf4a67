#pragma once

#include "platform/core/Application.h"
#include "platform/ui/UiRect.h"

namespace tb {

/// Lowers the top edge of a stretched panel clear of a notch, on a canvas that does not keep to the safe area itself.
class SafeAreaTop final : public Component {
    // Not sooner: a panel has no size until its canvas is running.
    void Start() override {
        const Application& application = Application::Current();
        UiRect& panel = UiRect::Of(Owner());
        Insets insets = panel.AnchorInsets();
        insets.min.y = panel.Size().y * application.safeInsets.y / application.screenSize.y;
        panel.SetAnchors(panel.AnchorMin(), panel.AnchorMax(), insets);
    }
};

} // namespace tb
