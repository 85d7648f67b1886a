// Coulomb friction: reading of the block, completeness, stick and slide, regularisations,
// variations against finite differences, restart and copy, the entry points of a contact
// point with their energies.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "points/EnergieMeca.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Coordonnee.h"
#include "laws/friction/CompFrotCoulomb.h"
#include "nodes/LesReferences.h"

namespace {

// A registry holding the curve "regul" phi(v) = v + 2 v^2, then the law's block.
struct Donnees
{
  // The members are all built before this body runs, so the registry can be filled here. The
  // curves are placed ahead of the law's block because a block may name regul after
  // fonction_regul_, and that name must already be known when the block is read.
  explicit Donnees(const std::string& bloc)
      : f("les_courbes_1D\nregul COURBEPOLYNOMIALE\n debut_coef= 0. 1. 2. fin_coef\nles_fonctions_nD\n" + bloc)
  {
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
    // The curve reading leaves the reader ahead of the block, and this call brings up the block's
    // first record, where LectureDonneesParticulieres starts.
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into loi.
  void Lit(CompFrotCoulomb& loi) { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); }
  // Members are built in this order and destroyed in reverse. The reader and the curves therefore
  // exist before fonctions, which holds the address of courbes, and they outlive it.
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

// Returns the case 1 restart text of the law. The tests use it as a fingerprint: two laws with the
// same text hold the same parameters, since values are written with 17 digits (0.3 comes out as
// 0.29999999999999999).
std::string Reprise(CompFrotCoulomb& loi)
{
  std::ostringstream sort;
  loi.Ecriture_base_info_loi(sort, 1);
  return sort.str();
}

int Complet(CompFrotCoulomb& loi, std::string* sortie = nullptr)
{
  // Starts at a value that is neither 0 (incomplete) nor 1 (complete), so a test cannot pass on a
  // result that was never assigned.
  int rep = -1;
  const std::string s = kvtest::CaptureCout([&] { rep = loi.TestComplet(); });
  if (sortie)
    *sortie = s;
  return rep;
}

// Friction force of the law for these three vectors (3D), with the normal force (0, 0, -Fn).
Coordonnee Force(CompFrotCoulomb& loi, const Coordonnee& v, const Coordonnee& ft, double Fn, bool* glisse = nullptr,
                 CompFrotCoulomb::BilanEnergie* bilan = nullptr)
{
  // The time step is fixed at 0.5 here, so an energy checked by a caller carries that factor. The
  // balance is a new object at each call and keeps nothing from an earlier one.
  Coordonnee fr(3);
  CompFrotCoulomb::BilanEnergie b;
  const bool g = loi.Force_frottement(v, Coordonnee(0., 0., -Fn), ft, 0.5, fr, b);
  if (glisse)
    *glisse = g;
  if (bilan)
    *bilan = b;
  return fr;
}

}  // namespace

TEST(CompFrotCoulomb, Identite)
{
  CompFrotCoulomb loi;
  EXPECT_EQ(loi.Id_comport(), LOI_COULOMB);
  EXPECT_EQ(loi.Id_categorie(), CAT_FROTTEMENT);
  EXPECT_EQ(loi.Dimension_loi(), 4);
  EXPECT_EQ(loi.Type_ddl(), SIG11);
  // The law creates no storage of its own for a contact point.
  EXPECT_EQ(loi.New_et_Initialise(), nullptr);
  EXPECT_FALSE(loi.Test_loi_simplife());
  loi.Modif_comp_tangent_simplifie(true);
  EXPECT_TRUE(loi.Test_loi_simplife());
  std::string sortie;
  // A law that has read nothing has no mu_statique. TestComplet then answers 0 and prints the
  // reason instead of throwing.
  EXPECT_EQ(Complet(loi, &sortie), 0);
  EXPECT_EQ(sortie, "\n mu_statique n'est pas defini dans la loi de coulomb ");
}

TEST(CompFrotCoulomb, Lecture)
{
  // In the restart text an optional value is written as a flag, 0 when absent or 1 followed by the
  // value. So "epsil= 1 0.5" means a parameter of 0.5, not of 1, and "fonction= 1" is followed by
  // the name and type of the curve.
  const struct { const char* bloc; const char* reprise; } cas[] = {
      {"mu_statique= 0.3\n fin_loi_frottement_coulomb_\nsuite\n",
       " LOI_COULOMB \n  mu_statique= 0.29999999999999999 mu_cine=  0  x_c=  0 \n regularisation= 0 fonction= 0 \n  epsil= 0 "},
      {" mu_statique= 0.25 regularisation= 2 epsil= 0.5 fin_loi_frottement_coulomb_\nsuite\n",
       " LOI_COULOMB \n  mu_statique= 0.25 mu_cine=  0  x_c=  0 \n regularisation= 2 fonction= 0 \n  epsil= 1 0.5 "},
      // the parameters of an unused regularisation are passed over
      {" regularisation= 0 epsil= 0.1 fonction_regul_ regul mu_statique= 0.5\n fin_loi_frottement_coulomb_\nsuite\n",
       " LOI_COULOMB \n  mu_statique= 0.5 mu_cine=  0  x_c=  0 \n regularisation= 0 fonction= 0 \n  epsil= 0 "},
      {" mu_statique= 0.5\n regularisation= 4 fonction_regul_ regul\n fin_loi_frottement_coulomb_\nsuite\n",
       " LOI_COULOMB \n  mu_statique= 0.5 mu_cine=  0  x_c=  0 \n regularisation= 4 fonction= 1  regul COURBEPOLYNOMIALE   \n  epsil= 0 "},
  };
  for (const auto& c : cas)
  {
    Donnees d(c.bloc);
    CompFrotCoulomb loi;
    d.Lit(loi);
    // The law must read its end word and then move to the next record. Stopping short or going one
    // record too far would upset whatever is read after the block.
    EXPECT_EQ(d.f.lecteur->ligne_filtree, "suite") << c.bloc;
    EXPECT_EQ(Reprise(loi), c.reprise) << c.bloc;
    EXPECT_EQ(Complet(loi), 1) << c.bloc;
  }
}

TEST(CompFrotCoulomb, CourbeDefinieEnPlace)
{
  // A curve type stands where a registry name could be, so the coefficients follow on the next
  // record and the law holds this curve itself. The end word then needs a record of its own.
  Donnees d(" mu_statique= 0.5 regularisation= 4 fonction_regul_ COURBEPOLYNOMIALE\n debut_coef= 0. 3. fin_coef\n"
            " fin_loi_frottement_coulomb_\nsuite\n");
  CompFrotCoulomb loi;
  d.Lit(loi);
  EXPECT_EQ(Complet(loi), 1);
  // phi(v) = 3 v: at v = 0.1 the force is 0.5 * 0.3 * Fn
  const Coordonnee fr = Force(loi, Coordonnee(0.1, 0., 0.), Coordonnee(-1., 0., 0.), 2.);
  EXPECT_NEAR(fr(1), -0.3, 1e-15);
  // the copy has its own curve; the restart record carries it in full and reads back
  std::unique_ptr<CompFrotAbstraite> copie(loi.Nouvelle_loi_identique());
  // Nouvelle_loi_identique returns the abstract type, while Force and Reprise need the Coulomb
  // class.
  auto& c = static_cast<CompFrotCoulomb&>(*copie);
  EXPECT_EQ(Reprise(c), Reprise(loi));
  EXPECT_NEAR(Force(c, Coordonnee(0.1, 0., 0.), Coordonnee(-1., 0., 0.), 2.)(1), -0.3, 1e-15);
  CompFrotCoulomb relue;
  std::istringstream ent(Reprise(loi));
  relue.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions);
  EXPECT_EQ(Reprise(relue), Reprise(loi));
  // read again over a law that already holds a curve in place
  std::istringstream ent2(Reprise(loi));
  // The first stream has been read, so a second one is opened on the same text. The curve read now
  // takes the place of the one already held, and the force must stay at -0.3.
  relue.Lecture_base_info_loi(ent2, 1, d.refs, d.courbes, d.fonctions);
  EXPECT_NEAR(Force(relue, Coordonnee(0.1, 0., 0.), Coordonnee(-1., 0., 0.), 2.)(1), -0.3, 1e-15);
}

