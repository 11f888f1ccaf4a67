#pragma once

#include "platform/drawing/Camera.h"

namespace tb {

/// Sizes the orthographic camera on its object to show this width on an upright phone.
class MatchWidth final : public Component {
public:
    float sceneWidth = 10;

private:
    void Start() override;
};

/// Zooms the camera on its object with two fingers.
class PinchZoom final : public Component {
public:
    // For each pixel that the fingers close.
    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 0.5f;

private:
    void OnCreate() override { camera = Get<ViewCamera>(); }
    void Update() override;

    Ref<ViewCamera> camera;
};

/// Keeps its object turned to another one, or else to the camera.
class OrthoBillBoard final : public Component {
public:
    Ref<Object> FacedObject;

private:
    void LateUpdate() override;
};

} // namespace tb
