#ifndef _roster_h_
#define _roster_h_

//  Module: ROSTER.H

#include "CHANNEL.H"
#include "CHNNLDEF.H"

class Roster {
    Channel oSamplesChannel;
    Channel oResetChannel;
    Channel oWeighChannel;
public:
    int Connect (Samples *op);
    int Disconnect (Samples *op);
    int ChannelStatus (Samples *)
    {return oSamplesChannel.Status();}
    void *First (Samples *);
    void *Next (Samples *);
    int Connect (Reset *op);
    int Disconnect (Reset *op);
    int ChannelStatus (Reset *)
    {return oResetChannel.Status();}
    void *First (Reset *);
    void *Next (Reset *);
    int Connect (Weigh *op);
    int Disconnect (Weigh *op);
    int ChannelStatus (Weigh *)
    {return oWeighChannel.Status();}
    void *First (Weigh *);
    void *Next (Weigh *);
};

    extern Roster    oRoster;

#endif
