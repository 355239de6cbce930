#pragma once

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace valedix::bench {

// Makes the allocator keep what is freed and hand it out again. Otherwise glibc maps blocks of
// more than 32 MiB fresh from the kernel on every call, and whether a smaller one is fresh or
// reused depends on what ran before; a fresh block costs a page fault per 4 KiB, here more than
// the work itself. The measured code and its baseline allocate the same sizes, so with warm
// memory on both sides the ratio compares the work alone.
inline void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

}  // namespace valedix::bench
