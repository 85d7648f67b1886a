// Plane-stress orthotropic law: stiffness, thickness strain and the plane-stress condition,
// independence from the element's parametrisation, partial stresses and stops, tangents
// against central differences, reading, the command template read back, restart of the law and of the point record, the
// point record's operations, output quantities, allocations.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "NombreAllocations.h"
#include "Ortho2DEssai.h"
#include "OrthoEssai.h"
#include "RepertoireTemporaire.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "laws/orthotropic/SaveResulLoi_ortho2D_C_entrainee.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"

namespace {

const std::string bloc_2D = std::string(bloc_gabarit_2D) + " nom_repere_associe_  repere1\n";
const std::string bloc_2D_post = std::string(bloc_gabarit_2D) +
                                 " nom_repere_associe_  repere1 avec_parametres_de_reglage_\n"
                                 " sortie_post_ 1 fin_parametres_reglage_\n";

V3m Unitaire(V3m v)
{
  const double n = std::sqrt(Scal(v, v));
  for (double& x : v) x /= n;
  return v;
}

// The current base of a membrane whose material is stretched by F (3 x 3) from G.
Base2 Deforme(const M3c& F, const Base2& G)
{
  Base2 g;
  for (int a = 0; a < 2; ++a)
    for (int p = 0; p < 3; ++p) g[a][p] = F[p][0] * G[a][0] + F[p][1] * G[a][1] + F[p][2] * G[a][2];
  return g;
}

}  // namespace

// The template's moduli give inv_loi = [[100000, 10000], [10000, 50000]] / 0.98; a strain
// eps'11 = e along the frame gives eps33 = -0.32653 e; at every point of a table of strains
// and frames the normal stress of the 3D orthotropic law with the same moduli is zero for
// the frame strain completed by eps33, and its in-plane stresses are those of the law.
TEST(Loi_ortho2D_C_entrainee, RigiditeEtContraintesPlanes)
{
  ParaGlob para(3);
  auto loi = LoiOrtho2D(bloc_2D_post);
  const double attendu[2][2] = {{100000. / 0.98, 10000. / 0.98}, {10000. / 0.98, 50000. / 0.98}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) EXPECT_NEAR(loi->Inv_loi(i, j), attendu[i][j], 1e-9 * attendu[i][j]);
  EXPECT_TRUE(loi->Para_constants());
  EXPECT_EQ(loi->TestComplet(), 1);

  // uniaxial frame strain
  const double e = 1e-4;
  SaveResulLoi_ortho2D_C_entrainee s;
  Attache2D(s, *loi, {1., 0., 0.}, {0., 1., 0.});
  loi->IndiqueSaveResult(&s);
  PointMemb p(plan_xy, {{{std::sqrt(1. + 2. * e), 0., 0.}, {0., 1., 0.}}});
  Tenseur2HH sig;
  Sigma2D(*loi, p, sig);
  ASSERT_TRUE(s.Avec_locaux());
  const double ep = (*s.eps_loc_HH)(1, 1);
  EXPECT_NEAR(ep, e, 2.1 * e * e);
  EXPECT_NEAR(s.eps33_tdt, -0.32 / 0.98 * ep, 1e-15);
  EXPECT_NEAR(s.eps33_tdt / e, -0.32653, 1e-4);
  EXPECT_EQ(loi->Eps33BH(&s), s.eps33_tdt);
  EXPECT_NEAR((*s.sig_loc_HH)(1, 1), attendu[0][0] * ep, 1e-9);
  EXPECT_NEAR((*s.sig_loc_HH)(2, 2), attendu[1][0] * ep, 1e-9);
  EXPECT_NEAR((*s.sig_loc_HH)(1, 2), 0., 1e-12);

  // the plane-stress condition, against the 3D stiffness of the same moduli
  auto loi3 = LoiOrtho(std::string(bloc_gabarit) + " nom_repere_associe_ repere1\n");
  const double r2 = std::sqrt(0.5);
  struct Cas
  {
    Base2 G, g;
    V3m o1, o2;
  };
  const Cas cas[] = {
      {plan_xy, {{{1.01, 0.02, 0.}, {0.01, 0.97, 0.}}}, {1., 0., 0.}, {0., 1., 0.}},
      {plan_xy, {{{1.01, 0.02, 0.}, {0.01, 0.97, 0.}}}, {r2, r2, 0.}, {-r2, r2, 0.}},
      {{{{1., 0.2, 0.1}, {0., 0.9, 0.3}}}, {{{1.02, 0.21, 0.12}, {-0.01, 0.93, 0.28}}}, {0.8, 0.6, 0.}, {0., 0.3, 1.}},
  };
  for (const Cas& c : cas)
  {
    SaveResulLoi_ortho2D_C_entrainee t;
    Attache2D(t, *loi, c.o1, c.o2);
    loi->IndiqueSaveResult(&t);
    PointMemb q(c.G, c.g);
    Sigma2D(*loi, q, sig);
    const double e11 = (*t.eps_loc_HH)(1, 1), e22 = (*t.eps_loc_HH)(2, 2), e33 = t.eps33_tdt;
    auto C = [&](int i, int j) { return loi3->Inv_loi(i, j); };
    EXPECT_NEAR(C(2, 0) * e11 + C(2, 1) * e22 + C(2, 2) * e33, 0., 1e-9 * C(0, 0) * std::fabs(e11));
    EXPECT_NEAR((*t.sig_loc_HH)(1, 1), C(0, 0) * e11 + C(0, 1) * e22 + C(0, 2) * e33, 1e-8);
    EXPECT_NEAR((*t.sig_loc_HH)(2, 2), C(1, 0) * e11 + C(1, 1) * e22 + C(1, 2) * e33, 1e-8);
    EXPECT_NEAR((*t.sig_loc_HH)(1, 2), 2. * 20000. * (*t.eps_loc_HH)(1, 2), 1e-8);
  }
}

