//  Module: APP.CPP

//  Cut and paste the contents of this module to create
//  application code.  There are two sections: Client
//  calls and Server methods.

#include "CHNNLDEF.H"

//  Client calls --

    void *op = oRoster.First((Samples *)NULL);
    ((Samples *)op)->ServeSamples(first, count);
    op = oRoster.Next((Samples *)NULL);
    ((Samples *)op)->ServeSamples(first, count);
    void *op = oRoster.First((Reset *)NULL);
    ((Reset *)op)->ServeReset();
    op = oRoster.Next((Reset *)NULL);
    ((Reset *)op)->ServeReset();
    void *op = oRoster.First((Weigh *)NULL);
    ((Weigh *)op)->ServeWeigh(grams);
    op = oRoster.Next((Weigh *)NULL);
    ((Weigh *)op)->ServeWeigh(grams);

//  Server methods --

class Server1 : public Samples {
public:
    float* ServeSamples (int first,
               int count);
};
float* Server1::ServeSamples (int first,
               int count) {}

class Server2 : public Reset {
public:
    void ServeReset ();
};
void Server2::ServeReset () {}

class Server3 : public Weigh {
public:
    double ServeWeigh (Scaled<100%s> grams);
};
double Server3::ServeWeigh (Scaled<100%s> grams) {}

