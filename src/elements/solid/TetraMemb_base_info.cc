// Restart record of the tetrahedra: the mechanical element's section followed by the
// point states; the family adds nothing of its own.

#include <iostream>

#include "elements/solid/TetraMemb.h"
#include "frame/Verif.h"

void TetraMemb::Ecriture_base_info(std::ostream& sort, int cas)
{
  // The mechanical section goes out before cas is checked here, and the point states come last;
  // Lecture_base_info must consume the stream in this same order.
  ElemMeca::Ecriture_bas_inf(sort, cas);
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << "TetraMemb::Ecriture_base_info(ostream& sort,const int cas)" << " cas= " << cas
                                     << "\n");
  lesPtIntegMecaInterne.Ecriture_base_info(sort, cas);
}

void TetraMemb::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  ElemMeca::Lecture_bas_inf(ent, tabMaillageNoeud, cas);
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << "TetraMemb::Lecture_base_info(istream& ent,const "
                                     << "Tableau<Noeud  *> * tabMaillageNoeud,const int cas)" << " cas= " << cas
                                     << "\n");
  // Only case 1 sets up the nodes' degrees of freedom. It comes after the base section has been
  // read and before the point states.
  if (cas == 1) ConstTabDdl();
  lesPtIntegMecaInterne.Lecture_base_info(ent, cas);
}
