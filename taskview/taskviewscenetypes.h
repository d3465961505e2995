#pragma once

// Registers the task view's scene types, each as "com.zanderwick." followed by
// the type name, version 1.0. Called once at start-up before any scene loads.
void registerTaskViewSceneTypes();
