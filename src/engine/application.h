// What game code may ask of the running program.
#pragma once

namespace Tillory::Application {

// Destroys the world at the end of the frame, except what is kept across reloads, and builds it again.
void ReloadWorld();
// 1 for the first world of this run.
int WorldLoadCount();
bool IsPaused();
void Quit();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
// 2 draws every second frame.
int RenderFrameInterval();
void SetRenderFrameInterval(int frames);

}  // namespace Tillory::Application
