// Restart record of the 2D elements: ElemMeca's part, the point states, then (plane and
// membrane elements) the thickness of every point. The thicknesses are written with
// 17 significant digits, so that a restart gives them back exactly; a record whose
// thickness block does not read as written stops the run.

#include <iostream>
#include <string>

#include "elements/membrane/ElemMemb2D.h"
#include "frame/GardePrecision.h"
#include "frame/Verif.h"

// Saves and restores the element's state in two forms selected by cas: 1 stores three thicknesses
// per point, 2 only the one at t+dt. Both directions follow the same sequence, because the stream
// is read by position and a part starts where the previous one stopped. The labels belong to the
// format: the reader compares the block's first word and steps over the others one by one, so a
// change to the writing needs the same change in the reading.
void ElemMemb2D::Ecriture_base_info(std::ostream& sort, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << famille->classe << (famille->triangle || famille->axi ? "::" : "::::")
                                     << "Ecriture_base_info(ostream& sort,const int cas)" << " cas= " << cas
                                     << std::endl);
  ElemMeca::Ecriture_bas_inf(sort, cas);
  pti_meca.Ecriture_base_info(sort, cas);
  const Tableau<Epai>* t = Tab_epais_const();
  if (famille->axi || t == nullptr) return;
  GardePrecision p(sort, 17);
  if (cas == 1) {
    sort << "\n epaisStockeDansElement ";
    for (int i = 1; i <= t->Taille(); i++)
      sort << " pti: " << i << " epaisseur0= " << (*t)(i).epaisseur0 << " epaisseur_t= " << (*t)(i).epaisseur_t
           << " epaisseur_tdt= " << (*t)(i).epaisseur_tdt;
  }
  else {
    sort << "\n epaisseur_tdt= ";
    for (int i = 1; i <= t->Taille(); i++) sort << " pti: " << i << "  " << (*t)(i).epaisseur_tdt;
  }
}

void ElemMemb2D::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << famille->classe << "::Lecture_base_info(istream& ent,const "
                                     << "Tableau<Noeud  *> * tabMaillageNoeud,const int cas)" << " cas= " << cas
                                     << std::endl);
  ElemMeca::Lecture_bas_inf(ent, tabMaillageNoeud, cas);
  if (cas == 1) ConstTabDdl();
  pti_meca.Lecture_base_info(ent, cas);
  Tableau<Epai>* t = Tab_epais();
  // Same test as in the writing: without it the next word, which belongs to whatever follows this
  // element, would be consumed.
  if (famille->axi || t == nullptr) return;
  const int nbi = pt_nombres->nbi;
  // The reading counts on nbi, the writing on the table's size, so both must agree for a record to
  // be read whole.
  if (t->Taille() != nbi) t->Change_taille(nbi);
  std::string mot;
  ent >> mot;
  const std::string attendu = cas == 1 ? "epaisStockeDansElement" : "epaisseur_tdt=";
  KV_VERIF(ent && mot == attendu, "\n *** erreur de lecture de l'epaisseur de l'element " << num_elt << " ("
                                      << famille->classe << "): on attendait " << attendu << " et on lit " << mot
                                      << "\n " << famille->classe << "::Lecture_base_info(..." << std::endl);
  int num = 0;
  for (int i = 1; i <= nbi; i++) {
    Epai& e = (*t)(i);
    // A point reads as "pti: 2 epaisseur0= 0.5 epaisseur_t= 0.4 epaisseur_tdt= 0.4"; mot takes up
    // the labels and num must be 2 at the second turn.
    if (cas == 1)
      ent >> mot >> num >> mot >> e.epaisseur0 >> mot >> e.epaisseur_t >> mot >> e.epaisseur_tdt;
    else {
      ent >> mot >> num >> e.epaisseur_tdt;
      // Only one value was stored, so t starts equal to t+dt; epaisseur0 keeps its present value.
      e.epaisseur_t = e.epaisseur_tdt;
    }
    KV_VERIF(ent && num == i, "\n *** erreur de lecture de l'epaisseur du point " << i << " de l'element "
                                  << num_elt << " (" << famille->classe << ") "
                                  << "\n " << famille->classe << "::Lecture_base_info(..." << std::endl);
  }
}
