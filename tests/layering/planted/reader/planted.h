// A reader header that climbs to a generator: the layering check must name this include.
#include "reader/spec_reader.h"
#include "register_gen/register_writers.h"
