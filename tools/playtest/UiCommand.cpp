/*
 * Reports what the screen shows and passes presses on to `Hands`. Both lists hold only running
 * elements with a visible part, and their rectangles are in whole screen pixels.
 */
#include "platform/core/TypeName.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/Hands.h"

namespace tb {
namespace {

Json ToJson(Rect rect) {
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

// "tb::Button" becomes "Button". Without a colon, `rfind` gives the largest value and adding 1
// wraps to 0, so the whole name stays.
std::string KindOf(const Component& component) {
    const std::string name = TypeName(typeid(component));
    return name.substr(name.rfind(':') + 1);
}

} // namespace

Json UiCommand(Playtest&, std::string_view) {
    Json texts = Json::array();
    Json controls = Json::array();
    for (const Ref<UiElement>& element : Scenes::FindAll<UiElement>()) {
        const Ref<Text> text = element.As<Text>();
        // A text goes by its content alone and is listed as a text even if it handles the pointer;
        // other elements must handle it.
        const bool isListed = text ? !text->Value().empty() : bool(element.As<IPointerHandler>());
        const std::optional<Rect> rect =
            isListed && element->IsRunning() ? element->Frame().VisibleScreenRect() : std::nullopt;
        if (!rect)
            continue;
        const std::string path = element->Owner().Path();
        if (text)
            texts.push_back({{"path", path}, {"text", text->Value()}, {"rect", ToJson(*rect)}});
        else
            controls.push_back({{"path", path},
                                {"kind", KindOf(*element)},
                                {"enabled", Hands::IsEnabled(element->Frame())},
                                {"rect", ToJson(*rect)}});
    }
    return {{"texts", std::move(texts)}, {"controls", std::move(controls)}};
}

Json PressCommand(Playtest& game, std::string_view path) {
    Hands(game).Press(Playtest::Find(path));
    return {};
}

} // namespace tb
