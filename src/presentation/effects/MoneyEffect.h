#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

class CanvasGroup;
class Image;
class Text;
enum class GiftType;

/// One flying icon or rising text. It runs on real time and hides itself at the end, which frees it for reuse.
class MoneyEffect final : public Component {
public:
    enum class TypeMoveEffect { MoveToCome, FlyUp };
    using Action = std::function<void()>;

    /// The UI object that the effect keeps its offset to, if any, and whether a reward is a timed one.
    struct Options {
        bool isFollowObject;
        Ref<Object> objectFollow;
        bool isUnlimitedItem;
    };

    /// A flight that swells and shrinks on its way.
    struct Jump {
        float maxScale;
        float minScale;
        float timeMove;  // seconds
        float jumpPower; // UI units
    };

    TypeMoveEffect typeMoveEffect = TypeMoveEffect::MoveToCome;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> iconItem;
    Ref<Text> addValueTxt;
    Ref<Text> textContent;
    Ref<Object> textPlate; // holds the text line
    Ref<Object> childObj;  // what moves; the root stays where it was spawned
    Ref<Object> unlimitedObj;

    static Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint);

    /// Hides the icon for a kind that the gift table lacks.
    void SetSpriteIcon(GiftType itemType);

    // `posCome` is a point of the world.
    void SetUpMoveCome(Vec3 posCome, GiftType itemType, Action actionCome, const Options& options = {});
    void SetUpMoveComeScale(Vec3 posCome, GiftType itemType, Action actionCome, Jump jump, const Options& options = {});

    void SetMoveFlyUp(GiftType itemType, int value, Color colorText, const Options& options = {});
    void SetMoveFlyUpCoinPlayer(GiftType itemType, int value, Color colorText, const Options& options = {});
    void SetMoveTextFlyUp(const std::string& value, Color colorText, const Options& options = {});
    void SetMoveTextFlyUpTypePlayer(const std::string& value, Color colorText, const Options& options = {});

private:
    struct Rise;

    void Update() override;

    void Begin(TypeMoveEffect type, const Options& options);
    void ShowIcon(GiftType itemType, const Options& options);
    void ShowReward(GiftType itemType, int value, Color color, const Options& options);
    void ShowText(const std::string& value, Color color, const Options& options);
    Tween Pop(float startScale, float seconds);
    void FlyUp(const Rise& rise);
    Vec3 OffsetTo(Vec3 worldPoint) const;
    void EndWith(Tween last, Action then = {});

    bool isFollowObject = false;
    Ref<Object> objectFollow;
    Vec2 offsetFollow; // pixels
};

} // namespace tb
