// The law computed through a UMAT in the pipe mode, served by the partner program's Hooke
// law: the same stress and tangent as ISOELAS, and requests carrying what they must.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "NombreAllocations.h"
#include "PartenaireUmat.h"
#include "PointMembraneEssai.h"
#include "BasesEssai.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "umat/Loi_Umat.h"

namespace {


template <class T>
T Champ(const std::string& requete, std::size_t bloc, int k = 0)
{
  T v;
  std::memcpy(&v, requete.data() + (bloc - UmatAbaqus::Cable::DEBUT_REQUETE) + sizeof(T) * k, sizeof v);
  return v;
}

}  // namespace

TEST(TubesUmat, LoiViaUmatCommeIsoelas)
{
  GardeDelai garde(30);
  ParaGlob para(3);
  const DossierTubes dossier("isoelas");
  const std::string& tubes = dossier.chemin;
  FichierCourbes f("materiaux\nm LOI_VIA_UMAT\n nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= 3\n"
                   " nom_pipe_envoi= " + tubes + "/Umat_envoi_Kv nom_pipe_reception= " + tubes +
                   "/Umat_reception_Kv\n fin_loi_Umat\nacier ISOELAS\n 1000. 0.25\nmasse_volumique\n");
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  Loi_Umat loi(LOI_VIA_UMAT);
  Loi_iso_elas3D iso;
  kvtest::CaptureCout([&] {
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
    f.lecteur->NouvelleDonnee();
    iso.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
  });
  PartenaireUmat partenaire(tubes, "normal", 2, 1000., 0.25);
  ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
  loi.Mise_a_jour_nbe_nbptinteg(7, 3);
  loi.Mise_a_jour_num_increment(2);
  loi.Mise_a_jour_num_iteration(5);
  Loi_Umat::SaveResul_Loi_Umat save;
  loi.IndiqueSaveResult(&save);

  // implicit stress: the one of ISOELAS
  kvtest::PointMetriqueEssai p(kvtest::BASE_INITIALE, kvtest::BASE_DEFORMEE), q(kvtest::BASE_INITIALE, kvtest::BASE_DEFORMEE);
  kvtest::BasesPoint bases(p);
  EnergieMeca e1, e2;
  double K1 = 0., G1 = 0., K2 = 0., G2 = 0.;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, bases.giB_t, p.gijBB_t, p.gijHH_t, bases.giB_tdt, p.d_giB,
                          bases.giH_tdt, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, e1, EnergieMeca(), K1, G1, p.ex);
  iso.Calcul_DsigmaHH_tdt(q.sigHH_t, q.DepsBB, q.ddl, q.giB_t, q.gijBB_t, q.gijHH_t, q.giB, q.d_giB, q.giH, q.d_giH,
                          q.epsBB, q.d_epsBB, q.delta_epsBB, q.gijBB, q.gijHH, q.d_gijBB, q.d_gijHH, q.jacobien_0,
                          q.jacobien, q.d_jacobien, q.sigHH, q.d_sigHH, e2, EnergieMeca(), K2, G2, q.ex);
  double echelle = 0.;
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
      echelle = std::max(echelle, std::fabs(q.sigHH(i, j)));
  ASSERT_GT(echelle, 1.);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
      EXPECT_NEAR(p.sigHH(i, j), q.sigHH(i, j), 1e-10 * echelle) << i << j;
  EXPECT_NEAR(e1.EnergieElastique(), e2.EnergieElastique(), 1e-10 * std::fabs(e2.EnergieElastique()));

  // in an orthonormal frame: the tangent of ISOELAS
  Tenseur3HH s1, s2;
  Tenseur3HHHH d1, d2;
  loi.Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, s1, d1, e1,
                         EnergieMeca(), K1, G1, p.ex_umat);
  iso.Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, s2, d2, e2,
                         EnergieMeca(), K2, G2, p.ex_umat);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++)
      for (int k = 1; k <= 3; k++)
        for (int l = 1; l <= 3; l++)
          EXPECT_NEAR(d1(i, j, k, l), d2(i, j, k, l), 1e-9) << i << j << k << l;
  EXPECT_EQ(partenaire.Fin(), 0);

  // what every request carried
  const std::string requetes = RepertoireTemporaire::Lire(tubes + "/requetes.bin");
  ASSERT_EQ(requetes.size(), 2 * UmatAbaqus::Cable::TAILLE_REQUETE);
  using C = UmatAbaqus::Cable;
  for (int r = 0; r < 2; r++)
  {
    const std::string q1 = requetes.substr(r * C::TAILLE_REQUETE, C::TAILLE_REQUETE);
    struct Entier { std::size_t champ; std::int32_t valeur; };
    const Entier entiers[] = {{C::NDI, 3}, {C::NSHR, 3}, {C::NTENS, 6}, {C::NSTATV, 0}, {C::NOEL, 7},
                              {C::NPT, 3}, {C::KSTEP, 5}, {C::KINC, 2}, {C::LAYER, 1}};
    for (const Entier& e : entiers)
      EXPECT_EQ(Champ<std::int32_t>(q1, e.champ), e.valeur) << e.champ;
    for (int k = 0; k < 9; k++)
      EXPECT_EQ(Champ<double>(q1, C::DROT, k), k % 4 == 0 ? 1. : 0.);
    EXPECT_EQ(Champ<double>(q1, C::CELENT), 1.);
    EXPECT_EQ(Champ<double>(q1, C::TEMP), -1.);
    EXPECT_EQ(Champ<double>(q1, C::DTEMP), 0.);
    EXPECT_EQ(std::string(q1.data() + (C::CMNAME - C::DEBUT_REQUETE)), "acier");
  }
}

