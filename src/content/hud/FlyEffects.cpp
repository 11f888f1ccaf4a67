/*
 * Builds the screen and the template for effects that show an icon, an amount or a text.
 * BuildFlyEffects gives the controller the recipe, and BuildEffect assembles one effect from it,
 * storing its parts in a MoneyEffect.
 */
#include "content/hud/FlyEffects.h"

#include "content/ui/Kit.h"
#include "presentation/effects/MoneyEffectController.h"

namespace tb {
namespace {

void BuildEffect(Object& root) {
    // The root is a point without size, so its place is exactly the middle of the content.
    UiRect::Of(root).Place(Anchor::kCenter).SetSize({0, 0});
    auto& effect = root.Add<MoneyEffect>();
    effect.canvasGroup = root.Add<CanvasGroup>();
    // An effect passes in front of other screens, so it must not catch presses meant for them.
    effect.canvasGroup->SetBlocksInput(false);

    const TextStyle style = Theme::kHeading.Colored(kWhite).OneLine();
    const auto child = Kit::Row(root, "Moving", 6).At(Anchor::kCenter);
    effect.childObj = child;
    effect.iconItem = Kit::Picture(child, "Icon", {}, Vec2(56));
    effect.unlimitedObj = Kit::Icon(child, "Unlimited", "all_inclusive", 28, kWhite);
    // The amount has no plate behind it, so it gets a shadow to stay readable.
    effect.addValueTxt = Kit::Label(child, "Value", "", style.Shadowed());
    // The text may rise over a white card.
    const auto plate = Kit::Panel(child, "Plate", Palette::kInk.WithAlpha(0.9f), Image::kRound).Row(0, {22, 10});
    effect.textPlate = plate;
    effect.textContent = Kit::Label(plate, "Text", "", style);
}

} // namespace

MoneyEffectController& BuildFlyEffects(Object& parent) {
    const auto screen = Kit::Screen(parent.AddChild("Fly Effects"), SortingOrder::kOverPopups);
    auto& effects = screen.Add<MoneyEffectController>();
    effects.moneyEffectTemplate = {"Effect", BuildEffect};
    effects.parentPool = screen;
    return effects;
}

} // namespace tb
