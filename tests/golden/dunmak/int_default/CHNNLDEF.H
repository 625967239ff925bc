#ifndef _chnnldef_h_
#define _chnnldef_h_

//  Module: CHNNLDEF.H

class Count {
public:
virtual int ServeCount (char *name)=0;
};

#endif