namespace {

// A law through a UMAT in the pipe mode on the pipes of the folder, with its own display
// level when niveau is positive.
std::unique_ptr<Loi_Umat> LoiTubes(Enum_comp id, const std::string& tubes, int dim, int niveau = 0)
{
  const std::string affichage = niveau > 0 ? " permet_affichage_ " + std::to_string(niveau) + "\n" : "";
  FichierCourbes f("materiaux\nm " + Nom_comp(id) + "\n nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= " +
                   std::to_string(dim) + "\n nom_pipe_envoi= " + tubes + "/Umat_envoi_Kv nom_pipe_reception= " +
                   tubes + "/Umat_reception_Kv\n" + affichage + " fin_loi_Umat\nmasse_volumique\n");
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  auto loi = std::make_unique<Loi_Umat>(id);
  kvtest::CaptureCout([&] {
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    loi->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
  });
  loi->Mise_a_jour_nbe_nbptinteg(1, 1);
  return loi;
}

}  // namespace

// A reply holding a NaN is the law's failure at the point, never its stress.
TEST(TubesUmat, ReponseNonFinie)
{
  GardeDelai garde(30);
  ParaGlob para(3);
  const DossierTubes dossier("nan");
  const std::string& tubes = dossier.chemin;
  auto loi = LoiTubes(LOI_VIA_UMAT, tubes, 3);
  PartenaireUmat partenaire(tubes, "nan", 1);
  ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
  kvtest::PointMetriqueEssai p(kvtest::BASE_INITIALE, kvtest::BASE_DEFORMEE);
  kvtest::BasesPoint bases(p);
  Tenseur3HH s;
  s.Coor(1, 1) = -7.;
  Tenseur3HHHH d;
  EnergieMeca e;
  double K = 0., G = 0.;
  bool echec = false;
  const std::string sortie = kvtest::CaptureCout([&] {
    try
    {
      loi->Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, s, d, e,
                              EnergieMeca(), K, G, p.ex_umat);
    }
    catch (ErrNonConvergence_loiDeComportement&)
    {
      echec = true;
    }
  });
  EXPECT_TRUE(echec);
  EXPECT_NE(sortie.find("reponse non finie du processus umat pour le materiau acier element 1 point 1"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(s(1, 1), -7.);
  EXPECT_EQ(partenaire.Fin(), 0);
}

// The modulus probe: refused before any point computation; then one exchange with a small
// strain gives Young's modulus of the partner's 3D Hooke law, and in plane stress (NDI 2,
// NSHR 1) the same formula on the plane-stress response, 3E/(3 + nu).
TEST(TubesUmat, SondeDuModule)
{
  GardeDelai garde(30);
  ParaGlob para(3);
  struct Cas { Enum_comp id; int dim; };
  const Cas cas[] = {{LOI_VIA_UMAT, 3}, {LOI_VIA_UMAT_CP, 2}};
  const double E = 1000., nu = 0.25;
  for (const Cas& c : cas)
  {
    const DossierTubes dossier("sonde" + std::to_string(c.dim));
    const std::string& tubes = dossier.chemin;
    auto loi = LoiTubes(c.id, tubes, c.dim);
    kvtest::DefVideUmat def;
    KV_EXPECT_STOP(loi->Module_young_equivalent(TEMPS_tdt, def, nullptr),
                   "ne peut etre sonde qu'apres un premier calcul en un point d'integration");
    Sortie_remise_a_zero();
    PartenaireUmat partenaire(tubes, "normal", 2, E, nu);
    ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
    // one point computation first
    kvtest::BasesPlanes plan(c.dim);
    TenseurHH& s = *plan.sig;
    TenseurHHHH& d = *plan.d;
    EnergieMeca e;
    double K = 0., G = 0., j0 = 1., j = 1.;
    loi->Calcul_dsigma_deps(true, *plan.sig_t, *plan.eps, *plan.eps, *plan.deps, j0, j, s, d, e, EnergieMeca(), K, G,
                            plan.cont);
    // a Jacobian of 1 and a zero strain: guarded estimates, no infinity
    EXPECT_TRUE(std::isfinite(K) && std::isfinite(G)) << K << " " << G;
    const double Eeq = loi->Module_young_equivalent(TEMPS_tdt, def, nullptr);
    EXPECT_NEAR(Eeq, c.dim == 3 ? E : 3. * E / (3. + nu), 1e-9 * E) << c.dim;
    EXPECT_EQ(partenaire.Fin(), 0);
    const std::string requetes = RepertoireTemporaire::Lire(tubes + "/requetes.bin");
    ASSERT_EQ(requetes.size(), 2 * UmatAbaqus::Cable::TAILLE_REQUETE);
    const std::string sonde = requetes.substr(UmatAbaqus::Cable::TAILLE_REQUETE);
    using C = UmatAbaqus::Cable;
    EXPECT_EQ(Champ<std::int32_t>(sonde, C::NDI), c.dim == 3 ? 3 : 2);
    EXPECT_EQ(Champ<std::int32_t>(sonde, C::NSHR), c.dim == 3 ? 3 : 1);
    const int k12 = c.dim == 3 ? 3 : 2;
    EXPECT_EQ(Champ<double>(sonde, C::STRAN, 0), 0.);  // strain at t: eps - delta_eps
    EXPECT_EQ(Champ<double>(sonde, C::DSTRAN, 0), 0.001);
    EXPECT_EQ(Champ<double>(sonde, C::DSTRAN, k12), 0.002);
    EXPECT_EQ(Champ<double>(sonde, C::STRESS, 0), 0.);
  }
}

// Once warm, a point computation through the pipes allocates nothing.
TEST(TubesUmat, SansAllocationAChaud)
{
  GardeDelai garde(30);
  ParaGlob para(3);
  const DossierTubes dossier("alloc");
  const std::string& tubes = dossier.chemin;
  auto loi = LoiTubes(LOI_VIA_UMAT, tubes, 3);
  PartenaireUmat partenaire(tubes, "normal", 3);
  ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
  kvtest::PointMetriqueEssai p(kvtest::BASE_INITIALE, kvtest::BASE_DEFORMEE);
  kvtest::BasesPoint bases(p);
  Loi_Umat::SaveResul_Loi_Umat save;
  loi->IndiqueSaveResult(&save);
  EnergieMeca e;
  double K = 0., G = 0.;
  const long n = kvtest::AllocationsAChaud([&] {
    loi->Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, bases.giB_t, p.gijBB_t, p.gijHH_t, bases.giB_tdt, p.d_giB,
                             bases.giH_tdt, p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB,
                             p.d_gijHH, p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, e, EnergieMeca(),
                             K, G, p.ex);
  });
  EXPECT_EQ(n, 0);
  EXPECT_GT(std::fabs(p.sigHH(1, 1)), 1.);
  EXPECT_EQ(partenaire.Fin(), 0);
}

