// The law computed through a UMAT in the pipe mode, served by the partner program's Hooke
// law: the same stress and tangent as ISOELAS, and requests carrying what they must.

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

// A law through a UMAT in the pipe mode on the pipes of the folder.
std::unique_ptr<Loi_Umat> LoiTubes(Enum_comp id, const std::string& tubes, int dim)
{
  FichierCourbes f("materiaux\nm " + Nom_comp(id) + "\n nom_de_la_loi= acier categorie= CAT_MECANIQUE dim_loi= " +
                   std::to_string(dim) + "\n nom_pipe_envoi= " + tubes + "/Umat_envoi_Kv nom_pipe_reception= " +
                   tubes + "/Umat_reception_Kv\n fin_loi_Umat\nmasse_volumique\n");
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