TEST(CompFrotCoulomb, ErreursDeLecture)
{
  // Each message is searched for as a part of the output, so an entry may give only its
  // distinctive end. The cases cover words out of place, unreadable values and records cut short.
  // mu_cine= and x_c= are refused as well, since the block has no such keywords.
  const struct { const char* bloc; const char* message; } cas[] = {
      {" mu_statique= 0.3 regularisation= 2\n epsil= 0.1\n fin_loi_frottement_coulomb_\n",
       "\n erreur en lecture du coefficient de pilotage de la regularisation, on attendait  la chaine epsil= et on a lu: "},
      // epsil= further on the record is not taken for the value of another word
      {" regularisation= 1 mu_statique= 0.3 epsil= 0.1\n fin_loi_frottement_coulomb_\n",
       " la chaine epsil= et on a lu: mu_statique="},
      {" regularisation= 4 epsil= 0.1\n fin_loi_frottement_coulomb_\n", " la chaine epsil= et on a lu: epsil="},
      {" mu_statique= 0.3 regularisation= 5\n fin_loi_frottement_coulomb_\n",
       "\n erreur en lecture  de la regularisation, cas:  5 non prevu  "},
      {" mu_statique= 0.3 mu_cine= 0.2\n fin_loi_frottement_coulomb_\n",
       "\n erreur en lecture de la loi LOI_COULOMB : le mot cle lu  mu_cine= est errone ou mal place, fichier "},
      {" x_c= 2\n fin_loi_frottement_coulomb_\n",
       "\n erreur en lecture de la loi LOI_COULOMB : le mot cle lu  x_c= est errone ou mal place, fichier "},
      // a word or a number after the end word
      {" mu_statique= 0.3\n fin_loi_frottement_coulomb_ 0.1\n",
       "\n erreur en lecture de la loi LOI_COULOMB : le mot 0.1 est de trop apres fin_loi_frottement_coulomb_, fichier "},
      {" mu_statique= zero\n fin_loi_frottement_coulomb_\n", "\n erreur de lecture inconnue  "},
      // a value missing at the end of the record
      {" mu_statique=\n 0.3 fin_loi_frottement_coulomb_\n", "\n erreur de lecture inconnue  "},
      // the end of the file before the end word
      {" mu_statique= 0.3\n", ""},
  };
  for (const auto& c : cas)
  {
    Donnees d(c.bloc);
    CompFrotCoulomb loi;
    std::string sortie;
    // The reading must end with this very exception type. The text printed on the way is kept in
    // sortie for the search below.
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>([&] { d.Lit(loi); }, &sortie)) << c.bloc;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
  }
}

