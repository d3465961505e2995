#pragma once

// The program: one instance per user, splash, database, scene types, launch
// counters and the main window scene. Returns the process exit code.
int quorvaneMain(int argc, char *argv[]);

// The native types the scenes create, each as "com.zanderwick." + type name, 1.0.
void registerSceneTypes();
