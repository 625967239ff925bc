//  Module: ROSTER.CPP

#include <stdio.h>
#include "ROSTER.H"
#include "CHNNLDEF.H"

    Roster oRoster;