TEST(CompFrotCoulomb, Completude)
{
  // The reading accepts these values, and it is TestComplet that judges them. A parameter of 1e-13
  // is positive but refused as too small, and -0.1 has its own message. Regularisation 4 is
  // complete with its curve alone and needs no epsil.
  const struct { const char* bloc; int attendu; const char* message; } cas[] = {
      {" mu_statique= 0.3 regularisation= 3 epsil= 1e-13\n fin_loi_frottement_coulomb_\n", 0,
       "\n le parametre de reglage de la regularisation = 1e-13 dans la loi de coulomb est trop petit ! pour fonctionner correctement "},
      {" mu_statique= 0.3 regularisation= 3 epsil= -0.1\n fin_loi_frottement_coulomb_\n", 0,
       "\n le parametre de reglage de la regularisation = -0.1 dans la loi de coulomb est negatif, ce qui n'est pas possible "},
      {" regularisation= 1 epsil= 0.1\n fin_loi_frottement_coulomb_\n", 0,
       "\n mu_statique n'est pas defini dans la loi de coulomb "},
      {" mu_statique= 0.3 regularisation= 4 fonction_regul_ regul\n fin_loi_frottement_coulomb_\n", 1, ""},
  };
  for (const auto& c : cas)
  {
    // The blocks of the table stop at the end word, and the reading needs one more record to move
    // to.
    Donnees d(std::string(c.bloc) + "suite\n");
    CompFrotCoulomb loi;
    d.Lit(loi);
    std::string sortie;
    EXPECT_EQ(Complet(loi, &sortie), c.attendu) << c.bloc;
    EXPECT_EQ(sortie, c.message);
  }
  // a regularisation 1 to 3 restarted without its parameter
  Donnees d("suite\n");
  CompFrotCoulomb loi;
  // The last 0 is the flag for an absent epsil. A command block cannot lead here, because its
  // reading throws when epsil= does not follow regularisation= 2, whereas the restart accepts the
  // record and leaves the refusal to TestComplet.
  std::istringstream ent(" LOI_COULOMB mu_statique= 0.3 mu_cine= 0 x_c= 0 regularisation= 2 fonction= 0 epsil= 0 ");
  loi.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions);
  std::string sortie;
  EXPECT_EQ(Complet(loi, &sortie), 0);
  EXPECT_EQ(sortie, "\n le parametre de reglage de la regularisation n'est pas defini dans la loi de coulomb ");
}

