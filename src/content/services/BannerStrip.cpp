#include "content/services/BannerStrip.h"

#include "platform/core/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace tb {
namespace {

constexpr float kShareOfScreen = 0.075f;

} // namespace

void BannerStrip::OnEnable() { Fit(); }

// Another strip that is still up takes the room again before the frame is drawn.
void BannerStrip::OnDisable() { UiSystem::Instance().ReserveBottom(0); }

void BannerStrip::Fit() {
    UiSystem& ui = UiSystem::Instance();
    const float pixels = std::round(Application::Current().screenSize.y * kShareOfScreen);
    ui.ReserveBottom(pixels);
    const Vec2 scales = ui.SafeArea().Size() / Canvas::kLeastScreen;
    UiRect::Of(Owner()).SetHeight(pixels / std::min(scales.x, scales.y));
}

} // namespace tb
