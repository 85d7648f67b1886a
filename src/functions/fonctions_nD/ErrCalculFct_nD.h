#ifndef ERRCALCULFCT_ND_H
#define ERRCALCULFCT_ND_H

// Thrown when the evaluation of a multi-variable function fails, after its message has
// been printed. Recoverable: the algorithms, laws and loads that evaluate functions
// catch it. It carries no data.
class ErrCalculFct_nD
{
};

#endif