TEST(CompFrotCoulomb, AdherenceEtGlissement)
{
  Donnees d(" mu_statique= 0.5 fin_loi_frottement_coulomb_\nsuite\n");
  CompFrotCoulomb loi;
  d.Lit(loi);
  // Set to the opposite of the expected answer, so the check below fails if the law does not
  // report sticking.
  bool glisse = true;
  CompFrotCoulomb::BilanEnergie bilan;
  // |Ft| < mu Fn: sticks, the trial force stands, no energy
  Coordonnee fr = Force(loi, Coordonnee(2., 0., 0.), Coordonnee(-0.9, 0., 0.), 2., &glisse, &bilan);
  EXPECT_FALSE(glisse);
  EXPECT_EQ(fr, Coordonnee(-0.9, 0., 0.));
  // With this flag down the caller must leave its plastic dissipation as it is, which the explicit
  // entry point relies on when the point sticks.
  EXPECT_FALSE(bilan.dissipation_posee);
  // |Ft| = mu Fn exactly: slides, against the speed, with mu Fn
  fr = Force(loi, Coordonnee(0., 2., 0.), Coordonnee(1., 0., 0.), 2., &glisse, &bilan);
  EXPECT_TRUE(glisse);
  EXPECT_EQ(fr, Coordonnee(0., -1., 0.));
  EXPECT_TRUE(bilan.dissipation_posee);
  // The dissipation is the force times the speed times the time step: (-1 * 2) * 0.5 = -1. It is
  // negative because the force opposes the speed.
  EXPECT_DOUBLE_EQ(bilan.dissipation_plastique, -2. * 0.5);
  // no speed: along the trial force, scaled to mu Fn; both tiny: the trial force
  fr = Force(loi, Coordonnee(0., 0., 0.), Coordonnee(3., 4., 0.), 2., &glisse);
  EXPECT_TRUE(glisse);
  // The trial force has norm 5 and the limit is 0.5 * 2 = 1, so (3, 4, 0) is divided by 5. It
  // keeps its own sense here, as there is no speed to oppose.
  EXPECT_NEAR(fr(1), 0.6, 1e-15);
  EXPECT_NEAR(fr(2), 0.8, 1e-15);
  // With no normal force the limit is 0, so even a trial force of 1e-13 reaches it and counts as
  // sliding. Neither vector is large enough to give a direction, so the trial force comes back
  // unchanged.
  fr = Force(loi, Coordonnee(0., 0., 0.), Coordonnee(1e-13, 0., 0.), 0., &glisse);
  EXPECT_TRUE(glisse);
  EXPECT_EQ(fr, Coordonnee(1e-13, 0., 0.));
}

