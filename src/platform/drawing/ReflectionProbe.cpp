/*
 * Keeps the enabled probes in the scene's list, in the order they were enabled.
 */
#include "platform/drawing/ReflectionProbe.h"

#include "platform/drawing/RenderScene.h"

namespace tb {

void ReflectionProbe::OnEnable() { RenderScene::Enter(&RenderScene::probes, this); }
void ReflectionProbe::OnDisable() { RenderScene::Leave(&RenderScene::probes, this); }

} // namespace tb