// The same deformation of the same material described by two parametrisations of the
// element (natural bases turned 45 degrees from each other) gives the same thickness
// strain and the same Cartesian stress; so does a rigid rotation of the whole membrane.
TEST(Loi_ortho2D_C_entrainee, IndependanceDeLaParametrisation)
{
  ParaGlob para(3);
  auto loi = LoiOrtho2D(bloc_2D_post);
  const M3c F = {{{1.03, 0.02, 0.}, {0.01, 0.98, 0.}, {0., 0., 1.}}};
  const double r2 = std::sqrt(0.5);
  const Base2 G1 = plan_xy, G2 = {{{2. * r2, 2. * r2, 0.}, {-r2, r2, 0.}}};
  const double c = std::cos(0.6), s6 = std::sin(0.6);
  const M3c R = {{{1., 0., 0.}, {0., c, -s6}, {0., s6, c}}};  // about x
  M3c RF{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) RF[i][j] += R[i][k] * F[k][j];
  const V3m o1 = Unitaire({0.9, 0.3, 0.}), o2 = Unitaire({-0.3, 0.9, 0.});
  M3c ref{};
  double eps33_ref = 0.;
  int n = 0;
  for (const auto& [G, Fx] : {std::make_pair(G1, F), std::make_pair(G2, F), std::make_pair(G1, RF)})
  {
    SaveResulLoi_ortho2D_C_entrainee s;
    Attache2D(s, *loi, o1, o2);
    loi->IndiqueSaveResult(&s);
    PointMemb p(G, Deforme(Fx, G));
    Tenseur2HH sig;
    Sigma2D(*loi, p, sig);
    M3c cart = p.Cartesien(sig);
    if (n == 2)
    {
      M3c t{};  // the rotated membrane, back by R^T
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          for (int k = 0; k < 3; ++k)
            for (int l = 0; l < 3; ++l) t[i][j] += R[k][i] * cart[k][l] * R[l][j];
      cart = t;
    }
    if (n == 0)
    {
      ref = cart;
      eps33_ref = s.eps33_tdt;
      EXPECT_LT(eps33_ref, 0.);
    }
    else
    {
      EXPECT_NEAR(s.eps33_tdt, eps33_ref, 1e-14) << n;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(cart[i][j], ref[i][j], 1e-8) << n << " " << i << j;
    }
    ++n;
  }
}

