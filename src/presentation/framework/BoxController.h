#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/SceneSingleton.h"
#include "presentation/framework/BaseBox.h"

namespace tb {

/// A scene's root, which hears a back press when no box is open.
class BaseScene : public Component {
public:
    virtual void OnEscapeWhenStackBoxEmpty() = 0;
};

/// The scene's stack of open boxes, and its back rule.
class BoxController : public SceneSingleton<BoxController> {
public:
    using Action = BaseBox::Action;
    template <class Box> using OnBox = std::function<void(Ref<Box>)>;

    /// The sorting layer "Popup": a popup's order counts from here.
    static constexpr int kPopupLayer = 800;
    static constexpr int BASE_INDEX_LAYER = 20;

    Ref<BaseScene> currentScene;
    // Either blocks the back rule.
    bool isLoadingShow = true;
    bool isLockEscape = false;
    Action actionStackEmty;
    Action actionOnClosedOneBox;

    /// `Instance`, with an error logged when there is none.
    static Ref<BoxController> Required();

    void AddNewBackObj(Ref<BaseBox> box);
    /// Pops the top entry.
    void Remove();
    /// Takes a box off the stack wherever it is.
    void Forget(Ref<BaseBox> box);
    void SettingOderLayerPopup();
    bool IsShowingPopup();
    bool IsEmptyStackBox() { return Stack().empty(); }
    void OnStackEmpty() const;
    void DebugStack();

    /// An id keeps the first action that it was saved with.
    void AddBoxSave(const std::string& idPopup, Action actionOpen);
    void RemoveBoxSave(const std::string& idPopup) { lstActionSaveBox.Remove(idPopup); }
    /// Whether any action ran.
    bool OpenBoxSave();

    virtual void ProcessBackBtn();
    virtual void OnPressEscapeStackEmpty();

    /// Loads the box in the background unless `instance` exists.
    Routine GetBoxAsync(Ref<BaseBox> instance, OnBox<BaseBox> OnLoadedFirst, OnBox<BaseBox> OnLoaded,
                        std::string resourcePath);
    /// The same, behind the waiting overlay.
    template <class Box>
    void GetBoxAsync(Ref<Box> instance, OnBox<Box> OnLoadedFirst, OnBox<Box> OnLoaded, std::string resourcePath) {
        if (instance)
            return OnLoaded ? OnLoaded(instance) : void();
        const auto typed = [](OnBox<Box> action) {
            return [action](Ref<BaseBox> box) { return action && box.As<Box>() ? action(box.As<Box>()) : void(); };
        };
        StartRoutine(LoadBehindOverlay(typed(OnLoadedFirst), typed(OnLoaded), std::move(resourcePath)));
    }

private:
    void OnCreate() override;
    void Update() override;
    void OnSceneLoaded();
    void FindScene();
    /// Without the boxes that have been destroyed.
    std::vector<Ref<BaseBox>>& Stack();
    Routine LoadBehindOverlay(OnBox<BaseBox> onLoadedFirst, OnBox<BaseBox> onLoaded, std::string resourcePath);
    static void Deliver(const OnBox<BaseBox>& onLoadedFirst, const OnBox<BaseBox>& onLoaded,
                        std::string_view resourcePath);

    std::vector<Ref<BaseBox>> boxStack; // the top is last
    OrderedMap<std::string, Action> lstActionSaveBox;
};

} // namespace tb
