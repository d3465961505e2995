#pragma once

// Registers the data layer's scene types, each as "com.zanderwick." followed
// by the type name, version 1.0. Called once at start-up before any scene loads.
void registerDataSceneTypes();

// Registers `ListModelRelay` the same way, once however often it is called:
// with the types above, and by the My Day window, whose scene uses it and is
// loaded before them.
void registerListModelRelay();
