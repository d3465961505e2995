#pragma once

// The tabs of the library sidebar, as the library grid numbers them.
namespace LibraryTab {
enum { Focus = 0, Projects = 1, Contexts = 2 };
} // namespace LibraryTab

// The kinds of list the task view shows, as the dock and the main controller
// number them.
namespace ListKind {
enum { Project = 0, Context = 1, SharedProject = 4 };
} // namespace ListKind
