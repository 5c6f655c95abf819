/*
 * Holds the recipes that copy a source or hand it to another program.
 */
#include "bake/copy/copy_recipes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {

void CopyFile(Job& job) {
    job.Write(job.source, job.Read(job.source));
}

void CopyJson(Job& job) {
    // Only a parse error matters here; the bytes are copied as they were written.
    ParseJson(job.Read(job.source));
    CopyFile(job);
}

void RasteriseSvg(Job& job) {
    const Path input = job.Input(Path("assets") / job.source);
    const Path output = job.Output(job.key + ".png");
    const char* arguments[] = {RSVG_CONVERT, "--output", output.c_str(), input.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    // The status is also nonzero if a signal ended the child.
    if (posix_spawn(&child, RSVG_CONVERT, nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0) {
        Fail("rsvg-convert cannot draw it");
    }
}

}  // namespace bake
