//  Module: APP.CPP

//  Cut and paste the contents of this module to create
//  application code.  There are two sections: Producer
//  calls and Consumer methods.

#include "CHNNLDEF.H"

//  Producer calls --


//  Consumer methods --

