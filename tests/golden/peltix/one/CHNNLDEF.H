#ifndef _chnnldef_h_
#define _chnnldef_h_

//  Module: CHNNLDEF.H

class Load {
public:
virtual int ServeLoad (const char *path, int flags)=0;
};

#endif