TEST(CompFrotCoulomb, Regularisations)
{
  // These constants must agree with the text of the block built below, which spells out 0.5 and
  // 0.2 again.
  const double eps = 0.2, mu = 0.5, Fn = 2.;
  // Regularisation 1 gives 0.25 at half of eps, reaches 1 at eps and stays there beyond it. The
  // two others are smooth, with 1/sqrt(2) and tanh(1) at eps. As mu * Fn is 1, the expected force
  // is simply -phi: at v = 0.1 with regularisation 1 it is -0.25.
  const struct { int n; double v; double phi; } cas[] = {
      {1, eps / 2., 0.25}, {1, eps, 1.}, {1, 3. * eps, 1.},
      {2, eps, 1. / std::sqrt(2.)}, {3, eps, std::tanh(1.)}, {3, 0., 0.},
  };
  for (const auto& c : cas)
  {
    Donnees d(" mu_statique= 0.5 regularisation= " + std::to_string(c.n) + " epsil= 0.2 fin_loi_frottement_coulomb_\nsuite\n");
    CompFrotCoulomb loi;
    d.Lit(loi);
    bool glisse = false;
    // always sliding, even with a trial force far below mu Fn
    const Coordonnee fr = Force(loi, Coordonnee(0., c.v, 0.), Coordonnee(0., -0.01, 0.), Fn, &glisse);
    EXPECT_TRUE(glisse);
    if (c.v > 0.)
      EXPECT_NEAR(fr(2), -mu * c.phi * Fn, 1e-15) << c.n << " " << c.v;
    else
      EXPECT_EQ(fr, Coordonnee(0., 0., 0.)) << c.n;  // phi(0) = 0 along the trial force
  }
}

TEST(CompFrotCoulomb, VariationsParDifferencesFinies)
{
  const char* const blocs[] = {
      " mu_statique= 0.5 fin_loi_frottement_coulomb_\nsuite\n",
      " mu_statique= 0.5 regularisation= 1 epsil= 2. fin_loi_frottement_coulomb_\nsuite\n",
      " mu_statique= 0.5 regularisation= 2 epsil= 0.3 fin_loi_frottement_coulomb_\nsuite\n",
      " mu_statique= 0.5 regularisation= 3 epsil= 0.8 fin_loi_frottement_coulomb_\nsuite\n",
      " mu_statique= 0.5 regularisation= 4 fonction_regul_ regul fin_loi_frottement_coulomb_\nsuite\n",
  };
  // The trial force is -10 times v0, with a norm of about 5.39, far above the limit of 0.5 * 1.5 =
  // 0.75. The law without regularisation therefore slides at v0 and at the shifted speeds, and no
  // difference straddles the change from stick to slide. The norm of v0, about 0.54, is also below
  // the epsil= 2 of regularisation 1, so its rising part is tested and not its plateau.
  const Coordonnee v0(0.3, -0.4, 0.2), ft(-3., 4., -2.), fn(0., 0., -1.5);
  for (const char* bloc : blocs)
    for (bool cinetique : {false, true})
    {
      Donnees d(bloc);
      CompFrotCoulomb loi;
      d.Lit(loi);
      if (cinetique)
      {
        // the kinetic values come only from a restart block
        std::string r = Reprise(loi);
        // The 22 characters are the exact length of the text searched for, double spaces included.
        // If the layout of the restart record changes, find fails and replace throws, so both must
        // be changed together.
        r.replace(r.find(" mu_cine=  0  x_c=  0 "), 22, " mu_cine= 1 0.2 x_c= 1 2 ");
        std::istringstream ent(r);
        loi.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions);
      }
      Coordonnee fr(3);
      Tableau<Coordonnee> dfr;
      CompFrotCoulomb::BilanEnergie bilan;
      ASSERT_TRUE(loi.Force_frottement_et_variations(v0, fn, ft, 0.5, fr, dfr, bilan));
      ASSERT_EQ(dfr.Taille(), 3);
      // Exact equality is possible because Force uses the same normal force of 1.5. The
      // computation with variations must not give another force than the one without.
      EXPECT_EQ(fr, Force(loi, v0, ft, 1.5));
      EXPECT_DOUBLE_EQ(bilan.dissipation_plastique, (fr * v0) * 0.5);
      // An elastic part is reported with a regularisation only. The block's own text tells which
      // case is running.
      EXPECT_EQ(bilan.elastique_posee, std::string(bloc).find("regularisation") != std::string::npos);
      if (bilan.elastique_posee)
      {
        EXPECT_DOUBLE_EQ(bilan.energie_elastique, 0.5 * fr.Norme() * v0.Norme() * 0.5);
      }
      // With centred differences the truncation error goes with h squared and rounding stays near
      // 1e-10, both well under the tolerance of 1e-7. A much smaller h would let rounding take
      // over.
      const double h = 1e-6;
      for (int k = 1; k <= 3; ++k)
      {
        Coordonnee vp(v0), vm(v0);
        vp(k) += h;
        vm(k) -= h;
        const Coordonnee df = (Force(loi, vp, ft, 1.5) - Force(loi, vm, ft, 1.5)) / (2. * h);
        // The first index of dfr is the speed component that varies, the second the component of
        // the force.
        for (int i = 1; i <= 3; ++i)
          EXPECT_NEAR(dfr(k)(i), df(i), 1e-7) << bloc << " cinetique " << cinetique << " k " << k << " i " << i;
      }
    }
}

