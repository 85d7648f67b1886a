/*
 * Delegates the natural base to the general metric with a single base vector, then differentiates
 * the length from that base, its variation and the Jacobian already stored for the same time.
 */
#include "kinematics/Met_biellette.h"

Met_biellette::Met_biellette(int dim, const DdlElement& tab, const Tableau<Enum_variable_metrique>& tabv,
                             int nbne)
  : Met_abstraite(dim, 1, tab, tabv, nbne, 0)
{
}

Met_abstraite& Met_biellette::operator=(const Met_abstraite& met)
{
  return Met_abstraite::operator=(met);
}

void Met_biellette::Calcul_giB_0(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  Met_abstraite::Calcul_giB_0(tab, dphi, n, phi);
}

void Met_biellette::Calcul_giB_t(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  Met_abstraite::Calcul_giB_t(tab, dphi, n, phi);
}

void Met_biellette::Calcul_giB_tdt(const Tableau<Noeud*>& tab, const Mat_pleine& dphi, int n, const Vecteur& phi)
{
  Met_abstraite::Calcul_giB_tdt(tab, dphi, n, phi);
}

namespace {
void VariationLongueur(const BaseB& g, const Tableau<BaseB>& dg, double J, int n, Vecteur& dJ)
{
  const CoordonneeB& g1 = g(1);
  // Follows from J = |g1|, so J must not be zero. With g1 = (3, 4), J = 5 and dg1 = (0.5, 0), the
  // derivative is 0.3.
  for (int r = 1; r <= n; r++) dJ(r) = g1.ScalBB(dg(r)(1)) / J;
}
}  // namespace

void Met_biellette::Djacobien_t()
{
  VariationLongueur(*giB_t, *d_giB_t, jacobien_t, tab_ddl.NbDdl_famille(X1), d_jacobien_t);
}

void Met_biellette::Djacobien_tdt()
{
  VariationLongueur(*giB_tdt, *d_giB_tdt, jacobien_tdt, tab_ddl.NbDdl_famille(X1), d_jacobien_tdt);
}
