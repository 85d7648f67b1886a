// 1D Maxwell law: the three derivatives against the backward-Euler closed form, a zero
// step, a zero viscosity, the coefficient xn, the implicit variations against central
// differences, the equivalent modulus, the reading and the restart.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "AppelsLoiEssai.h"
#include "DeformationVide.h"
#include "MaxwellEssai.h"
#include "PointMetriqueEssaiN.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/Courbe1D.h"
#include "laws/viscous/Loi_maxwell1D.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur1HH.h"

using maxwell_essai::Pas;
using P1 = kvtest::PointMetriqueEssaiN<1>;

namespace {

using Lue1D = maxwell_essai::LoiLue<Loi_maxwell1D>;
const char* const CLE_1D = "MAXWELL1D";

// A bar stretched from length 1 to L, the metric at t that of length Lt, stress s at t.
void Etat1_mx(P1& p, double Lt, double s, double dt)
{
  p.gijBB_t.Coor(1, 1) = Lt * Lt;
  p.gijHH_t.Coor(1, 1) = 1. / (Lt * Lt);
  p.delta_epsBB.Coor(1, 1) = p.epsBB(1, 1) - 0.5 * (Lt * Lt - 1.);
  p.DepsBB.Coor(1, 1) = p.delta_epsBB(1, 1) / dt;
  p.sigHH_t.Coor(1, 1) = s;
}

}  // namespace

// sigma = mu / (E dt + mu) s + E dt mu / (E dt + mu) g^11 g^11 D_11 for each derivative;
// the energies N / (2E) and V_t + N dt / mu with N = (g_11 sigma^11)^2.
TEST(Maxwell1D, FormeFermee)
{
  const double E = 1000., mu = 400.;
  for (double dt : {0.1, 2.})
    for (int td = -1; td <= 1; ++td)
    {
      Lue1D l(" E= 1000. mu= 400. type_derivee " + std::to_string(td) + "\nfin_coeff_MAXWELL1D\n", CLE_1D);
      Pas pas(dt);
      P1 p({{{1.}}}, {{{1.2}}});
      Etat1_mx(p, 1.1, 35., dt);
      Tenseur1HH sig;
      EnergieMeca energ, energ_t(0., 0., 3.);
      double K = 0., G = 0.;
      kvtest::SigmaLoi(*l.loi, p, sig, energ, K, G, energ_t);
      const double gH = p.gijHH(1, 1), gB = p.gijBB(1, 1);
      const double attendu = mu / (E * dt + mu) * 35. + E * dt * mu / (E * dt + mu) * gH * gH * p.DepsBB(1, 1);
      EXPECT_NEAR(sig(1, 1), attendu, 1e-12 * std::fabs(attendu)) << td << " " << dt;
      const double N = gB * sig(1, 1) * gB * sig(1, 1);
      EXPECT_NEAR(energ.EnergieElastique(), N / (2. * E), 1e-12);
      EXPECT_NEAR(energ.DissipationVisqueuse(), 3. + N * dt / mu, 1e-12);
      kvtest::DSigmaLoi(*l.loi, p);
      EXPECT_NEAR(p.sigHH(1, 1), attendu, 1e-12 * std::fabs(attendu));
    }
}