TEST(CompFrotCoulomb, RepriseCinetique)
{
  Donnees d("suite\n");
  CompFrotCoulomb loi;
  std::istringstream ent(
      " LOI_COULOMB \n  mu_statique= 0.5 mu_cine=  1 0.2  x_c=  1 2 \n regularisation= 0 fonction= 0 \n  epsil= 0 ");
  loi.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions);
  // at v = 0 the coefficient is 2 mu_statique - mu_cine
  const Coordonnee fr = Force(loi, Coordonnee(1e-10, 0., 0.), Coordonnee(-5., 0., 0.), 1.);
  // The coefficient is 1 - 0.2 = 0.8 and the normal force is 1, so -0.8 is expected. The speed is
  // 1e-10 and not zero, and the tolerance of 1e-9 leaves room for the small change of the
  // coefficient over it.
  EXPECT_NEAR(fr(1), -(2. * 0.5 - 0.2), 1e-9);
  const std::string aff = kvtest::CaptureCout([&] { loi.Affiche(); });
  EXPECT_EQ(aff, " \n loi de comportement de frottement de coulomb \n  mu_statique= 0.5   mu_cine= 0.2  x_c= 2 ");
  // round trip, then back without the kinetic values
  std::istringstream ent2(Reprise(loi));
  CompFrotCoulomb relue;
  relue.Lecture_base_info_loi(ent2, 1, d.refs, d.courbes, d.fonctions);
  EXPECT_EQ(Reprise(relue), Reprise(loi));
  std::istringstream ent3(" LOI_COULOMB mu_statique= 0.5 mu_cine= 0 x_c= 0 regularisation= 0 fonction= 0 epsil= 0 ");
  // relue still holds the kinetic values of the round trip. The 0 flags must remove them,
  // otherwise the force below would be near -0.8 instead of -0.5.
  relue.Lecture_base_info_loi(ent3, 1, d.refs, d.courbes, d.fonctions);
  EXPECT_NEAR(Force(relue, Coordonnee(1e-10, 0., 0.), Coordonnee(-5., 0., 0.), 1.)(1), -0.5, 1e-15);
  // case 2: nothing
  std::ostringstream sort2;
  loi.Ecriture_base_info_loi(sort2, 2);
  EXPECT_EQ(sort2.str(), "");
}

TEST(CompFrotCoulomb, RepriseRefusee)
{
  Donnees d("suite\n");
  // In order: another law's name, a flag that is neither 0 nor 1, a record that stops too early, a
  // regularisation outside 0 to 4, and a flag of 1 with no value after it.
  const struct { const char* texte; const char* message; } cas[] = {
      {" LOI_ISOELAS mu_statique= 0.5", "\n erreur en lecture de la loi : LOI_COULOMB, on attendait le mot cle : LOI_COULOMB "},
      {" LOI_COULOMB mu_statique= 0.5 mu_cine= 2 0.2 x_c= 0", "valeur ou indicateur illisible"},
      {" LOI_COULOMB mu_statique= 0.5 mu_cine= 1 0.2 x_c= 0 regularisation= 0", "valeur ou indicateur illisible"},
      {" LOI_COULOMB mu_statique= 0.5 mu_cine= 0 x_c= 0 regularisation= 9 fonction= 0 epsil= 0", "valeur ou indicateur illisible"},
      {" LOI_COULOMB mu_statique= 0.5 mu_cine= 0 x_c= 0 regularisation= 1 fonction= 0 epsil= 1", "valeur ou indicateur illisible"},
  };
  for (const auto& c : cas)
  {
    // A new law for each case, so that a record refused halfway leaves nothing behind for the next
    // one.
    CompFrotCoulomb loi;
    std::istringstream ent(c.texte);
    KV_EXPECT_STOP(loi.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions), c.message);
  }
}

