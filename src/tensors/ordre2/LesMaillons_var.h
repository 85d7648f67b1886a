#ifndef LESMAILLONS_VAR_H
#define LESMAILLONS_VAR_H

// The chain of the temporaries of one variance, written once for every variance of the
// second and fourth orders: Pt is the variance's node class, T its tensor class.

#include "tensors/ordre2/ObjetRecycle.h"

// One registered temporary; owns its tensor.
template <class Pt, class T>
class PtTenseur_var : public ObjetRecycle
{
 public:
  PtTenseur_var(Pt* prec, const T* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseur_var() { delete tenseur; }
  PtTenseur_var(const PtTenseur_var&) = delete;
  PtTenseur_var& operator=(const PtTenseur_var&) = delete;

  Pt* precedent;     // node registered just before, null for the oldest; not owned
  const T* tenseur;  // the temporary; owned
};

// The chain (process-wide, one thread).
template <class Pt, class T>
class LesMaillons_var
{
 public:
  // Registers t (allocated with new) as a temporary; the chain now owns it.
  [[gnu::noinline]] static void NouveauMaillon(const T* t)
  {
    maille = new Pt(maille, t);
    ++nbmail;
  }
  // Deletes every registered temporary; does nothing on an empty chain.
  [[gnu::noinline]] static void Libere() { Vide(); }
  // The same, inline: for the release of every chain at once, where most chains are empty
  // and the test of each is then all there is to do.
  [[gnu::always_inline]] static void Vide()
  {
    while (maille != nullptr)
    {
      Pt* prec = maille->precedent;
      delete maille;
      maille = prec;
    }
    nbmail = 0;
  }
  // Number of registered temporaries.
  static int NbMaillon() { return nbmail; }

  static inline Pt* maille = nullptr;  // most recent node, null when empty; owned
  static inline int nbmail = 0;        // number of registrations since the last release
};

#endif
