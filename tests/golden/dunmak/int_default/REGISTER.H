#ifndef _register_h_
#define _register_h_

//  Module: REGISTER.H

#include <stddef.h>
#include "CHNNLDEF.H"

class Register {
    void *opCountChannel;
public:
    int Connect (Count *op);
    int Disconnect (Count *op);
    int ChannelStatus (Count *)
    {return opCountChannel!=NULL;}
    int ExecuteCount (char *name);
};

    extern Register    oRegister;

#endif
