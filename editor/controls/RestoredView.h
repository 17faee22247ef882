#pragma once

// A bound control whose update after a notification does more than show the value implements
// this, and a restored state reaches it here instead: the MS and TRIP buttons keep milliseconds
// and triplets apart, which the host hears, while a restore is shown as it was saved, as a newly
// opened editor shows it. Every other control is given a restore as an outside change.
class RestoredView
{
public:
    virtual ~RestoredView() = default;

    // On the message thread.
    virtual void showRestoredValue() = 0;
};
