//  Module: APP.CPP

//  Cut and paste the contents of this module to create
//  application code.  There are two sections: Producer
//  calls and Consumer methods.

#include "CHNNLDEF.H"

//  Producer calls --

    oBroadcaster.BroadcastTick(now);

//  Consumer methods --

class Consumer1 : public Tick {
public:
    void ReceiveTick (long now);
};
void Consumer1::ReceiveTick (long now) {}

