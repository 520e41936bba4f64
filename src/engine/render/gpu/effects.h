// What is made afresh for every frame, and so is streamed instead of baked.
#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/view.h"

namespace Tillory {

// Behind whatever has been drawn.
void DrawSky(GpuDevice& device, const View& view, const Sky& sky);
// `castingSun` is null while shadows are off. With `touching`, only the shadows that may lie in those areas.
void DrawContactShadows(GpuDevice& device, std::span<MeshRenderer* const> renderers, const Light* castingSun,
                        const ScreenAreas* touching = nullptr);
// Needs a stencil buffer.
void DrawOutlines(GpuDevice& device, const View& view, Vec2 screenSize);
void DrawScreenCanvases(GpuDevice& device, Vec2 screenSize);
// Until `until`, makes the pictures of the canvases on the screen that a cover hides, such as the HUD behind the
// splash, so that the frame in which they show makes none. Answers whether all are made.
bool PrepareCoveredCanvases(GpuDevice& device, std::chrono::steady_clock::time_point until);
// Until `until`, paints ahead what the canvases on the screen show and hide, which shapes and lays out their texts and
// draws their glyphs. Their pictures wait until they show: the atlas has little room to spare in a busy shop.
void PaintScreensAhead(std::chrono::steady_clock::time_point until);

}  // namespace Tillory
