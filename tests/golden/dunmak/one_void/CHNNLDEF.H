#ifndef _chnnldef_h_
#define _chnnldef_h_

//  Module: CHNNLDEF.H

class Notify {
public:
virtual void ServeNotify (int code)=0;
};

#endif
