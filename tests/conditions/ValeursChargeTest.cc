// Values of force and pressure loads, and data of hydrostatic and hydrodynamic loads:
// read from records, written to the restart form and read back, bad records refused.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "blocks/BlocDdlLim.h"
#include "blocks/BlocScalVecTypeCharge.h"
#include "conditions/Charge_hydro.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"

namespace {

template <class B>
std::string EcritPrecis(const B& b)
{
  std::ostringstream os;
  os.precision(17);
  os << b;
  return os.str();
}

// Writes b, reads it into a fresh block, checks that both are equal and that the fresh
// block writes the same text.
template <class B>
void AllerRetour(const B& b)
{
  const std::string texte = EcritPrecis(b);
  std::istringstream is(texte);
  B relu;
  is >> relu;
  EXPECT_TRUE(relu == b) << texte;
  EXPECT_EQ(EcritPrecis(relu), texte);
}

// Two curves of time: "rampe" (t -> 2 t) and "un" (1).
const char* const courbes =
    "les_courbes_1D\n"
    "rampe COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
    " Coordonnee dim= 2 0. 0.\n Coordonnee dim= 2 10. 20.\n Fin_des_coordonnees_des_points\n"
    "un COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
    " Coordonnee dim= 2 0. 1.\n Coordonnee dim= 2 10. 1.\n Fin_des_coordonnees_des_points\n"
    "les_fonctions_nD\n";

// A command file of records, opened; records are taken one by one.
class ValeursCharge : public ::testing::Test
{
 protected:
  void Ouvre(const std::string& contenu)
  {
    RepertoireTemporaire::Ecrire("calc.info", contenu);
    lec = Lecteur("calc");
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
  }
  UtilLecture& Suivant()
  {
    lec->NouvelleDonnee();
    return *lec;
  }
  // Reads the two curves of time into reg.
  void LitCourbes()
  {
    RepertoireTemporaire::Ecrire("courbes.info", courbes);
    std::unique_ptr<UtilLecture> l = Lecteur("courbes");
    kvtest::CaptureCout([&] {
      l->OuvrirFichier();
      l->NouvelleDonnee();
      reg.Lecture(*l);
    });
  }
  // The word the reader would take next from the current record.
  std::string MotSuivant()
  {
    std::string mot;
    *lec->flot_donnee >> mot;
    return mot;
  }
  ParaGlob para{3};
  ParaAlgoControle pa;
  RepertoireTemporaire rep;
  std::unique_ptr<UtilLecture> lec;
  LesCourbes1D reg;
};

TEST_F(ValeursCharge, ForcesReadFromRecords)
{
  Ouvre("N_bord PONCTUELLE 1 -2.5 3e2 ECHELLE: 2\n"
        "nom_mail= M2 F_haut LINEIQUE 1 nom_Xi_ rampe 0\n"
        "N_bord PONCTUELLE champ_de_valeurs:\n"
        " 1 2 3\n"
        " 4 5 6   7 8 9\n"
        "fin_champ_de_valeurs: ECHELLE: 3\n"
        "N_bord PONCTUELLE champ_de_valeurs:\n"
        "fin_champ_de_valeurs:\n");
  BlocForces f;
  f.Lecture(Suivant());
  EXPECT_EQ(f.NomRef(), "N_bord");
  EXPECT_EQ(f.Mot_clef(), "PONCTUELLE");
  EXPECT_EQ(f.Champ(), 0);
  ASSERT_EQ(f.DimVect(), 1);
  EXPECT_EQ(f.DimVal(), 0);
  EXPECT_EQ(f.Vect_de_coordonnee(1)(1), 1.);
  EXPECT_EQ(f.Vect_de_coordonnee(1)(2), -2.5);
  EXPECT_EQ(f.Vect_de_coordonnee(1)(3), 300.);
  EXPECT_EQ(f.Nom_vect(1, 1), "NULL");
  EXPECT_EQ(MotSuivant(), "ECHELLE:");  // the options stay for the load block
  AllerRetour(f);

  BlocDdlLim<BlocForces> m;
  m.Lecture(Suivant());
  ASSERT_NE(m.NomMaillage(), nullptr);
  EXPECT_EQ(*m.NomMaillage(), "M2");
  EXPECT_EQ(m.Nom_vect(1, 2), "rampe");
  EXPECT_EQ(m.Vect_de_coordonnee(1)(3), 0.);
  AllerRetour(m);

  // a field of values: records of 3 and 6 numbers give three vectors in reading order
  BlocForces c;
  c.Lecture(Suivant());
  EXPECT_EQ(c.Champ(), 1);
  ASSERT_EQ(c.DimVect(), 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(c.Vect_de_coordonnee(i)(j), 3. * (i - 1) + j);
  EXPECT_EQ(c.Nom_vect(3, 3), "NULL");
  // the end record stays current, its options are the load block's
  EXPECT_NE(lec->ligne_filtree.find("fin_champ_de_valeurs:"), std::string::npos);
  AllerRetour(c);

  BlocForces vide;
  vide.Lecture(Suivant());
  EXPECT_EQ(vide.Champ(), 1);
  EXPECT_EQ(vide.DimVect(), 0);
  AllerRetour(vide);
}

TEST_F(ValeursCharge, PressuresReadFromRecords)
{
  Ouvre("F_haut UNIFORME 1.5e3\n"
        "F_haut UNIFORME nom_VAL_ pression\n"
        "F_haut UNIFORME champ_de_valeurs:\n"
        " 1 2\n"
        " 3\n"
        "fin_champ_de_valeurs: 99\n");
  BlocIntensite p;
  p.Lecture(Suivant());
  EXPECT_EQ(p.Champ(), 0);
  EXPECT_EQ(p.DimVect(), 0);
  ASSERT_EQ(p.DimVal(), 1);
  EXPECT_EQ(p.Val(1), 1500.);
  AllerRetour(p);

  BlocIntensite n;
  n.Lecture(Suivant());
  EXPECT_EQ(n.Nom_val(1), "pression");
  AllerRetour(n);

  BlocIntensite c;
  c.Lecture(Suivant());
  EXPECT_EQ(c.Champ(), 1);
  ASSERT_EQ(c.DimVal(), 3);
  EXPECT_EQ(c.Val(1), 1.);
  EXPECT_EQ(c.Val(2), 2.);
  EXPECT_EQ(c.Val(3), 3.);  // numbers on the end record are not items
  AllerRetour(c);
  // a field and a single value differ
  EXPECT_FALSE(c == p);

  // the restart form of a field, exactly
  EXPECT_EQ(EcritPrecis(c), "F_haut UNIFORME 0 vect(s)  3 scal(s) 1 2 3 \n champ: 1\n");
}

// Records that must be refused, each with its message; the block keeps what it held.
TEST_F(ValeursCharge, BadValueRecordsRefused)
{
  struct Cas
  {
    std::string enregistrement;
    bool vecteur;
    std::string message;
  };
  const std::vector<Cas> refus = {
      {"N_bord PONCTUELLE 1 2,5 3\n", true, "erreur en lecture d'un nombre, on a lu: \"2,5\""},
      {"N_bord PONCTUELLE 1 2\n", true, "erreur en lecture d'un nombre, on a lu: \"\""},
      {"N_bord PONCTUELLE 1 nom_Xi_\n", true, "nom absent apres nom_Xi_"},
      {"F_haut UNIFORME l000\n", false, "on a lu: \"l000\""},
      {"F_haut UNIFORME champ_de_fonctions:\n", false, "un champ de fonctions (champ_de_fonctions:)"},
      {"N_bord PONCTUELLE champ_de_fonctions:\n", true, "un champ de fonctions (champ_de_fonctions:)"},
  };
  for (const Cas& cas : refus)
  {
    SCOPED_TRACE(cas.enregistrement);
    Ouvre(cas.enregistrement);
    BlocForces f;
    BlocIntensite p;
    const BlocForces f0 = f;
    const BlocIntensite p0 = p;
    UtilLecture& l = Suivant();
    if (cas.vecteur)
      KV_EXPECT_EXCEPTION(f.Lecture(l), UtilLecture::ErrNouvelleDonnee, cas.message);
    else
      KV_EXPECT_EXCEPTION(p.Lecture(l), UtilLecture::ErrNouvelleDonnee, cas.message);
    EXPECT_TRUE(f == f0 && p == p0);
  }
}

TEST_F(ValeursCharge, BadFieldStops)
{
  const std::vector<std::string> refus = {
      "N_bord PONCTUELLE champ_de_valeurs:\n 1 2 3\n 4 x 6\nfin_champ_de_valeurs:\n",
      // a vector cut at the end of its record
      "N_bord PONCTUELLE champ_de_valeurs:\n 1 2 3 4\n 5 6\nfin_champ_de_valeurs:\n",
  };
  for (const std::string& r : refus)
  {
    SCOPED_TRACE(r);
    Ouvre(r);
    BlocForces f;
    KV_EXPECT_STOP(f.Lecture(Suivant()), "erreur de lecture inconnue");
  }
  // a restart record with an unknown kind of value
  BlocIntensite p;
  std::istringstream is("F_haut UNIFORME 0 vect(s)  1 scal(s) 2 \n champ: 7\n");
  KV_EXPECT_STOP(is >> p, "erreur en lecture du type de champ");
}

TEST_F(ValeursCharge, HydrostaticNormalAndPoint)
{
  LitCourbes();
  Ouvre("F_bas PHYDRO 0 0 2  1 1 5  1e4\n"
        "F_bas PHYDRO 0 nom_Xi_ rampe 0  0 0 nom_Xi_ rampe  9810\n"
        "F_bas PHYDRO nom_Xi_ manque 0 1  0 0 0  1\n"
        "F_bas PHYDRO 0 0 1  0 nom_Xi_ manque 0  1\n"
        "F_bas PHYDRO 0 0 1  0 0 O  1\n");
  PHydro h;
  h.Lecture(Suivant());
  EXPECT_EQ(h.Val(1), 1e4);
  ASSERT_TRUE(h.Mise_en_place_des_courbes(reg));
  EXPECT_EQ(h.Direction_N(), Coordonnee(0., 0., 1.));
  EXPECT_EQ(h.Direction_N(), Coordonnee(0., 0., 1.));
  EXPECT_EQ(h.Point_M(), Coordonnee(1., 1., 5.));

  // N = (0, 2t, 0) normalised at every call; M3 = 2t
  PHydro c;
  c.Lecture(Suivant());
  ASSERT_TRUE(c.Mise_en_place_des_courbes(reg));
  pa.Modif_Temps(1.5);
  EXPECT_EQ(c.Direction_N(), Coordonnee(0., 1., 0.));
  EXPECT_EQ(c.Point_M(), Coordonnee(0., 0., 3.));
  pa.Modif_Temps(2.);
  EXPECT_EQ(c.Point_M(), Coordonnee(0., 0., 4.));

  // a curve that the registry lacks: false after the message naming the coordinate
  PHydro n;
  n.Lecture(Suivant());
  bool lie = true;
  std::string sortie = kvtest::CaptureCout([&] { lie = n.Mise_en_place_des_courbes(reg); });
  EXPECT_FALSE(lie);
  EXPECT_NE(sortie.find("on ne trouve pas la courbe coefficient 1pour la direction normale N !!!  de nom: manque"),
            std::string::npos)
      << sortie;
  PHydro m;
  m.Lecture(Suivant());
  sortie = kvtest::CaptureCout([&] { lie = m.Mise_en_place_des_courbes(reg); });
  EXPECT_FALSE(lie);
  EXPECT_NE(sortie.find("2pour le point A de la surface libre"), std::string::npos) << sortie;

  // a mistyped coordinate is a reading error, never 0
  PHydro o;
  KV_EXPECT_EXCEPTION(o.Lecture(Suivant()), UtilLecture::ErrNouvelleDonnee, "on a lu: \"O\"");
}

TEST_F(ValeursCharge, HydrostaticZeroNormalStops)
{
  // a normal of numbers is refused at reading
  LitCourbes();
  Ouvre("F_bas PHYDRO 0 0 0  1 1 5  1e4\n"
        "F_bas PHYDRO 0 0 nom_Xi_ rampe  1 1 5  1e4\n");
  PHydro h;
  KV_EXPECT_EXCEPTION(h.Lecture(Suivant()), UtilLecture::ErrNouvelleDonnee,
                      "erreur en lecture du chargement PHYDRO sur la reference F_bas : la normale N de la surface "
                      "libre est nulle");
  // one that follows a curve is checked when it is used: 2 t is 0 at t = 0
  PHydro c;
  c.Lecture(Suivant());
  ASSERT_TRUE(c.Mise_en_place_des_courbes(reg));
  pa.Modif_Temps(0.);
  KV_EXPECT_STOP(c.Direction_N(), "Coordonnee::Normer");
}

// After a restart the curves are bound again and the data follow them as before.
TEST_F(ValeursCharge, HydroCurvesBoundAfterRestart)
{
  LitCourbes();
  Ouvre("F_bas PHYDRO 0 nom_Xi_ rampe 0  0 0 nom_Xi_ rampe  9810\n"
        "F_cote P_HYDRODYNA rampe NULL un 1000\n"
        "F_cote P_HYDRODYNA NULL NULL NULL 1.2\n");
  PHydro h;
  h.Lecture(Suivant());
  AllerRetour(h);
  ASSERT_TRUE(h.Mise_en_place_des_courbes(reg));
  pa.Modif_Temps(1.);
  h.Direction_N();
  h.Point_M();

  // the values taken from the curves are not part of the record
  std::istringstream is(EcritPrecis(h));
  PHydro relu;
  is >> relu;
  EXPECT_EQ(EcritPrecis(relu), EcritPrecis(h));
  ASSERT_TRUE(relu.Mise_en_place_des_courbes(reg));
  pa.Modif_Temps(3.);
  EXPECT_EQ(relu.Direction_N(), Coordonnee(0., 1., 0.));
  EXPECT_EQ(relu.Point_M(), Coordonnee(0., 0., 6.));
  EXPECT_EQ(relu.Val(1), 9810.);

  PHydrodyna d;
  d.Lecture(Suivant());
  EXPECT_EQ(d.NomRef(), "F_cote");
  EXPECT_EQ(d.Nom(2), "P_HYDRODYNA");
  EXPECT_EQ(d.Val(1), 1000.);
  EXPECT_EQ(d.Frot_fluid(), nullptr);
  ASSERT_TRUE(d.Mise_en_place_des_courbes(reg));
  EXPECT_EQ(d.Frot_fluid(), reg.Trouve("rampe"));
  EXPECT_EQ(d.Coef_aero_n(), nullptr);
  EXPECT_EQ(d.Coef_aero_t(), reg.Trouve("un"));
  AllerRetour(d);
  std::istringstream isd(EcritPrecis(d));
  PHydrodyna drelu;
  isd >> drelu;
  EXPECT_EQ(drelu.Frot_fluid(), nullptr);  // not bound until bound again
  ASSERT_TRUE(drelu.Mise_en_place_des_courbes(reg));
  EXPECT_EQ(drelu.Frot_fluid(), reg.Trouve("rampe"));
  EXPECT_EQ(drelu.Coef_aero_t(), reg.Trouve("un"));

  // three "NULL" names bind nothing
  PHydrodyna rien;
  rien.Lecture(Suivant());
  EXPECT_TRUE(rien.Mise_en_place_des_courbes(reg));
  EXPECT_EQ(rien.Frot_fluid(), nullptr);
  EXPECT_EQ(rien.Coef_aero_n(), nullptr);
  EXPECT_EQ(rien.Coef_aero_t(), nullptr);
}

TEST_F(ValeursCharge, BadHydrodynamicRecords)
{
  LitCourbes();
  Ouvre("F_cote P_HYDRODYNA NULL absente NULL 1000\n"
        "F_cote P_HYDRODYNA NULL NULL absente 1000\n"
        "F_cote P_HYDRODYNA NULL NULL NULL 1,2\n");
  PHydrodyna d;
  d.Lecture(Suivant());
  bool lie = true;
  std::string sortie = kvtest::CaptureCout([&] { lie = d.Mise_en_place_des_courbes(reg); });
  EXPECT_FALSE(lie);
  EXPECT_NE(sortie.find("la courbe coefficient pour l'effort de trainee !!!  de nom: absente"), std::string::npos)
      << sortie;
  d.Lecture(Suivant());
  sortie = kvtest::CaptureCout([&] { lie = d.Mise_en_place_des_courbes(reg); });
  EXPECT_FALSE(lie);
  EXPECT_NE(sortie.find("pour l'effort de portance"), std::string::npos) << sortie;
  PHydrodyna e;
  KV_EXPECT_EXCEPTION(e.Lecture(Suivant()), UtilLecture::ErrNouvelleDonnee, "masse volumique du fluide, on a lu: \"1,2\"");
  EXPECT_EQ(e.Val(1), 0.);
}

}  // namespace
