#ifndef _chnnldef_h_
#define _chnnldef_h_

//  Module: CHNNLDEF.H

class Tick {
public:
virtual void ReceiveTick (long now)=0;
};

#endif