// The variations of Calcul_DsigmaHH_tdt and d sigma / d eps of Calcul_dsigma_deps against
// central differences of the stress, on a skew membrane out of the coordinate planes, a
// finite strain and a frame not along the natural basis.
TEST(Loi_ortho2D_C_entrainee, TangentesDifferencesFinies)
{
  ParaGlob para(3);
  auto loi = LoiOrtho2D(bloc_2D);
  const Base2 G = {{{1., 0.2, 0.1}, {0.1, 0.9, 0.3}}};
  const Base2 g = {{{1.06, 0.25, 0.12}, {0.05, 0.95, 0.33}}};
  SaveResulLoi_ortho2D_C_entrainee s;
  Attache2D(s, *loi, Unitaire({0.8, 0.6, 0.}), Unitaire({-0.6, 0.8, 0.5}));
  loi->IndiqueSaveResult(&s);
  PointMemb p(G, g);
  DSigma2D(*loi, p);
  const double h = 1e-6;
  for (int r = 1; r <= PointMemb::NDDL; ++r)
  {
    PointMemb plus(G, g), moins(G, g);
    plus.Bouge(r, h);
    moins.Bouge(r, -h);
    Tenseur2HH sp, sm;
    Sigma2D(*loi, plus, sp);
    Sigma2D(*loi, moins, sm);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 1e-5 * 1e5) << r << " " << i << j;
  }
  Tenseur2HH sig;
  Tenseur2HHHH D;
  DSigmaDeps2D(*loi, p, sig, D);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(sig(i, j), p.sigHH(i, j), 1e-9);
  M2 eps0;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) eps0[i][j] = p.epsBB(i + 1, j + 1);
  const double he = 1e-7;
  for (int k = 1; k <= 2; ++k)
    for (int l = 1; l <= k; ++l)
    {
      Tenseur2HH sk[2];
      for (int sg = 0; sg < 2; ++sg)
      {
        PointMemb q(G, g);
        M2 eps = eps0;
        eps[k - 1][l - 1] += sg == 0 ? he : -he;
        if (k != l)
          eps[l - 1][k - 1] = eps[k - 1][l - 1];
        q.Deformation(eps);
        Tenseur2HHHH Dq;
        DSigmaDeps2D(*loi, q, sk[sg], Dq);
      }
      for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
        {
          const double analytique = (k == l) ? D(i, j, k, l) : D(i, j, k, l) + D(i, j, l, k);
          EXPECT_NEAR(analytique, (sk[0](i, j) - sk[1](i, j)) / (2 * he), 1e-5 * 1e5) << i << j << k << l;
        }
    }
  // aligned frame, undeformed: the frame stiffness
  SaveResulLoi_ortho2D_C_entrainee s0;
  Attache2D(s0, *loi, {1., 0., 0.}, {0., 1., 0.});
  loi->IndiqueSaveResult(&s0);
  PointMemb p0(plan_xy, plan_xy);
  DSigmaDeps2D(*loi, p0, sig, D);
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b) EXPECT_NEAR(D(a, a, b, b), loi->Inv_loi(a - 1, b - 1), 1e-7);
  EXPECT_NEAR(D(1, 2, 1, 2), 20000., 1e-9);
}

// The variations of the thickness ratio of Calcul_DsigmaHH_tdt against central differences
// of HsurH0, under both measures, on the skew membrane of the tangents at a finite strain:
// the ratio's slope (no trace gives it) is none, its variations are those; an explicit
// computation leaves none.
TEST(Loi_ortho2D_C_entrainee, VariationsDuRapportEpaisseur)
{
  ParaGlob para(3);
  const Base2 G = {{{1., 0.2, 0.1}, {0.1, 0.9, 0.3}}};
  const Base2 g = {{{1.06, 0.25, 0.12}, {0.05, 0.95, 0.33}}};
  for (const char* mesure : {"DEFORMATION_STANDART", "DEFORMATION_LOGARITHMIQUE"})
  {
    auto loi = LoiOrtho2D(bloc_2D + " type_de_deformation " + mesure + "\n");
    SaveResulLoi_ortho2D_C_entrainee s;
    Attache2D(s, *loi, Unitaire({0.8, 0.6, 0.}), Unitaire({-0.6, 0.8, 0.5}));
    loi->IndiqueSaveResult(&s);
    const double h = 1e-6;
    for (int r = 1; r <= PointMemb::NDDL; ++r)
    {
      PointMemb plus(G, g), moins(G, g), p(G, g);
      plus.Bouge(r, h);
      moins.Bouge(r, -h);
      Tenseur2HH sig;
      Sigma2D(*loi, plus, sig);
      const double h_plus = loi->HsurH0(&s);
      Sigma2D(*loi, moins, sig);
      const double h_moins = loi->HsurH0(&s);
      EXPECT_EQ(loi->d_Rapport_epaisseur(&s), nullptr) << mesure;
      DSigma2D(*loi, p);
      double rapport = 0., pente = 0.;
      ASSERT_TRUE(loi->Rapport_epaisseur(&s, rapport, pente)) << mesure;
      EXPECT_EQ(rapport, loi->HsurH0(&s)) << mesure;
      EXPECT_EQ(pente, 0.) << mesure;
      const Vecteur* d_h = loi->d_Rapport_epaisseur(&s);
      ASSERT_NE(d_h, nullptr) << mesure;
      ASSERT_EQ(d_h->Taille(), PointMemb::NDDL) << mesure;
      // a ratio of order 1: the differences hold it to its rounding over h, 1e-10
      const double fd = (h_plus - h_moins) / (2. * h);
      EXPECT_GT(std::fabs(fd), 1e-3) << mesure << " ddl " << r;
      EXPECT_NEAR((*d_h)(r), fd, 1e-8) << mesure << " ddl " << r;
    }
  }
}

