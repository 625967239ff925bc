#ifndef _roster_h_
#define _roster_h_

//  Module: ROSTER.H

#include "CHANNEL.H"
#include "CHNNLDEF.H"

class Roster {
    Channel oLoadChannel;
public:
    int Connect (Load *op);
    int Disconnect (Load *op);
    int ChannelStatus (Load *)
    {return oLoadChannel.Status();}
    void *First (Load *);
    void *Next (Load *);
};

    extern Roster    oRoster;

#endif
