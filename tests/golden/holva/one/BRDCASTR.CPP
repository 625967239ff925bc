//  Module: BRDCASTR.CPP

#include <stdio.h>
#include "BRDCASTR.H"
#include "CHNNLDEF.H"

    Broadcaster oBroadcaster;

int Broadcaster::Connect (Tick *op) {
    return oTickChannel.Add(op); }
int Broadcaster::Disconnect (Tick *op) {
    return oTickChannel.Delete(op); }
void Broadcaster::BroadcastTick (long now) {
    for (void *op = oTickChannel.First();
         op != NULL;
         op = oTickChannel.Next())
    {
        ((Tick *)op)->ReceiveTick(now);
    }
}