// The partial stresses, the moduli, the covariant transport of the implicit path, a point
// without frame, an unsupported strain measure and a degenerate frame.
TEST(Loi_ortho2D_C_entrainee, CasEtArrets)
{
  ParaGlob para(3);
  const Base2 g = {{{1.02, 0.01, 0.}, {0.02, 0.99, 0.}}};
  struct Cas
  {
    const char* reglage;
    int cas;
  };
  const Cas cas[] = {{"", 0}, {"seule_deviatorique", 1}, {"seule_spherique", 2}, {"seule_deviatorique seule_spherique", 0}};
  double tr0 = 0.;
  for (const Cas& c : cas)
  {
    auto loi = LoiOrtho2D(std::string(bloc_gabarit_2D) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n " +
                          c.reglage + "\n fin_parametres_reglage_\n");
    ASSERT_EQ(loi->Cas_calcul(), c.cas);
    SaveResulLoi_ortho2D_C_entrainee s;
    Attache2D(s, *loi, {1., 0., 0.}, {0., 1., 0.});
    loi->IndiqueSaveResult(&s);
    PointMemb p(plan_xy, g);
    Tenseur2HH sig;
    const Res2D r = Sigma2D(*loi, p, sig);
    double tr = 0.;
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) tr += sig(i, j) * p.gijBB(i, j);
    if (c.cas == 0 && c.reglage[0] == '\0')
      tr0 = tr;
    if (c.cas == 1)
    {
      EXPECT_NEAR(tr, tr0 / 3., 1e-9);
      EXPECT_EQ(r.K, 0.);
    }
    if (c.cas == 2)
    {
      EXPECT_NEAR(tr, 2. * tr0 / 3., 1e-9);
      EXPECT_EQ(r.G, 0.);
    }
    else
    {
      EXPECT_EQ(r.G, 40000.);
    }
  }
  // contraction: the initial bulk modulus whatever the stress
  auto loi = LoiOrtho2D(bloc_2D);
  SaveResulLoi_ortho2D_C_entrainee s;
  Attache2D(s, *loi, {1., 0., 0.}, {0., 1., 0.});
  loi->IndiqueSaveResult(&s);
  PointMemb pc(plan_xy, {{{0.99, 0., 0.}, {0., 0.995, 0.}}});
  Tenseur2HH sig;
  const double a = 1e-5 - 0.2e-5 - 0.3e-5, b = 2e-5 - 0.2e-5 - 0.2e-5, c = 5e-5 - 0.3e-5 - 0.2e-5;
  EXPECT_NEAR(Sigma2D(*loi, pc, sig).K, (1. / a + 1. / b + 1. / c) / 9., 1e-6);

  // covariant transport: explicit path works, the implicit one waits
  auto cov = LoiOrtho2D(std::string(bloc_gabarit_2D) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n"
                                                        " type_transport_ 1 fin_parametres_reglage_\n");
  SaveResulLoi_ortho2D_C_entrainee sc;
  Attache2D(sc, *cov, {1., 0., 0.}, {0., 1., 0.});
  EXPECT_NE(sc.repere.OB(), nullptr);
  ASSERT_EQ(sc.repere.OB()->NbVecteur(), 2);
  EXPECT_EQ(sc.repere.OB()->Dimension(), 3);
  cov->IndiqueSaveResult(&sc);
  PointMemb p(plan_xy, g);
  Sigma2D(*cov, p, sig);
  KV_EXPECT_STOP(DSigma2D(*cov, p), "\n **** cas en attente ");

  SaveResulLoi_ortho2D_C_entrainee sans;
  loi->IndiqueSaveResult(&sans);
  KV_EXPECT_STOP(Sigma2D(*loi, p, sig), "\n  *** erreur, le repere d'anisotropie n'est pas defini on ne peut pas "
                                        "continuer \n Loi_ortho2D_C_entrainee::Calcul_SigmaHH\n");
  // a frame vector normal to the membrane has no direction in it
  SaveResulLoi_ortho2D_C_entrainee normal;
  Attache2D(normal, *loi, {0., 0., 1.}, {0., 1., 0.});
  loi->IndiqueSaveResult(&normal);
  KV_EXPECT_STOP(Sigma2D(*loi, p, sig), "le repere d'anisotropie du point est degenere");

  // expansion: the secant bulk modulus, the thickness ratio following the strain measure
  for (const char* mesure : {"DEFORMATION_STANDART", "DEFORMATION_LOGARITHMIQUE"})
  {
    auto l = LoiOrtho2D(bloc_2D + " type_de_deformation " + mesure + "\n");
    SaveResulLoi_ortho2D_C_entrainee se;
    Attache2D(se, *l, {1., 0., 0.}, {0., 1., 0.});
    l->IndiqueSaveResult(&se);
    PointMemb pe(plan_xy, {{{1.01, 0., 0.}, {0., 1.005, 0.}}});
    const double K = Sigma2D(*l, pe, sig).K;
    double tr = 0.;
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) tr += sig(i, j) * pe.gijBB(i, j);
    const double e33 = se.eps33_tdt;
    const double h = (mesure[12] == 'S') ? std::sqrt(1. / (1. - 2. * e33)) : std::exp(e33);
    EXPECT_NEAR(K, tr / 3. / std::log(pe.jacobien / pe.jacobien_0 * h), 1e-6 * K) << mesure;
    EXPECT_NEAR(l->HsurH0(&se), h, 1e-15) << mesure;
  }
}

