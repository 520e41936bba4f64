// Settings and results of drawing.
#pragma once

#include "engine/render/bitmap.h"

namespace Tillory::Graphics {

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  // Of the world's picture, as the renderer gave them.
  int samples = 0;
};

// The size at which the world is drawn, as a share of the screen's. Canvases on the screen stay sharp.
float RenderScale();
void SetRenderScale(float scale);

// Of the last frame drawn.
FrameStats Stats();
// While the world is covered, each frame drawn makes a slice of what the world's first frame will need. This answers
// whether the last frame found nothing left to make; so too when the last frame was not drawn.
bool WorldPrepared();

// These need a current GL context.
void DrawFrame();
// Waits until the frame is complete.
void Finish();
// What was last drawn. Call it before the window's buffers are swapped.
Bitmap ReadScreen();
// Frees everything on the GPU. Call it before the context goes; the next frame drawn starts afresh.
void Release();

}  // namespace Tillory::Graphics