TEST(CompFrotCoulomb, CopiePartageLaCourbeDuRegistre)
{
  Donnees d(" mu_statique= 0.5 regularisation= 4 fonction_regul_ regul fin_loi_frottement_coulomb_\nsuite\n");
  CompFrotCoulomb loi;
  d.Lit(loi);
  std::unique_ptr<CompFrotAbstraite> copie(loi.Nouvelle_loi_identique());
  EXPECT_EQ(Reprise(static_cast<CompFrotCoulomb&>(*copie)), Reprise(loi));
  // The copy is destroyed before the curve is used again. A curve named in the registry belongs to
  // the registry, unlike one defined in place, so destroying a law must not delete it.
  copie.reset();
  // the registry's curve outlives the copy
  EXPECT_DOUBLE_EQ(d.courbes.Trouve("regul")->Valeur(1.), 3.);
  const std::string aff = kvtest::CaptureCout([&] { loi.Affiche(); });
  EXPECT_EQ(aff, " \n loi de comportement de frottement de coulomb \n  mu_statique= 0.5  \n regularisation= 4 fonction= regul ");
}

TEST(CompFrotCoulomb, ModeleDuFichierDeCommande)
{
  for (const char* reponse : {"o\n", "n\n", ""})
  {
    // Declared first, so the directory is destroyed after the reader and the law that work in it.
    RepertoireTemporaire rep;
    std::unique_ptr<UtilLecture> lec = LecteurArguments({"KVpp", "-n", "modele"});
    kvtest::CaptureCout([&] { lec->OuvrirFichier(); });
    CompFrotCoulomb modele;
    {
      // The inner block limits the scripted answer to this one call.
      kvtest::CinScript cin(reponse);
      kvtest::CaptureCout([&] { modele.Info_commande_LoisDeComp(*lec); });
    }
    // The file is closed before it is read back, so that the whole text is in it.
    lec->fermeture_pointInfo();
    const std::string texte = RepertoireTemporaire::Lire("modele.info");
    EXPECT_NE(texte.find("\n    mu_statique= 0.3                    "), std::string::npos);
    // Two truth values are compared, so both directions are checked: the answer n must bring in
    // the passage on the kinetic coefficient, and the answer o must leave it out.
    EXPECT_EQ(texte.find("exp(-x_c*V)") != std::string::npos, std::string(reponse) == "n\n") << texte;
    // the template reads back to a complete law
    Donnees d(texte + "suite\n");
    CompFrotCoulomb relue;
    d.Lit(relue);
    EXPECT_EQ(Complet(relue), 1);
    // Position 0 means that the record begins with this text. What follows is not compared.
    EXPECT_EQ(Reprise(relue).find(" LOI_COULOMB \n  mu_statique= 0.29999999999999999 "), 0u);
  }
}

