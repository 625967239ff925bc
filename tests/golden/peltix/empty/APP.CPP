//  Module: APP.CPP

//  Cut and paste the contents of this module to create
//  application code.  There are two sections: Client
//  calls and Server methods.

#include "CHNNLDEF.H"

//  Client calls --


//  Server methods --

