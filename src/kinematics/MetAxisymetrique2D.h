#ifndef METAXISYMETRIQUE2D_H
#define METAXISYMETRIQUE2D_H

// Metric of line elements of the meridian half-plane of an axisymmetric calculation. X1 is
// the radius, the circumferential direction is the last axis (index dim_base); g1 runs
// along the line and g2 = 2 Pi r e_dim round the axis (e_dim on the axis), so that the
// two-vector Jacobian integrates over the swept ring. Each node carries dim_base - 1
// position dof: dof a of node j has the index a + (dim_base-1)(j-1).

#include "kinematics/Met_abstraite.h"

class MetAxisymetrique2D : public Met_abstraite
{
 public:
  MetAxisymetrique2D() = default;
  // dim components, two base vectors, the layout (X1..X(dim-1) at each node), the
  // quantities to create and the number of nodes.
  MetAxisymetrique2D(int dim, const DdlElement& tab_ddl, const Tableau<Enum_variable_metrique>& tab_var,
                     int nomb_noeud);
  // The radii are working values of the last point: not copied.
  MetAxisymetrique2D(const MetAxisymetrique2D& a) : Met_abstraite(a) {}
  ~MetAxisymetrique2D() override = default;
  Met_abstraite& operator=(const Met_abstraite& met) override;

  using Met_abstraite::Calcul_d_Mtdt;
  using Met_abstraite::Calcul_giB_0;
  using Met_abstraite::Calcul_giB_t;
  using Met_abstraite::Calcul_giB_tdt;
  void Calcul_d_Mt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud) override;
  void Calcul_d_Mtdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud) override;
  void Calcul_d_Vt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud) override;
  void Calcul_d_Vt(const Noeud* noeud) override;
  void Calcul_d_Vtdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud) override;
  void Calcul_d_Vtdt(const Noeud* noeud) override;
  void Calcul_d_V_moyt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud) override;
  void Calcul_d_V_moyt(const Noeud* noeud) override;
  void Calcul_d_V_moytdt(const Tableau<Noeud*>& tabnoeud, const Vecteur& phi, int nomb_noeud) override;
  void Calcul_d_V_moytdt(const Noeud* noeud) override;
  // Bases; a point that starts on the axis and leaves it stops the run at t and gives a
  // warning at t+dt.
  void Calcul_giB_0(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                      const Vecteur& phi) override;
  // The natural base alone (a normal at a node): it measures no strain, so a point that
  // started on the axis may have left it (a free node of the axis), without a word.
  const BaseB& BaseNat_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi) override;
  const BaseB& BaseNat_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi) override;
  // Velocity gradients: only (1,1), along the line; no circumferential term.
  void Calcul_gradVBB_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud) override;
  void Calcul_gradVBB_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud) override;
  void Calcul_gradVBB_moyen_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi,
                              int nomb_noeud) override;
  void Calcul_gradVBB_moyen_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi,
                                int nomb_noeud) override;
  void D_giB_t(const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi) override;
  void D_giB_tdt(const Mat_pleine& dphi, int nomb_noeud, const Vecteur& phi) override;
  void DgradVBB_t(const Mat_pleine& dphi) override;
  void DgradVBB_tdt(const Mat_pleine& dphi) override;
  void DgradVmoyBB_t(const Mat_pleine& dphi, const Tableau<Noeud*>& tabnoeud) override;
  void DgradVmoyBB_tdt(const Mat_pleine& dphi) override;

  double Rayon_0() const { return rayon_0; }      // radius of the last point at 0
  double Rayon_t() const { return rayon_t; }      // at t
  double Rayon_tdt() const { return rayon_tdt; }  // at t+dt

 private:
  double rayon_0 = 0., rayon_t = 0., rayon_tdt = 0.;  // working values

  // Base at one time from the node coordinates X(r); r the radius of that time.
  template <class G> void Base(G X, const Mat_pleine& dphi, int n, const Vecteur& phi, BaseB& g, double& r);
  void Variation_base(Tableau<BaseB>& d, const Mat_pleine& dphi, int n, const Vecteur& phi) const;
  // Entry a + (dim-1)(j-1) = c phi_j e_a.
  void Variation_point(Tableau<Coordonnee>& d, const Vecteur& phi, int n, double c) const;
  // Entries 1..dim-1 = c e_a.
  void Variation_noeud(Tableau<Coordonnee>& d, double c) const;
  void Gradient(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const BaseB& g, bool a_tdt,
                TenseurBB& grad) const;
  // Each node's mean velocity from its positions at t+dt when it has them, else at t.
  void Gradient_moyen(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const BaseB& g, bool a_tdt,
                      double c, Tableau<Coordonnee>& vm, TenseurBB& grad, BaseB& dV) const;
  void Variation_gradient(const Mat_pleine& dphi, const BaseB& g, Tableau<TenseurBB*>& d) const;
  void Variation_gradient_moyen(const Mat_pleine& dphi, const BaseB& g, const BaseB& dV,
                                const Tableau<BaseB>& dg, double c, Tableau<TenseurBB*>& d) const;
};

#endif