namespace {

// A strain object that places the point at a given position.
class DefAuPoint : public kvtest::DefVideUmat
{
 public:
  const Coordonnee& Position_tdt() override { return M; }
  Coordonnee M{0.5, -0.25, 2.};
};

// The orthonormal pair of the plane of G_1, G_2, from the unit normal N: I_2 along
// (0, -N3, N2) when that vector is at least 0.01 long and I_1 = I_2 x N, otherwise I_1
// along (N3, 0, -N1) and I_2 = N x I_1; then I_3 = N.
std::array<kvtest::V3, 3> ReperePlan(const kvtest::Base2& G)
{
  using kvtest::V3;
  V3 N = kvtest::Vect(G[0], G[1]);
  const double n = kvtest::Norme(N);
  for (double& c : N) c /= n;
  V3 I1, I2;
  const V3 v = {0., -N[2], N[1]};
  if (kvtest::Norme(v) >= 0.01)
  {
    for (int c = 0; c < 3; c++) I2[c] = v[c] / kvtest::Norme(v);
    I1 = kvtest::Vect(I2, N);
  }
  else
  {
    const V3 w = {N[2], 0., -N[0]};
    for (int c = 0; c < 3; c++) I1[c] = w[c] / kvtest::Norme(w);
    I2 = kvtest::Vect(N, I1);
  }
  return {I1, I2, N};
}

// Components I_a . T . I_b of the Cartesian tensor sum T_ij u_i (x) u_j.
double DansLeRepere(const kvtest::M2& T, const std::array<kvtest::V3, 2>& u, const kvtest::V3& Ia,
                    const kvtest::V3& Ib)
{
  double s = 0.;
  for (int i = 0; i < 2; i++)
    for (int j = 0; j < 2; j++) s += T[i][j] * kvtest::Scal(u[i], Ia) * kvtest::Scal(u[j], Ib);
  return s;
}

}  // namespace

