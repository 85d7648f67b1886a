// Crystallinity kinetics of Hoffman-Lauritzen form: factory, reading of the block, rate,
// integration over a step, histories of the points and restart.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/thermal/CristaliniteAbstraite.h"
#include "laws/thermal/Hoffman1.h"
#include "laws/thermal/Hoffman2.h"

namespace {

using Crista = std::unique_ptr<CristaliniteAbstraite>;
using SaveCristal = std::unique_ptr<CristaliniteAbstraite::SaveCrista>;

const double R = 8.314472;

// The coefficients of the examples, as a block of the command file.
const char* const BLOC_H1 =
    "coefficientsLoiHoffman_\n"
    " n= 3 G0= 283 N01= 0.156\n N02= 15.1 Ustar= 6250 Tinf= 243 Kg= 550000\n"
    " Tm= 483 alphaP= 2.83e-7 betaP= -2.08e-16 X_inf= 0.684\n"
    " fin_coefficientsLoiHoffman_\n"
    "suite\n";
const char* const BLOC_H2 =
    "coefficientsLoiHoffman_\n"
    " n= 3 invt012= 1.528e8 Ustar= 6284 Tinf= 215 Kg= 381000 Tm= 445 alphaP= 0 betaP= 0 X_inf= 0.443\n"
    " fin_coefficientsLoiHoffman_\n"
    "suite\n";

// Reads a block into a new law of the kind; the reader is left on its next record.
Crista Lit(Enum_crista genre, const std::string& bloc, std::string* apres = nullptr)
{
  FichierCourbes f(bloc);
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  Crista loi(CristaliniteAbstraite::New_Cristalinite(genre));
  loi->LectureDonneesLoiCrista(f.lecteur.get(), courbes, fonctions, LOI_ISO_THERMO);
  if (apres)
    *apres = f.lecteur->ligne_filtree;
  return loi;
}

std::string Reprise(const CristaliniteAbstraite& loi)
{
  std::ostringstream sort;
  loi.Ecriture_don_base_info(sort, 1);
  return sort.str();
}

// Hoffman1 and Hoffman2 rates written out from their definitions.
double K1(double P, double T)
{
  const double tc = T - P * (2.83e-7 + -2.08e-16 * P) + 273.;
  const double N0 = std::exp(0.156 * (483. - tc) + 15.1);
  return 283. * std::cbrt(4. / 3. * M_PI * N0) * std::exp(-6250. / ((tc - 243.) * R)) *
         std::exp(-550000. / ((483. - tc) * tc));
}
double K2(double T)
{
  const double tc = T + 273.;
  if (tc <= 215. || tc >= 445.)
    return 0.;
  const double f = 2. * tc / (tc + 445.);
  return std::cbrt(std::log(2.)) * 1.528e8 * std::exp(-6284. / ((tc - 215.) * R)) *
         std::exp(-381000. / ((445. - tc) * tc * f));
}

// Time variables of a running algorithm, with the increment dt.
struct Temps
{
  explicit Temps(double dt) { algo.Modif_temps(1., dt); }
  ParaGlob para{3};
  ParaAlgoControle algo;
};

}  // namespace

TEST(Cristalinite, Fabrique)
{
  Crista h1(CristaliniteAbstraite::New_Cristalinite(HOFFMAN));
  Crista h2(CristaliniteAbstraite::New_Cristalinite(HOFFMAN2));
  EXPECT_EQ(h1->Type_Crista(), HOFFMAN);
  EXPECT_NE(dynamic_cast<Hoffman1*>(h1.get()), nullptr);
  EXPECT_EQ(h2->Type_Crista(), HOFFMAN2);
  EXPECT_NE(dynamic_cast<Hoffman2*>(h2.get()), nullptr);
  KV_EXPECT_STOP(CristaliniteAbstraite::New_Cristalinite(CRISTA_PAS_DEFINI),
                 "\nErreur : valeur incorrecte du type de cristalinite : CRISTA_PAS_DEFINI\n"
                 "\n CristaliniteAbstraite* CristaliniteAbstraite::New_Cristalinite(... \n");
  // the kind of Hoffman1 is written HOFFMAN: HOFFMAN1 is no kind
  KV_EXPECT_STOP(Id_nom_Enum_crista("HOFFMAN1"), "nom de Enum_crista inconnu");

  // a copy keeps the class and the coefficients
  Crista lu(Lit(HOFFMAN2, BLOC_H2));
  Crista copie(CristaliniteAbstraite::New_Cristalinite(*lu));
  EXPECT_NE(dynamic_cast<Hoffman2*>(copie.get()), nullptr);
  EXPECT_EQ(Reprise(*copie), Reprise(*lu));
}