// Reading: refused values, a function, settings, a recognised word left unread, and the
// checks of a default law.
TEST(Loi_ortho2D_C_entrainee, Lecture)
{
  KV_EXPECT_EXCEPTION(LoiOrtho2D("E1= -2.1e11 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 1\n"
                                 " nom_repere_associe_ r\n", false),
                      UtilLecture::ErrNouvelleDonnee, "le coefficient E1= -2.1e+11 doit etre strictement positif");
  // any positive modulus, whatever the units of the data
  for (const char* e1 : {"1e-9", "1e-7", "1e10", "2.1e11"})
    EXPECT_EQ(LoiOrtho2D(std::string("E1= ") + e1 + " E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 1\n"
                                                     " nom_repere_associe_ r\n")
                  ->Para(Loi_ortho2D_C_entrainee::iE1),
              std::stod(e1));
  DonneesOrtho2D df("E1= 100000 E2= E2_fonction_nD: f_E2\nE3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000\n"
                    " nom_repere_associe_ repere1\n");
  auto f = df.Loi();
  ASSERT_NE(f->Fct_para(Loi_ortho2D_C_entrainee::iE2), nullptr);
  EXPECT_FALSE(f->Para_constants());
  EXPECT_EQ(f->Para(Loi_ortho2D_C_entrainee::iG12), 20000.);
  EXPECT_EQ(f->Inv_loi(0, 0), 0.);
  auto l = LoiOrtho2D(std::string(bloc_gabarit_2D) + " nom_repere_associe_ r avec_parametres_de_reglage_\n"
                                                     " type_transport_ 2 verification_convexite_ 0\n sortie_post_ 1\n"
                                                     " fin_parametres_reglage_\n");
  EXPECT_EQ(l->Type_transport(), 0);
  EXPECT_EQ(l->Verification_convexite(), 0);
  EXPECT_EQ(l->Sortie_post(), 1);
  // a recognised keyword left on a record is an error naming it
  DonneesOrtho2D d(std::string(bloc_gabarit_2D) + " nom_repere_associe_ repere1 sortie_post_ 1\n");
  Loi_ortho2D_C_entrainee lue;
  bool leve = false;
  const std::string dit = kvtest::CaptureCout([&] {
    try
    {
      lue.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      leve = (e.code == -1);
    }
  });
  EXPECT_TRUE(leve);
  EXPECT_NE(dit.find("sortie_post_"), std::string::npos) << dit;
  Loi_ortho2D_C_entrainee vide;
  const std::string manque = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  EXPECT_NE(manque.find("G12= "), std::string::npos);
  EXPECT_NE(manque.find("le nom du repere assoce  n'est pas defini"), std::string::npos);
  EXPECT_EQ(vide.HsurH0(nullptr), ConstMath::tresgrand);
}

