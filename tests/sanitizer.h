#pragma once
// VELWYN_ASAN is defined when the test is built with AddressSanitizer (clang
// or gcc), where memory figures and timings differ from a plain build.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELWYN_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(VELWYN_ASAN)
#define VELWYN_ASAN 1
#endif
