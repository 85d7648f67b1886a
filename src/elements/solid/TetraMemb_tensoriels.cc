// Typed point values of the tetrahedra for the output layers.

#include <iostream>

#include "elements/solid/TetraMemb.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

void TetraMemb::ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg)
{
  const int cas = Cas_sortie();
  // A zero case means that no result has been computed yet, so the request ends in Sortie(1) after
  // the warning; the two flags behind the decision are printed only above print level 3.
  if (cas == 0) {
    std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
              << " pour inialiser les conteneurs des tenseurs  resultats ";
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n cas non prévu, unefois->dualSortTetra= " << unefois->dualSortTetra
                << " unefois->CalimpPrem= " << unefois->CalimpPrem
                << "\n TetraMemb::ValTensorielle_a_diff_temps(Enum_dure enu_t...";
    Sortie(1);
  }
  // The case found above is passed on, so the common routine works from the same decision.
  Valeurs_Tensorielles(absolue, temps, enu, iteg, cas);
}
