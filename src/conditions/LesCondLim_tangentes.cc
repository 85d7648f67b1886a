// Tangent conditions on the edges of SFE shells: the manager hands them to the elements
// that own the edges when they start to apply, and lifts them when they stop.

#include <iostream>

#include "conditions/LesCondLim.h"
#include "elements/sfe/SfeMembT.h"
#include "frame/Sortie.h"
#include "geometry/Coordonnee3.h"
#include "mesh/LesMaillages.h"
#include "nodes/ReferenceAF.h"

void LesCondLim::Tangente_aux_elements(LesMaillages* lesMail, const ReferenceAF& ref, DdlLim& cond, bool actif,
                                       double temps)
{
  Coordonnee3 vect;
  if (actif)
    for (int i = 1; i <= 3 && i <= cond.Taille(); ++i) vect(i) = cond.ElemLim_const(i).Valeur();
  const EnuTypeCL type = actif ? TANGENTE_CL : RIEN_TYPE_CL;
  for (int j = 1; j <= ref.Taille(); ++j)
  {
    Element& el = lesMail->Element_LesMaille(ref.Nbmaille(), ref.NumeroElem(j));
    SfeMembT* sfe = dynamic_cast<SfeMembT*>(&el);
    if (sfe == nullptr)
    {
      std::cout << "\n erreur: une condition de type TANGENTE_CL ne s'applique qu'aux elements SFE, "
                << " et non a l'element=  ";
      el.Affiche(1);
      std::cout << " condition limite : ";
      cond.Affiche();
      std::cout << "\n LesCondLim::Tangente_aux_elements(... " << std::endl;
      Sortie(1);
    }
    sfe->DefCondLim(type, vect, ref.NumeroFA(j));
  }
  cond.Validation(temps);
}
