// Reading, help template and completeness of HART_SMITH3D: the accepted layouts, the
// record left current, the reading errors and a recognised keyword left on a record.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "HsPolyEssai.h"
#include "KvTestSupport.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/hyper_potentials/Hart_Smith3D.h"

// The accepted layouts: coefficients, curves, type, stiffening term, functions, the
// post-processing flag and the framework's level, and the record after the block current.
TEST(Hart_Smith3D, Lecture)
{
  // One block and the state the law must have after reading it. A zero or an empty string stands
  // for an absent option. The values a and r are compared only when courbure is true, and r only
  // when no curve supplies it.
  struct Cas
  {
    const char* bloc;
    const char* courbe_C1;  // name of C1's curve, "" when none
    int type;
    bool courbure;
    double a, r;
    const char* courbe_r;
    const char* fct_K;   // name of K's function, "" when none
    const char* fct_C2;
    // True as soon as anything in the block depends on temperature: a curve for C1 or r, but also
    // a function taking TEMP, as f_T does in the case where all the coefficients are constants.
    bool thermo;
    int sortie_post;
    int affichage;  // the law's own level, 0 when not given
  };
  // Blocks without type_potvol_ expect type 1. The cases also move the optional keywords around,
  // on the record of K or on later ones, because each of these layouts must leave the same record
  // current at the end.
  const Cas cas[] = {
      {"  C1= 1.    C2= 0.145  C3= 1.e-4  K= 100   \n", "", 1, false, 0, 0, "", "", "", false, 0, 0},
      {"  C1= C1_thermo_dependant_ cT\n  C2= 0.145  C3= 1.e-4  K= 100\n", "cT", 1, false, 0, 0, "", "", "", true, 0,
       0},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 type_potvol_ 2 avec_courbure_ a_courbure= 94 r_courbure= 1.24\n", "", 2,
       true, 94, 1.24, "", "", "", false, 0, 0},
      // what follows the type on its record is read (it used to be dropped with the record)
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 type_potvol_ 3 sortie_post_ 1\n", "", 3, false, 0, 0, "", "", "", false,
       1, 0},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 type_potvol_ 4 avec_nD_\n  K_nD= f_deux\n  C2_nD= f_deux\n"
       "  fin_parametres_avec_nD_\n",
       "", 4, false, 0, 0, "", "f_deux", "f_deux", false, 0, 0},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 avec_courbure_ a_courbure= 94 r_courbure= r_thermo_dependant_ cT\n"
       "  sortie_post_ 1\n",
       "", 1, true, 94, 0, "cT", "", "", true, 1, 0},
      // after r on its record, the block of functions, and the flag on the closing record
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 avec_courbure_ a_courbure= 94 r_courbure= 1.5 avec_nD_\n"
       "  C2_nD= f_T\n  fin_parametres_avec_nD_ sortie_post_ 1\n  permet_affichage_ 3\n",
       "", 1, true, 94, 1.5, "", "", "f_T", true, 1, 3},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 sortie_post_ 1 permet_affichage_ 2\n", "", 1, false, 0, 0, "", "", "",
       false, 1, 2},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    // A new file, registries and law for each case, so that no option read in one block can carry
    // over to the next.
    DonneesHsPoly d("HART_SMITH3D", c.bloc);
    Hart_Smith3D loi;
    d.Lit(loi);
    // When a curve supplies C1, the stored number is expected to be -ConstMath::trespetit rather
    // than a usable value. The curve must be consulted first in that case.
    EXPECT_EQ(loi.C1_(), *c.courbe_C1 ? -ConstMath::trespetit : 1.);
    EXPECT_EQ(loi.C2_(), 0.145);
    EXPECT_EQ(loi.C3_(), 1.e-4);
    EXPECT_EQ(loi.K_(), 100.);
    // A null curve is turned into an empty string, so one comparison covers both the case with no
    // curve and the case with a named one.
    EXPECT_EQ(loi.Courbe(Hart_Smith3D::iC1) ? loi.Courbe(Hart_Smith3D::iC1)->NomCourbe() : std::string(),
              c.courbe_C1);
    if (*c.courbe_C1)
    {
      // Compares addresses, not names: a curve cited by name must be the registry's own object,
      // not a copy. The inline definitions tested further down behave differently.
      EXPECT_EQ(loi.Courbe(Hart_Smith3D::iC1), d.courbes.Trouve(c.courbe_C1));
    }
    EXPECT_EQ(loi.Type_potvol(), c.type);
    EXPECT_EQ(loi.Avec_courbure(), c.courbure);
    if (c.courbure)
    {
      EXPECT_EQ(loi.A_courbure(), c.a);
      if (!*c.courbe_r)
      {
        EXPECT_EQ(loi.R_courbure(), c.r);
      }
    }
    EXPECT_EQ(loi.Courbe(Hart_Smith3D::ir) ? loi.Courbe(Hart_Smith3D::ir)->NomCourbe() : std::string(), c.courbe_r);
    EXPECT_EQ(loi.Fonction(Hart_Smith3D::iK) ? loi.Fonction(Hart_Smith3D::iK)->NomFonction() : std::string(),
              c.fct_K);
    EXPECT_EQ(loi.Fonction(Hart_Smith3D::iC2) ? loi.Fonction(Hart_Smith3D::iC2)->NomFonction() : std::string(),
              c.fct_C2);
    // No case gives C1 a function, so a non-null pointer here would mean that a function read for
    // K or C2 was stored under the wrong index.
    EXPECT_EQ(loi.Fonction(Hart_Smith3D::iC1), nullptr);
    EXPECT_EQ(loi.ThermoDependante(), c.thermo);
    EXPECT_EQ(loi.Sortie_post(), c.sortie_post);
    // With no permet_affichage_ in the block, the law must answer with the global print level
    // instead of 0.
    EXPECT_EQ(loi.Permet_affichage(), c.affichage == 0 ? ParaGlob::NiveauImpression() : c.affichage);
    // The reading must consume its whole block and stop on the record after it. Stopping earlier
    // or later would make whatever is read next start at the wrong place.
    EXPECT_NE(d.Record().find("suite_du_fichier"), std::string::npos) << d.Record();
    int complet = 0;
    kvtest::CaptureCout([&] { complet = loi.TestComplet(); });
    EXPECT_EQ(complet, 1);
  }
}

