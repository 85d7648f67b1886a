// The volume integrals add no allocation to the element loops once warm: a hexahedron
// with integrals of a position, of a strain component, of the stress deviator's norm and
// of functions (one constant, one of a scalar result, one of a position coordinate and a
// stress component, which go through the tensor results), over the volume and over volume
// and time, evaluated implicitly and explicitly, committed and rolled back. (Results
// built on principal values, the Mises stress among them, get those values from the
// tensors as a new point: they allocate.) Counted by the global operator new that this
// folder's test program replaces (CompteurAllocations.cc), each test in a process of its
// own.

#include <gtest/gtest.h>

#include <string>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "blocks/Bloc.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

void Integrale(hexatest::Element1& e, LesFonctions_nD& f, const char* mot, const char* genre, const char* quoi,
               const char* nom, double index)
{
  BlocGen b(4, 1);
  b.Change_nom(1, mot);
  b.Change_nom(2, genre);
  b.Change_nom(3, quoi);
  b.Change_nom(4, nom);
  b.Change_val(1, index);
  ASSERT_EQ(e.el->Complete(b, &f), e.el.get());
}

TEST(AllocationsIntegrales, BouclesAvecIntegralesSansAllocationUneFoisChaudes)
{
  // the element first: the functions are read in its space dimension
  hexatest::Element1 e(hexatest::Genres()[0], hexatest::Distordu);
  FichierCourbes fichier("les_fonctions_nD\n"
                         "un FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1\nfin_parametres_fonction_expression_litterale_\n"
                         "deux FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= Q_sig\n"
                         "  fct= 1, 2*Q_sig\nfin_parametres_fonction_expression_litterale_\n"
                         "typee FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1 un_argument= SIG11\n"
                         "  fct= X1*SIG11\nfin_parametres_fonction_expression_litterale_\n"
                         "resultats\n");
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  kvtest::CaptureCout([&] { fonctions.Lecture(*fichier.lecteur); });

  e.pa.Modif_temps(1., 0.1);
  for (const char* mot : {"integrale_sur_volume_", "integrale_sur_vol_et_temps_"}) {
    Integrale(e, fonctions, mot, "un_ddl_etendu_", "X1", "x1", 1);
    Integrale(e, fonctions, mot, "un_ddl_etendu_", "Q_sig", "q_sig", 2);
    Integrale(e, fonctions, mot, "un_ddl_etendu_", "Green-Lagrange11", "gl11", 3);
    Integrale(e, fonctions, mot, "une_fonction_nD_", "un", "un", 4);
    Integrale(e, fonctions, mot, "une_fonction_nD_", "deux", "deux", 5);
    Integrale(e, fonctions, mot, "une_fonction_nD_", "typee", "typee", 6);
  }
  hexatest::M3 F = hexatest::Identite();
  F[0][0] = 1.02;
  F[1][0] = 0.05;
  e.Deforme(F);
  auto passe = [&] {
    e.el->Calcul_implicit(e.pa);
    e.el->CalculResidu_tdt(e.pa);
    e.el->CalculResidu_t(e.pa);
    e.el->TdtversT();
    e.el->Calcul_implicit(e.pa);
    e.el->TversTdt();
  };
  for (int i = 0; i < 2; i++) passe();  // warm-up
  const long avant = nb_allocations;
  for (int i = 0; i < 3; i++) passe();
  EXPECT_EQ(nb_allocations - avant, 0);

  // the integrals and the volume of one evaluation (a roll back gives back the volume of the
  // commit, the volume integrals staying those of the last evaluation)
  e.el->Calcul_implicit(e.pa);
  const Tableau<TypeQuelconque>& vol = *e.el->Integ_vol_typeQuel();
  EXPECT_NEAR(vol(4).GrandeurNumOrdre(1), e.el->Volume(), 1e-14);
  EXPECT_GT(vol(2).GrandeurNumOrdre(1), 0.);
  EXPECT_NEAR(vol(5).GrandeurNumOrdre(2), 2. * vol(2).GrandeurNumOrdre(1), 1e-12);
  EXPECT_NE(vol(6).GrandeurNumOrdre(1), 0.);
  // the counter sees an allocation
  const long avant_new = nb_allocations;
  kvtest::Allocation_visible();
  EXPECT_GT(nb_allocations, avant_new);
}

}  // namespace
