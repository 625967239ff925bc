#ifndef _brdcastr_h_
#define _brdcastr_h_

//  Module: BRDCASTR.H

#include "CHANNEL.H"
#include "CHNNLDEF.H"

class Broadcaster {
public:
};

    extern Broadcaster    oBroadcaster;

#endif
