#pragma once

// Whether a test program may replace the allocation functions to count what is allocated:
// clang's ThreadSanitizer runtime defines them itself, so the tests that count allocations
// skip there.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MORV_REPLACES_NEW 0
#endif
#endif
#ifndef MORV_REPLACES_NEW
#define MORV_REPLACES_NEW 1
#endif
