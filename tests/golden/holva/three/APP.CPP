//  Module: APP.CPP

//  Cut and paste the contents of this module to create
//  application code.  There are two sections: Producer
//  calls and Consumer methods.

#include "CHNNLDEF.H"

//  Producer calls --

    oBroadcaster.BroadcastTemperature(sensor, celsius);
    oBroadcaster.BroadcastAlarm(text, level);
    oBroadcaster.BroadcastShutdown();

//  Consumer methods --

class Consumer1 : public Temperature {
public:
    void ReceiveTemperature (int sensor, double celsius);
};
void Consumer1::ReceiveTemperature (int sensor, double celsius) {}

class Consumer2 : public Alarm {
public:
    void ReceiveAlarm (const char *text,
      int level);
};
void Consumer2::ReceiveAlarm (const char *text,
      int level) {}

class Consumer3 : public Shutdown {
public:
    void ReceiveShutdown (void);
};
void Consumer3::ReceiveShutdown (void) {}

