#ifndef MET_BIELLETTE_H
#define MET_BIELLETTE_H

// Metric of one-dimensional line elements (bars, line boundary elements): one natural base
// vector along the element in a space of dimension 1, 2 or 3; the Jacobian is its length.
// Everything else is the general metric's.

#include "kinematics/Met_abstraite.h"

class Met_biellette : public Met_abstraite
{
 public:
  Met_biellette() = default;
  // dim components, one base vector, the element's layout, the quantities to create and
  // the number of nodes.
  Met_biellette(int dim, const DdlElement& tab_ddl, const Tableau<Enum_variable_metrique>& tab_var,
                int nomb_noeud);
  Met_biellette(const Met_biellette&) = default;
  ~Met_biellette() override = default;
  // The general assignment.
  Met_abstraite& operator=(const Met_abstraite& met) override;

  using Met_abstraite::Calcul_giB_0;
  using Met_abstraite::Calcul_giB_t;
  using Met_abstraite::Calcul_giB_tdt;
  // g1(i) = sum_k dphi(1,k) X_k(i) at 0, t, t+dt (phi unused).
  void Calcul_giB_0(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_t(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                    const Vecteur& phi) override;
  void Calcul_giB_tdt(const Tableau<Noeud*>& tabnoeud, const Mat_pleine& dphi, int nomb_noeud,
                      const Vecteur& phi) override;
  // dJ/dq_r = (g1 . dg1_r) / J over the position dof of the layout; after the base, its
  // variation and the Jacobian of the same time.
  void Djacobien_t() override;
  void Djacobien_tdt() override;
};

#endif
