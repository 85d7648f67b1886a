#ifndef METAXISYMETRIQUE3D_H
#define METAXISYMETRIQUE3D_H

// Metric of axisymmetric surface elements drawn in the meridian half-plane: space of
// dimension 3, g1 and g2 the in-plane derivatives of the position, g3 = 2 Pi r e_3 round
// the axis ((0,0,1) on the axis). X1 is the radius; each node carries X1 and X2, dof a of
// node j having the index a + 2(j-1).

#include "kinematics/Met_abstraite.h"

class MetAxisymetrique3D : public Met_abstraite
{
 public:
  MetAxisymetrique3D() = default;
  // Dimension 3, three base vectors, the layout (X1, X2 at each node), the quantities to
  // create and the number of nodes.
  MetAxisymetrique3D(const DdlElement& tab_ddl, const Tableau<Enum_variable_metrique>& tab_var, int nomb_noeud);
  MetAxisymetrique3D(const MetAxisymetrique3D&) = default;
  ~MetAxisymetrique3D() override = default;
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
  // Bases; a point that starts on the axis and leaves it stops the run at t and at t+dt.
  void Calcul_giB_0(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                      const Vecteur& phi) override;
  // The natural base alone (a normal at a node): it measures no strain, so a point that
  // started on the axis may have left it (a free node of the axis).
  const BaseB& BaseNat_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi) override;
  const BaseB& BaseNat_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi) override;
  // Natural and dual bases (the search of a point in the element, which measures no strain
  // either: a point that started on the axis may have left it); at a point a rounding
  // off the axis the dual base comes from the meridian metric and g33 apart.
  void BaseND_0(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi, BaseB& giB,
                BaseH& giH) override;
  void BaseND_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi, BaseB& giB,
                BaseH& giH) override;
  void BaseND_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, const Vecteur& phi, BaseB& giB,
                  BaseH& giH) override;
  // Velocity gradients: in-plane columns only, row and column 3 zero.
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

 private:
  // Base at one time from the node coordinates X(k).
  template <class G> void Base(G X, const Mat_pleine& dphi, int n, const Vecteur& phi, BaseB& g) const;
  void Variation_base(Tableau<BaseB>& d, const Mat_pleine& dphi, int n, const Vecteur& phi) const;
  void Variation_point(Tableau<Coordonnee>& d, const Vecteur& phi, int n, double c) const;
  void Variation_noeud(Tableau<Coordonnee>& d, double c) const;
  void Gradient(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const BaseB& g, bool a_tdt,
                TenseurBB& grad) const;
  // Mean velocities: from the positions at t+dt when the node has them (always at t+dt).
  void Gradient_moyen(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const BaseB& g, bool a_tdt,
                      double c, Tableau<Coordonnee>& vm, TenseurBB& grad, BaseB& dV) const;
  void Variation_gradient(const Mat_pleine& dphi, const BaseB& g, Tableau<TenseurBB*>& d) const;
  void Variation_gradient_moyen(const Mat_pleine& dphi, const BaseB& g, const BaseB& dV,
                                const Tableau<BaseB>& dg, double c, Tableau<TenseurBB*>& d) const;
};

#endif
