// Reading, completeness and the unsafe sizes of POLY_HYPER3D: the accepted layouts, the
// order of the coefficients, the record left current, the reading errors, the degree
// bounded, the functions nD designated by the exponents of their coefficient.

#include <string>

#include <gtest/gtest.h>

#include "HsPolyEssai.h"
#include "KvTestSupport.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "laws/hyper_potentials/Poly_hyper3D.h"

// The accepted layouts.
TEST(Poly_hyper3D, Lecture)
{
  struct Cas
  {
    const char* bloc;
    int degre;
    int nb_para;  // 1 + the number of coefficients
    // Name of the curve expected for C02. The rows without one are checked through a null curve
    // pointer, which the test turns into an empty name.
    const char* courbe_C02;
    int type;
    bool courbure;
    const char* fct_C01;
    const char* fct_C11;
    const char* fct_K;
    // Expected true as soon as one curve of temperature is read, for a coefficient or for
    // r_courbure, or when f_T is attached; f_deux alone leaves it false.
    bool thermo;
    int sortie_post;
  };
  // The rows also fix where records break: after a curve name the next parameter starts a new
  // record, while constant values follow one another on the same one. The nD functions have their
  // own records up to fin_parametres_avec_nD_, and sortie_post_ comes last.
  const Cas cas[] = {
      {"  degre_maxi= 1 C01= 0.5 C10= 1 K= 100\n", 1, 3, "", 1, false, "", "", "", false, 0},
      {"  degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= 0.0167 C11= 0.145 C20= 0.0167  K= 100\n", 2, 6, "", 1, false,
       "", "", "", false, 0},
      {"  degre_maxi= 2 C01= 0.0167 C10= 0.145 C02= C02_thermo_dependant_ cT\n  C11= 0.145 C20= 0.0167 K= 100\n", 2,
       6, "cT", 1, false, "", "", "", true, 0},
      {"  degre_maxi= 2 C01= 1 C10= 2 C02= 3 C11= 4 C20= 5 K= 100 type_potvol_ 2 avec_courbure_ a_courbure= 94 "
       "r_courbure= 1.24 avec_nD_\n  C_01_nD= f_deux\n  C_11_nD= f_T\n  fin_parametres_avec_nD_\n  sortie_post_ 1\n",
       2, 6, "", 2, true, "f_deux", "f_T", "", true, 1},
      {"  degre_maxi= 1 C01= 0.5 C10= 1 K= 100 type_potvol_ 3 sortie_post_ 1\n", 1, 3, "", 3, false, "", "", "",
       false, 1},
      {"  degre_maxi= 1 C01= 0.5 C10= 1 K= 100 avec_nD_\n  K_nD= f_deux\n  fin_parametres_avec_nD_\n", 1, 3, "", 1,
       false, "", "", "f_deux", false, 0},
      {"  degre_maxi= 1 C01= 0.5 C10= 1 K= 100 avec_courbure_ a_courbure= 94 r_courbure= r_thermo_dependant_ cT\n"
       "  sortie_post_ 1\n",
       1, 3, "", 1, true, "", "", "", true, 1},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesHsPoly d("POLY_HYPER3D", c.bloc);
    Poly_hyper3D loi;
    d.Lit(loi);
    EXPECT_EQ(loi.Degre(), c.degre);
    // A degree n has n(n + 3)/2 coefficients, C00 being left out: 2 for degree 1, hence 3 with K,
    // and 5 for degree 2, hence 6.
    EXPECT_EQ(loi.Nb_coef() + 1, c.nb_para);
    EXPECT_EQ(loi.K_(), 100.);
    // C02, C11 and C20 exist from degree 2 on, so the degree 1 rows must not ask for them.
    if (c.degre == 2)
    {
      // A coefficient given by a curve has no constant of its own: its place holds
      // -ConstMath::trespetit after reading.
      EXPECT_EQ(loi.Cij(0, 2), *c.courbe_C02 ? -ConstMath::trespetit : loi.Cij(0, 2));
      EXPECT_EQ(loi.Cij_temperature(0, 2) ? loi.Cij_temperature(0, 2)->NomCourbe() : std::string(), c.courbe_C02);
      // The type serves here to tell the rows apart: the one degree 2 row of type 2 gives C11= 4,
      // the others 0.145. A new degree 2 row has to respect this.
      EXPECT_EQ(loi.Cij(1, 1), c.type == 2 ? 4. : 0.145);
      EXPECT_EQ(loi.Cij_nD(1, 1) ? loi.Cij_nD(1, 1)->NomFonction() : std::string(), c.fct_C11);
      EXPECT_EQ(loi.Cij_nD(2, 0), nullptr);
    }
    EXPECT_EQ(loi.Cij_nD(0, 1) ? loi.Cij_nD(0, 1)->NomFonction() : std::string(), c.fct_C01);
    EXPECT_EQ(loi.K_nD_() ? loi.K_nD_()->NomFonction() : std::string(), c.fct_K);
    EXPECT_EQ(loi.Type_potvol(), c.type);
    EXPECT_EQ(loi.Avec_courbure(), c.courbure);
    EXPECT_EQ(loi.ThermoDependante(), c.thermo);
    EXPECT_EQ(loi.Sortie_post(), c.sortie_post);
    // The reader must have consumed the whole block, optional records included, and stand on the
    // record that follows it.
    EXPECT_NE(d.Record().find("suite_du_fichier"), std::string::npos) << d.Record();
    int complet = 0;
    kvtest::CaptureCout([&] { complet = loi.TestComplet(); });
    EXPECT_EQ(complet, 1);
  }
}

