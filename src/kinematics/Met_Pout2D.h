#ifndef MET_POUT2D_H
#define MET_POUT2D_H

// Metric of the plane beam: a mid-line in a plane (dimension 2) with one natural base
// vector, three nodes, points through the thickness. The normal is rot(a1) normalised
// (rot(x, y) = (-y, x)); the curvature kappa = S . N, S = sum_r D2(r) X_r, comes from the
// second derivatives D2 of the mid-line shape functions at the current point, which the
// strain object hands over with DeriveeSeconde before each mid-line point.

#include "kinematics/Met_PiPoCo.h"

class Met_Pout2D : public Met_PiPoCo
{
 public:
  Met_Pout2D();
  // Dimension, number of base vectors, layout, quantities, number of nodes (passed on).
  Met_Pout2D(int dim_base, int nbvec_base, const DdlElement& tab_ddl,
             const Tableau<Enum_variable_metrique>& tab_var, int nomb_noeud);
  // Copy of the metric; the second derivatives are not shared until DeriveeSeconde.
  Met_Pout2D(const Met_Pout2D& a);
  ~Met_Pout2D() override = default;

  // Refused: stop.
  Met_abstraite& operator=(const Met_abstraite& met) override;
  Met_PiPoCo& operator=(const Met_PiPoCo& met) override;
  // The metric and the reference to the second derivatives.
  virtual Met_Pout2D& operator=(const Met_Pout2D& a);

  // Second derivatives of the mid-line shape functions at the current point (one per
  // node); kept by reference: D2 belongs to the caller and must outlive its use here.
  void DeriveeSeconde(const Vecteur& D2) { d2phi = &D2; }

  // Curvature of the mid-line through the positions X (one per node) and the tangent a1.
  double courbure(const Tableau<Coordonnee>& X, const CoordonneeB& a1, const CoordonneeH& a1H) const;
  // Curvature into curb(1) and its exact variations into dcurb(b)(1), d_a1 the variations
  // of the mid-line base.
  void Dcourbure(const Tableau<Coordonnee>& X, const CoordonneeB& a1, const CoordonneeH& a1H,
                 Tableau<BaseB>& d_a1, Vecteur& curb, TabOper<Vecteur>& dcurb) const;

  using Met_PiPoCo::Calcul_giB_0;
  using Met_PiPoCo::Calcul_giB_t;
  using Met_PiPoCo::Calcul_giB_tdt;
  // g1 = a1 - z kappa a^1 (phi the thickness vector).
  void Calcul_giB_0(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                      const Vecteur& phi) override;
  // dg1 = da1 - z (kappa da^1 + dkappa a^1) over the position degrees of freedom.
  void D_giB_t(const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi) override;
  void D_giB_tdt(const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi) override;
  // Variation of the Jacobian |g1| of the point: g1 . dg1 / |g1| over the position dofs.
  void Djacobien_t() override;
  void Djacobien_tdt() override;
  // N = rot(a1) / |a1|.
  void Calcul_N_0() override;
  void Calcul_N_t() override;
  void Calcul_N_tdt() override;
  const Vecteur& courbure_0(const Tableau<Noeud*>& tabnoeud) override;
  const Vecteur& courbure_t(const Tableau<Noeud*>& tabnoeud) override;
  const Vecteur& courbure_tdt(const Tableau<Noeud*>& tabnoeud) override;
  void Dcourbure_t(const Tableau<Noeud*>& tabnoeud, Vecteur& curb, TabOper<Vecteur>& dcurb) override;
  void Dcourbure_tdt(const Tableau<Noeud*>& tabnoeud, Vecteur& curb, TabOper<Vecteur>& dcurb) override;

 private:
  const Vecteur* d2phi;            // second derivatives at the current point (not owned)
  Tableau<Coordonnee> X_travail;   // node positions of the time being computed (work)

  // Node positions at a time (0 at 0, 1 at t, 2 at t+dt) into X_travail.
  const Tableau<Coordonnee>& Positions(const Tableau<Noeud*>& tabnoeud, int temps);
  static void Normale_plane(const CoordonneeB& a1, Coordonnee& N);
};

#endif
