// The X11 and D-Bus libraries under SDL keep some memory to the end of the process and are
// unloaded before LeakSanitizer looks, so that it would call that memory leaked. While one of
// these lives, what this thread allocates is not reported; without the sanitizer it does
// nothing.
#pragma once

extern "C" {
void __lsan_disable() __attribute__((weak));
void __lsan_enable() __attribute__((weak));
}

namespace testing_support {

class LeakCheckPause {
  public:
    LeakCheckPause() {
        if (__lsan_disable != nullptr) {
            __lsan_disable();
        }
    }
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
    ~LeakCheckPause() {
        if (__lsan_enable != nullptr) {
            __lsan_enable();
        }
    }
};

}  // namespace testing_support
