#ifndef PRE_COND_DOUBLE_H
#define PRE_COND_DOUBLE_H

// Preconditioner M of the iterative methods: applies M^-1 and M^-T to kit vectors.

template <class T> class MV_Vector;
class Mat_abstraite;
class CompCol_Mat_double;

class Pre_cond_double
{
 public:
  virtual ~Pre_cond_double() {}
  // M^-1 x as a new vector.
  virtual MV_Vector<double> solve(const MV_Vector<double>& x) const = 0;
  // M^-T x as a new vector.
  virtual MV_Vector<double> trans_solve(const MV_Vector<double>& x) const = 0;
  // M^-1 x, M^-T x into y, resized to x's size when it differs (y may be x); returns y.
  // The preconditioners of this folder allocate nothing once y has its size; this base
  // body goes through the forms above.
  virtual MV_Vector<double>& solve(const MV_Vector<double>& x, MV_Vector<double>& y) const;
  virtual MV_Vector<double>& trans_solve(const MV_Vector<double>& x, MV_Vector<double>& y) const;
  // Whether the preconditioner could not be built (a factorisation that broke down): it
  // must then not be applied. False for the kinds that cannot break down.
  virtual bool En_echec() const { return false; }
};

// The compressed columns of a matrix of kind CREUSE_COMPRESSEE_COLONNE (its kit base);
// a matrix of that kind without that base stops the run, `qui` naming the caller.
// The reference lives as long as A.
const CompCol_Mat_double& CompCol_de(const Mat_abstraite& A, const char* qui);

#endif
