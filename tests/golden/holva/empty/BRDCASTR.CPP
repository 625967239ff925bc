//  Module: BRDCASTR.CPP

#include <stdio.h>
#include "BRDCASTR.H"
#include "CHNNLDEF.H"

    Broadcaster oBroadcaster;

