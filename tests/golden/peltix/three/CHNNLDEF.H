#ifndef _chnnldef_h_
#define _chnnldef_h_

//  Module: CHNNLDEF.H

class Samples {
public:
virtual float* ServeSamples (int first,
               int count)=0;
};

class Reset {
public:
virtual void ServeReset ()=0;
};

class Weigh {
public:
virtual double ServeWeigh (Scaled<100%s> grams)=0;
};

#endif
