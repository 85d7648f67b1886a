#ifndef QSORT_H
#define QSORT_H

// Sorting of the segments of compressed sparse storage.

template <class T> class MV_Vector;

// Sorts indices[start .. start+length-1] in increasing order, the values at the same
// positions following their indices. The order of equal indices is not kept.
void QSort(MV_Vector<int>& indices, MV_Vector<double>& values, int start, int length);

#endif
