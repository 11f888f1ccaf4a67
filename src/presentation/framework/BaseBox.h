#pragma once

#include "platform/scene/Template.h"

namespace tb {

class Canvas;
class CanvasGroup;

/// The base of the popup boxes, which `BoxController` stacks and layers in the order in which they open.
class BaseBox : public Component {
public:
    using Action = std::function<void()>;

    Ref<Object> mainPanel;    // scales in and out
    Ref<Object> contentPanel; // when set, a box that is no popup is kept in front of its siblings
    bool isNotStack = false;
    bool isPopup = false; // its own canvas is layered by its place in the stack
    bool isAnim = true;
    Ref<Canvas> popupCanvas;
    Ref<CanvasGroup> canvasGroupPanel; // takes no presses while a box that is no popup is open
    bool isBoxSave = false;
    bool isShowInterOnClose = true;
    std::string iDPopup;
    // Each runs once, when the box is disabled.
    Action OnCloseBox;
    Action OnCloseBoxSystem;
    std::function<void(int layer)> OnChangeLayer;
    Action actionOpenSaveBox;
    bool isPostEventPopupClose = false;
    Ref<CanvasGroup> canvasGruop;
    Action OnAppearDone;

    virtual void Show();
    virtual void ReOpen() { BaseBox::Show(); }
    /// Pops the top of the stack, whichever box that is.
    virtual void Close();
    virtual void CloseToPoint(Vec3 point);
    /// Leaves its entry on the stack.
    virtual void CloseTemp() { DoClose(); }
    void DestroyBox();
    virtual bool IsActive() const { return true; }

    const std::string& GetIDPopup() const { return iDPopup; }
    virtual void SetIDPopup();
    void InitBoxSave(bool save, Action actionOpen);
    /// Answers no box.
    virtual Ref<BaseBox> SetupBase(bool isSaveBox, Action actionOpenBoxSave);
    virtual void SaveBox();
    virtual void RemoveSaveBox();

    /// This box's share of a re-layering, which goes from the bottom of the stack to its top.
    void ChangeLayerHandle(int& index);

protected:
    static constexpr float kScaleTime = 0.5f; // seconds of real time

    /// The one box of a resource path, made (and not shown) on first use. Empty, with an error, when there is no such
    /// template.
    template <class Box> static Ref<Box> Load(Ref<Box>& instance, std::string_view path) {
        if (!instance)
            instance = Instantiate(path).template As<Box>();
        return instance;
    }

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void DoAppear();
    virtual void DoClose();
    virtual void DoCloseToPoint(Vec3 point);
    void OnEnable() override;
    void OnDisable() override;
    void PopIn();

private:
    friend class BoxController;

    static Ref<BaseBox> Instantiate(std::string_view path);
    void OnCreate() override;
    void LeaveStack();
    void BlockPanel(bool block);

    bool m_IsClosing = false;
    bool m_HasLeftStack = false; // in this closing; `CloseTemp` closes without leaving it
};

/// Runs an action once and clears it, also when it sets the same field anew or throws.
inline void RunOnce(std::function<void()>& action) {
    if (const std::function<void()> taken = std::exchange(action, {}))
        taken();
}

/// A copy of the template at a resource path. Empty, with an error, when there is none.
Ref<Object> InstantiateResource(std::string_view path);

} // namespace tb