TEST(Cristalinite, LectureEtReprise)
{
  for (Enum_crista genre : {HOFFMAN, HOFFMAN2})
  {
    std::string apres;
    Crista loi(Lit(genre, genre == HOFFMAN ? BLOC_H1 : BLOC_H2, &apres));
    EXPECT_EQ(apres, "suite");  // the reader moved past the end record
    const std::string bi = Reprise(*loi);
    if (genre == HOFFMAN)
      EXPECT_EQ(bi, "\n Cristallinite_Hoffman1 \n     n= 3 G0= 283 N01= 0.156 N02= 15.1 "
                    "\n     Ustar= 6250 Tinf= 243 Kg= 550000 Tm= 483 "
                    "\n     alphaP= 2.8299999999999998e-07 betaP= -2.08e-16 X_inf= 0.68400000000000005 ");
    else
      EXPECT_EQ(bi, "\n Cristallinite_Hoffman2 \n     n= 3 invt012= 152800000 "
                    "\n     Ustar= 6284 Tinf= 215 Kg= 381000 Tm= 445 "
                    "\n     alphaP= 0 betaP= 0 X_inf= 0.443 ");
    // read back into a law never read: the same record
    Crista relue(CristaliniteAbstraite::New_Cristalinite(genre));
    LesCourbes1D courbes;
    LesFonctions_nD fonctions(&courbes);
    std::istringstream ent(bi + " fin");
    relue->Lecture_don_base_info(ent, 1, courbes, fonctions);
    EXPECT_EQ(Reprise(*relue), bi);
    // case 2: nothing either way
    std::ostringstream sort2;
    loi->Ecriture_don_base_info(sort2, 2);
    EXPECT_EQ(sort2.str(), "");
    // the display lays the coefficients out as the record
    const std::string aff = kvtest::CaptureCout([&] { loi->Affiche(); });
    EXPECT_EQ(aff.find(std::string("\n# ----- loi de ") + (genre == HOFFMAN ? "Hoffman1" : "Hoffman2") +
                       " permettant le calcul de K(T,P)  -------------------------------\n     n= 3 "),
              0u)
        << aff;
  }
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  Hoffman1 h1;
  std::istringstream faux("\n Cristallinite_Hoffman2 \n     n= 3 invt012= 1");
  KV_EXPECT_STOP(h1.Lecture_don_base_info(faux, 1, courbes, fonctions),
                 "\n erreur en lecture des donnees de la loi Hoffman1, on attendait le mot cle:  Cristallinite_Hoffman1 et on a lu: Cristallinite_Hoffman2");
  std::istringstream tronque("\n Cristallinite_Hoffman1 \n     n= 3 G0= x");
  KV_EXPECT_STOP(h1.Lecture_don_base_info(tronque, 1, courbes, fonctions), "un coefficient est illisible");
}

TEST(Cristalinite, MotDeFinSurUneLigneDeCoefficients)
{
  // the pairs before the end word on its record are read too, also on the first record
  Crista loi(Lit(HOFFMAN2, "coefficientsLoiHoffman_\n n= 2 invt012= 1.5e8 Ustar= 6284 Tinf= 215 Kg= 381000 alphaP= 0"
                           " betaP= 0 X_inf= 0.443 Tm= 400 fin_coefficientsLoiHoffman_\nsuite\n"));
  EXPECT_NE(Reprise(*loi).find("n= 2 invt012= 150000000 "), std::string::npos) << Reprise(*loi);
  EXPECT_NE(Reprise(*loi).find(" Tm= 400 "), std::string::npos);
  Crista loi2(Lit(HOFFMAN, "coefficientsLoiHoffman_\n n= 2 G0= 283 N01= 0.156\n N02= 15.1 Ustar= 6250 Tinf= 243"
                           " Kg= 550000\n alphaP= 2.83e-7 betaP= -2.08e-16\n Tm= 400 X_inf= 0.5 fin_coefficientsLoiHoffman_\n"
                           "suite\n"));
  EXPECT_NE(Reprise(*loi2).find(" Tm= 400 "), std::string::npos);
  EXPECT_NE(Reprise(*loi2).find(" X_inf= 0.5 "), std::string::npos);
}

