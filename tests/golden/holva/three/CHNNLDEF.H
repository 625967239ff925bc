#ifndef _chnnldef_h_
#define _chnnldef_h_

//  Module: CHNNLDEF.H

class Temperature {
public:
virtual void ReceiveTemperature (int sensor, double celsius)=0;
};

class Alarm {
public:
virtual void ReceiveAlarm (const char *text,
      int level)=0;
};

class Shutdown {
public:
virtual void ReceiveShutdown (void)=0;
};

#endif
