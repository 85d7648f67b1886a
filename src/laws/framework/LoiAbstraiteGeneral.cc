#include "laws/framework/LoiAbstraiteGeneral.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "enums/EnumCourbe1D.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"

LoiAbstraiteGeneral::LoiAbstraiteGeneral()
    : identifiant_loi(RIEN_COMP), dimension(0), categorie(RIEN_CATEGORIE_LOI_COMP), type_ddl(NU_DDL)
{
}

LoiAbstraiteGeneral::LoiAbstraiteGeneral(Enum_comp id_compor, int dimension_loi,
                                         Enum_categorie_loi_comp id_categorie, Enum_ddl type_de_ddl)
    : identifiant_loi(id_compor), dimension(dimension_loi), categorie(id_categorie), type_ddl(type_de_ddl)
{
}

LoiAbstraiteGeneral::LoiAbstraiteGeneral(const std::string& nom, int dimension_loi,
                                         Enum_categorie_loi_comp id_categorie, Enum_ddl type_de_ddl)
    : identifiant_loi(Id_nom_comp(nom)), dimension(dimension_loi), categorie(id_categorie), type_ddl(type_de_ddl)
{
}

LoiAbstraiteGeneral::~LoiAbstraiteGeneral() = default;

int LoiAbstraiteGeneral::TestComplet()
{
  int ret = 1;
  if (identifiant_loi == RIEN_COMP)
  {
    std::cout << " \n identificateur de la loi de comportement non défini " << std::endl;
    ret = 0;
  }
  if (dimension == 0)
  {
    // RIEN_COMP has a printable keyword, so an undefined law is reported, not stopped
    std::cout << " \n  la dimension de la loi " << Nom_comp(identifiant_loi) << " n'est pas défini "
              << "\n ";
    ret = 0;
  }
  return ret;
}

void LoiAbstraiteGeneral::Modif_comp_tangent_simplifie(bool)
{
  std::cout << "erreur, non défini pour cette loi ";
  Affiche();
  Sortie(1);
}

bool LoiAbstraiteGeneral::Test_loi_simplife()
{
  std::cout << "erreur, non défini pour cette loi ";
  Affiche();
  Sortie(1);
}

Enum_comp_3D_CP_DP_1D LoiAbstraiteGeneral::Comportement_3D_CP_DP_1D()
{
  return Comp_3D_CP_DP_1D(identifiant_loi);
}

std::string LoiAbstraiteGeneral::Nom_comport() const { return Nom_comp(identifiant_loi); }

void LoiAbstraiteGeneral::Ecrit_base_info_loi(std::ostream& sort, int cas)
{
  if (cas != 1)
    return;
  sort << "\n type_de_loi_de_comportement: " << Nom_comp(identifiant_loi) << " "
       << " dimension " << dimension << " "
       << " categorie: " << Nom_categorie_loi_comp(categorie) << " ";
}

void LoiAbstraiteGeneral::Lect_base_info_loi(std::istream& ent, int cas, LesReferences&, LesCourbes1D&,
                                             LesFonctions_nD&)
{
  if (cas != 1)
    return;
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "type_de_loi_de_comportement:", "\n erreur en lecture d'une loi de comportement, nom lu: "
                                                      << mot << "\n LoiAbstraiteGeneral::Lect_base_info_loi (...");
  std::string nom_loi, nom_cat;
  int dim = -1;
  ent >> nom_loi >> mot >> dim >> mot >> nom_cat;
  // the dimension sizes tables of the laws: only 0 to 4 is a dimension
  KV_VERIF(!ent.fail() && dim >= 0 && dim <= 4,
           "\n erreur en lecture d'une loi de comportement, dimension illisible ou hors de [0,4] "
               << "\n LoiAbstraiteGeneral::Lect_base_info_loi (...");
  identifiant_loi = Id_nom_comp(nom_loi);
  dimension = dim;
  categorie = Id_nom_categorie_loi_comp(nom_cat.c_str());
}

Courbe1D* LoiAbstraiteGeneral::Lecture_courbe(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D)
{
  std::string nom;
  *(entreePrinc->flot_donnee) >> nom;
  lesCourbes1D.Verif_nom_ou_type(nom, *entreePrinc, "** lecture d'une courbe d'une loi de comportement **");
  if (lesCourbes1D.Existe(nom))
    return lesCourbes1D.Trouve(nom);
  // a curve kind: the curve is defined in place and belongs to the law
  std::unique_ptr<Courbe1D> courbe(Courbe1D::New_Courbe1D("_", Id_Nom_Courbe1D(nom)));
  courbe->LectDonnParticulieres_courbes("_", entreePrinc);
  lesCourbes1D.Lien_courbe(courbe.get());
  return courbe.release();
}
