#ifndef _brdcastr_h_
#define _brdcastr_h_

//  Module: BRDCASTR.H

#include "CHANNEL.H"
#include "CHNNLDEF.H"

class Broadcaster {
    Channel oTickChannel;
public:
    int Connect (Tick *op);
    int Disconnect (Tick *op);
    int ChannelStatus (Tick *)
    {return oTickChannel.Status();}
    void BroadcastTick (long now);
};

    extern Broadcaster    oBroadcaster;

#endif