// Plane stress: the strains, the stress at t, the vectors F I_a and their normal are sent in
// the orthonormal frame of the plane at 0, built from its normal; the stress comes back to
// the natural base, and once warm a point allocates nothing.
TEST(TubeUmat, ContraintesPlanesDansLeRepereDuPlan)
{
  GardeDelai garde(30);
  ParaGlob para(3);
  struct Cas { const char* nom; kvtest::Base2 G, g; };
  // normals far from e_1 (first construction) and along e_1 (second one), neither along z;
  // the bases at 0 are not orthogonal, so the passage matrix is not a rotation
  const Cas cas[] = {{"incline", {{{1., 0.2, 0.3}, {0.1, 0.8, 0.6}}}, {{{1.04, 0.21, 0.33}, {0.12, 0.79, 0.66}}}},
                     {"normale_x", {{{0., 1., 0.}, {0., 0.3, 1.2}}}, {{{0.01, 1.03, -0.02}, {0.02, 0.33, 1.17}}}}};
  const double E = 1000., nu = 0.25;
  for (const Cas& c : cas)
  {
    const DossierTubes dossier(std::string("cp_") + c.nom);
    const std::string& tubes = dossier.chemin;
    auto loi = LoiTubes(LOI_VIA_UMAT_CP, tubes, 2);
    // 4 requests, then 2 per degree of freedom for the variations
    PartenaireUmat partenaire(tubes, "normal", 4 + 2 * kvtest::PointMembrane::NDDL, E, nu);
    ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
    DefAuPoint def;
    loi->IndiqueDef_en_cours(&def);
    Loi_Umat::SaveResul_Loi_Umat save;
    loi->IndiqueSaveResult(&save);
    kvtest::PointMembrane p(c.G, c.G, c.g);
    p.sigHH_t.Coor(1, 1) = 30.;
    p.sigHH_t.Coor(2, 2) = -10.;
    p.sigHH_t.Coor(1, 2) = 20.;
    EnergieMeca e;
    double K = 0., G = 0.;
    auto calcul = [&] {
      loi->Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                               p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                               p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, e, EnergieMeca(), K, G,
                               p.ex);
    };
    calcul();
    EXPECT_EQ(kvtest::AllocationsAChaud(calcul), 0) << c.nom;
    const std::string requetes = RepertoireTemporaire::Lire(tubes + "/requetes.bin");

    // the frame by hand, the dual base at 0 and the tensors of the point
    const auto I = ReperePlan(c.G);
    const kvtest::M2 Ginv = kvtest::Inverse(kvtest::Gram(c.G));
    std::array<kvtest::V3, 2> Gh{};
    for (int a = 0; a < 2; a++)
      for (int k = 0; k < 3; k++) Gh[a][k] = Ginv[a][0] * c.G[0][k] + Ginv[a][1] * c.G[1][k];
    const std::array<kvtest::V3, 2> Gb = {c.G[0], c.G[1]};
    kvtest::M2 eps_t{}, deps{}, sig_t{};
    for (int i = 0; i < 2; i++)
      for (int j = 0; j < 2; j++)
      {
        deps[i][j] = p.delta_epsBB(i + 1, j + 1);
        eps_t[i][j] = p.epsBB(i + 1, j + 1) - deps[i][j];
        sig_t[i][j] = p.sigHH_t(i + 1, j + 1);
      }
    ASSERT_EQ(requetes.size(), 4 * UmatAbaqus::Cable::TAILLE_REQUETE) << c.nom;
    const std::string q = requetes.substr(0, UmatAbaqus::Cable::TAILLE_REQUETE);
    using C = UmatAbaqus::Cable;
    const int a_[3] = {0, 1, 0}, b_[3] = {0, 1, 1};
    for (int k = 0; k < 3; k++)
    {
      const double f = (k == 2) ? 2. : 1.;  // engineering shear
      const kvtest::V3& Ia = I[a_[k]];
      const kvtest::V3& Ib = I[b_[k]];
      EXPECT_NEAR(Champ<double>(q, C::STRAN, k), f * DansLeRepere(eps_t, Gh, Ia, Ib), 1e-13) << c.nom << k;
      EXPECT_NEAR(Champ<double>(q, C::DSTRAN, k), f * DansLeRepere(deps, Gh, Ia, Ib), 1e-13) << c.nom << k;
      EXPECT_NEAR(Champ<double>(q, C::STRESS, k), DansLeRepere(sig_t, Gb, Ia, Ib), 1e-11) << c.nom << k;
    }
    // F I_a = sum_n (G^n . I_a) g_n at t+dt, in the frame, and their normal
    kvtest::V3 FI[2];
    for (int a = 0; a < 2; a++)
      for (int k = 0; k < 3; k++)
        FI[a][k] = kvtest::Scal(Gh[0], I[a]) * c.g[0][k] + kvtest::Scal(Gh[1], I[a]) * c.g[1][k];
    kvtest::V3 dans_I[2];
    for (int a = 0; a < 2; a++)
      for (int k = 0; k < 3; k++) dans_I[a][k] = kvtest::Scal(FI[a], I[k]);
    const kvtest::V3 N = kvtest::Vect(dans_I[0], dans_I[1]);
    for (int k = 0; k < 3; k++)
    {
      EXPECT_NEAR(Champ<double>(q, C::DFGRD1, k), dans_I[0][k], 1e-13) << c.nom << k;
      EXPECT_NEAR(Champ<double>(q, C::DFGRD1, 3 + k), dans_I[1][k], 1e-13) << c.nom << k;
      EXPECT_NEAR(Champ<double>(q, C::DFGRD1, 6 + k), N[k], 1e-13) << c.nom << k;
      EXPECT_EQ(Champ<double>(q, C::COORDS, k), def.M(k + 1)) << c.nom << k;
    }
    EXPECT_NEAR(loi->HsurH0(&save), kvtest::Norme(N), 1e-13) << c.nom;

    // the stress back in the natural base at t+dt: sigma^ab g_a (x) g_b is the reply's
    // plane-stress Hooke stress sum s'_cd I_c (x) I_d
    const double e11 = Champ<double>(q, C::STRAN, 0) + Champ<double>(q, C::DSTRAN, 0);
    const double e22 = Champ<double>(q, C::STRAN, 1) + Champ<double>(q, C::DSTRAN, 1);
    const double g12 = Champ<double>(q, C::STRAN, 2) + Champ<double>(q, C::DSTRAN, 2);
    const double k = E / (1. - nu * nu);
    const double sp[2][2] = {{k * (e11 + nu * e22), k * (1. - nu) / 2. * g12},
                             {k * (1. - nu) / 2. * g12, k * (e22 + nu * e11)}};
    kvtest::M2 Gam{};  // gamma(i, a) = G^i . I_a
    for (int i = 0; i < 2; i++)
      for (int a = 0; a < 2; a++) Gam[i][a] = kvtest::Scal(Gh[i], I[a]);
    double echelle = 0.;
    for (int i = 0; i < 2; i++)
      for (int j = 0; j < 2; j++) echelle = std::max(echelle, std::fabs(sp[i][j]));
    ASSERT_GT(echelle, 1.) << c.nom;
    for (int i = 0; i < 2; i++)
      for (int j = 0; j < 2; j++)
      {
        double s = 0.;
        for (int a = 0; a < 2; a++)
          for (int b = 0; b < 2; b++) s += Gam[i][a] * Gam[j][b] * sp[a][b];
        EXPECT_NEAR(p.sigHH(i + 1, j + 1), s, 1e-10 * echelle) << c.nom << i << j;
      }

    // the tangent brought back is the one of the stress brought back: central differences
    // on the components of g_1, g_2 at t+dt (exact here, the stress being quadratic in them)
    std::array<Tenseur2HH, kvtest::PointMembrane::NDDL> d_sig = p.d_sig;
    const double h = 1e-4;
    for (int r = 1; r <= kvtest::PointMembrane::NDDL; r++)
    {
      p.Bouge(r, h);
      calcul();
      const Tenseur2HH plus = p.sigHH;
      p.Bouge(r, -2. * h);
      calcul();
      const Tenseur2HH moins = p.sigHH;
      p.Bouge(r, h);
      for (int i = 1; i <= 2; i++)
        for (int j = 1; j <= i; j++)
          EXPECT_NEAR(d_sig[r - 1](i, j), (plus(i, j) - moins(i, j)) / (2. * h), 1e-6 * echelle)
              << c.nom << " r " << r << " " << i << j;
    }
    EXPECT_EQ(partenaire.Fin(), 0) << c.nom;
  }
}

