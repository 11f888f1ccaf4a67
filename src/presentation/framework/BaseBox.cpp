/*
 * Opens, layers and closes the boxes that the controller stacks. Activating the object does the
 * opening through OnEnable, which pushes the box and plays its entrance. Deactivating it ends the
 * closing through OnDisable, which runs the one-shot callbacks. A closing box leaves the stack
 * first and may then shrink for a while, so m_IsClosing and m_HasLeftStack record how far it has
 * come, and OnDisable clears both.
 */
#include "presentation/framework/BaseBox.h"

#include "foundation/messaging/EventDispatcher.h"
#include "platform/animation/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/framework/BoxController.h"
#include "services/ads/Interstitials.h"

namespace tb {

Ref<Object> InstantiateResource(std::string_view path) {
    if (const Template resource = Resources::Load(path))
        return resource.Instantiate();
    Log::Error("There is no template at {}", path);
    return {};
}

Ref<BaseBox> BaseBox::Instantiate(std::string_view path) {
    const Ref<Object> object = InstantiateResource(path);
    return object ? object->Get<BaseBox>() : nullptr;
}

void BaseBox::OnCreate() {
    popupCanvas = Get<Canvas>();
    if (popupCanvas && isPopup)
        popupCanvas->SetSortingOrder(BoxController::kPopupLayer);
    // A panel with its own Animation takes the place of the scale and fade tweens, so DoAppear
    // then reports OnAppearDone at once.
    if (const Ref<Animation> own = mainPanel ? mainPanel->Get<Animation>() : nullptr) {
        own->m_OnRealTime = true;
        isAnim = false;
    }
    canvasGruop = Get<CanvasGroup>();
    OnAwake();
}

void BaseBox::Show() {
    // A box that is still shrinking away finishes that at once, so that it opens anew.
    if (m_IsClosing)
        Owner().SetActive(false);
    Owner().SetActive(true);
}

void BaseBox::OnEnable() {
    if (const Ref<BoxController> controller = isNotStack ? nullptr : BoxController::Required()) {
        BlockPanel(true);
        controller->AddNewBackObj(this);
    }
    SetIDPopup();
    DoAppear();
    OnStart();
}

void BaseBox::OnDisable() {
    m_IsClosing = m_HasLeftStack = false;
    if (mainPanel)
        mainPanel->KillTweens();
    RunOnce(OnCloseBox);
    RunOnce(OnCloseBoxSystem);
    if (const Ref<BoxController> controller = BoxController::Instance(); controller && controller->actionOnClosedOneBox)
        controller->actionOnClosedOneBox();
    Log::Info("========== AAAAAAAAAA ==========");
}

void BaseBox::PopIn() {
    // Ends a shrink or an earlier entrance that still runs, which would otherwise change the same
    // scale.
    mainPanel->KillTweens();
    mainPanel->SetLocalScale(0);
    mainPanel->TweenScale(1, kScaleTime).SetEase(Ease::OutBack).OnRealTime().OnComplete([this] {
        if (OnAppearDone)
            OnAppearDone();
    });
}

void BaseBox::DoAppear() {
    if (isAnim && mainPanel)
        PopIn();
    if (isAnim && canvasGruop) {
        Owner().KillTweens();
        canvasGruop->SetAlpha(0);
        canvasGruop->TweenAlpha(1, 0.25f).OnRealTime();
    }
    if (!isAnim && OnAppearDone)
        OnAppearDone();
    if (canvasGruop)
        canvasGruop->SetInteractable(true);
}

void BaseBox::LeaveStack() {
    // Stays false for an inactive box, since OnDisable, which clears the flag, would not run for
    // it.
    m_HasLeftStack = Owner().ActiveSelf();
    if (const Ref<BoxController> controller = isNotStack ? nullptr : BoxController::Required())
        controller->Remove();
}

void BaseBox::Close() {
    // Remove pops whichever box is on top, so a second Close during the shrink would take another
    // box's entry. After CloseTemp the entry is still there, and Close goes on.
    if (m_IsClosing && m_HasLeftStack)
        return;
    LeaveStack();
    DoClose();
    // An animated box is still visible here, as DoClose has only started the shrink. The event
    // takes precedence over the ad.
    if (isPostEventPopupClose)
        EventDispatcher::Instance()->PostEvent(EventID::CLOSE_POPUP);
    else if (isShowInterOnClose)
        Interstitials::ShowThen(Interstitials::kCloseBox, this, [] {});
}

void BaseBox::DoClose() {
    if (canvasGruop)
        canvasGruop->SetInteractable(false);
    BlockPanel(false);
    if (!isAnim || !mainPanel || !IsRunning())
        return Owner().SetActive(false);
    m_IsClosing = true;
    mainPanel->KillTweens();
    mainPanel->TweenScale(0, kScaleTime).SetEase(Ease::InBack).OnRealTime().OnComplete([this] {
        Owner().SetActive(false);
    });
}

void BaseBox::CloseToPoint(Vec3 point) {
    if (!m_IsClosing || !m_HasLeftStack)
        LeaveStack();
    DoCloseToPoint(point);
}

void BaseBox::DoCloseToPoint(Vec3) {
    Owner().SetActive(false);
    BlockPanel(false);
}

void BaseBox::BlockPanel(bool block) {
    if (!isPopup && canvasGroupPanel)
        canvasGroupPanel->SetBlocksInput(!block);
}

void BaseBox::DestroyBox() {
    if (const Ref<BoxController> controller = BoxController::Instance())
        controller->Forget(this);
    BlockPanel(false);
    // Cleared as it runs, so a disable that follows does not run it again.
    RunOnce(OnCloseBox);
    Owner().Destroy();
}

// typeid gives the class of the actual object, so boxes of one class share an id.
void BaseBox::SetIDPopup() { iDPopup = TypeName(typeid(*this)); }

void BaseBox::InitBoxSave(bool save, Action actionOpen) {
    isBoxSave = save;
    actionOpenSaveBox = std::move(actionOpen);
}

Ref<BaseBox> BaseBox::SetupBase(bool isSaveBox, Action actionOpenBoxSave) {
    InitBoxSave(isSaveBox, std::move(actionOpenBoxSave));
    return {};
}

void BaseBox::SaveBox() {
    if (const Ref<BoxController> controller = isBoxSave ? BoxController::Required() : nullptr)
        controller->AddBoxSave(iDPopup, actionOpenSaveBox);
}

void BaseBox::RemoveSaveBox() {
    if (const Ref<BoxController> controller = BoxController::Required())
        controller->RemoveBoxSave(iDPopup);
}

// The lowest popup gets order 800 + 20 + 0 = 820, the next 860, then 900. A box that is no popup
// leaves the index alone; with a contentPanel it moves behind its siblings in the list, so the
// topmost ends up last.
void BaseBox::ChangeLayerHandle(int& index) {
    constexpr int kOrdersPerPopup = 40;
    if (!isPopup && contentPanel)
        Owner().SetAsLastSibling();
    if (!isPopup || !popupCanvas)
        return;
    popupCanvas->SetSortingOrder(BoxController::kPopupLayer + BoxController::BASE_INDEX_LAYER + index);
    if (OnChangeLayer)
        OnChangeLayer(BoxController::kPopupLayer);
    index += kOrdersPerPopup;
}

} // namespace tb
