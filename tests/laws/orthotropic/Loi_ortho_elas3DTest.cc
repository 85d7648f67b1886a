// 3D orthotropic elastic law: stiffness, stress in the carried frame, frame orientation,
// rigid rotation, isotropic data, moduli, tangents against central differences, reading
// and its refusals, restart of the law and of the point record, allocations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "NombreAllocations.h"
#include "OrthoEssai.h"
#include "frame/UtilLecture.h"
#include "laws/orthotropic/SaveResulLoi_ortho_elas3D.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

const std::string bloc_std = std::string(bloc_gabarit) + " nom_repere_associe_  repere1\n";
const std::string bloc_post = std::string(bloc_gabarit) +
                              " nom_repere_associe_  repere1 avec_parametres_de_reglage_\n"
                              " sortie_post_ 1 fin_parametres_reglage_\n";

// A stretch F = diag(...) applied to the identity base: rows of g are the columns of F.
Mat3 BaseCourante(const Mat3& F) { return kvtest::Transpose3(F); }

double MaxAbs(const Mat3& a)
{
  double m = 0.;
  for (auto& l : a)
    for (double x : l) m = std::max(m, std::fabs(x));
  return m;
}

}  // namespace

// The program has no units: the template's moduli in pascals (a million times the
// megapascals) are read as they stand and give a stiffness a million times as large.
TEST(Loi_ortho_elas3D, ModulesEnPascals)
{
  auto mpa = LoiOrtho(bloc_std);
  auto pa = LoiOrtho("E1= 1e11 E2= 5e10 E3= 2e10 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 2e10 G13= 1e10 G23= 2e9\n"
                     " nom_repere_associe_  repere1\n");
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(pa->Inv_loi(i, j), 1e6 * mpa->Inv_loi(i, j), 1e-12 * pa->Inv_loi(i, j)) << i << j;
}

