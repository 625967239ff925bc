// A reader file that uses a test helper, as no product file may.
#include "testing/test_files.h"