// The traces of the plane-stress path, in their order, above display level 5 only.
TEST(TubeUmat, ContraintesPlanesTraces)
{
  GardeDelai garde(30);
  ParaGlob para(3);
  const char* const textes[] = {"\n\n Loi_Umat::Calcul_DsigmaHH_tdt (.. ", "\n gamma= ", " base ex.giB_0:",
                                "\n base Ip : ", "\n base ex.giB_t:", "\n dans Ip:", "\n base ex.giB_tdt:",
                                "\n dans ip:", "\n def epsBB: ", "\n def eps_orthoBB: ", "\n base gip_B_t:",
                                "\n base gip_B_tdt:", "\n contrainte sigHH dans Ip_a : ",
                                "\n d_sigma_deps_2D dans Ip_a  :", "\n sigHH dans g_i :",
                                "\n d_sigma_deps_2D: dans g_i"};
  for (int niveau : {5, 6})
  {
    const DossierTubes dossier("cp_traces" + std::to_string(niveau));
    const std::string& tubes = dossier.chemin;
    auto loi = LoiTubes(LOI_VIA_UMAT_CP, tubes, 2, niveau);
    PartenaireUmat partenaire(tubes, "normal", 1);
    ASSERT_TRUE(partenaire.Attendre_fichier("pret"));
    DefAuPoint def;
    loi->IndiqueDef_en_cours(&def);
    Loi_Umat::SaveResul_Loi_Umat save;
    loi->IndiqueSaveResult(&save);
    kvtest::PointMembrane p({{{1., 0.2, 0.3}, {0.1, 0.8, 0.6}}}, {{{1., 0.2, 0.3}, {0.1, 0.8, 0.6}}},
                            {{{1.04, 0.21, 0.33}, {0.12, 0.79, 0.66}}});
    EnergieMeca e;
    double K = 0., G = 0.;
    const std::string sortie = kvtest::CaptureCout([&] {
      loi->Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                               p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                               p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, e, EnergieMeca(), K, G,
                               p.ex);
    });
    EXPECT_EQ(partenaire.Fin(), 0) << niveau;
    std::size_t pos = 0;
    for (const char* t : textes)
    {
      const std::size_t trouve = sortie.find(t, pos);
      if (niveau > 5)
      {
        ASSERT_NE(trouve, std::string::npos) << t << "\n" << sortie;
        pos = trouve + std::strlen(t);
      }
      else
        EXPECT_EQ(sortie.find(t), std::string::npos) << t;
    }
  }
}
