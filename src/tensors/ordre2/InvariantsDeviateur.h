#ifndef INVARIANTSDEVIATEUR_H
#define INVARIANTSDEVIATEUR_H

// Spherical part and deviator invariants of a second-order tensor, always those of the 3D
// state: a 3D tensor is its own; a plane tensor (plane elements, membranes, shells) is
// completed by its component across the plane, a33 (the strain that a plane-stress law
// solves, the stress that keeps the plane in plane strain, 0 otherwise), the plane and its
// normal being principal to each other; a one-component tensor (bars, beams) is (a, 0, 0).

class TenseurHB;

struct InvariantsDeviateur
{
  double spherique = 0.;  // tr A / 3
  double q = 0.;          // sqrt(dev : dev), dev = A - (tr A / 3) I
  double cos3phi = 0.;    // sqrt(6) tr(dev^3) / q^3; 0 when q <= Seuil_cos3phi |A|
};

// The deviator of a tensor A has no direction, and cos 3phi is 0, when its norm q is at most
// this fraction of the norm |A| = sqrt(A : A) of the whole tensor: sqrt of the machine
// epsilon, where the rounding of A, amplified |A| / q times, would be of that order in
// cos 3phi. Relative, it gives the same answer in every unit of the tensor.
constexpr double Seuil_cos3phi = 1.4901161193847656e-08;

// The invariants of the mixed tensor A (dimension 1, 2 or 3), a33 read in dimension 2.
InvariantsDeviateur Invariants_deviateur(const TenseurHB& A, double a33 = 0.);

// The same into the places given (any of them null: not asked).
void Invariants_deviateur(const TenseurHB& A, double a33, double* spherique, double* q, double* cos3phi);

// cos 3phi, within [-1, 1], of a deviator of q = sqrt(dev : dev) and of third invariant
// III = tr(dev^3), norme = |A| that of the whole tensor.
double Cos3phi_deviateur(double q, double III, double norme);

#endif
