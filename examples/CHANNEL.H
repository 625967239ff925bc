#ifndef CHANNEL_H_INCLUDED
#define CHANNEL_H_INCLUDED

//  Module: CHANNEL.H
//
//  An example of the class Channel that the roster hub (ROSTER.H) and the broadcast hub
//  (BRDCASTR.H) hold one of per channel. Copy it next to the generated files and change it as
//  you like; the hubs need only what is declared below. It is plain C++98.
//
//  A Channel keeps the objects connected to it in the order they were added, with no fixed
//  capacity. First and Next walk that list with one cursor per Channel, so one walk of a channel
//  at a time: a walk started inside another walk of the same channel restarts it.

#include <stddef.h>

#include <vector>

class Channel {
public:
    Channel() : cursor_(0) {}

    // Adds op at the end of the list. Returns 1 when added, 0 when op is NULL or already there.
    int Add(void *op) {
        if (op == NULL || Find(op) != entries_.size()) return 0;
        entries_.push_back(op);
        return 1;
    }

    // Removes op from the list. Returns 1 when removed, 0 when op was not there. A walk in
    // progress goes on with the entry that followed op.
    int Delete(void *op) {
        size_t index = Find(op);
        if (index == entries_.size()) return 0;
        entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(index));
        if (index < cursor_) --cursor_;
        return 1;
    }

    // Starts a walk: the first entry, or NULL when the list is empty.
    void *First() {
        cursor_ = 0;
        return Next();
    }

    // The entry after the one handed out last, or NULL past the last.
    void *Next() {
        if (cursor_ >= entries_.size()) return NULL;
        return entries_[cursor_++];
    }

    // The number of entries.
    int Status() const { return static_cast<int>(entries_.size()); }

private:
    size_t Find(void *op) const {
        size_t index = 0;
        while (index < entries_.size() && entries_[index] != op) ++index;
        return index;
    }

    std::vector<void *> entries_;
    size_t cursor_;  // index of the entry Next hands out
};

#endif  // CHANNEL_H_INCLUDED