TEST(CompFrotCoulomb, PointsDEntreeDuContactEtEnergies)
{
  // v = |vit_T| = 0.5, Fn = 2, delta_t = 0.25
  const struct { const char* bloc; Coordonnee ft; bool glisse; bool elastique; } cas[] = {
      // mu Fn = 1 > |Ft| = 0.9: sticks
      {" mu_statique= 0.5 fin_loi_frottement_coulomb_\nsuite\n", Coordonnee(-0.9, 0., 0.), false, false},
      // |Ft| = 1.3 > mu Fn: slides against the speed
      {" mu_statique= 0.5 fin_loi_frottement_coulomb_\nsuite\n", Coordonnee(-1.2, 0.5, 0.), true, false},
      // regularised: always slides, with an elastic energy
      {" mu_statique= 0.5 regularisation= 2 epsil= 0.3 fin_loi_frottement_coulomb_\nsuite\n",
       Coordonnee(-0.1, 0., 0.), true, true},
  };
  const Coordonnee vit_T(0.3, -0.4, 0.), normale(0., 0., 1.), fn(0., 0., -2.);
  const double delta_t = 0.25;
  // Three different values, in the order elastic, plastic, viscous, so that a part left alone,
  // cleared or written in the wrong place can be told apart.
  const EnergieMeca avant(7., 8., 9.);
  for (const auto& c : cas)
  {
    Donnees d(c.bloc);
    CompFrotCoulomb loi;
    d.Lit(loi);
    // The entry points are called through the abstract class, while the direct computations used
    // as reference belong to the Coulomb class.
    CompFrotAbstraite& base = loi;
    // the direct computations
    Coordonnee fr_direct(3), fr_direct_var(3);
    Tableau<Coordonnee> dfr_direct;
    CompFrotCoulomb::BilanEnergie bilan, bilan_var;
    ASSERT_EQ(loi.Force_frottement(vit_T, fn, c.ft, delta_t, fr_direct, bilan), c.glisse) << c.bloc;
    ASSERT_EQ(loi.Force_frottement_et_variations(vit_T, fn, c.ft, delta_t, fr_direct_var, dfr_direct, bilan_var),
              c.glisse);

    // explicit: the same force; only the plastic dissipation is set, and only when sliding
    Coordonnee fr(3);
    EnergieMeca energie(avant);
    EXPECT_EQ(base.Cal_explicit_contact_tdt(vit_T, normale, fn, c.ft, energie, delta_t, fr, nullptr), c.glisse);
    EXPECT_EQ(fr, fr_direct) << c.bloc;
    // For the second case the force is (-0.6, 0.8, 0), of norm mu Fn = 1. Its product with the
    // speed is -0.18 - 0.32 = -0.5, and times 0.25 the dissipation is -0.125.
    const double dissipation = (fr * vit_T) * delta_t;
    EXPECT_DOUBLE_EQ(energie.EnergieElastique(), 7.);
    // The new dissipation replaces the 8 and is not added to it. A sticking point keeps the 8.
    EXPECT_DOUBLE_EQ(energie.DissipationPlastique(), c.glisse ? dissipation : 8.) << c.bloc;
    EXPECT_DOUBLE_EQ(energie.DissipationVisqueuse(), 9.);
    if (c.glisse)
    {
      EXPECT_LT(dissipation, 0.);  // the force opposes the speed
    }
    else
    {
      EXPECT_EQ(fr, c.ft);
    }

    // implicit: the same force and variations; the energies start from zero
    Coordonnee fr_i(3);
    Tableau<Coordonnee> dfr;
    // The old values are put back on purpose. The zeros expected below then prove that
    // Cal_implicit clears the energies itself, unlike the explicit entry point.
    energie = avant;
    EXPECT_EQ(base.Cal_implicit(vit_T, normale, fn, c.ft, energie, delta_t, fr_i, dfr, nullptr), c.glisse);
    EXPECT_EQ(fr_i, fr_direct_var);
    // The explicit and implicit routes must agree to the last bit.
    EXPECT_EQ(fr_i, fr);
    ASSERT_EQ(dfr.Taille(), 3);
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(dfr(k), dfr_direct(k)) << c.bloc << " k " << k;
    EXPECT_DOUBLE_EQ(energie.DissipationPlastique(), c.glisse ? (fr_i * vit_T) * delta_t : 0.) << c.bloc;
    EXPECT_DOUBLE_EQ(energie.EnergieElastique(), c.elastique ? 0.5 * fr_i.Norme() * vit_T.Norme() * delta_t : 0.)
        << c.bloc;
    EXPECT_DOUBLE_EQ(energie.DissipationVisqueuse(), 0.);
    if (c.elastique)
    {
      // Rules out a match of two zeros in the comparison above.
      EXPECT_GT(energie.EnergieElastique(), 0.);
    }
  }
}
