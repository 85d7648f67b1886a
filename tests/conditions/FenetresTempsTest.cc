// Window bounds of the conditions given by nD functions, and the validation of activity.

#include <gtest/gtest.h>

#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "conditions/DdlLim.h"
#include "conditions/FenetresTemps.h"
#include "containers/Tableau.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Coordonnee.h"
#include "nodes/LesReferences.h"
#include "nodes/Noeud.h"
#include "nodes/ReferenceNE.h"

namespace {

// Functions: two constants, one of the position X1, one with two values; then conditions
// (the records after the section's end keyword).
struct Fenetres
{
  Fenetres()
      : f("les_fonctions_nD\n"
          "debut FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.25\nfin_parametres_fonction_expression_litterale_\n"
          "fin FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.75\nfin_parametres_fonction_expression_litterale_\n"
          "position FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1\n"
          "  fct= 2*X1\nfin_parametres_fonction_expression_litterale_\n"
          "deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\nfin_parametres_fonction_expression_litterale_\n"
          "resultats\n"
          "N_bord UX TEMPS_MINI= fct_nD: debut TEMPS_MAXI= fct_nD: fin\n"
          "N_bord UY TEMPS_MAXI= fct_nD: position\n"
          "N_bord UZ TEMPS_MINI= 1 TEMPS_MAXI= fct_nD: deux\n"
          "N_vide UX\n"
          "A_arete typeCL_= TANGENTE_CL 'UX= 1' 'UY= 0' 'UZ= 0'\n"),
        fonctions(&courbes)
  {
    kvtest::CaptureCout([&] {
      fonctions.Lecture(*f.lecteur);
      tab.Change_taille(5);
      for (int i = 1; i <= 5; ++i)
      {
        f.lecteur->NouvelleDonnee();
        tab(i).Lecture(*f.lecteur);
      }
    });
    Tableau<int> noeuds(2);
    noeuds(1) = 1;
    noeuds(2) = 2;
    refs.Ajout_reference(new ReferenceNE(noeuds, 1, 1, "N_bord"));
    refs.Ajout_reference(new ReferenceNE(Tableau<int>(), 1, 1, "N_vide"));
    refs.Ajout_reference(new ReferenceNE(noeuds, 1, 4, "A_arete"));
  }
  ParaGlob para{3};
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions;
  Tableau<DdlLim> tab;
  LesReferences refs;
};

TEST(FenetresTemps, BoundsFromGlobalFunctions)
{
  Fenetres e;
  DdlLim& d = e.tab(1);
  EXPECT_EQ(d.Tmin(), 0.);  // until the first update
  Mise_a_jour_t_minmax_ddlLim(d, &e.fonctions);
  EXPECT_EQ(d.Tmin(), 0.25);
  EXPECT_EQ(d.Tmax(), 0.75);
  // fixed bounds are left as they are
  DdlLim& fixe = e.tab(4);
  Mise_a_jour_t_minmax_ddlLim(fixe, &e.fonctions);
  EXPECT_EQ(fixe.Tmin(), 0.);
}

TEST(FenetresTemps, BoundsPerNode)
{
  Fenetres e;
  DdlLim& d = e.tab(2);
  // nodes at t+dt, the function reading their current first coordinate
  Noeud n1(1, Coordonnee(0., 0., 0.), 1);
  Noeud n2(2, Coordonnee(0., 0., 0.), 1);
  for (Noeud* n : {&n1, &n2})
  {
    n->Insert_coord1(Coordonnee(0., 0., 0.));
    n->Travail_tdt();
    n->TversTdt();
  }
  n1.Change_coord2(Coordonnee(1., 0., 0.));
  n2.Change_coord2(Coordonnee(3., 0., 0.));
  Mise_a_jour_t_minmax_ddlLim(n1, d, &e.fonctions);
  EXPECT_EQ(d.Tmax(), 2.);
  Mise_a_jour_t_minmax_ddlLim(n2, d, &e.fonctions);
  EXPECT_EQ(d.Tmax(), 6.);
}

TEST(FenetresTemps, ABoundFunctionWithTwoValuesStops)
{
  Fenetres e;
  KV_EXPECT_STOP(Mise_a_jour_t_minmax_ddlLim(e.tab(3), &e.fonctions),
                 "de la fonction nD deux qui gere le temps maxi   elle retourne une grandeur vectorielle");
}

TEST(FenetresTemps, ValidationOfNodeConditionsOnly)
{
  Fenetres e;
  // the tangent condition keeps the state it was read with
  Validation_blocage(e.tab, e.refs, 0.5);
  EXPECT_TRUE(e.tab(1).Etat_validation());    // (0, 1e16]
  EXPECT_FALSE(e.tab(3).Etat_validation());   // (1, ...]
  EXPECT_FALSE(e.tab(4).Etat_validation());   // reference without nodes
  EXPECT_FALSE(e.tab(5).Etat_validation());   // edge reference
  Validation_blocage(e.tab, e.refs, 2.);
  EXPECT_TRUE(e.tab(3).Etat_validation());
  EXPECT_FALSE(e.tab(5).Etat_validation());
}

}  // namespace
