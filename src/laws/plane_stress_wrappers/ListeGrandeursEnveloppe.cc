/*
 * Copies one of the three individual energies at t into an entry of a quantity's scalar table,
 * selected by the quantity's type.
 */
#include "laws/plane_stress_wrappers/ListeGrandeursEnveloppe.h"

#include "points/EnergieMeca.h"
#include "quantities/Tab_Grandeur_scalaire.h"

bool ListeGrandeursEnveloppe::Energie_individuelle(TypeQuelconque& q, int n, const EnergieMeca& energ_t)
{
  // Run only from a matching case, so a quantity of another type is left untouched and uncast.
  auto scalaire = [&]() -> double& { return dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(n); };
  switch (q.EnuTypeQuelconque().EnumTQ())
  {
    case ENERGIE_ELASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T: scalaire() = energ_t.EnergieElastique(); return true;
    case ENERGIE_PLASTIQUE_INDIVIDUELLE_A_CHAQUE_LOI_A_T: scalaire() = energ_t.DissipationPlastique(); return true;
    case ENERGIE_VISQUEUSE_INDIVIDUELLE_A_CHAQUE_LOI_A_T: scalaire() = energ_t.DissipationVisqueuse(); return true;
    default: return false;
  }
}