// The command template, short or with the complementary notes, read back by the law's
// reader: the template's moduli and frame name, a complete law of the template's stiffness.
TEST(Loi_ortho2D_C_entrainee, ModeleDeCommandeRelu)
{
  const double gabarit[Loi_ortho2D_C_entrainee::nb_para] = {100000., 50000., 20000., 0.2, 0.3, 0.1, 20000.};
  auto reference = LoiOrtho2D(bloc_2D);
  for (const char* reponses : {"o\no\n", "n\no\n"})
  {
    SCOPED_TRACE(reponses);
    Loi_ortho2D_C_entrainee modele;
    std::string texte;
    {
      RepertoireTemporaire rep;
      std::unique_ptr<UtilLecture> lecteur = LecteurArguments({"KVpp", "-n", "modele"});
      kvtest::CaptureCout([&] { lecteur->OuvrirFichier(); });
      ASSERT_NE(lecteur->Commande_pointInfo(), nullptr);
      {
        kvtest::CinScript script(reponses);
        kvtest::CaptureCout([&] { modele.Info_commande_LoisDeComp(*lecteur); });
      }
      lecteur->fermeture_pointInfo();
      texte = RepertoireTemporaire::Lire("modele.info");
    }
    ASSERT_NE(texte.find("nom_repere_associe_"), std::string::npos) << texte;
    auto lue = LoiOrtho2D(texte);
    for (int p = 0; p < Loi_ortho2D_C_entrainee::nb_para; ++p)
    {
      EXPECT_EQ(lue->Para(p), gabarit[p]) << p;
      EXPECT_EQ(lue->Fct_para(p), nullptr) << p;
    }
    EXPECT_EQ(lue->NomRepere(), "repere1");
    EXPECT_EQ(lue->Type_transport(), 0);
    EXPECT_EQ(lue->Cas_calcul(), 0);
    kvtest::CaptureCout([&] { EXPECT_EQ(lue->TestComplet(), 1); });
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) EXPECT_DOUBLE_EQ(lue->Inv_loi(i, j), reference->Inv_loi(i, j)) << i << j;
  }
}

