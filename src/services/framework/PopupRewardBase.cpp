/*
 * Fills the reward popup with cells and runs the opener's action once, however the popup closes.
 * Show stores the rewards and the action, draws the cells and clears the flags. The Claim button
 * then goes through ClaimSuccess, which closes the popup and runs the action; another way of
 * closing enters at OnClosed and calls the same ClaimSuccess. isClickedClaim and isClosing keep
 * the two paths from repeating each other's work.
 */
#include "services/framework/PopupRewardBase.h"

#include "foundation/startup/GameController.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "services/framework/GiftDatabase.h"
#include "services/framework/RewardElement.h"

namespace tb {

namespace {

// Falls back to an empty static table, so callers get a valid reference even when the controller
// or its data is missing.
const GiftDatabase& Gifts() {
    static const GiftDatabase kNoGifts;
    const Ref<GameController> game = GameController::Instance();
    if (game && game->dataContains && game->dataContains->giftDatabase)
        return *game->dataContains->giftDatabase;
    Log::Error("There is no gift table");
    return kNoGifts;
}

} // namespace

Ref<PopupRewardBase> PopupRewardBase::Setup(bool, bool, const Action&) {
    return Load(instance, "UI/Popups/PopupRewardBase");
}

Ref<RewardIAPBox> RewardIAPBox::Setup2(bool small) {
    if (Load(_instance, "UI/Popups/RewardIAPBox"))
        _instance->smallReward = small;
    return _instance;
}

Sprite PopupRewardBase::GetIcon(GiftType type) { return Gifts().GetIconItem(type); }
Template PopupRewardBase::GetAnim(GiftType type) { return Gifts().GetAnimItem(type); }

void PopupRewardBase::OnAwake() {
    OnChangeLayer = [this](int) { LayerContent(); };
}

PopupRewardBase& PopupRewardBase::Show(std::vector<GiftRewardShow> reward, Action actionClaim) {
    Log::Info("============= AAA ============== ");
    claimBtn->onClick.Clear();
    claimBtn->onClick.Connect(this, &PopupRewardBase::Claim);
    if (isAnim && mainPanel)
        PopIn();
    BaseBox::Show();
    RunOnce(_actionClaim); // of rewards that were still on show

    _actionClaim = std::move(actionClaim);
    _reward = std::move(reward);
    Fill();
    LayerContent();
    isClickedClaim = isClosing = isX2Reward = false;
    OnCloseBox = [this] { OnClosed(); };
    claimBtn->SetInteractable(true);
    claimBtn->Owner().SetActive(true);
    claimBtn->Owner().SetLocalScale(1);
    return *this;
}

void PopupRewardBase::Fill() {
    ClearPool();
    // Nine rewards leave the grid as it is; a tenth switches it to 240 by 240 cells.
    if (const Ref<CellLayout> grid = contentPool->Get<CellLayout>(); grid && _reward.size() > 9)
        grid->SetCells({240, 240}, {20, 80});
    for (const GiftRewardShow& row : _reward) {
        const Ref<RewardElement> cell = GetRewardElement();
        cell->Init(row.icon ? row.icon : GetIcon(row.type), row.amount,
                   row.rewardAnim ? row.rewardAnim : GetAnim(row.type), true, row.isUnlimited, false);
        // Init animates the scale of the cell's own object, so the icon's extra size is set on the
        // icon's object.
        cell->iconImg->Owner().SetLocalScale(1.5f);
    }
}

void PopupRewardBase::LayerContent() {
    // With the popup at order 10, the sparkles go to 11 and the cells to 12.
    for (const Ref<Canvas>& sparkles : parslayer)
        sparkles->SetSortingOrder(popupCanvas->SortingOrder() + 1);
    canvasRewardContent->SetSortingOrder(popupCanvas->SortingOrder() + 2);
}

// Being inactive is what marks a cell as free for GetRewardElement.
void PopupRewardBase::ClearPool() {
    for (const Ref<RewardElement>& cell : _poolReward)
        cell->Owner().SetActive(false);
}

Ref<RewardElement> PopupRewardBase::GetRewardElement() {
    const auto idle = std::ranges::find_if(_poolReward, [](const auto& cell) { return !cell->Owner().ActiveSelf(); });
    if (idle == _poolReward.end())
        return _poolReward.emplace_back(rewardTemplate.Instantiate(contentPool).Get<RewardElement>());
    (*idle)->Owner().SetActive(true);
    return *idle;
}

void PopupRewardBase::Claim() {
    if (!isClickedClaim)
        ClaimSuccess();
}

void PopupRewardBase::ClaimSuccess() {
    if (std::exchange(isClickedClaim, true))
        return;
    claimBtn->SetInteractable(false);
    // Taken out before closing and running, so if the action shows this popup again, the newly
    // stored action is left alone.
    Action claim = std::exchange(_actionClaim, {});
    // OnClosed sets isClosing first, which prevents a second Close here.
    if (!isClosing)
        Close();
    RunOnce(claim);
}

Routine PopupRewardBase::ClaimWithDelay() {
    co_await Seconds(0.8f);
    ClaimSuccess();
}

void PopupRewardBase::OnClosed() {
    isClosing = true;
    ClaimSuccess();
    RunOnce(actionMoreClaim);
}

} // namespace tb