TEST(Cristalinite, ErreursDeLecture)
{
  const struct { Enum_crista genre; const char* bloc; const char* message; const char* tag; } cas[] = {
      {HOFFMAN, "coefficientsHoffman_\n n= 3\n fin_coefficientsLoiHoffman_\n",
       "\n erreur en lecture du tag du debut des parametres  on attendait la chaine : coefficientsLoiHoffman_ et on a lue: "
       "coefficientsHoffman_\n Hoffman1::LectureDonneesLoiCrista(  (UtilLecture * entreePrinc) ",
       "** erreur1 de lecture des parametres de la loi Hoffman1 **"},
      {HOFFMAN2, "coefficientsLoiHoffman_\n n= 3\nmateriaux\n",
       "\n erreur de lecture des parametre on n'a pas trouve le mot cle  fin_coefficientsLoiHoffman_ et par contre "
       "la ligne courante contient un mot cle global  ",
       "** erreur2  de lecture des parametres de la loi Hoffman2 **"},
      {HOFFMAN, "coefficientsLoiHoffman_\n n= trois\n fin_coefficientsLoiHoffman_\n", "\n erreur de lecture inconnue  ",
       "** erreur3  de lecture des parametres de la loi Hoffman1 **"},
      {HOFFMAN, "coefficientsLoiHoffman_\n n=\n 3\n fin_coefficientsLoiHoffman_\n", "\n erreur de lecture inconnue  ",
       "** erreur3  de lecture des parametres de la loi Hoffman1 **"},
      // the two forms do not share their own coefficients
      {HOFFMAN2, "coefficientsLoiHoffman_\n G0= 283\n fin_coefficientsLoiHoffman_\n",
       "\n erreur: lecture d'un identificateur inconnue, on a lue:  G0=",
       "** erreur4  de lecture des parametres de la loi Hoffman2 **"},
      {HOFFMAN, "coefficientsLoiHoffman_\n mu_cine= 2\n fin_coefficientsLoiHoffman_\n",
       "\n erreur: lecture d'un identificateur inconnue, on a lue:  mu_cine=",
       "** erreur4  de lecture des parametres de la loi Hoffman1 **"},
      // a word left after the opening or the closing word, named with the thermal law
      {HOFFMAN, "coefficientsLoiHoffman_ n= 3\n fin_coefficientsLoiHoffman_\n",
       "\n erreur en lecture de la loi LOI_ISO_THERMO : le mot n= est de trop apres coefficientsLoiHoffman_, fichier ",
       "** erreur en lecture de la loi LOI_ISO_THERMO : un mot de trop apres coefficientsLoiHoffman_ **"},
      {HOFFMAN2, "coefficientsLoiHoffman_\n n= 2 Tm= 400 fin_coefficientsLoiHoffman_ 7.\n",
       "\n erreur en lecture de la loi LOI_ISO_THERMO : le mot 7. est de trop apres fin_coefficientsLoiHoffman_, fichier ",
       "** erreur en lecture de la loi LOI_ISO_THERMO : un mot de trop apres fin_coefficientsLoiHoffman_ **"},
      // every coefficient is required: the missing ones are named, with the closing record
      {HOFFMAN, "coefficientsLoiHoffman_\n n= 3. Ustar= 6270.\n fin_coefficientsLoiHoffman_\n",
       "\n erreur en lecture de la loi LOI_ISO_THERMO : il manque le(s) coefficient(s) G0= N01= N02= Tinf= Kg= Tm= alphaP="
       " betaP= X_inf= de la cristallinite Hoffman1 avant fin_coefficientsLoiHoffman_, fichier ",
       "** erreur5  de lecture des parametres de la loi Hoffman1 **"},
      {HOFFMAN2, "coefficientsLoiHoffman_\n n= 3 Ustar= 6284 Tinf= 215 Kg= 381000 Tm= 445 alphaP= 0 betaP= 0 X_inf= 0.443\n"
                 " fin_coefficientsLoiHoffman_\n",
       "\n erreur en lecture de la loi LOI_ISO_THERMO : il manque le(s) coefficient(s) invt012= de la cristallinite"
       " Hoffman2 avant fin_coefficientsLoiHoffman_, fichier ",
       "** erreur5  de lecture des parametres de la loi Hoffman2 **"},
      {HOFFMAN, "coefficientsLoiHoffman_\n n= 3 G0= 283 N01= 0.156\n N02= 15.1 Ustar= 6250 Tinf= 243 Kg= 550000\n"
                " Tm= 483 alphaP= 2.83e-7 betaP= -2.08e-16 fin_coefficientsLoiHoffman_\n",
       "\n erreur en lecture de la loi LOI_ISO_THERMO : il manque le(s) coefficient(s) X_inf= de la cristallinite"
       " Hoffman1 avant fin_coefficientsLoiHoffman_, fichier ",
       "** erreur5  de lecture des parametres de la loi Hoffman1 **"},
  };
  for (const auto& c : cas)
  {
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>([&] { Lit(c.genre, c.bloc); }, &sortie)) << c.bloc;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    EXPECT_NE(sortie.find(c.tag), std::string::npos) << sortie;
  }
  // the end of the file before the end word is a read error too, never a loop
  EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>([&] { Lit(HOFFMAN, "coefficientsLoiHoffman_\n n= 3\n"); }));
}

