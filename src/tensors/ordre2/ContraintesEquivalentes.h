#ifndef CONTRAINTESEQUIVALENTES_H
#define CONTRAINTESEQUIVALENTES_H

// Von Mises and Tresca stresses of a stress state given by its principal values, the one
// computation that every writer of results uses. The state is always the 3D one: a
// one-component tensor (bars, beams) is (s1, 0, 0); a plane tensor (plane elements,
// membranes, shells) is (s1, s2, s33), s33 being the stress across the plane (0 in plane
// stress, the stress that keeps the plane in plane strain); a 3D tensor is its own.

struct ContraintesEquivalentes
{
  double mises = 0.;
  double tresca = 0.;  // half the largest difference of the principal values
};

// nb principal values l[0 .. nb-1] (nb from 1 to 3, any order); s33 is read when nb is 2.
// Another nb gives zeros.
ContraintesEquivalentes Contraintes_equivalentes(const double* l, int nb, double s33 = 0.);

#endif