// The normal stiffness of the template's moduli.
TEST(Loi_ortho_elas3D, RigiditeDuGabarit)
{
  auto loi = LoiOrtho(bloc_std);
  const double attendu[3][3] = {{104227.71, 11092.507, 6697.3629},
                                {11092.507, 51381.331, 2720.8037},
                                {6697.3629, 2720.8037, 20510.674}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(loi->Inv_loi(i, j), attendu[i][j], 1e-7 * attendu[i][j]) << i << j;
  EXPECT_EQ(loi->NomRepere(), "repere1");
  EXPECT_EQ(loi->TestComplet(), 1);
}

// Identity frame, strain eps_11 = e: the frame stress is inv_loi times the frame strain;
// the same strain along y with the frame turned 90 degrees about z gives the same stress,
// axes exchanged; zero strain gives zero stress and the moduli K0 and (2/3) sum G.
TEST(Loi_ortho_elas3D, DirectionsDuRepere)
{
  auto loi = LoiOrtho(bloc_post);
  const double e = 1e-4;
  const double l = std::sqrt(1. + 2. * e);
  SaveResulLoi_ortho_elas3D s;
  Attache(s, *loi, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  Sur(*loi, s);
  PointOrtho px(I3o, BaseCourante({{{l, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
  Tenseur3HH sx;
  SigmaO(*loi, px, sx);
  ASSERT_TRUE(s.Avec_locaux());
  const double eps_p = e / (1. + 2. * e);  // eps'^11 = gamma^2 eps^11
  EXPECT_NEAR((*s.eps_loc_HH)(1, 1), eps_p, 1e-15);
  EXPECT_NEAR((*s.sig_loc_HH)(1, 1), loi->Inv_loi(0, 0) * eps_p, 1e-9);
  EXPECT_NEAR((*s.sig_loc_HH)(2, 2), loi->Inv_loi(1, 0) * eps_p, 1e-9);
  EXPECT_NEAR((*s.sig_loc_HH)(1, 1), 104227.71 * e, 3e-4 * 104227.71 * e);
  EXPECT_NEAR((*s.sig_loc_HH)(2, 2), 11092.507 * e, 3e-4 * 11092.507 * e);
  EXPECT_NEAR((*s.para_loi)(1), 100000., 0.);

  SaveResulLoi_ortho_elas3D t;
  Attache(t, *loi, Coordonnee(0., 1., 0.), Coordonnee(-1., 0., 0.));
  Sur(*loi, t);
  PointOrtho py(I3o, BaseCourante({{{1, 0, 0}, {0, l, 0}, {0, 0, 1}}}));
  Tenseur3HH sy;
  SigmaO(*loi, py, sy);
  const Mat3 cx = px.Cartesien(sx), cy = py.Cartesien(sy);
  const int echange[3] = {1, 0, 2};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(cy[echange[i]][echange[j]], cx[i][j], 1e-9) << i << j;
  EXPECT_NEAR(cy[1][1], 104227.71 * e, 3e-4 * 104227.71 * e);  // E1 acts along y

  PointOrtho p0(I3o, I3o);
  Tenseur3HH s0;
  const ResOrtho r = SigmaO(*loi, p0, s0);
  EXPECT_EQ(s0.MaxiComposante(), 0.);
  EXPECT_EQ(r.energ.EnergieElastique(), 0.);
  EXPECT_NEAR(r.K, 31635.80, 0.01);
  EXPECT_NEAR(r.G, 21333.3, 0.05);
}

// A rigid rotation superposed on a strain changes no natural component and turns the
// Cartesian stress with the material; isotropic data give a response independent of the
// frame's orientation (to the order of the strain).
TEST(Loi_ortho_elas3D, RotationRigideEtDonneesIsotropes)
{
  auto loi = LoiOrtho(bloc_post);
  const Mat3 U = {{{1.02, 0.01, 0.}, {0.01, 0.97, 0.005}, {0., 0.005, 1.03}}};
  const double c = std::cos(0.7), sn = std::sin(0.7);
  const Mat3 R = {{{c, -sn, 0.}, {sn, c, 0.}, {0., 0., 1.}}};
  const Coordonnee o1(0.6, 0.8, 0.), o2(-0.8, 0.6, 0.);
  SaveResulLoi_ortho_elas3D a, b;
  Attache(a, *loi, o1, o2);
  Attache(b, *loi, o1, o2);
  PointOrtho pu(I3o, BaseCourante(U)), pr(I3o, BaseCourante(kvtest::Produit3(R, U)));
  Tenseur3HH su, sr;
  Sur(*loi, a);
  SigmaO(*loi, pu, su);
  Sur(*loi, b);
  SigmaO(*loi, pr, sr);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      EXPECT_NEAR((*b.sig_loc_HH)(i, j), (*a.sig_loc_HH)(i, j), 1e-9) << i << j;
      EXPECT_NEAR(sr(i, j), su(i, j), 1e-9) << i << j;
    }
  const Mat3 attendu = kvtest::Produit3(kvtest::Produit3(R, pu.Cartesien(su)), kvtest::Transpose3(R));
  const Mat3 cr = pr.Cartesien(sr);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(cr[i][j], attendu[i][j], 1e-8) << i << j;

  // isotropic data: two orientations and the isotropic closed form
  const double E = 200000., nu = 0.3, G = E / (2. * (1. + nu));
  std::ostringstream bloc;
  bloc << "E1= " << E << " E2= " << E << " E3= " << E << " nu12= " << nu << " nu13= " << nu << " nu23= " << nu
       << " G12= " << G << " G13= " << G << " G23= " << G << "\n nom_repere_associe_  repere1\n";
  auto iso = LoiOrtho(bloc.str());
  const Mat3 Up = {{{1.0002, 0.0001, 0.}, {0.0001, 0.9997, 0.00005}, {0., 0.00005, 1.0003}}};
  const double ci = std::cos(1.1), si = std::sin(1.1);
  SaveResulLoi_ortho_elas3D s1, s2;
  Attache(s1, *iso, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  Attache(s2, *iso, Coordonnee(ci, 0., si), Coordonnee(0., 1., 0.));
  PointOrtho p(I3o, BaseCourante(Up));
  Tenseur3HH t1, t2;
  Sur(*iso, s1);
  SigmaO(*iso, p, t1);
  Sur(*iso, s2);
  SigmaO(*iso, p, t2);
  const Mat3 c1 = p.Cartesien(t1), c2 = p.Cartesien(t2);
  const Mat3 hooke = p.Cauchy(E * nu / ((1 + nu) * (1 - 2 * nu)), E / (1 + nu));
  const double tol = 2e-3 * MaxAbs(hooke);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      EXPECT_NEAR(c2[i][j], c1[i][j], tol) << i << j;
      EXPECT_NEAR(c1[i][j], hooke[i][j], tol) << i << j;
    }
}

// The variations of Calcul_DsigmaHH_tdt and d sigma / d eps of Calcul_dsigma_deps against
// central differences of the stress, on a skew base, a finite strain and a skew frame.
TEST(Loi_ortho_elas3D, TangentesDifferencesFinies)
{
  auto loi = LoiOrtho(bloc_std);
  const Mat3 G = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
  const Mat3 g = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};
  const double r2 = std::sqrt(0.5);
  SaveResulLoi_ortho_elas3D s;
  Attache(s, *loi, Coordonnee(r2, r2, 0.), Coordonnee(-r2, r2, 0.));
  Sur(*loi, s);
  PointOrtho p(G, g);
  DSigmaO(*loi, p);
  const double h = 1e-6;
  for (int r = 1; r <= 9; ++r)
  {
    PointOrtho plus(G, g), moins(G, g);
    plus.Bouge(r, h);
    moins.Bouge(r, -h);
    Tenseur3HH sp, sm;
    SigmaO(*loi, plus, sp);
    SigmaO(*loi, moins, sm);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 1e-5 * 1e5) << r << " " << i << j;
  }
  // d sigma / d eps, the metric moving with the strain (g_ij = G_ij + 2 eps_ij)
  Tenseur3HH sig;
  Tenseur3HHHH D;
  DSigmaDepsO(*loi, p, sig, D);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), p.sigHH(i, j), 1e-9);
  const Mat3 GB = kvtest::Gram(G);
  const double he = 1e-7;
  for (int k = 1; k <= 3; ++k)
    for (int l = 1; l <= k; ++l)
    {
      Tenseur3HH sk[2];
      for (int sg = 0; sg < 2; ++sg)
      {
        PointOrtho q(G, g);
        q.epsBB.Coor(k, l) += sg == 0 ? he : -he;
        Mat3 gB;
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b) gB[a][b] = GB[a][b] + 2. * q.epsBB(a + 1, b + 1);
        const Mat3 gH = kvtest::Inverse3(gB);
        for (int a = 1; a <= 3; ++a)
          for (int b = 1; b <= a; ++b)
          {
            q.gijBB.Coor(a, b) = gB[a - 1][b - 1];
            q.gijHH.Coor(a, b) = gH[a - 1][b - 1];
          }
        Tenseur3HHHH Dq;
        DSigmaDepsO(*loi, q, sk[sg], Dq);
      }
      const double facteur = (k == l) ? 1. : 2.;
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          EXPECT_NEAR(facteur * D(i, j, k, l), (sk[0](i, j) - sk[1](i, j)) / (2 * he), 1e-5 * 1e5)
              << i << j << k << l;
    }
  // identity frame, undeformed: the frame stiffness
  SaveResulLoi_ortho_elas3D s0;
  Attache(s0, *loi, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  Sur(*loi, s0);
  PointOrtho p0(I3o, I3o);
  DSigmaDepsO(*loi, p0, sig, D);
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b) EXPECT_NEAR(D(a, a, b, b), loi->Inv_loi(a - 1, b - 1), 1e-7);
  EXPECT_NEAR(D(1, 2, 1, 2), 20000., 1e-9);
  EXPECT_NEAR(D(1, 3, 1, 3), 10000., 1e-9);
  EXPECT_NEAR(D(2, 3, 2, 3), 2000., 1e-9);
}

// The partial stresses, the covariant transport of the implicit path, a point without
// frame and a degenerate frame stop or behave as stated.
TEST(Loi_ortho_elas3D, CasEtArrets)
{
  const Mat3 g = {{{1.01, 0.02, 0.}, {0., 0.98, 0.01}, {0.01, 0., 1.02}}};
  for (int cas = 1; cas <= 2; ++cas)
  {
    auto loi = LoiOrtho(std::string(bloc_gabarit) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n " +
                        (cas == 1 ? "seule_deviatorique" : "seule_spherique") + " fin_parametres_reglage_\n");
    ASSERT_EQ(loi->Cas_calcul(), cas);
    SaveResulLoi_ortho_elas3D s;
    Attache(s, *loi, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
    Sur(*loi, s);
    PointOrtho p(I3o, g);
    Tenseur3HH sig;
    const ResOrtho r = SigmaO(*loi, p, sig);
    double tr = 0.;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) tr += sig(i, j) * p.gijBB(i, j);
    if (cas == 1)
    {
      EXPECT_NEAR(tr, 0., 1e-9);
      EXPECT_EQ(r.K, 0.);
    }
    else
    {
      EXPECT_EQ(r.G, 0.);
      const Mat3 c = p.Cartesien(sig);
      EXPECT_NEAR(c[0][1], 0., 1e-9);
      EXPECT_NEAR(c[0][0], c[2][2], 1e-9);
    }
  }
  // both words: the complete stress
  auto deux = LoiOrtho(std::string(bloc_gabarit) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n"
                                                    " seule_spherique\n seule_deviatorique type_transport_ 1\n"
                                                    " fin_parametres_reglage_\n");
  EXPECT_EQ(deux->Cas_calcul(), 0);
  EXPECT_EQ(deux->Type_transport(), 1);
  SaveResulLoi_ortho_elas3D s;
  Attache(s, *deux, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  EXPECT_NE(s.repere.OB(), nullptr);
  EXPECT_EQ(s.repere.OH(), nullptr);
  Sur(*deux, s);
  PointOrtho p(I3o, g);
  Tenseur3HH sig;
  SigmaO(*deux, p, sig);  // the explicit path works with a covariant transport
  KV_EXPECT_STOP(DSigmaO(*deux, p), "\n **** cas en attente ");

  auto loi = LoiOrtho(bloc_std);
  SaveResulLoi_ortho_elas3D sans;
  Sur(*loi, sans);
  KV_EXPECT_STOP(SigmaO(*loi, p, sig), "\n  *** erreur, le repere d'anisotropie n'est pas defini on ne peut pas "
                                       "continuer \n Loi_ortho_elas3D::Calcul_SigmaHH\n");
  // a frame block of another name leaves the record without frame
  Attache(sans, *loi, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.), "autre");
  EXPECT_EQ(sans.repere.OH(), nullptr);
  // parallel, null and non-finite vectors: a stop, never a NaN frame
  const Coordonnee mauvais[][2] = {{Coordonnee(1., 0., 0.), Coordonnee(2., 0., 0.)},
                                   {Coordonnee(0., 0., 0.), Coordonnee(0., 1., 0.)},
                                   {Coordonnee(NAN, 0., 0.), Coordonnee(0., 1., 0.)}};
  for (const auto& m : mauvais)
  {
    SaveResulLoi_ortho_elas3D d;
    Attache(d, *loi, m[0], m[1]);
    Sur(*loi, d);
    KV_EXPECT_STOP(SigmaO(*loi, p, sig), "le repere d'anisotropie du point est degenere");
  }
}

// Reading: refused values and keywords, settings, and a recognised word left unread.
TEST(Loi_ortho_elas3D, Lecture)
{
  // E1 not positive and a keyword out of order stop with the reader's messages
  KV_EXPECT_EXCEPTION(LoiOrtho("E1= 0 E2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 1 G13= 1 G23= 1\n"
                               " nom_repere_associe_ r\n", false),
                      UtilLecture::ErrNouvelleDonnee,
                      "erreur en lecture de la loi ORTHOELA3D : le coefficient E1= 0 doit etre strictement positif");
  KV_EXPECT_STOP(LoiOrtho("E1= 1 E3= 50000 E2= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 1 G13= 1 G23= 1\n"
                          " nom_repere_associe_ r\n", false),
                 "on attendait la chaine ");
  // a function for E1 ends its record
  DonneesOrtho df("E1= E1_fonction_nD: f_E1\nE2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000 "
                  "G13= 10000 G23= 2000\n nom_repere_associe_ repere1\n");
  auto f = df.Loi();
  ASSERT_NE(f->Fct_para(Loi_ortho_elas3D::iE1), nullptr);
  EXPECT_EQ(f->Para(Loi_ortho_elas3D::iG23), 2000.);
  // a bad transport is replaced by the default with a warning
  std::string sortie = kvtest::CaptureCout([&] {
    auto l = LoiOrtho(std::string(bloc_gabarit) + " nom_repere_associe_ r avec_parametres_de_reglage_\n"
                                                  " type_transport_ 2 fin_parametres_reglage_\n");
    EXPECT_EQ(l->Type_transport(), 0);
  });
  // a recognised keyword left on a record is an error naming it
  DonneesOrtho d(std::string(bloc_gabarit) + " nom_repere_associe_ repere1 sortie_post_ 1\n");
  std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("ORTHOELA3D"));
  bool leve = false;
  const std::string dit = kvtest::CaptureCout([&] {
    try
    {
      l->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions);
    }
    catch (UtilLecture::ErrNouvelleDonnee& e)
    {
      leve = (e.code == -1);
    }
  });
  EXPECT_TRUE(leve);
  EXPECT_NE(dit.find("sortie_post_"), std::string::npos) << dit;
  // a default law is incomplete
  Loi_ortho_elas3D vide;
  const std::string manque = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  EXPECT_NE(manque.find("G23= "), std::string::npos);
  EXPECT_NE(manque.find("le nom du repere assoce  n'est pas defini"), std::string::npos);
}

