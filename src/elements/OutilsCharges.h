#ifndef OUTILSCHARGES_H
#define OUTILSCHARGES_H

// Pieces of the external-load integrators that the element bases share: the accumulation
// of a point's load into a residual and a stiffness laid out node after node, the unit
// normal of a face and its variations, and the force carried by a turning face or edge.
// Nothing here allocates per call, except the work vector handed in by the caller (grown
// once).

#include <vector>

#include "containers/Tableau.h"

class BaseB;
class Coordonnee;
class CoordonneeB;
class Mat_pleine;
class Vecteur;

class OutilsCharges
{
 public:
  // A plain vector of three components (the unused ones stay 0 in a plane).
  struct Vec3
  {
    double x[3] = {0., 0., 0.};
    double& operator[](int i) { return x[i]; }
    double operator[](int i) const { return x[i]; }
  };
  static double Scal(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
  static double Norme(const Vec3& a);
  static Vec3 Vect(const Vec3& a, const Vec3& b);
  // a x + b y.
  static Vec3 Comb(double a, const Vec3& x, double b, const Vec3& y);
  // Variation of the unit vector X / |X| for the variation dX (nX = |X|).
  static Vec3 Var_unitaire(const Vec3& X, const Vec3& dX, double nX);
  // The first min(dim, 3) components of c.
  static Vec3 De(const Coordonnee& c, int dim = 3);
  static Vec3 De(const CoordonneeB& c, int dim = 3);
  // A norm too small to divide by stops with the vector's own message (Coordonnee::Normer).
  static void Verifie_norme(const Vec3& v, double n);

  // R(r) += coef F(i) phi_a, r = (a - 1) m + i, for the nbne nodes and m components.
  static void Ajoute_residu(Vecteur& R, const Vecteur& phi, int nbne, int m, const Coordonnee& F, double coef);
  // K(r, k) += dJ(k) (coef F(i) phi_a) for the nd degrees of freedom: coef carries the weight
  // and the sign.
  static void Ajoute_raideur_dJ(Mat_pleine& K, const Vecteur& phi, int nbne, int m, const Coordonnee& F,
                                const Vecteur& dJ, double coef, int nd);
  // A force F per unit current area whose variations are dF (3 per degree of freedom):
  // R += J w F phi and, when K is given, K -= (J dF + dJ F) w phi.
  static void Ajoute_pression(Vecteur& R, Mat_pleine* K, const Vecteur& phi, int nbne, int m, const Coordonnee& F,
                              const std::vector<double>& dF, double J, const Vecteur* dJ, double w, int nd);

  // Stops unless the base has two vectors in a space of dimension 3: the two-vector
  // message, then texte, the vector count, " dim = " and the dimension.
  static void Verif_base_surface(const BaseB& g, const char* texte);
  // Unit normal n of g1 x g2 (N the cross product, returned norm |N|); a degenerate face
  // stops, lieu ending the message.
  static double Normale(const BaseB& g, double N[3], double n[3], const char* lieu);
  // Variations dn (3 per degree of freedom, grown to 3 nd) of the unit normal for the
  // variations dg of the base, N and nN from Normale.
  static void Var_normale(const BaseB& g, const Tableau<BaseB>& dg, const double N[3], double nN, int nd,
                          std::vector<double>& dn);

  // The force carried by a face: F0 = c1 g1_0 + c2 g2_0 + c3 N0 on the initial base and unit
  // normal, V = c1 g1 + c2 g2 + c3 Nc on the current ones, the force |F0| V / |V|. With the
  // dual base, c1 and c2 are the contravariant components of F0 (the scalar products with
  // g^1_0, g^2_0): the force is F0 on the initial face whatever its size, shape or node
  // order, and its tangential part is carried by the face's stretch. Otherwise c1 and c2
  // are the scalar products with g1_0, g2_0 themselves.
  struct ForceSuiveuse
  {
    double c1 = 0., c2 = 0., c3 = 0.;  // components of F0 on the initial base and unit normal
    Vec3 g1, g2, M, Nc, V, A;          // current base, g1 x g2, its unit vector, V, the force
    double s = 0., nV = 0., nF0 = 0.;  // |M|, |V|, |F0|

    void Calcule(const Coordonnee& F0, double normeF0, const Coordonnee& g1_0, const Coordonnee& g2_0,
                 const Coordonnee& g1c, const Coordonnee& g2c, bool base_duale);
    // Variation of V = c1 g1 + c2 g2 + c3 Nc for the variations dg1, dg2 of the current base.
    Vec3 Variation_V(const Vec3& dg1, const Vec3& dg2) const;
    // Variation of the force A = |F0| V / |V|.
    Vec3 Variation(const Vec3& dg1, const Vec3& dg2) const;
  };

  // The force carried by an edge of a plane: its components on the initial unit tangent
  // and its quarter turn, put back on the current unit tangent and its quarter turn.
  struct ForceLigneSuiveuse
  {
    double c1 = 0., c2 = 0.;  // components of F0 on the initial unit tangent and its quarter turn
    double T[2] = {0., 0.}, N[2] = {0., 0.};  // current unit tangent and its quarter turn
    double g1[2] = {0., 0.};
    double s = 0.;
    double F[2] = {0., 0.};

    void Calcule(const Coordonnee& F0, const Coordonnee& g1_0, const Coordonnee& g1c);
    // Variation of F for the variation dg1 of the current tangent vector.
    void Variation(const Coordonnee& dg1c, double dF[2]) const;
  };
};

#endif
