#pragma once

#include "platform/audio/AudioClip.h"
#include "presentation/framework/BaseBox.h"
#include "services/framework/Rewards.h"

namespace tb {

class Button;
class RewardElement;

/// Lists rewards. Its Claim button, or any other way of closing it, runs the opener's action exactly once.
class PopupRewardBase : public BaseBox {
public:
    Template rewardTemplate;
    Template smallRewardTemplate;
    bool smallReward = false;
    Ref<Object> contentPool;
    Ref<Button> claimBtn;
    bool isX2Reward = false;
    bool isAddValueItem = false;
    std::vector<Ref<Canvas>> parslayer; // sparkles, drawn just above the popup
    Ref<Canvas> canvasRewardContent;    // the cells, above those
    Action actionMoreClaim;             // once, after the popup has closed
    AudioClipPtr rewardClip;
    RoutineHandle showBtnClaimIE;

    /// The one plain reward popup, not yet shown.
    static Ref<PopupRewardBase> Setup(bool small = false, bool isSaveBox = false, const Action& actionOpenBoxSave = {});
    static Sprite GetIcon(GiftType type);
    static Template GetAnim(GiftType type);

    void Init() {}
    void InitState(bool small) { smallReward = small; }
    using BaseBox::Show;
    PopupRewardBase& Show(std::vector<GiftRewardShow> reward, Action actionClaim);
    void Claim();
    void ClaimSuccess();
    Routine ClaimWithDelay();

    void ClearPool();
    /// The first cell that is not in use, or a new one.
    Ref<RewardElement> GetRewardElement();

private:
    void OnAwake() override;
    void Fill();
    void LayerContent();
    void OnClosed();

    static inline Ref<PopupRewardBase> instance;
    std::vector<Ref<RewardElement>> _poolReward;
    std::vector<GiftRewardShow> _reward;
    Action _actionClaim;
    bool isClickedClaim = false;
    bool isClosing = false;
};

/// What a pack gave.
class RewardIAPBox final : public PopupRewardBase {
public:
    Ref<Button> bgButton;

    static Ref<RewardIAPBox> Setup2(bool small);

private:
    static inline Ref<RewardIAPBox> _instance;
};

} // namespace tb
