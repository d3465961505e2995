#pragma once

#include <QByteArray>

// Qt Quick aborts when it cannot get an OpenGL context (a display without GL,
// the offscreen platform). Called before the first Quick window: without a
// working context the scenes are drawn by Qt Quick's software renderer. A
// renderer chosen through QT_QUICK_BACKEND, or by the code before, is kept.
// Where OpenGL draws on the processor, the text's glyph textures are kept on
// the processor too, and each window's context is readied so that its
// scene's programs are compiled once (see scenegraphbackend.cpp).
void chooseSceneGraphBackend();
// The platform's OpenGL driver loaded on a thread of its own, meanwhile the
// start goes on: the driver's libraries take as long to load as the rest of
// the start before the first window. chooseSceneGraphBackend() waits for it;
// until then the start makes no window, as a window sets up the platform's
// OpenGL too.
void startLoadingOpenGLDriver();

// Whether the scenes are drawn on the processor: by Qt Quick's software
// renderer, or by an OpenGL driver that draws in software (a display without
// graphics hardware). There every frame of an animation is the window's
// thread's or the processor's work, and scenes leave out what only looks
// better moving. Known once chooseSceneGraphBackend() has run, or the
// software renderer is chosen.
bool scenesDrawnInSoftware();

// Whether the scenes are drawn by an OpenGL driver that draws on the
// processor. Known once chooseSceneGraphBackend() has run.
bool openGLDrawsOnTheProcessor();

// Whether an OpenGL renderer of that name (GL_RENDERER) draws in software.
bool openGLRendersInSoftware(const QByteArray &renderer);
