// Restart record of the thermal bar: the part common to all elements, the thermal
// element's part, the point state, then the section behind "epaisStockeDansElement"
// (case 1) or the section at t+dt alone (case 2).

#include <iostream>
#include <string>

#include "elements/thermal/BielletteThermi.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"

// Saves and restores one bar's state as labelled text. Both methods go through the common thermal
// part, then the point state, then the section, and reading goes by position, so a value added,
// dropped or moved on one side must be matched on the other. Case 1 restores the three sections
// and the variation flag; case 2 leaves section0 and the flag as the bar already holds them.
void BielletteThermi::Ecriture_base_info(std::ostream& sort, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << "BielletteThermi::Ecriture_base_info(ostream& sort,int cas)"
                                     << " cas= " << cas << std::endl);
  Ecriture_bas_inf(sort, cas);
  lesPtThermiInt.Ecriture_base_info(sort, cas);
  // The caller's precision is kept and put back at the end, so the digits chosen for the section
  // do not affect what is written next.
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  const Sect& s = donnee_specif.section;
  if (cas == 1)
    sort << "\n epaisStockeDansElement " << " section0= " << s.section0 << " section_t= " << s.section_t
         << " section_tdt= " << s.section_tdt << " variation= " << (donnee_specif.variation ? 1 : 0);
  else
    sort << "\n section_tdt= " << s.section_tdt;
  sort.precision(precision);
}

void BielletteThermi::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << "BielletteThermi::Lecture_base_info(ostream& sort,int cas)"
                                     << " cas= " << cas << std::endl);
  Lecture_bas_inf(ent, tabMaillageNoeud, cas);
  std::string mot;
  Sect& s = donnee_specif.section;
  if (cas == 1) {
    // Comes after the common part, which is given the mesh's node table: ConstTabDdl works on the
    // bar's nodes.
    ConstTabDdl();
    lesPtThermiInt.Lecture_base_info(ent, 1);
    ent >> mot;
    // the section record follows its label: any other word means a damaged record, which
    // would shift everything read after it
    KV_VERIF(mot == "epaisStockeDansElement",
             "\n *** erreur en lecture de la section de l'element " << num_elt
                 << " (BielletteThermi): on attendait le mot cle epaisStockeDansElement et on a lu: " << mot
                 << "\n BielletteThermi::Lecture_base_info(..." << std::endl);
    int variation = 1;
    // Each word read into mot is a label such as "section0=", dropped at once: the order of the
    // values decides where they go.
    ent >> mot >> s.section0 >> mot >> s.section_t >> mot >> s.section_tdt >> mot >> variation;
    // Once an extraction fails, the following ones do nothing, so a single test covers the whole
    // group.
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture de la section de l'element "
                              << num_elt << " (BielletteThermi): valeurs illisibles"
                              << "\n BielletteThermi::Lecture_base_info(..." << std::endl);
    donnee_specif.variation = variation != 0;
  }
  else {
    lesPtThermiInt.Lecture_base_info(ent, 2);
    ent >> mot >> s.section_tdt;
    KV_VERIF(!ent.fail(), "\n *** erreur en lecture de la section de l'element "
                              << num_elt << " (BielletteThermi): valeurs illisibles"
                              << "\n BielletteThermi::Lecture_base_info(..." << std::endl);
    // The record holds one section, so t and t+dt restart equal, as after a commit: reading 2.5
    // gives 2.5 at both times.
    s.section_t = s.section_tdt;
  }
}
