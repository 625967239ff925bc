#ifndef _roster_h_
#define _roster_h_

//  Module: ROSTER.H

#include "CHANNEL.H"
#include "CHNNLDEF.H"

class Roster {
public:
};

    extern Roster    oRoster;

#endif