TEST(Cristalinite, Vitesses)
{
  Crista h1(Lit(HOFFMAN, BLOC_H1));
  Crista h2(Lit(HOFFMAN2, BLOC_H2));
  const struct { double P, T; } points[] = {{0., 120.}, {1e6, 140.}, {2e7, 100.}, {0., 30.}};
  for (const auto& p : points)
    EXPECT_NEAR(h1->fct_KT(p.P, p.T), K1(p.P, p.T), 1e-12 * std::abs(K1(p.P, p.T))) << p.T;
  for (double T : {-60., -57.9, 0., 100., 171.9, 172., 200.})
    EXPECT_NEAR(h2->fct_KT(0., T), K2(T), 1e-12 * std::abs(K2(T))) << T;
  // at or beyond the bounds of (Tinf, Tm), after correction, no growth
  EXPECT_EQ(h2->fct_KT(0., 172.), 0.);
  EXPECT_EQ(h2->fct_KT(0., -58.), 0.);
  EXPECT_GT(h2->fct_KT(0., 100.), 0.);
}

TEST(Cristalinite, IntegrationSurLePas)
{
  Temps temps(0.5);
  Crista loi(Lit(HOFFMAN2, BLOC_H2));
  SaveCristal save(loi->New_et_Initialise());
  // constant T and P: I grows by dt K
  const double X = loi->Cristalinite(0., 100., save.get(), 0., 100., TEMPS_tdt);
  const double I = 0.5 * K2(100.);
  EXPECT_NEAR(X, 0.443 * (1. - std::exp(-I * I * I)), 1e-14);
  EXPECT_DOUBLE_EQ(loi->Cristalinite(save.get(), 7., 8.), X);

  // a second pass of the same step starts again from the value at t
  EXPECT_EQ(loi->Cristalinite(0., 100., save.get(), 0., 100., TEMPS_tdt), X);
  save->TdtversT();
  // a ramp: 3-point Gauss rule between the two ends
  const double X2 = loi->Cristalinite(0., 90., save.get(), 0., 110., TEMPS_tdt);
  const double a = std::sqrt(0.6);
  const double I2 = I + 0.25 * (5. / 9. * K2(100. - 10. * a) + 8. / 9. * K2(100.) + 5. / 9. * K2(100. + 10. * a));
  EXPECT_NEAR(X2, 0.443 * (1. - std::exp(-I2 * I2 * I2)), 1e-14);
  // roll back: X of the committed integral
  save->TversTdt();
  EXPECT_DOUBLE_EQ(loi->Cristalinite(save.get(), 0., 0.), X);
  // a step entirely above the melting point adds nothing
  EXPECT_DOUBLE_EQ(loi->Cristalinite(0., 180., save.get(), 0., 200., TEMPS_tdt), X);
}

