// Restart record of the bars: ElemMeca's part, the point states, then the section (the
// thickness of the axisymmetric bars) behind the marker "epaisStockeDansElement".

#include <iostream>
#include <string>

#include "elements/bars/BielMemb.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"

// Saves and restores a bar's state as labelled text: the reader takes the items in the very order
// the writer put them, each label as one word. With cas 1 the three section or thickness values
// travel; with cas 2 the one at t+dt does, and the reader copies it to t as well. A change to one
// method needs the matching change in the other.
void BielMemb::Ecriture_base_info(std::ostream& sort, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << K->nom << "::Ecriture_base_info(ostream& sort,int cas)" << " cas= " << cas
                                     << std::endl);
  ElemMeca::Ecriture_bas_inf(sort, cas);
  lesPtIntegMecaInterne.Ecriture_base_info(sort, cas);
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  const char* nom = K->axi ? " epaisseur" : " section";
  if (cas == 1) {
    // A straight bar of section 2 gives "epaisStockeDansElement section0= 2 section_t= 2", and so
    // on; the blank after each "=" is what lets the reader split label from number.
    sort << "\n epaisStockeDansElement " << nom << "0= " << Scalaire(TEMPS_0) << nom << "_t= " << Scalaire(TEMPS_t)
         << nom << "_tdt= " << Scalaire(TEMPS_tdt);
    if (!K->axi) sort << " variation= " << (Variation_scalaire() ? 1 : 0);
  }
  else
    sort << "\n" << nom << "_tdt= " << Scalaire(TEMPS_tdt);
  sort.precision(precision);
}

void BielMemb::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  ElemMeca::Lecture_bas_inf(ent, tabMaillageNoeud, cas);
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << K->nom << "::Lecture_base_info(ostream& sort,int cas)" << " cas= " << cas
                                     << std::endl);
  std::string mot;
  if (cas == 1) {
    ConstTabDdl();
    lesPtIntegMecaInterne.Lecture_base_info(ent, 1);
    ent >> mot;
    // Without the marker the section keeps the values it had, though the word just read is
    // consumed.
    if (mot != "epaisStockeDansElement") return;
    ent >> mot >> Valeur_scalaire(TEMPS_0) >> mot >> Valeur_scalaire(TEMPS_t) >> mot >> Valeur_scalaire(TEMPS_tdt);
    // Same condition as in the writer: an axisymmetric record has no such flag, and reading one
    // would swallow two words of whatever follows.
    if (!K->axi) {
      bool variation = true;
      ent >> mot >> variation;
      Change_variation(variation);
    }
  }
  else {
    lesPtIntegMecaInterne.Lecture_base_info(ent, 2);
    ent >> mot >> Valeur_scalaire(TEMPS_tdt);
    Valeur_scalaire(TEMPS_t) = Valeur_scalaire(TEMPS_tdt);
  }
}
