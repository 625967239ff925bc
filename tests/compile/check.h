// A tiny check for the programs that exercise generated hubs; C++98, like the hubs.
#ifndef CHECK_H_INCLUDED
#define CHECK_H_INCLUDED

#include <stdio.h>

static int failures = 0;

#define CHECK(condition)                                                  \
    do {                                                                  \
        if (!(condition)) {                                               \
            printf("%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            ++failures;                                                   \
        }                                                                 \
    } while (0)

static int Finish() {
    if (failures == 0) printf("all checks passed\n");
    return failures == 0 ? 0 : 1;
}

#endif