TEST(Cristalinite, PasDeTempsNul)
{
  Temps temps(0.);
  Crista loi(Lit(HOFFMAN, BLOC_H1));
  SaveCristal save(loi->New_et_Initialise());
  std::istringstream ent("S_R_Hoffman 0.25");
  save->Lecture_base_info(ent, 1);
  const double X = loi->Cristalinite(0., 100., save.get(), 0., 120., TEMPS_tdt);
  EXPECT_DOUBLE_EQ(X, 0.684 * (1. - std::exp(-std::pow(0.25, 3.))));
}

TEST(Cristalinite, CalculATempsTArrete)
{
  Temps temps(0.5);
  Crista loi(Lit(HOFFMAN, BLOC_H1));
  SaveCristal save(loi->New_et_Initialise());
  KV_EXPECT_STOP(loi->Cristalinite(0., 100., save.get(), 0., 100., TEMPS_t),
                 " \n   attention, cas non implante !!! pour l'instant (le demander si pb)  cas d'un calcul a TEMPS_t "
                 "\n Hoffman1::Cristalinite(...");
}

TEST(Cristalinite, HistoireDuPoint)
{
  Hoffman1::SaveCrista_Hoffman1 s(0.1, 0.2);
  std::istringstream ent("S_R_Hoffman 0.5");
  s.Lecture_base_info(ent, 1);
  EXPECT_EQ(s.I_Kcinetique_t, 0.5);
  EXPECT_EQ(s.I_Kcinetique, 0.5);
  s.I_Kcinetique = 0.7;
  std::ostringstream aff;
  s.Affiche(aff);
  EXPECT_EQ(aff.str(), "\n S_R_Hoffman  I_Kcinetique_t= 0.5 I_Kcinetique= 0.7 ");
  std::ostringstream bi;
  s.Ecriture_base_info(bi, 1);
  EXPECT_EQ(bi.str(), "\n S_R_Hoffman  0.5 ");
  SaveCristal copie(s.Nevez_SaveCrista());
  s.TdtversT();
  EXPECT_EQ(s.I_Kcinetique_t, 0.7);
  *copie = s;
  std::ostringstream aff2;
  copie->Affiche(aff2);
  EXPECT_EQ(aff2.str(), "\n S_R_Hoffman  I_Kcinetique_t= 0.7 I_Kcinetique= 0.7 ");

  std::istringstream faux("S_R_Tait 0.5");
  Hoffman2::SaveCrista_Hoffman2 s2;
  KV_EXPECT_STOP(s2.Lecture_base_info(faux, 1),
                 "\n erreur en lecture du conteneur pour la loi thermo physique de Tait on attendait S_R_Hoffman et on a lue "
                 "S_R_Tait \n Hoffman2::SaveCrista_Hoffman2::Lecture_base_info(..");
}

TEST(Cristalinite, ModeleDuFichierDeCommande)
{
  for (Enum_crista genre : {HOFFMAN, HOFFMAN2})
  {
    RepertoireTemporaire rep;
    std::unique_ptr<UtilLecture> lec = LecteurArguments({"KVpp", "-n", "modele"});
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    Crista modele(CristaliniteAbstraite::New_Cristalinite(genre));
    modele->Info_commande_LoisCrista(*lec);
    lec->fermeture_pointInfo();
    const std::string texte = RepertoireTemporaire::Lire("modele.info");
    EXPECT_NE(texte.find(genre == HOFFMAN ? "K(T,P) = G0 * (4/3*Pi*N0)**(1/3)"
                                          : "K(T,P) = (log(2))**(1/n) * invt012 * exp(- Ustar/(R*(Tcorr - Tinf)))"),
              std::string::npos)
        << texte;
    // the example reads back to the example values
    Crista relu(Lit(genre, texte.substr(texte.find("\n\n  coefficientsLoiHoffman_")) + "suite\n"));
    Crista attendu(Lit(genre, genre == HOFFMAN ? BLOC_H1 : BLOC_H2));
    EXPECT_EQ(Reprise(*modele), Reprise(*attendu));
    EXPECT_EQ(Reprise(*relu), Reprise(*attendu));
  }
}
