#ifndef ERRCALCULCOURBE1D_H
#define ERRCALCULCOURBE1D_H

// Thrown when the evaluation of a curve fails (an abscissa that no interval holds, a
// parser error, a cycle index out of reach), after its message has been printed.
// Recoverable: it never goes through Sortie, so it leaves the run's error exit unspent.
// The multi-variable functions turn it into ErrCalculFct_nD; a caller that cannot recover
// turns it into the error exit. It carries no data.
class ErrCalculCourbe1D
{
};

#endif
