#ifndef MV_VECTEUR_H
#define MV_VECTEUR_H

// A kit vector and a Vecteur over one shared block, so that a kit vector's values can go
// through the Vecteur-based matrix operations without a second copy.
//
// The block is a copy of the vector given at construction. The kit vector owns it; the
// Vecteur is a view on it, destroyed first. Neither can be resized; not copyable.

#include "Resolin/sparse/MV_Vector.h"
#include "geometry/Vecteur.h"

class MV_Vecteur
{
 public:
  // New block holding a copy of x, seen by both vectors.
  explicit MV_Vecteur(const MV_Vector<double>& x);
  MV_Vecteur(const MV_Vecteur&) = delete;
  MV_Vecteur& operator=(const MV_Vecteur&) = delete;
  ~MV_Vecteur();

  // The kit vector over the block; valid for the life of this object.
  MV_Vector<double>& MV_vecteur() { return mv; }
  const MV_Vector<double>& MV_vecteur() const { return mv; }
  // The Vecteur view over the same block; valid for the life of this object.
  Vecteur& Vect() { return v; }
  const Vecteur& Vect() const { return v; }

 private:
  MV_Vector<double> mv;  // owns the block
  Vecteur v;             // view on mv's block (declared after mv: destroyed first)
};

#endif
