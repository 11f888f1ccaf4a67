#pragma once

#include "platform/scene/Component.h"
#include "world/interaction/IInteractable.h"

namespace tb {

class BoxFlaps;
class BoxLabel;
class BoxPlacingMode;
class MeshRenderer;
class Product;
enum class BoxSize;
struct BoxData;
struct BoxSO;
struct ProductSO;

/// A cardboard box of one product. It keeps its saved record up to date, wherever it is. Its origin is the middle of
/// its underside.
class Box final : public Component, public IInteractable {
public:
    static constexpr float m_AnimationTransitionTime = 0.7f; // seconds of real time
    static constexpr float m_ClosingBoxTime = 0.7f;

    int m_ID = -1; // its `BoxSO`
    Ref<BoxLabel> m_ProductIconImage;
    Ref<Object> m_IconCanvas;
    Ref<BoxFlaps> m_Animation;
    Ref<Object> m_ProductsParent;
    std::vector<Ref<MeshRenderer>> m_RenderersToHighlight;

    Box();

    BoxSize Size() const;
    bool IsOpen() const;
    bool InAnimationTransition() const { return m_InAnimationTransition; }
    /// Null for an empty box.
    const ProductSO* Product() const;
    bool Full() const;
    const std::shared_ptr<BoxData>& Data() const { return m_Data; }
    /// Takes over a saved record and shows it.
    void SetData(std::shared_ptr<BoxData> data);
    int BoxID() const { return m_ID; }
    bool Racked() const { return m_Racked; }
    void SetRacked(bool racked);
    bool HasProducts() const;
    const std::vector<Ref<MeshRenderer>>& RenderersToHighlight() const { return m_RenderersToHighlight; }

    InteractactableType Type() const override { return InteractactableType::BOX; }
    bool ContinousInteraction() const override { return true; }
    tb::InteractionType InteractionType() const override { return tb::InteractionType::INSTANT; }
    std::string InstantInteractionHint() const override { return "_pickUp"; }
    bool InstantInteract() override;

    void Initialize();
    /// Binds the box to a product. A new box is also filled and joins the inventory.
    void Setup(int productID, bool newBox);
    void OpenBox();
    /// An opened box stays open.
    void CloseBox(bool /*force*/) {}
    void PickUp();
    /// The product that went in last; empty when there is none. The caller moves it elsewhere.
    Ref<tb::Product> GetProductFromBox();
    /// The caller makes sure that it fits.
    void AddProduct(int productID, Ref<tb::Product> item);
    /// Closed, empty and solid, as the pool hands it out.
    void ResetBox();

    void SpawnProducts(bool loadFromData);
    void DespawnProducts();
    void SetIdle();
    void SetInAnimationTransition();

private:
    void OnCreate() override;
    void PhysicsStep() override { RecordPose(); }

    void RecordPose();

    const BoxSO* m_BoxSO = nullptr;
    std::vector<Ref<tb::Product>> m_Products;
    std::shared_ptr<BoxData> m_Data;
    bool m_SpawnedProducts = false;
    bool m_InAnimationTransition = false;
    bool m_Racked = false;
    Ref<BoxPlacingMode> m_BoxPlacingMode;
    Tween m_Transition;
};

} // namespace tb