// The law's record and the point record written, read back and written again are the
// same; a full record holding O_H read into a record without frame does not shift what
// follows; the thickness strains are not part of the record.
TEST(Loi_ortho2D_C_entrainee, Reprise)
{
  ParaGlob para(3);
  for (const std::string& bloc :
       {bloc_2D, std::string(bloc_gabarit_2D) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n"
                                                " seule_deviatorique sortie_post_ 1 verification_convexite_ 0"
                                                " type_transport_ 1 fin_parametres_reglage_\n",
        std::string(bloc_gabarit_2D) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n"
                                       " seule_spherique fin_parametres_reglage_\n",
        std::string("E1= 100000 E2= E2_fonction_nD: f_E2\nE3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000\n"
                    " nom_repere_associe_ repere1\n")})
  {
    DonneesOrtho2D d(bloc);
    auto loi = d.Loi();
    std::ostringstream e1;
    loi->Ecriture_base_info_loi(e1, 1);
    EXPECT_EQ(e1.str().rfind(" ORTHOELA2D_C ", 0), 0u);
    std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi("ORTHOELA2D_C"));
    std::istringstream in(e1.str());
    LesReferences refs;
    lue->Lecture_base_info_loi(in, 1, refs, d.courbes, d.fonctions);
    std::ostringstream e2;
    lue->Ecriture_base_info_loi(e2, 1);
    EXPECT_EQ(e2.str(), e1.str());
    auto* l2 = dynamic_cast<Loi_ortho2D_C_entrainee*>(lue.get());
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(l2->Cas_calcul(), loi->Cas_calcul());
    EXPECT_EQ(l2->Para_constants(), loi->Para_constants());
  }
  auto loi = LoiOrtho2D(bloc_2D_post);
  SaveResulLoi_ortho2D_C_entrainee s;
  Attache2D(s, *loi, Unitaire({0.6, 0.8, 0.}), Unitaire({-0.8, 0.6, 0.}));
  loi->IndiqueSaveResult(&s);
  PointMemb p(plan_xy, {{{1.01, 0.02, 0.}, {0., 0.98, 0.}}});
  Tenseur2HH sig;
  Sigma2D(*loi, p, sig);
  s.TdtversT();
  for (int cas = 1; cas <= 2; ++cas)
  {
    std::ostringstream e1;
    s.Ecriture_base_info(e1, cas);
    SaveResulLoi_ortho2D_C_entrainee r;
    if (cas == 2)
      r = s;
    r.eps33_tdt = r.eps33_t = 7.;
    std::istringstream in(e1.str());
    r.Lecture_base_info(in, cas);
    std::ostringstream e2;
    r.Ecriture_base_info(e2, cas);
    EXPECT_EQ(e2.str(), e1.str()) << "cas " << cas;
    ASSERT_NE(r.repere.OH(), nullptr);
    EXPECT_EQ(r.eps33_tdt, 7.);
    EXPECT_EQ(r.eps33_t, 7.);
  }
  std::ostringstream e;
  s.Ecriture_base_info(e, 1);
  e << " suivant ";
  SaveResulLoi_ortho2D_C_entrainee r;
  std::istringstream in(e.str());
  r.Lecture_base_info(in, 1);
  std::string mot;
  in >> mot;
  EXPECT_EQ(mot, "suivant");
  for (int a = 1; a <= 2; ++a)
  {
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(r.repere.Op_Ht()(a)(k), s.repere.Op_Ht()(a)(k));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ((*r.repere.OH())(a)(k), (*s.repere.OH())(a)(k));
  }
  SaveResulLoi_ortho2D_C_entrainee nu;
  std::ostringstream e0;
  nu.Ecriture_base_info(e0, 1);
  std::istringstream in0(e0.str());
  r.Lecture_base_info(in0, 1);
  EXPECT_FALSE(r.Avec_locaux());
  std::istringstream faux(" S_Ortho_3D ");
  KV_EXPECT_STOP(r.Lecture_base_info(faux, 1), "\nErreur : on attendait le mot cle: S_Ortho_2D_C ");
}

// Commit and roll-back of the frame and the thickness strain, copies, and the change of
// basis: 2 x 2 matrices change Op_H_t and leave the frame's absolute vectors; 3 x 3 stops.
TEST(Loi_ortho2D_C_entrainee, EnregistrementDuPoint)
{
  ParaGlob para(3);
  auto loi = LoiOrtho2D(bloc_2D_post);
  SaveResulLoi_ortho2D_C_entrainee s;
  EXPECT_EQ(loi->Eps33BH(&s), 0.);
  Attache2D(s, *loi, Unitaire({0.6, 0.8, 0.}), Unitaire({-0.8, 0.6, 0.}));
  loi->IndiqueSaveResult(&s);
  Tenseur2HH sig;
  PointMemb p1(plan_xy, {{{1.01, 0.02, 0.}, {0., 0.98, 0.}}});
  Sigma2D(*loi, p1, sig);
  s.TdtversT();
  const double eps33_1 = s.eps33_tdt;
  const BaseH op1 = s.repere.Op_Htdt();
  PointMemb p2(plan_xy, {{{1.05, 0.1, 0.}, {0., 1.02, 0.}}});
  Sigma2D(*loi, p2, sig);
  EXPECT_NE(s.eps33_tdt, eps33_1);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(s.Nevez_SaveResul());
  auto& c = dynamic_cast<SaveResulLoi_ortho2D_C_entrainee&>(*copie);
  EXPECT_EQ(c.eps33_tdt, s.eps33_tdt);
  EXPECT_EQ(c.eps33_t, s.eps33_t);
  s.TversTdt();
  EXPECT_EQ(s.eps33_tdt, eps33_1);
  for (int a = 1; a <= 2; ++a)
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(s.repere.Op_Htdt()(a)(k), op1(a)(k));

  Mat_pleine beta(2, 2), gamma(2, 2);
  beta(1, 1) = 2.;
  beta(2, 2) = 1.;
  gamma(1, 1) = 0.5;
  gamma(2, 2) = 1.;
  const BaseH OH = *s.repere.OH();
  const double op11 = s.repere.Op_Ht()(1)(1);
  s.ChBase_des_grandeurs(beta, gamma);
  EXPECT_EQ(s.repere.Op_Ht()(1)(1), 0.5 * op11);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ((*s.repere.OH())(1)(k), OH(1)(k));
  Mat_pleine b3(3, 3);
  KV_EXPECT_STOP(s.ChBase_des_grandeurs(b3, gamma), "= beta!");
}

