#ifndef CHARGEHYDRODYNA_H
#define CHARGEHYDRODYNA_H

// The hydrodynamic load that the element bases share: a body moving through a fluid at
// rest feels, at each point of a loaded face (3D), edge (2D) or bar end (1D), a drag along
// its velocity, a transverse force and a fluid friction along its tangential velocity,
// each given by a curve of the speed. The integration over a face or an edge, and the
// contribution of a bar end, add into a residual laid out node after node (the space
// dimension per node) and, for the implicit form, into minus the derivative of the load
// with respect to the degrees of freedom (geometry and velocity together). A point at rest
// gives nothing; the points after it still count. The records of the applied forces, when
// the caller keeps them, are filled along.

#include "containers/Tableau.h"
#include "elements/OutilsCharges.h"
#include "functions/courbes/Courbe1D.h"

class BaseB;
class Coordonnee;
class Deformation;
class Force_hydroDyna;
class Mat_pleine;
class Noeud;
class Vecteur;

class ChargeHydrodyna
{
 public:
  // How the metric and the velocity of a point are taken.
  enum Calcul
  {
    EXPLICITE_T,    // explicit, at t
    EXPLICITE_TDT,  // explicit, at t+dt
    IMPLICITE       // implicit, at t+dt, with the stiffness when it is given
  };

  // The data of one load on one entity.
  struct Donnees
  {
    double rho;        // fluid density
    Courbe1D* frot;    // friction stress against the tangential speed, or null
    Courbe1D* coef_n;  // drag coefficient against the speed, or null
    Courbe1D* coef_t;  // transverse coefficient against the speed, or null
    double lambda;     // load multiplier
    int dim;           // space dimension
    int nbne;          // nodes of the entity
    const char* lieu;  // end of the message of a degenerate entity (names the caller)
  };

  // Integrates the load over the points of D, a face (dim 3) or an edge (dim 2), with the
  // shape values taphi and weights poids of its points: R += the load; with K given
  // (IMPLICITE), K -= its variations for the nd degrees of freedom. enreg, when given,
  // gets the applied forces of each point added (one record per point of D). The
  // temporary tensors are released at the end.
  static void Integre(Deformation& D, const Donnees& d, Calcul calcul, const Tableau<Vecteur>& taphi,
                      const Vecteur& poids, Vecteur& R, Mat_pleine* K, int nd, Tableau<Force_hydroDyna>* enreg);

  // A bar end at node noe of the strain computer D: the drag rho Cn(s) poids(1) along the
  // velocity, spread on the nodes with taphi(1), no jacobian; nothing at rest or without
  // drag curve. With K given (IMPLICITE), K -= its variation with the speed for the nd
  // degrees of freedom. F_n, when given, gets the drag per unit weight added (assigned
  // for IMPLICITE).
  static void Bout(Deformation& D, const Noeud* noe, const Donnees& d, Calcul calcul, const Tableau<Vecteur>& taphi,
                   const Vecteur& poids, Vecteur& R, Mat_pleine* K, int nd, Coordonnee* F_n);

 private:
  using Vec3 = OutilsCharges::Vec3;

  // Quantities of one point, kept for the variations.
  struct Point
  {
    Vec3 g1, g2;                  // base vectors (g2 zero on an edge)
    Vec3 R, N, V, u, t, w, W, X;  // X = u x N, W = u x X (3D)
    double nR, s, Vn, st, c, nW, J, poids;
    Courbe1D::ValDer cf, cn, cl;
    double A_t, A_n, A_l;
  };

  static bool Calcul_point(const Donnees& d, const BaseB& g, const Coordonnee& vit, double J, double poids,
                           bool avec_derivee, Point& p);
  static void Ajoute_point(const Donnees& d, const Point& p, const Vecteur& phi, Force_hydroDyna* enreg, Vecteur& R);
  static void Ajoute_raideur(const Donnees& d, const Point& p, const Vecteur& phi, const Tableau<BaseB>& dg,
                             const Vecteur& dJ, const Tableau<Coordonnee>& dVtab, int nd, Mat_pleine& K);
};

#endif
