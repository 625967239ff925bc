#ifndef _chnnldef_h_
#define _chnnldef_h_

//  Module: CHNNLDEF.H

#endif
