// Restart records of the SFE shells.

#include <iostream>

#include "elements/sfe/SfeMembT.h"
#include "frame/Verif.h"

void SfeMembT::Lecture_base_info(std::istream&, const Tableau<Noeud*>*, int)
{
  KV_ARRET("\n operation non encore disponible pour les elements SFE: Lecture_base_info" << std::endl);
}
void SfeMembT::Ecriture_base_info(std::ostream&, int)
{
  KV_ARRET("\n operation non encore disponible pour les elements SFE: Ecriture_base_info" << std::endl);
}