// A zero step keeps the stress at t and the dissipation; a zero viscosity gives a zero
// stress and no dissipation (not a division by zero); xn changes nothing.
TEST(Maxwell1D, CasLimites)
{
  const struct
  {
    const char* bloc;
    double dt;
    double attendu_sur_s;  // the stress over the stress at t, without rate
  } cas[] = {
      {" E= 1000. mu= 400.\nfin_coeff_MAXWELL1D\n", 0., 1.},
      {" E= 1000. mu= 0.\nfin_coeff_MAXWELL1D\n", 0.1, 0.},
      {" E= 1000. mu= 400. type_derivee 1 xn= 0.5\nfin_coeff_MAXWELL1D\n", 0.1, 400. / (100. + 400.)},
      {" E= 1000. mu= 400. type_derivee 1\nfin_coeff_MAXWELL1D\n", 0.1, 400. / (100. + 400.)},
  };
  for (const auto& c : cas)
  {
    Lue1D l(c.bloc, CLE_1D);
    Pas pas(c.dt);
    P1 p({{{1.}}}, {{{1.1}}});
    Etat1_mx(p, 1.1, 20., 1.);
    p.DepsBB.Coor(1, 1) = 0.;
    Tenseur1HH sig;
    EnergieMeca energ, energ_t(0., 0., 0.5);
    double K = 0., G = 0.;
    kvtest::SigmaLoi(*l.loi, p, sig, energ, K, G, energ_t);
    EXPECT_NEAR(sig(1, 1), 20. * c.attendu_sur_s, 1e-12) << c.bloc;
    if (c.dt == 0. || c.attendu_sur_s == 0.)
    {
      EXPECT_EQ(energ.DissipationVisqueuse(), 0.5) << c.bloc;
    }
    EXPECT_TRUE(std::isfinite(energ.EnergieElastique())) << c.bloc;
  }
  Lue1D l(" E= 1000. mu= 400. xn= 0.5\nfin_coeff_MAXWELL1D\n", CLE_1D);
  EXPECT_FALSE(l.loi->Simple());
  EXPECT_EQ(l.loi->Valeur_xn(), 0.5);
  std::unique_ptr<Loi_comp_abstraite> copie(l.loi->Nouvelle_loi_identique());
  EXPECT_FALSE(dynamic_cast<Loi_maxwell1D&>(*copie).Simple());
  KV_EXPECT_STOP(l.loi->HsurH0(nullptr), "Loi_maxwell1D::HsurH0(.. , methode non implante pour l'instant");
}

// The variations of the stress per degree of freedom against central differences.
TEST(Maxwell1D, VariationsContreDifferencesCentrees)
{
  const double dt = 0.3, h = 1e-6;
  for (int td = -1; td <= 1; ++td)
  {
    Lue1D l(" E= 1000. mu= 400. type_derivee " + std::to_string(td) + "\nfin_coeff_MAXWELL1D\n", CLE_1D);
    Pas pas(dt);
    P1 p({{{1.}}}, {{{1.2}}});
    Tenseur1HH plus, moins;
    p.Bouge(1, h);
    Etat1_mx(p, 1.1, 35., dt);
    kvtest::SigmaLoi(*l.loi, p, plus);
    p.Bouge(1, -2. * h);
    Etat1_mx(p, 1.1, 35., dt);
    kvtest::SigmaLoi(*l.loi, p, moins);
    p.Bouge(1, h);
    Etat1_mx(p, 1.1, 35., dt);
    kvtest::DSigmaLoi(*l.loi, p);
    const double fd = (plus(1, 1) - moins(1, 1)) / (2. * h);
    EXPECT_NEAR((*p.d_sigHH(1))(1, 1), fd, 1e-6 * std::fabs(fd)) << td;
  }
}

// Module_young_equivalent: mu E / (E dt + mu).
TEST(Maxwell1D, ModuleYoungEquivalent)
{
  kvtest::DeformationVide def;
  for (double dt : {0.1, 1., 3.})
  {
    Lue1D l(" E= 1000. mu= 400.\nfin_coeff_MAXWELL1D\n", CLE_1D);
    Pas pas(dt);
    EXPECT_NEAR(l.loi->Module_young_equivalent(TEMPS_tdt, def, nullptr), 400. * 1000. / (1000. * dt + 400.), 1e-10);
  }
}

