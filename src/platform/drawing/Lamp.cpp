/*
 * Lists a lamp in the render scene from its enabling to its disabling.
 */
#include "platform/drawing/Lamp.h"

#include "platform/drawing/RenderScene.h"

namespace tb {

void Lamp::OnEnable() { RenderScene::Enter(&RenderScene::lamps, this); }
void Lamp::OnDisable() { RenderScene::Leave(&RenderScene::lamps, this); }

} // namespace tb
