#pragma once

#include "platform/localization/LocalizationEntry.h"
#include "platform/scene/Component.h"
#include "world/interaction/InteractionTypes.h"

#include <optional>

namespace tb {

class CanvasGroup;
enum class CustomerSpeechType;
enum class DisplayType;
enum class InteractionWarningType;
enum class PlayerPaymentType;

/// The chores that every part of the game does alike.
namespace Extensions {

using ResetDelegate = std::function<void()>;

/// "$12.<size=28.8>50": the cents are drawn smaller, and the tag is left open, so the amount goes last in a text.
std::string ToMoneyText(float money, float fontSize);
/// Reads a typed amount or a money text; 0 when it is no number.
float TryParseToFloat(std::string_view text);
/// The text as `TryParseToFloat` sees it.
std::string Raw(std::string_view text);
std::string ToSprite(std::string_view text);
std::string ToSprite(int index);

/// Shows the group and fades it in; `lifetime` seconds after the start it fades out, and then `reset` runs.
Ref<CanvasGroup> OpenAnimation(Ref<CanvasGroup> group, float fadeIn, float fadeOut, float lifetime, ResetDelegate reset,
                               bool realTime);

// Nothing when the scene has no `LocalizationManager`, or it has no row for the value.
std::optional<tb::LocalizationEntry> LocalizationEntry(DisplayType type);
std::optional<tb::LocalizationEntry> LocalizationEntry(CustomerSpeechType type);
std::optional<tb::LocalizationEntry> LocalizationEntry(InteractionWarningType type);
std::optional<tb::LocalizationEntry> LocalizationEntry(PlayerPaymentType type);

inline bool HasInstantInteraction(InteractionType type) {
    return type == InteractionType::INSTANT || type == InteractionType::BOTH || type == InteractionType::ALL;
}
inline bool HasHoldingInteraction(InteractionType type) {
    return type == InteractionType::HOLD || type == InteractionType::BOTH || type == InteractionType::ALL;
}
inline bool HasCustomInteraction(InteractionType type) {
    return type == InteractionType::SECONDARY || type == InteractionType::ALL;
}

} // namespace Extensions

} // namespace tb
