#ifndef _register_h_
#define _register_h_

//  Module: REGISTER.H

#include <stddef.h>
#include "CHNNLDEF.H"

class Register {
    void *opNotifyChannel;
public:
    int Connect (Notify *op);
    int Disconnect (Notify *op);
    int ChannelStatus (Notify *)
    {return opNotifyChannel!=NULL;}
    void ExecuteNotify (int code);
};

    extern Register    oRegister;

#endif