// The law's record and the point record written, read back and written again are the same;
// a full record holding O_H read into a record without frame does not shift what follows.
TEST(Loi_ortho_elas3D, Reprise)
{
  for (const std::string& bloc :
       {bloc_std, std::string(bloc_gabarit) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n"
                                              " seule_deviatorique sortie_post_ 1 verification_convexite_ 0"
                                              " ratio_inf_module_compressibilite_ 0.05 fin_parametres_reglage_\n"})
  {
    DonneesOrtho d(bloc);
    auto loi = d.Loi();
    std::ostringstream e1;
    loi->Ecriture_base_info_loi(e1, 1);
    std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi("ORTHOELA3D"));
    std::istringstream in(e1.str());
    LesReferences refs;
    lue->Lecture_base_info_loi(in, 1, refs, d.courbes, d.fonctions);
    std::ostringstream e2;
    lue->Ecriture_base_info_loi(e2, 1);
    EXPECT_EQ(e2.str(), e1.str());
  }
  auto loi = LoiOrtho(bloc_post);
  SaveResulLoi_ortho_elas3D s;
  Attache(s, *loi, Coordonnee(0.6, 0.8, 0.), Coordonnee(-0.8, 0.6, 0.));
  Sur(*loi, s);
  PointOrtho p(I3o, {{{1.01, 0.02, 0.}, {0., 0.98, 0.01}, {0.01, 0., 1.02}}});
  Tenseur3HH sig;
  SigmaO(*loi, p, sig);
  s.TdtversT();
  for (int cas = 1; cas <= 2; ++cas)
  {
    std::ostringstream e1;
    s.Ecriture_base_info(e1, cas);
    SaveResulLoi_ortho_elas3D r;
    if (cas == 2)
      r = s;
    std::istringstream in(e1.str());
    r.Lecture_base_info(in, cas);
    std::ostringstream e2;
    r.Ecriture_base_info(e2, cas);
    EXPECT_EQ(e2.str(), e1.str()) << "cas " << cas;
    ASSERT_NE(r.repere.OH(), nullptr);
  }
  // fixture: a record with O_H read into a record without frame, then the next word
  std::ostringstream e;
  s.Ecriture_base_info(e, 1);
  e << " suivant ";
  SaveResulLoi_ortho_elas3D r;
  std::istringstream in(e.str());
  r.Lecture_base_info(in, 1);
  std::string mot;
  in >> mot;
  EXPECT_EQ(mot, "suivant");
  for (int a = 1; a <= 3; ++a)
    for (int k = 1; k <= 3; ++k)
    {
      EXPECT_EQ(r.repere.Op_Ht()(a)(k), s.repere.Op_Ht()(a)(k));
      EXPECT_EQ((*r.repere.OH())(a)(k), (*s.repere.OH())(a)(k));
    }
  // addi 0 read into a record holding local records deletes them
  SaveResulLoi_ortho_elas3D nu;
  std::ostringstream e0;
  nu.Ecriture_base_info(e0, 1);
  std::istringstream in0(e0.str());
  r.Lecture_base_info(in0, 1);
  EXPECT_FALSE(r.Avec_locaux());
}

// Stress and tangents at a warm point allocate nothing.
TEST(Loi_ortho_elas3D, AucuneAllocationAChaud)
{
  auto loi = LoiOrtho(bloc_post);
  SaveResulLoi_ortho_elas3D s;
  Attache(s, *loi, Coordonnee(0.6, 0.8, 0.), Coordonnee(-0.8, 0.6, 0.));
  Sur(*loi, s);
  PointOrtho p({{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}},
               {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}});
  Tenseur3HH sig;
  Tenseur3HHHH D;
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaO(*loi, p, sig); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaO(*loi, p); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsO(*loi, p, sig, D); }), 0);
}