// The output list: frame and thickness strain always, the local records with sortie_post;
// two such laws writing into one list each fill their slot.
TEST(Loi_ortho2D_C_entrainee, GrandeursParticulieres)
{
  ParaGlob para(3);
  auto sans = LoiOrtho2D(bloc_2D);
  auto avec = LoiOrtho2D(bloc_2D_post);
  List_io<TypeQuelconque> liste;
  sans->ListeGrandeurs_particulieres(false, liste);
  EXPECT_EQ(liste.size(), 2u);
  avec->ListeGrandeurs_particulieres(false, liste);
  ASSERT_EQ(liste.size(), 5u);
  const EnumTypeQuelconque ordre[] = {REPERE_D_ANISOTROPIE, DEF_EPAISSEUR, EPS_TRANSPORTEE_ANISO, SIGMA_DANS_ANISO,
                                      PARA_ORTHO};
  int i = 0;
  for (const TypeQuelconque& q : liste) EXPECT_EQ(q.EnuTypeQuelconque().EnumTQ(), ordre[i++]);
  EXPECT_EQ(dynamic_cast<Tab_Grandeur_BaseH&>(*liste.front().Grandeur_pointee()).Taille(), 2);

  SaveResulLoi_ortho2D_C_entrainee s1, s2;
  Attache2D(s1, *sans, {1., 0., 0.}, {0., 1., 0.});
  Attache2D(s2, *avec, Unitaire({0.6, 0.8, 0.}), Unitaire({-0.8, 0.6, 0.}));
  Tenseur2HH sig;
  PointMemb p(plan_xy, {{{1.01, 0.02, 0.}, {0., 0.98, 0.}}});
  sans->IndiqueSaveResult(&s1);
  Sigma2D(*sans, p, sig);
  avec->IndiqueSaveResult(&s2);
  Sigma2D(*avec, p, sig);
  std::list<int> decal(liste.size(), 0);
  sans->Grandeur_particuliere(false, liste, &s1, decal);
  avec->Grandeur_particuliere(false, liste, &s2, decal);
  auto it = liste.begin();
  const auto& reperes = dynamic_cast<Tab_Grandeur_BaseH&>(*(it++)->Grandeur_pointee());
  EXPECT_EQ(reperes(1).RefConteneurBaseH()(1)(1), s1.repere.Op_Htdt()(1)(1));
  EXPECT_EQ(reperes(2).RefConteneurBaseH()(1)(1), s2.repere.Op_Htdt()(1)(1));
  auto& epais = dynamic_cast<Tab_Grandeur_scalaire_double&>(*(it++)->Grandeur_pointee());
  EXPECT_EQ(epais(1), s1.eps33_tdt);
  EXPECT_EQ(epais(2), s2.eps33_tdt);
  const auto& eps = dynamic_cast<Tab_Grandeur_TenseurHH&>(*(it++)->Grandeur_pointee());
  EXPECT_EQ(eps.Element(1).RefConteneurTenseur()(1, 1), (*s2.eps_loc_HH)(1, 1));
  ++it;
  const auto& para_loi = dynamic_cast<Tab_Grandeur_Vecteur&>(*it->Grandeur_pointee());
  EXPECT_EQ(para_loi.Element(1).ConteneurVecteur_const()(7), 20000.);
}

// Stress and tangents at a warm point allocate nothing.
TEST(Loi_ortho2D_C_entrainee, AucuneAllocationAChaud)
{
  ParaGlob para(3);
  auto loi = LoiOrtho2D(bloc_2D_post);
  SaveResulLoi_ortho2D_C_entrainee s;
  Attache2D(s, *loi, Unitaire({0.8, 0.6, 0.}), Unitaire({-0.6, 0.8, 0.5}));
  loi->IndiqueSaveResult(&s);
  PointMemb p({{{1., 0.2, 0.1}, {0.1, 0.9, 0.3}}}, {{{1.06, 0.25, 0.12}, {0.05, 0.95, 0.33}}});
  Tenseur2HH sig;
  Tenseur2HHHH D;
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { Sigma2D(*loi, p, sig); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigma2D(*loi, p); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDeps2D(*loi, p, sig, D); }), 0);
}