// Reading: a thermo-dependent E, a bad derivative, the errors.
TEST(Maxwell1D, Lecture)
{
  {
    Lue1D l(" E= E_thermo_dependant_ c2\n mu= 5000. type_derivee 0 xn= xn_thermo_dependant_ lin\nfin_coeff_MAXWELL1D\n",
          CLE_1D);
    EXPECT_TRUE(l.loi->ThermoDependante());
    ASSERT_NE(l.loi->E_fonction_temperature(), nullptr);
    EXPECT_EQ(l.loi->Valeur_mu(), 5000.);
    EXPECT_EQ(l.loi->Type_derivee(), 0);
    ASSERT_NE(l.loi->Xn_fonction_temperature(), nullptr);
    EXPECT_EQ(l.d.Suivant().find("suite"), 0u);
    EXPECT_EQ(l.loi->TestComplet(), 1);
  }
  {
    maxwell_essai::Donnees d(CLE_1D, " E= 100. mu= 4. type_derivee 5\nfin_coeff_MAXWELL1D\n");
    Loi_maxwell1D loi;
    const std::string s = d.Lit(loi);
    EXPECT_NE(s.find("le type de derivee indique pour la loi de maxwell1D:  5 n'est pas acceptable (uniquement -1 ou "
                     "0 ou 1), on utilise le type par defaut (-1) qui correspon \u00e0 la derivee de Liedeux fois "
                     "covariantes"),
              std::string::npos)
        << s;
    EXPECT_EQ(loi.Type_derivee(), -1);
  }
  const struct
  {
    const char* bloc;
    const char* message;
  } cas[] = {
      {" F= 100.\n", "on aurait du lire le mot E="},
      {" E= 100. muu= 4.\n", "erreur en lecture de la viscosite, on aurait du lire le mot mu="},
      {" E= nan mu= 4.\n", "on attendait un nombre pour le coefficient E=, mot lu : \"nan\""},
      {" E= 100. mu= abc\n", "on attendait un nombre pour le coefficient mu=, mot lu : \"abc\""},
      {" E= 100. mu= 4. 3 xn= 1\n", "on attendait xn= et un nombre "},
      {" E= 100. mu= 4.\n autre\n", "fin_coeff_MAXWELL1D"},
      // a word after a curve, named or in place, where its record ends
      {" E= E_thermo_dependant_ c2 zzz\n mu= 4.\nfin_coeff_MAXWELL1D\n",
       "erreur en lecture de la loi MAXWELL1D : le mot zzz est de trop apres la courbe de E_thermo_dependant_, fichier "},
      {" E= 100. mu= mu_thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 3. 1. fin_coef 7.\nfin_coeff_MAXWELL1D\n",
       "erreur en lecture de la loi MAXWELL1D : le mot 7. est de trop apres la courbe de mu_thermo_dependant_, fichier "},
      {" E= 100. mu= 4. xn= xn_thermo_dependant_ lin zzz\nfin_coeff_MAXWELL1D\n",
       "erreur en lecture de la loi MAXWELL1D : le mot zzz est de trop apres la courbe de xn_thermo_dependant_, fichier "},
  };
  for (const auto& c : cas)
  {
    maxwell_essai::Donnees d(CLE_1D, c.bloc);
    Loi_maxwell1D loi;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); }, &sortie))
        << c.bloc;
    EXPECT_NE(sortie.find(c.message), std::string::npos) << c.bloc << "\nprinted: " << sortie;
  }
  Loi_maxwell1D vide;
  const std::string s = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  EXPECT_NE(s.find("la viscosite n'est pas defini pour  la loi MAXWELL1D"), std::string::npos);
}

// The law's restart record read back is written again the same; its first word is checked.
TEST(Maxwell1D, Reprise)
{
  for (const char* b : {" E= 1000.123456789 mu= 400. type_derivee 1\nfin_coeff_MAXWELL1D\n",
                        " E= E_thermo_dependant_ c2\n mu= mu_thermo_dependant_ lin\n xn= 0.7\nfin_coeff_MAXWELL1D\n"})
  {
    Lue1D l(b, CLE_1D);
    const std::string texte = maxwell_essai::Reprise(*l.loi);
    EXPECT_EQ(texte.find(" maxwell1D "), 0u);
    Loi_maxwell1D relue;
    std::istringstream ent(texte);
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, l.d.refs, l.d.courbes, l.d.fonctions); });
    EXPECT_EQ(maxwell_essai::Reprise(relue), texte) << b;
    EXPECT_EQ(relue.Simple(), l.loi->Simple());
    EXPECT_EQ(relue.Valeur_xn(), l.loi->Valeur_xn());
  }
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
  Loi_maxwell1D loi;
  std::istringstream faux(" maxwell3D type_derivee 0");
  KV_EXPECT_STOP(loi.Lecture_base_info_loi(faux, 1, refs, courbes, fonctions),
                 "erreur en lecture de la loi : maxwell1D, on attendait le mot cle : maxwell1D");
}
