/*
 * Gives the null laws their reading, display and restart code: the methods add at most the law's
 * own text and leave the rest to the base class. Restart writing and reading mirror each other, so
 * a change to one must be made in the other.
 */
#include "laws/framework/Loi_rien_commun.h"

#include <fstream>
#include <iostream>
#include <string>

#include "frame/UtilLecture.h"

Loi_rien_commun::Loi_rien_commun(Enum_comp id, int dimension_loi, const char* nom_c, const char* ligne,
                                 const char* nom_r, double h)
    : Loi_comp_abstraite(id, CAT_THERMO_MECANIQUE, dimension_loi),
      nom_classe(nom_c),
      ligne_affichage(ligne),
      nom_restart(nom_r),
      hsurh0(h)
{
}

void Loi_rien_commun::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D&,
                                                  LesFonctions_nD& lesFonctionsnD)
{
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, false);
}

void Loi_rien_commun::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::ofstream* sort = entreePrinc.Commande_pointInfo();
  // Without a stream only the title is skipped; the common block is still called.
  if (sort != nullptr) *sort << "\n# .......  loi de comportement " << nom_classe << " ........";
  Info_commande_don_LoisDeComp(entreePrinc);
}

void Loi_rien_commun::Affiche() const
{
  std::cout << ligne_affichage;
  Affiche_don_classe_abstraite();
}

void Loi_rien_commun::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  if (cas == 1) sort << nom_restart;
  Ecriture_don_base_info(sort, cas);
}

void Loi_rien_commun::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                            LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    std::string nom;
    // The name is read only to move past it, so that the common data start at the right word. It
    // must therefore contain no inner blank.
    ent >> nom;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}
