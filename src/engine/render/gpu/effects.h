// What is made afresh for every frame, and so is streamed instead of baked.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/view.h"

namespace Tillory {

// Behind whatever has been drawn.
void DrawSky(GpuDevice& device, const View& view, const Sky& sky);
// `castingSun` is null while shadows are off.
void DrawContactShadows(GpuDevice& device, std::span<MeshRenderer* const> renderers, const Light* castingSun);
// Needs a stencil buffer.
void DrawOutlines(GpuDevice& device, const View& view, Vec2 screenSize);
void DrawScreenCanvases(GpuDevice& device, Vec2 screenSize);

}  // namespace Tillory