// An inline function and an inline curve belong to the law: its copy has its own.
TEST(Hart_Smith3D, DefinitionsSurPlace)
{
  // C3 is given by a constant polynomial of 1.e-4 and K by a function returning 3, both defined
  // inside the block and so not found in the registries by name.
  DonneesHsPoly d("HART_SMITH3D",
                  "  C1= 1. C2= 0.145 C3= C3_thermo_dependant_ COURBEPOLYNOMIALE\n  debut_coef= 1.e-4 fin_coef\n"
                  "  K= 100 avec_nD_\n"
                  "  K_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 3\nfin_parametres_fonction_expression_litterale_\n"
                  "  fin_parametres_avec_nD_\n");
  Hart_Smith3D loi;
  d.Lit(loi);
  // Fatal checks, because both pointers are dereferenced just below.
  ASSERT_NE(loi.Courbe(Hart_Smith3D::iC3), nullptr);
  ASSERT_NE(loi.Fonction(Hart_Smith3D::iK), nullptr);
  // Definitions made on the spot carry the name "_", which tells them apart from registry entries.
  EXPECT_EQ(loi.Courbe(Hart_Smith3D::iC3)->NomCourbe(), "_");
  EXPECT_EQ(loi.Fonction(Hart_Smith3D::iK)->NomFonction(), "_");
  EXPECT_NE(d.Record().find("suite_du_fichier"), std::string::npos) << d.Record();
  std::unique_ptr<Loi_comp_abstraite> copie(loi.Nouvelle_loi_identique());
  // hs only views the object owned by copie and dangles once copie is reset.
  auto* hs = dynamic_cast<Hart_Smith3D*>(copie.get());
  ASSERT_NE(hs, nullptr);
  // Different addresses show that the copy duplicated the inline definitions instead of sharing
  // the pointers.
  EXPECT_NE(hs->Courbe(Hart_Smith3D::iC3), loi.Courbe(Hart_Smith3D::iC3));
  EXPECT_NE(hs->Fonction(Hart_Smith3D::iK), loi.Fonction(Hart_Smith3D::iK));
  // Destroys the copy before using the original again. If the two shared the curve, the name read
  // on the next line would come from a deleted object.
  copie.reset();
  EXPECT_EQ(loi.Courbe(Hart_Smith3D::iC3)->NomCourbe(), "_");
}

