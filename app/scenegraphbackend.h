#pragma once

// Qt Quick aborts when it cannot get an OpenGL context (a display without GL,
// the offscreen platform). Called before the first Quick window: without a
// working context the scenes are drawn by Qt Quick's software renderer. A
// renderer chosen through QT_QUICK_BACKEND, or by the code before, is kept.
void chooseSceneGraphBackend();
