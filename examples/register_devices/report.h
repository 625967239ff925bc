#ifndef REPORT_H_
#define REPORT_H_

// Prints one line of the example's report.
void Report(const char* what, double value);

#endif  // REPORT_H_
