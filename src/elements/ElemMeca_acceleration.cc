// Acceleration containers of the metric, asked for when a dynamic algorithm adds the
// acceleration degrees of freedom.

#include "elements/ElemMeca.h"

#include "containers/Tableau.h"
#include "enums/Enum_variable_metrique.h"
#include "kinematics/Met_abstraite.h"

void ElemMeca::Active_conteneurs_metrique_acceleration()
{
  if (metrique == nullptr || metrique->Existe_conteneur_acceleration())
    return;
  Tableau<Enum_variable_metrique> tab(3);
  tab(1) = igamma0;
  tab(2) = igammat;
  tab(3) = igammatdt;
  metrique->PlusInitVariables(tab);
}
