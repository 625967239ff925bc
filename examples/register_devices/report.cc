/*
 * Prints the label left-aligned in 32 columns, then the value.
 */
#include "report.h"

#include <cstdio>

void Report(const char* what, double value) { std::printf("%-32s %g\n", what, value); }
