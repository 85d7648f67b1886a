// Results of the thermal bar: before any computation of the kind (in a process of its
// own) the printout is its banner alone and the point values stop the run; after the
// first implicit computation the printout gives the points; the bar's section quantities.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BielThermiEssai.h"
#include "enums/Ddl_enum_etendu.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

using namespace bielthermitest;

namespace {

Coordonnee Axe_resultats()
{
  Coordonnee e(3);
  e(1) = 0.8;
  e(2) = 0.6;
  return e;
}

TEST(BielThermiPremierCalcul, SortiesAvantEtApres)
{
  Espace3 esp;
  LoiThermique loi(2.);
  Barreau b(1, 1., Axe_resultats(), 0.5, 1., loi.loi);
  BielletteThermi& el = *b.barres[0];
  const std::string banniere =
      "\n" + std::string(66, '*') + "\n Element bielette (2 noeuds 1 point d'integration) \n" + std::string(66, '*');
  std::ostringstream avant;
  Tableau<std::string> tab;
  el.AfficheVarDual(avant, tab);
  EXPECT_EQ(avant.str(), banniere);
  List_io<Ddl_enum_etendu> enu;
  enu.push_back(Ddl_enum_etendu(TEMP));
  KV_EXPECT_STOP(el.Valeur_a_diff_temps(true, TEMPS_tdt, enu, 1),
                 "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
                 " pour inialiser les conteneurs des tenseurs  resultats ");
  List_io<TypeQuelconque> li;
  KV_EXPECT_STOP(el.ValTensorielle_a_diff_temps(true, TEMPS_tdt, li, 1),
                 "\n warning: les grandeurs ne sont pas calculees");

  Vecteur T(2);
  T(1) = 1.;
  T(2) = 3.;
  b.Temperatures(T);
  el.Calcul_implicit(b.pa);
  std::ostringstream apres;
  el.AfficheVarDual(apres, tab);
  EXPECT_EQ(apres.str().rfind(banniere, 0), 0u);
  EXPECT_NE(apres.str().find("Point d'integration [[[ 1 ]]]"), std::string::npos) << apres.str();
  EXPECT_EQ(BielletteThermi::unefois.dualSortbiel, 1);
  EXPECT_NEAR(el.Valeur_a_diff_temps(true, TEMPS_tdt, enu, 1)(1), 2., 1e-13);
  EXPECT_EQ(BielletteThermi::unefois.dualSortbiel, 1);
}

TEST(BielletteThermi, GrandeursDeSection)
{
  Espace3 esp;
  LoiThermique loi(2.);
  Barreau b(1, 1., Axe_resultats(), 0.5, 1., loi.loi);
  BielletteThermi& el = *b.barres[0];
  List_io<TypeQuelconque> li = el.Les_types_particuliers_internes(true);
  ASSERT_GE(li.size(), 2u);
  auto it = li.end();
  --it;
  EXPECT_EQ(it->EnuTypeQuelconque().EnumTQ(), SECTION_MOY_FINALE);
  --it;
  EXPECT_EQ(it->EnuTypeQuelconque().EnumTQ(), SECTION_MOY_INITIALE);
  Vecteur T(2, 4.);
  b.Temperatures(T);
  el.Calcul_implicit(b.pa);
  List_io<TypeQuelconque> demande;
  const Grandeur_scalaire_double s(0.);
  demande.push_back(TypeQuelconque(SECTION_MOY_INITIALE, SIG11, s));
  demande.push_back(TypeQuelconque(SECTION_MOY_FINALE, SIG11, s));
  for (TypeQuelconque& q : demande) q.Active();
  el.Grandeur_particuliere(true, demande, 1);
  for (TypeQuelconque& q : demande)
    EXPECT_EQ(*static_cast<Grandeur_scalaire_double*>(q.Grandeur_pointee())->ConteneurDouble(), 0.5);
}

}  // namespace
