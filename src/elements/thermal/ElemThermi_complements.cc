// Element complements common to the thermal kinds: density, thermal dilatation, volume
// and volume-and-time integrals; the unit normal at a node.

#include <string>

#include "blocks/Bloc.h"
#include "elements/thermal/ElemThermi.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_type_geom.h"
#include "geometry/Coordonnee.h"
#include "nodes/Noeud.h"

namespace {

// End of the messages of the element complements.
const char* const kLieuCompleteThermi = "\n ElemThermi::Complete_ElemThermi(...\n";

}  // namespace

// Tests the block's first name against four keywords. A match checks the block, stores its data
// and returns this; nullptr means no keyword matched and the element is unchanged.
ElemThermi* ElemThermi::Complete_ElemThermi(BlocGen& bloc, LesFonctions_nD* lesFonctions)
{
  const std::string& mot = bloc.Nom(1);
  if (mot == "masse_volumique")
  {
    Verif_bloc_complement(bloc, 1, 1, kLieuCompleteThermi);
    masse_volumique = bloc.Val(1);
    return this;
  }
  if (mot == "dilatation_thermique")
  {
    Verif_bloc_complement(bloc, 1, 1, kLieuCompleteThermi);
    // Exact comparison: 1.0 switches dilatation on, while any other value, such as 0 or 0.5,
    // switches it off.
    avec_dilatation = (bloc.Val(1) == 1.0);
    return this;
  }
  if (mot == "integrale_sur_volume_")
  {
    Verif_bloc_complement(bloc, 4, 1, kLieuCompleteThermi);
    Ajoute_integrale_volume(bloc, lesFonctions, false, kLieuCompleteThermi);
    return this;
  }
  if (mot == "integrale_sur_vol_et_temps_")
  {
    Verif_bloc_complement(bloc, 4, 1, kLieuCompleteThermi);
    // Same block check as the volume keyword; only the true flag asks for the integral over time
    // as well.
    Ajoute_integrale_volume(bloc, lesFonctions, true, kLieuCompleteThermi);
    return this;
  }
  return nullptr;
}

int ElemThermi::CalculNormale_noeud(Enum_dure temps, const Noeud& noeud, Coordonnee& normale)
{
  // Only surface geometries go on to the metric; for the others the vector is released and 0
  // returned.
  if (Type_geom_generique(id_geom) != SURFACE)
  {
    normale.Libere();
    return 0;
  }
  return Normale_au_noeud(*metrique, temps, noeud, normale, "\n ElemThermi::CalculNormale_noeud(...",
                          "\n ElemThermi::CalculNormale_noeud(Enum_dure temps... \n");
}