// Reading errors, each naming what is wrong.
TEST(Hart_Smith3D, ErreursDeLecture)
{
  struct Cas
  {
    const char* bloc;
    const char* message;
  };
  // Each block departs from an accepted layout in one respect: order of the coefficients, type
  // outside 1 to 4, a_courbure= on the record after avec_courbure_ instead of the same one,
  // unknown function keyword, or function with two components. The last four leave a recognised
  // keyword unread. With K_nD= and C1_nD= on one record, the message names C1_nD= whichever comes
  // first.
  const Cas cas[] = {
      {"  C2= 1. C1= 0.145 C3= 1.e-4 K= 100\n",
       "\n erreur en lecture du parametre C1, on attendait la chaine C1= et on a lu: C2="},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 type_potvol_ 5\n",
       "\n erreur en lecture du type de variation volumique: valeur lue: 5 , actuellement seule les types 1, 2 ,3 "
       "et 4 sont implantes "},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 avec_courbure_\n  a_courbure= 94 r_courbure= 1.24\n",
       "\n erreur en lecture du parametre a, on aurait du lire le mot cle a_courbure= suivi d'un nombre reel et on "
       "a lue: "},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 avec_nD_\n  C4_nD= f_deux\n  fin_parametres_avec_nD_\n",
       " le mot cle  K_nD= ou C1_nD= ou C2_nD=  ou C3_nD= et on a lu: C4_nD="},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 avec_nD_\n"
       "  C2_nD= FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\nfin_parametres_fonction_expression_litterale_\n"
       "  fin_parametres_avec_nD_\n",
       " est une fonction vectorielle a   2 composante alors qu'elle devrait etre scalaire ! "},
      // a recognised keyword is never dropped with its record
      {"  C1= C1_thermo_dependant_ cT C2= 0.145\n  C3= 1.e-4 K= 100\n",
       "\n erreur en lecture: le mot cle C2= reste non lu sur la ligne"},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 avec_nD_\n  K_nD= f_deux C1_nD= f_deux\n  fin_parametres_avec_nD_\n",
       "\n erreur en lecture: le mot cle C1_nD= reste non lu sur la ligne"},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 avec_nD_\n  C1_nD= f_deux K_nD= f_deux fin_parametres_avec_nD_\n",
       "\n erreur en lecture: le mot cle C1_nD= reste non lu sur la ligne"},
      {"  C1= 1. C2= 0.145 C3= 1.e-4 K= 100 C2= 3\n", "\n erreur en lecture: le mot cle C2= reste non lu sur la ligne"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesHsPoly d("HART_SMITH3D", c.bloc);
    Hart_Smith3D loi;
    // The law is read directly and not through d.Lit, which would put whatever the reading prints
    // into its own capture.
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// A default law is incomplete: each coefficient named.
TEST(Hart_Smith3D, TestComplet)
{
  // Nothing is read into this law, so its four coefficients are all still undefined.
  Hart_Smith3D loi;
  // Starts at the opposite of the expected result, so the 0 checked below can only come from the
  // call.
  int complet = 1;
  const std::string sortie = kvtest::CaptureCout([&] { complet = loi.TestComplet(); });
  EXPECT_EQ(complet, 0);
  // The check must not stop at the first missing coefficient: all four messages have to appear in
  // the same output.
  for (const char* n : {"C1", "C2", "C3", "K"})
    EXPECT_NE(sortie.find(std::string(" \n le coefficient ") + n + " de la loi de Hart Smith n'est pas defini"),
              std::string::npos)
        << n;
  // Besides the missing coefficients, the output must contain the law's own description, so the
  // reader of the message knows which law is incomplete.
  EXPECT_NE(sortie.find(" loi de comportement hyper elastique 3D de type Hart Smith  "), std::string::npos);
}
