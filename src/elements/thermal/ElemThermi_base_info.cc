// The thermal element's section of the restart record.

#include <iomanip>
#include <iostream>
#include <string>

#include "elements/thermal/ElemThermi.h"
#include "enums/Enum_StabHourglass.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"

namespace {

// Heading, then each present record of a per-point table, the labels of the points after
// the first indented by retrait blanks; nothing when entry 1 is absent.
template <class R>
void Ecrit_table_thermi(std::ostream& sort, int cas, const Tableau<R*>& tab, const char* entete, int retrait)
{
  if (tab.Taille() == 0 || tab(1) == nullptr) return;
  sort << entete;
  for (int i = 1; i <= tab.Taille(); ++i)
    if (tab(i) != nullptr)
    {
      if (i > 1) sort << "\n" << std::string(retrait, ' ');
      sort << "pt_int= " << i << " ";
      tab(i)->Ecriture_base_info(sort, cas);
    }
}

// Reads it back: the label of each present point must carry its number.
template <class R>
void Lit_table_thermi(std::istream& ent, int cas, const Tableau<R*>& tab, int num_elt)
{
  if (tab.Taille() == 0 || tab(1) == nullptr) return;
  std::string mot;
  ent >> mot;
  for (int i = 1; i <= tab.Taille(); ++i)
    if (tab(i) != nullptr)
    {
      int num = 0;
      ent >> mot >> num;
      KV_VERIF(ent && num == i, "\n *** erreur en lecture des donnees du point d'integration " << i
                                    << " de l'element " << num_elt << ": on a lu " << mot << " " << num
                                    << "\n ElemThermi::Lecture_bas_inf (istream& ent,const int cas)\n");
      tab(i)->Lecture_base_info(ent, cas);
    }
}

}  // namespace

void ElemThermi::Ecriture_bas_inf(std::ostream& sort, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << "ElemThermi::Ecriture_bas_inf(ostream& sort,const int cas)"
                                     << " cas= " << cas << "\n");
  Ecri_bas_inf_element(sort, cas);
  sort << std::setprecision(ParaGlob::NbdigdoCA());
  if (cas == 1)
  {
    sort << "masse_volumique " << masse_volumique << " " << "\n";
    sort << "dilatation_thermique " << (avec_dilatation ? 1 : 0) << " ";
    sort << "\n hourglass: " << Nom_StabHourglass(static_cast<Enum_StabHourglass>(type_hourglass)) << " ";
  }
  if (erreur_flux != nullptr)
    sort << "erreur_de_densite_de_flux " << *erreur_flux << " " << "\n";
  else
    sort << "pas_d'erreur_de_densite_de_flux \n";
  Ecrit_table_thermi(sort, cas, save_loi_meca, " data_spec_loi_comp_meca ", 25);
  Ecrit_table_thermi(sort, cas, save_loi_thermo, " data_spec_loi_comp_ThemoPhysique ", 23);
  Ecrit_table_thermi(sort, cas, save_defo, " data_spec_def ", 15);
  sort << "\n ";
  for (int i = 1; i <= energies_t.Taille(); ++i) sort << energies_t(i) << " ";
}

void ElemThermi::Lecture_bas_inf(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << "ElemThermi::Lecture_bas_inf (istream& ent,const int cas)"
                                     << " cas= " << cas << "\n");
  Lect_bas_inf_element(ent, tabMaillageNoeud, cas);
  std::string mot;
  if (cas == 1)
  {
    int dilatation = 0;
    ent >> mot >> masse_volumique >> mot >> dilatation >> mot >> mot;
    avec_dilatation = (dilatation == 1);
    type_hourglass = Id_Nom_StabHourglass(mot.c_str());
  }
  ent >> mot;
  if (mot == "erreur_de_densite_de_flux")
  {
    if (erreur_flux == nullptr) erreur_flux = new double(0.);
    ent >> *erreur_flux;
  }
  Lit_table_thermi(ent, cas, save_loi_meca, num_elt);
  Lit_table_thermi(ent, cas, save_loi_thermo, num_elt);
  Lit_table_thermi(ent, cas, save_defo, num_elt);
  for (int i = 1; i <= energies_t.Taille(); ++i)
  {
    ent >> energies_t(i);
    KV_VERIF(ent, "\n *** erreur en lecture de l'energie du point d'integration " << i << " de l'element "
                                                                                 << num_elt
                                                                                 << "\n ElemThermi::Lecture_bas_inf (istream& ent,const int cas)\n");
  }
}
