// Loaded ahead of a child process's libraries (LD_PRELOAD): between an
// OpenGL driver that draws on the processor and LLVM, it notes the name of
// every function the driver builds code for, one line each, in the file
// QUORVANE_LLVM_FUNCTIONS names. The driver builds a function for each
// program (and each layout of its inputs) it has not built in the process,
// whether it then compiles it or finds it in its cache.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

extern "C" void *LLVMAddFunction(void *module, const char *name, void *type)
{
    using Add = void *(*)(void *, const char *, void *);
    static const auto next = reinterpret_cast<Add>(dlsym(RTLD_NEXT, "LLVMAddFunction"));
    static std::mutex writing;
    if (const char *path = std::getenv("QUORVANE_LLVM_FUNCTIONS")) {
        const std::lock_guard<std::mutex> lock(writing);
        if (std::FILE *log = std::fopen(path, "a")) {
            std::fprintf(log, "%s\n", name);
            std::fclose(log);
        }
    }
    return next(module, name, type);
}