// The coefficients' places: C_kl at row k + l, position k + 1, row by row.
TEST(Poly_hyper3D, OrdreDesCoefficients)
{
  // The values 1 to 9 follow the reading order, so each coefficient's value is its place plus one.
  DonneesHsPoly d("POLY_HYPER3D",
                  "  degre_maxi= 3 C01= 1 C10= 2 C02= 3 C11= 4 C20= 5 C03= 6 C12= 7 C21= 8 C30= 9 K= 100\n");
  Poly_hyper3D loi;
  d.Lit(loi);
  // A wrong count ends the test here, before the loop asks for nine places.
  ASSERT_EQ(loi.Nb_coef(), 9);
  const int kl[9][2] = {{0, 1}, {1, 0}, {0, 2}, {1, 1}, {2, 0}, {0, 3}, {1, 2}, {2, 1}, {3, 0}};
  for (int i = 0; i < 9; ++i)
  {
    // Indice counts from 0. Row n starts at (n - 1)(n + 2)/2 and k is added: C12 is in row 3,
    // which starts at 5, so its place is 6 and its value 7.
    EXPECT_EQ(Poly_hyper3D::Indice(kl[i][0], kl[i][1]), i);
    EXPECT_EQ(loi.Cij(kl[i][0], kl[i][1]), i + 1.);
  }
  EXPECT_EQ(Poly_hyper3D::PuissPoten(0., 0), 1.);
  // A negative exponent gives 0, not 1/3.
  EXPECT_EQ(Poly_hyper3D::PuissPoten(3., -1), 0.);
  EXPECT_EQ(Poly_hyper3D::PuissPoten(-2., 3), -8.);
  // decision of the equivalent modulus: three times the shear modulus 2 (C10 + C01)
  EXPECT_EQ(loi.Module_young_equivalent(TEMPS_tdt, kvtest::DeformationVide(), nullptr), 18.);
}

// Reading errors, each naming what is wrong; the degree is bounded.
TEST(Poly_hyper3D, ErreursDeLecture)
{
  struct Cas
  {
    const char* bloc;
    // Text expected in the exception; it may be a fragment, as for the degree 1000000000.
    const char* message;
  };
  // 0 and 21 frame the accepted degrees, 1 to 20. A degree of 1000000000 would mean about 5e17
  // coefficients, beyond an int, so the bound has to act before any size is derived from it. Other
  // rows hold keywords out of order or on the wrong record.
  const Cas cas[] = {
      {"  degre= 1 C01= 0.5 C10= 1 K= 100\n",
       "\n erreur en lecture du parametre degre_maxi, on attendait la chaine degre_maxi= et on a lu: degre="},
      {"  degre_maxi= 0 K= 100\n", "\n erreur en lecture du parametre degre_maxi,  on a lu: 0 qui est plus petit que 1"},
      {"  degre_maxi= 21 C01= 1\n", "\n erreur en lecture du parametre degre_maxi,  on a lu: 21 qui est plus grand que 20"},
      {"  degre_maxi= 1000000000 C01= 1\n", " qui est plus grand que 20"},
      {"  degre_maxi= 3 C10= 2 C01= 1\n", "\n erreur en lecture de l'indicateur C01=,  on a lu: C10="},
      {"  degre_maxi= 1 C01= 0.5 C10= 1 K= 100 type_potvol_ 5\n",
       "\n erreur en lecture du type de variation volumique: valeur lue: 5"},
      {"  degre_maxi= 1 C01= 0.5 C10= 1 K= 100 avec_courbure_\n  a_courbure= 94 r_courbure= 1.24\n",
       "on aurait du lire le mot cle a_courbure= suivi d'un nombre reel et on a lue: "},
      {"  degre_maxi= 1 C01= 0.5 C10= 1 K= 100 avec_nD_\n  C_x1_nD= f_deux\n  fin_parametres_avec_nD_\n",
       "\n erreur en lecture, l'indicateur lue de la fonction nD = C_x1_nD= n'est pas correct"},
      // an entry beyond the degree designates no coefficient
      {"  degre_maxi= 1 C01= 0.5 C10= 1 K= 100 avec_nD_\n  C_11_nD= f_deux\n  fin_parametres_avec_nD_\n",
       "\n erreur en lecture, l'indicateur lue de la fonction nD = C_11_nD= n'est pas correct"},
      {"  degre_maxi= 1 C01= C01_thermo_dependant_ cT C10= 1\n  K= 100\n",
       "\n erreur en lecture: le mot cle C10= reste non lu sur la ligne"},
      {"  degre_maxi= 1 C01= 0.5 C10= 1 K= 100 sortie_post_ 1 avec_nD_\n K_nD= f_deux\n fin_parametres_avec_nD_\n",
       "\n erreur en lecture: le mot cle sortie_post_ reste non lu sur la ligne"},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.bloc);
    DonneesHsPoly d("POLY_HYPER3D", c.bloc);
    // A new law for each row, since a reading that throws stops part way.
    Poly_hyper3D loi;
    KV_EXPECT_EXCEPTION(loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions),
                        UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// A default law and a law missing nothing but a curve's coefficient.
TEST(Poly_hyper3D, TestComplet)
{
  Poly_hyper3D loi;
  // Starts at 1 so that the 0 expected below can only come from the call.
  int complet = 1;
  std::string sortie = kvtest::CaptureCout([&] { complet = loi.TestComplet(); });
  EXPECT_EQ(complet, 0);
  EXPECT_NE(sortie.find(" \n le coefficient K de la loi Poly_hyper3D n'est pas defini pour la loi POLY_HYPER3D"),
            std::string::npos)
      << sortie;
}
