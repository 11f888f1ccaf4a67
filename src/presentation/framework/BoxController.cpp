/*
 * Keeps the open boxes in a stack and decides what a back press does. Boxes push themselves when
 * enabled and pop the top when closed, and each such change hands out the layers again from the
 * bottom up. Open actions saved under a box id outlive a scene change: they run after each load,
 * and on a back press that finds the stack empty.
 */
#include "presentation/framework/BoxController.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "presentation/framework/WaitingBox.h"

namespace tb {

Ref<BoxController> BoxController::Required() {
    if (!Instance())
        Log::Error("The scene has no BoxController");
    return Instance();
}

void BoxController::OnCreate() {
    Owner().SetName("BoxController");
    Scenes::OnLoaded().Connect(this, &BoxController::OnSceneLoaded);
}

void BoxController::OnSceneLoaded() {
    FindScene();
    // Cleared before the saved actions run, because the boxes they open push themselves onto this
    // stack.
    boxStack.clear();
    OpenBoxSave();
}

void BoxController::FindScene() {
    if (!currentScene)
        currentScene = Scenes::FindFirst<BaseScene>();
}

void BoxController::Update() {
    if (Input::WasPressed(Key::Space))
        DebugStack();
}

std::vector<Ref<BaseBox>>& BoxController::Stack() {
    std::erase(boxStack, nullptr);
    return boxStack;
}

void BoxController::AddNewBackObj(Ref<BaseBox> box) {
    boxStack.push_back(box);
    SettingOderLayerPopup();
}

void BoxController::Remove() {
    if (Stack().empty())
        return;
    boxStack.pop_back();
    if (boxStack.empty())
        OnStackEmpty();
    SettingOderLayerPopup();
}

void BoxController::Forget(Ref<BaseBox> box) {
    // The erase runs first, so the empty-stack action fires only when this very call took the last
    // entry.
    if (std::erase(Stack(), box) > 0 && boxStack.empty())
        OnStackEmpty();
    SettingOderLayerPopup();
}

void BoxController::SettingOderLayerPopup() {
    int index = 0;
    // Walks a copy, since a box's OnChangeLayer callback may open or close boxes. The index is
    // passed by reference and carries the orders used so far.
    for (const Ref<BaseBox>& box : std::vector(Stack()))
        box->ChangeLayerHandle(index);
}

bool BoxController::IsShowingPopup() {
    return std::ranges::any_of(Stack(), [](const Ref<BaseBox>& box) { return box->isPopup; });
}

void BoxController::OnStackEmpty() const {
    if (actionStackEmty)
        actionStackEmty();
}

void BoxController::DebugStack() {
    for (const Ref<BaseBox>& box : Stack())
        Log::Info(" =============== {} ===============", box->Owner().Name());
}

void BoxController::AddBoxSave(const std::string& idPopup, Action actionOpen) {
    if (!lstActionSaveBox.Contains(idPopup))
        lstActionSaveBox[idPopup] = std::move(actionOpen);
}

bool BoxController::OpenBoxSave() {
    bool opened = false;
    // Also a copy, as an action may save or remove entries. The entries stay, so they run again
    // next time until RemoveBoxSave drops them.
    for (const auto& [id, open] : OrderedMap(lstActionSaveBox)) {
        if (open)
            open();
        opened = opened || open;
    }
    return opened;
}

// Only one step answers a press: the top box closes, or else the saved boxes open, or else the
// scene is told.
void BoxController::ProcessBackBtn() {
    if (isLoadingShow || isLockEscape)
        return;
    if (!Stack().empty())
        boxStack.back()->Close();
    else if (!OpenBoxSave())
        OnPressEscapeStackEmpty();
}

void BoxController::OnPressEscapeStackEmpty() {
    FindScene();
    if (currentScene)
        currentScene->OnEscapeWhenStackBoxEmpty();
}

Routine BoxController::GetBoxAsync(Ref<BaseBox> instance, OnBox<BaseBox> OnLoadedFirst, OnBox<BaseBox> OnLoaded,
                                   std::string resourcePath) {
    // An existing instance goes to OnLoaded alone and without the frame's wait; OnLoadedFirst is
    // for a box made here.
    if (!instance) {
        co_await NextFrame();
        Deliver(OnLoadedFirst, OnLoaded, resourcePath);
    } else if (OnLoaded) {
        OnLoaded(instance);
    }
}

Routine BoxController::LoadBehindOverlay(OnBox<BaseBox> onLoadedFirst, OnBox<BaseBox> onLoaded,
                                         std::string resourcePath) {
    const Ref<WaitingBox> overlay = WaitingBox::Setup();
    if (overlay)
        overlay->ShowWaiting(true, "", false, false);
    // Gives the overlay a frame before Deliver, which instantiates the box in one blocking call.
    co_await NextFrame();
    if (overlay)
        overlay->HideWaiting(false);
    Deliver(onLoadedFirst, onLoaded, resourcePath);
}

void BoxController::Deliver(const OnBox<BaseBox>& onLoadedFirst, const OnBox<BaseBox>& onLoaded,
                            std::string_view resourcePath) {
    const Ref<BaseBox> box = BaseBox::Instantiate(resourcePath);
    if (box && onLoadedFirst)
        onLoadedFirst(box);
    if (box && onLoaded)
        onLoaded(box);
}

} // namespace tb
