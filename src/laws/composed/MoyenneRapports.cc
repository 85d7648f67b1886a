/*
 * Gives the variation per ddl of a held law's ratio, copied from the law or built from its slope,
 * and leaves d untouched when there is no ratio.
 */
#include "laws/composed/MoyenneRapports.h"

#include "laws/framework/Loi_comp_abstraite.h"
#include "tensors/ordre2/Tenseur.h"

bool MoyenneRapports::Variation_epaisseur_terme(const Loi_comp_abstraite& loi, Loi_comp_abstraite::SaveResul* s,
                                               const TenseurHH& sigHH, const Tableau<TenseurHH*>& d_sigHH,
                                               const TenseurBB& gijBB, const Tableau<TenseurBB*>& d_gijBB,
                                               Vecteur& d)
{
  double r = 0., pente = 0.;
  if (!loi.Rapport_epaisseur(s, r, pente)) return false;
  const int n = d_sigHH.Taille();
  if (d.Taille() != n) d.Change_taille(n);
  const Vecteur* propre = loi.d_Rapport_epaisseur(s);
  // A variation whose size differs from that of d_sigHH is passed over in favour of the slope
  // formula.
  if (propre != nullptr && propre->Taille() == n) {
    d = *propre;
    return true;
  }
  // the slope is that of the law's own trace sigma^ij g_ij
  for (int l = 1; l <= n; l++) d(l) = pente * ((*d_sigHH(l) && gijBB) + (sigHH && *d_gijBB(l)));
  return true;
}
