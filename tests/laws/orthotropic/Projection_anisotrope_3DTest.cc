// Anisotropic projection law: reading and its refusals, unit coefficients over ISOELAS,
// a doubled normal coefficient, tangents against central differences (element and
// orthonormal forms), energy and moduli, restart of the law and of the point record,
// commit and roll-back, allocations; a coefficient given by a function of the point, the
// weighting and the working quantities of CalculGrandeurTravail, the temperatures handed
// to the internal law.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "NombreAllocations.h"
#include "OrthoEssai.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "geometry/Vecteur.h"
#include "kinematics/Deformation.h"
#include "laws/elastic/Hypo_hooke_commun.h"
#include "laws/orthotropic/Projection_anisotrope_3D.h"
#include "laws/orthotropic/SaveResulProjection_anisotrope_3D.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "laws/thermal/ThermoDonnee.h"
#include "points/PtIntegMecaInterne.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

const double E_iso = 200000., nu_iso = 0.3;

// The block of the law: coefficients c, the internal law (keyword record, then its block),
// then the given tail.
std::string BlocProjInterne(const std::string& c, const std::string& interne,
                            const std::string& fin = "fin_loi_projection_anisotrope\n")
{
  return " TYPE_PROJ_ANISO_ PROJ_ORTHO\n " + c + "\n nom_repere_associe_ repere1\n" + interne +
         " fin_loi_interne\n" + fin;
}
// The same over ISOELAS E_iso, nu_iso.
std::string BlocProj(const std::string& c, const std::string& fin = "fin_loi_projection_anisotrope\n")
{
  return BlocProjInterne(c, " ISOELAS\n 200000 0.3\n", fin);
}
const std::string unites = "A1= 1 A2= 1 A3= 1 B12= 1 B13= 1 B23= 1";
const std::string inegaux = "A1= 2 A2= 0.5 A3= 1.5 B12= 0.7 B13= 1.3 B23= 0.9";
const std::string post = "avec_parametres_de_reglage_\n sortie_post_ 1\n fin_parametres_reglage_\n"
                         "fin_loi_projection_anisotrope\n";

// A law read by the registry from "materiaux" "m PROJECTION_ANISOTROPE_3D" then the block,
// with the function f_A1 of the temperature; autres: more functions, in the form of the
// file's function section.
struct DonneesProj : DonneesLoi
{
  explicit DonneesProj(const std::string& bloc, const std::string& autres = "")
      : DonneesLoi("PROJECTION_ANISOTROPE_3D", bloc,
                   "f_A1 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 1+TEMP\n"
                   "fin_parametres_fonction_expression_litterale_\n" +
                       autres)
  {
  }
  std::unique_ptr<Projection_anisotrope_3D> Loi() { return DonneesLoi::Loi<Projection_anisotrope_3D>(); }
};

std::unique_ptr<Projection_anisotrope_3D> LoiProj(const std::string& bloc)
{
  DonneesProj d(bloc);
  return d.Loi();
}

// A point record of the law with the frame (o1, o2, o1 x o2) attached.
std::unique_ptr<SaveResulProjection_anisotrope_3D> Point(Projection_anisotrope_3D& loi, const Coordonnee& o1,
                                                         const Coordonnee& o2)
{
  std::unique_ptr<SaveResulProjection_anisotrope_3D> s(
      dynamic_cast<SaveResulProjection_anisotrope_3D*>(loi.New_et_Initialise()));
  AttacheRepere(*s, loi, o1, o2);
  loi.IndiqueSaveResult(s.get());
  return s;
}

const Mat3 G_biais_proj = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
const Mat3 g_biais_proj = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};
const Coordonnee o1_biais(0.6, 0.8, 0.), o2_biais(-0.48, 0.36, 0.8);


// The law read from its own restart record with a weighting by the function named by nom
// inserted.
std::unique_ptr<Projection_anisotrope_3D> LoiPonderee(DonneesProj& d, Projection_anisotrope_3D& loi,
                                                      const std::string& nom, std::string* record = nullptr)
{
  FichierCourbes fp(nom + "\n");
  Ponderation_TypeQuelconque pond;
  kvtest::CaptureCout([&] { pond.LecturePonderation(List_io<std::string>(), fp.lecteur.get(), d.fonctions); });
  std::ostringstream rec_pond;
  pond.Ecriture_base_info(rec_pond, 1, false);
  std::ostringstream e1;
  loi.Ecriture_base_info_loi(e1, 1);
  std::string texte = e1.str();
  const std::string sans = " ponderation: fct_nD  0 ";
  EXPECT_NE(texte.find(sans), std::string::npos);
  if (texte.find(sans) == std::string::npos)
    return nullptr;
  texte.replace(texte.find(sans), sans.size(), " ponderation: fct_nD  1 " + rec_pond.str());
  std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("PROJECTION_ANISOTROPE_3D"));
  auto* pondere = dynamic_cast<Projection_anisotrope_3D*>(l.get());
  EXPECT_NE(pondere, nullptr);
  std::istringstream in(texte);
  LesReferences refs;
  pondere->Lecture_base_info_loi(in, 1, refs, d.courbes, d.fonctions);
  if (record != nullptr)
    *record = texte;
  l.release();
  return std::unique_ptr<Projection_anisotrope_3D>(pondere);
}

// Access to the law's temperatures.
class ProjTemperatures : public Projection_anisotrope_3D
{
 public:
  explicit ProjTemperatures(const Projection_anisotrope_3D& a) : Projection_anisotrope_3D(a) {}
  void Temperatures(double T0, double Tt, double Ttdt)
  {
    temperature_0 = T0;
    temperature_t = Tt;
    temperature_tdt = Ttdt;
  }
};

}  // namespace

// The block read through the registry, its settings, and what the reader refuses.
TEST(Projection_anisotrope_3D, Lecture)
{
  auto loi = LoiProj(BlocProj(inegaux, "avec_parametres_de_reglage_\n seule_deviatorique type_transport_ 1\n"
                                       " seule_spherique sortie_post_ 1 ratio_inf_module_compressibilite_ 0.05\n"
                                       " fin_parametres_reglage_\n fin_loi_projection_anisotrope\n"));
  const double attendu[] = {2., 0.5, 1.5, 0.7, 1.3, 0.9};
  for (int c = 0; c < Projection_anisotrope_3D::nb_coef; ++c) EXPECT_EQ(loi->Coef(c), attendu[c]) << c;
  EXPECT_TRUE(loi->Parametres_constants());
  EXPECT_EQ(loi->NomRepere(), "repere1");
  ASSERT_NE(loi->Loi_interne(), nullptr);
  EXPECT_EQ(loi->Loi_interne()->Id_comport(), ISOELAS);
  EXPECT_EQ(loi->Cas_calcul(), 0);  // both words: the complete stress
  EXPECT_EQ(loi->Type_transport(), 1);
  EXPECT_EQ(loi->Sortie_post(), 1);
  EXPECT_EQ(loi->Ratio_inf_module_compressibilite(), 0.05);
  EXPECT_EQ(loi->Comportement_3D_CP_DP_1D(), loi->Loi_interne()->Comportement_3D_CP_DP_1D());
  kvtest::CaptureCout([&] { EXPECT_EQ(loi->TestComplet(), 1); });
  // a coefficient by a function ends its record
  DonneesProj df(" TYPE_PROJ_ANISO_ PROJ_ORTHO\n A1= A1_fonction_nD: f_A1\n A2= 1 A3= 1 B12= 1 B13= 1 B23= 3\n"
                 " nom_repere_associe_ repere1\n ISOELAS\n 200000 0.3\n fin_loi_interne\n"
                 " fin_loi_projection_anisotrope\n");
  auto lf = df.Loi();
  EXPECT_NE(lf->Fct_para(Projection_anisotrope_3D::iA1), nullptr);
  EXPECT_FALSE(lf->Parametres_constants());
  EXPECT_EQ(lf->Coef(Projection_anisotrope_3D::iB23), 3.);
  // one defined in place belongs to the law, a copy has its own
  DonneesProj dp(BlocProj("A1= 1 A2= A2_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n"
                          "  fct= 2+TEMP\n  fin_parametres_fonction_expression_litterale_\n"
                          " A3= 1 B12= 1 B13= 1 B23= 1"));
  auto lp = dp.Loi();
  ASSERT_NE(lp->Fct_para(Projection_anisotrope_3D::iA2), nullptr);
  EXPECT_EQ(lp->Fct_para(Projection_anisotrope_3D::iA2)->NomFonction(), "_");
  std::unique_ptr<Loi_comp_abstraite> copie(lp->Nouvelle_loi_identique());
  const auto* cp = dynamic_cast<const Projection_anisotrope_3D*>(copie.get());
  ASSERT_NE(cp, nullptr);
  ASSERT_NE(cp->Fct_para(Projection_anisotrope_3D::iA2), nullptr);
  EXPECT_NE(cp->Fct_para(Projection_anisotrope_3D::iA2), lp->Fct_para(Projection_anisotrope_3D::iA2));
  EXPECT_FALSE(cp->Parametres_constants());
  // refusals: each a reading error; the last word named in what is printed
  const struct
  {
    std::string bloc, dit;
  } refus[] = {
      {" TYPE_PROJ_ANISO_ AUCUNE_PROJ_ANISO\n " + unites + "\n nom_repere_associe_ repere1\n ISOELAS\n 200000 0.3\n" +
           " fin_loi_interne\n fin_loi_projection_anisotrope\n",
       "n'est pas encore implemente"},
      {BlocProj("A1= A1_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n"
                "  fct= TEMP, 2*TEMP\n  fin_parametres_fonction_expression_litterale_\n"
                " A2= 1 A3= 1 B12= 1 B13= 1 B23= 1"),
       "elle n'est donc pas utilisable"},
      {BlocProj(unites, "avec_parametres_de_reglage_\n inconnu_ 1\n fin_parametres_reglage_\n"
                        "fin_loi_projection_anisotrope\n"),
       "le mot cle est inconnu"},
      {BlocProj(unites, "avec_parametres_de_reglage_\n fin_parametres_reglage_ sortie_post_ 1\n"
                        "fin_loi_projection_anisotrope\n"),
       "sortie_post_"},
      {" TYPE_PROJ_ANISO_ PROJ_ORTHO\n " + unites + "\n nom_repere_associe_ repere1\n ISOELAS\n 200000 0.3\n" +
           " fin_loi_interne sortie_post_ 1\n fin_loi_projection_anisotrope\n",
       "sortie_post_"},
  };
  for (const auto& r : refus)
  {
    DonneesProj d(r.bloc);
    std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("PROJECTION_ANISOTROPE_3D"));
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
    EXPECT_TRUE(leve) << r.bloc;
    EXPECT_NE(dit.find(r.dit), std::string::npos) << dit;
  }
  // a default law is incomplete and cannot make a point record
  Projection_anisotrope_3D vide;
  const std::string manque = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  EXPECT_NE(manque.find("B23= "), std::string::npos);
  EXPECT_NE(manque.find("le nom du repere assoce  n'est pas defini"), std::string::npos);
  KV_EXPECT_STOP(vide.New_et_Initialise(), "la loi interne n'est pas definie");
  EXPECT_EQ(vide.Comportement_3D_CP_DP_1D(), RIEN_COMP_3D_CP_DP_1D);
}

// Unit coefficients over ISOELAS give ISOELAS's stress and energy for a skew frame and a
// finite strain; A1 = 2 doubles the frame component 11 and leaves the others; along the
// axes with the identity metric it doubles sigma^11.
TEST(Projection_anisotrope_3D, UnitesEtA1Double)
{
  auto loi = LoiProj(BlocProj(unites, post));
  auto s = Point(*loi, o1_biais, o2_biais);
  PointOrtho p(G_biais_proj, g_biais_proj);
  Tenseur3HH sig;
  const ResOrtho r = SigmaL(*loi, p, sig);
  std::unique_ptr<Loi_comp_abstraite> iso(loi->Loi_interne()->Nouvelle_loi_identique());
  std::unique_ptr<Loi_comp_abstraite::SaveResul> si(iso->New_et_Initialise());
  iso->IndiqueSaveResult(si.get());
  Tenseur3HH sig_iso;
  const ResOrtho ri = SigmaL(*iso, p, sig_iso);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), sig_iso(i, j), 1e-9 * E_iso) << i << j;
  EXPECT_NEAR(r.energ.EnergieElastique(), ri.energ.EnergieElastique(), 1e-12 * E_iso);

  auto deux = LoiProj(BlocProj("A1= 2 A2= 1 A3= 1 B12= 1 B13= 1 B23= 1", post));
  auto s2 = Point(*deux, o1_biais, o2_biais);
  Tenseur3HH sig2;
  SigmaL(*deux, p, sig2);
  ASSERT_TRUE(s->Avec_locaux());
  ASSERT_TRUE(s2->Avec_locaux());
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
      EXPECT_NEAR((*s2->sig_loc_HH)(a, b), (a == 1 && b == 1 ? 2. : 1.) * (*s->sig_loc_HH)(a, b), 1e-9 * E_iso)
          << a << b;
  EXPECT_EQ((*s2->para_loi)(1), 2.);
  EXPECT_EQ((*s2->para_loi)(6), 1.);

  const double e = 1e-3, l = std::sqrt(1. + 2. * e);
  PointOrtho pa(I3o, {{{l, 0.01, 0.}, {0., 1.001, 0.}, {0., 0.002, 0.999}}});
  auto ax = Point(*deux, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  auto axi = Point(*loi, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  Tenseur3HH sa, su;
  SigmaL(*deux, pa, sa);
  SigmaL(*loi, pa, su);
  // the metric is not the identity here: compare in the frame, which follows the axes
  EXPECT_NEAR((*ax->sig_loc_HH)(1, 1), 2. * (*axi->sig_loc_HH)(1, 1), 1e-9 * E_iso);
  EXPECT_NEAR((*ax->sig_loc_HH)(2, 2), (*axi->sig_loc_HH)(2, 2), 1e-9 * E_iso);
  EXPECT_NEAR((*ax->sig_loc_HH)(1, 2), (*axi->sig_loc_HH)(1, 2), 1e-9 * E_iso);
}

// The variations of Calcul_DsigmaHH_tdt and the tangent of Calcul_dsigma_deps (natural
// basis, the metric moving with the strain; orthonormal basis, the metric fixed) against
// central differences of the stress, with unequal coefficients and a skew frame.
TEST(Projection_anisotrope_3D, TangentesDifferencesFinies)
{
  auto loi = LoiProj(BlocProj(inegaux));
  auto s = Point(*loi, o1_biais, o2_biais);
  PointOrtho p(G_biais_proj, g_biais_proj);
  DSigmaL(*loi, p);
  const double h = 1e-6, tol = 1e-5 * E_iso;
  for (int r = 1; r <= 9; ++r)
  {
    PointOrtho plus(G_biais_proj, g_biais_proj), moins(G_biais_proj, g_biais_proj);
    plus.Bouge(r, h);
    moins.Bouge(r, -h);
    Tenseur3HH sp, sm;
    SigmaL(*loi, plus, sp);
    SigmaL(*loi, moins, sm);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), tol) << r << " " << i << j;
  }
  for (const bool orthonormee : {false, true})
  {
    SCOPED_TRACE(orthonormee ? "orthonormee" : "naturelle");
    const Mat3 G0 = orthonormee ? I3o : G_biais_proj;
    const Mat3 g0 = orthonormee ? I3o : g_biais_proj;
    PointOrtho q0(G0, g0);
    if (orthonormee)
    {
      const double e[3][3] = {{0.01, 0.004, -0.002}, {0.004, -0.006, 0.003}, {-0.002, 0.003, 0.008}};
      for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= a; ++b) q0.epsBB.Coor(a, b) = e[a - 1][b - 1];
    }
    Tenseur3HH sig;
    Tenseur3HHHH D;
    DSigmaDepsL(*loi, q0, sig, D, orthonormee);
    if (!orthonormee)
    {
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), p.sigHH(i, j), 1e-9 * E_iso);
    }
    const Mat3 GB = kvtest::Gram(G0);
    const double he = 1e-7;
    for (int k = 1; k <= 3; ++k)
      for (int l = 1; l <= k; ++l)
      {
        Tenseur3HH sk[2];
        for (int sg = 0; sg < 2; ++sg)
        {
          PointOrtho q(G0, g0);
          q.epsBB = q0.epsBB;
          q.epsBB.Coor(k, l) += sg == 0 ? he : -he;
          if (!orthonormee)
          {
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
          }
          Tenseur3HHHH Dq;
          DSigmaDepsL(*loi, q, sk[sg], Dq, orthonormee);
        }
        const double facteur = (k == l) ? 1. : 2.;
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(facteur * D(i, j, k, l), (sk[0](i, j) - sk[1](i, j)) / (2 * he), tol) << i << j << k << l;
      }
  }
  // a covariant transport: the explicit stress works, the variations wait
  auto cov = LoiProj(BlocProj(inegaux, "avec_parametres_de_reglage_\n type_transport_ 1\n fin_parametres_reglage_\n"
                                       "fin_loi_projection_anisotrope\n"));
  auto sc = Point(*cov, o1_biais, o2_biais);
  Tenseur3HH sig;
  SigmaL(*cov, p, sig);
  KV_EXPECT_STOP(DSigmaL(*cov, p), "\n **** cas en attente ");
}

// Energy and moduli: a step whose internal work is zero keeps the internal energy
// increment (ratio 1); the bulk modulus is K0 = (A1+A2+A3)/3 K_int without volume change;
// the shear modulus is sqrt(II(sig_dev)/II(eps_dev)) under strain and (B12+B13+B23)/3 G_int
// at zero strain; cas_calcul 1 and 2 zero one of them.
TEST(Projection_anisotrope_3D, EnergieEtModules)
{
  const double mu = E_iso / (2. * (1. + nu_iso)), K_iso = E_iso / (3. * (1. - 2. * nu_iso));
  auto loi = LoiProj(BlocProj("A1= 2 A2= 1 A3= 1 B12= 2 B13= 2 B23= 2"));
  auto s = Point(*loi, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  // hydrostatic internal stress, isochoric increment: zero internal work
  const double d = 1e-3, l = std::sqrt(1. + 2. * d);
  PointOrtho p(I3o, {{{l, 0, 0}, {0, l, 0}, {0, 0, l}}});
  p.delta_epsBB.Inita(0.);
  p.delta_epsBB.Coor(1, 1) = 1e-4;
  p.delta_epsBB.Coor(2, 2) = -1e-4;
  Tenseur3HH sig;
  const EnergieMeca avant(5., 0., 0.);
  const ResOrtho r = SigmaL(*loi, p, sig, avant);
  const double dl = s->l_energ.EnergieElastique() - s->l_energ_t.EnergieElastique();
  ASSERT_GT(std::fabs(dl), 0.);
  EXPECT_DOUBLE_EQ(r.energ.EnergieElastique(), 5. + dl);
  // zero strain: K0 and the fallback of the shear modulus
  PointOrtho p0(I3o, I3o);
  const ResOrtho r0 = SigmaL(*loi, p0, sig);
  EXPECT_NEAR(r0.K, (2. + 1. + 1.) / 3. * K_iso, 1e-6 * K_iso);
  EXPECT_NEAR(r0.G, 2. * mu, 1e-6 * mu);
  // unit coefficients under an isochoric shear: sqrt of the ratio of the squared norms
  auto un = LoiProj(BlocProj(unites));
  auto su = Point(*un, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  PointOrtho ps(I3o, {{{1., 0., 0.}, {0.01, 1., 0.}, {0., 0., 1.}}});
  const ResOrtho rs = SigmaL(*un, ps, sig);
  EXPECT_NEAR(rs.G, 2. * mu, 1e-6 * mu);
  for (int cas = 1; cas <= 2; ++cas)
  {
    auto c = LoiProj(BlocProj(unites, std::string("avec_parametres_de_reglage_\n ") +
                                          (cas == 1 ? "seule_deviatorique" : "seule_spherique") +
                                          "\n fin_parametres_reglage_\n fin_loi_projection_anisotrope\n"));
    auto sc = Point(*c, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
    const ResOrtho rc = SigmaL(*c, ps, sig);
    EXPECT_EQ(cas == 1 ? rc.K : rc.G, 0.) << cas;
  }
}

// The law's record and the point record, written, read through the registry and written
// again, are the same; a full point record holding O_H read into a record without frame
// does not shift what follows; commit and roll-back.
TEST(Projection_anisotrope_3D, RepriseEtValidation)
{
  for (const std::string& bloc :
       {BlocProj(inegaux), BlocProj("A1= A1_fonction_nD: f_A1\n A2= 1 A3= 1 B12= 1 B13= 1 B23= 3"),
        BlocProj(unites, "avec_parametres_de_reglage_\n seule_spherique sortie_post_ 1 type_transport_ 1"
                         " ratio_inf_module_compressibilite_ 0.05\n fin_parametres_reglage_\n"
                         "fin_loi_projection_anisotrope\n")})
  {
    DonneesProj d(bloc);
    auto loi = d.Loi();
    std::ostringstream e1;
    loi->Ecriture_base_info_loi(e1, 1);
    std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi("PROJECTION_ANISOTROPE_3D"));
    std::istringstream in(e1.str());
    LesReferences refs;
    lue->Lecture_base_info_loi(in, 1, refs, d.courbes, d.fonctions);
    std::ostringstream e2;
    lue->Ecriture_base_info_loi(e2, 1);
    EXPECT_EQ(e2.str(), e1.str());
    std::ostringstream c1, c2;
    loi->Ecriture_base_info_loi(c1, 2);
    lue->Ecriture_base_info_loi(c2, 2);
    EXPECT_EQ(c2.str(), c1.str());
  }
  auto loi = LoiProj(BlocProj(inegaux, post));
  auto s = Point(*loi, o1_biais, o2_biais);
  PointOrtho p(G_biais_proj, g_biais_proj);
  Tenseur3HH sig;
  SigmaL(*loi, p, sig);
  s->f_ponder = 0.75;
  s->TdtversT();
  for (int cas = 1; cas <= 2; ++cas)
  {
    std::ostringstream e1;
    s->Ecriture_base_info(e1, cas);
    std::unique_ptr<SaveResulProjection_anisotrope_3D> r(
        dynamic_cast<SaveResulProjection_anisotrope_3D*>(loi->New_et_Initialise()));
    if (cas == 2)
      *r = *s;
    std::istringstream in(e1.str());
    r->Lecture_base_info(in, cas);
    std::ostringstream e2;
    r->Ecriture_base_info(e2, cas);
    EXPECT_EQ(e2.str(), e1.str()) << "cas " << cas;
    ASSERT_NE(r->repere.OH(), nullptr);
    EXPECT_EQ(r->f_ponder, 0.75);
    EXPECT_EQ(r->l_sigoHH(1, 2), s->l_sigoHH(1, 2));
  }
  // fixture: a full record with O_H read into a record without frame, then the next word
  std::ostringstream e;
  s->Ecriture_base_info(e, 1);
  e << " suivant ";
  std::unique_ptr<SaveResulProjection_anisotrope_3D> r(
      dynamic_cast<SaveResulProjection_anisotrope_3D*>(loi->New_et_Initialise()));
  std::istringstream in(e.str());
  r->Lecture_base_info(in, 1);
  std::string mot;
  in >> mot;
  EXPECT_EQ(mot, "suivant");
  ASSERT_NE(r->repere.OH(), nullptr);
  // roll-back: the values at t+dt come back to those at t, in the internal record too
  PointOrtho p2(G_biais_proj, {{{1.1, 0.1, 0.}, {0.1, 0.95, 0.05}, {0., -0.1, 1.}}});
  SigmaL(*loi, p2, sig);
  EXPECT_NE(s->l_sigoHH(1, 1), s->l_sigoHH_t(1, 1));
  s->TversTdt();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(s->l_sigoHH(i, j), s->l_sigoHH_t(i, j));
  EXPECT_EQ(s->l_energ.EnergieElastique(), s->l_energ_t.EnergieElastique());
  for (int a = 1; a <= 3; ++a) EXPECT_EQ(s->repere.Op_Htdt()(a)(1), s->repere.Op_Ht()(a)(1));
  // a record of another kind cannot be assigned
  SaveResulLoi_ortho_elas3D autre;
  KV_EXPECT_STOP(*s = static_cast<const Loi_comp_abstraite::SaveResul&>(autre), "SaveResulProjection_anisotrope_3D");
}

// Stress and tangents at a warm point allocate nothing.
TEST(Projection_anisotrope_3D, AucuneAllocationAChaud)
{
  auto loi = LoiProj(BlocProj(inegaux, post));
  auto s = Point(*loi, o1_biais, o2_biais);
  PointOrtho p(G_biais_proj, g_biais_proj);
  Tenseur3HH sig;
  Tenseur3HHHH D;
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaL(*loi, p, sig); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaL(*loi, p); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsL(*loi, p, sig, D, false); }), 0);
}

// The quantities offered: the frame always, the frame strain, stress and coefficients with
// sortie_post; each call adds a slot. A point record without the local quantities gives
// zero, not the value a previous point left in the slot.
TEST(Projection_anisotrope_3D, GrandeursParticulieres)
{
  auto sans = LoiProj(BlocProj(inegaux));
  List_io<TypeQuelconque> li0;
  sans->ListeGrandeurs_particulieres(true, li0);
  ASSERT_EQ(li0.size(), 1u);
  EXPECT_EQ(li0.front().EnuTypeQuelconque().EnumTQ(), REPERE_D_ANISOTROPIE);

  auto loi = LoiProj(BlocProj(inegaux, post));
  List_io<TypeQuelconque> li;
  loi->ListeGrandeurs_particulieres(true, li);
  loi->ListeGrandeurs_particulieres(true, li);
  ASSERT_EQ(li.size(), 4u);
  EXPECT_EQ(dynamic_cast<Tab_Grandeur_Vecteur&>(*li.back().Grandeur_pointee()).Taille(), 2);
  auto s = Point(*loi, o1_biais, o2_biais);
  PointOrtho p(G_biais_proj, g_biais_proj);
  Tenseur3HH sig;
  SigmaL(*loi, p, sig);
  std::list<int> decompte(li.size(), 0);
  loi->Grandeur_particuliere(true, li, s.get(), decompte);
  for (int d : decompte) EXPECT_EQ(d, 1);
  auto it = li.begin();
  const Tab_Grandeur_BaseH& rep = dynamic_cast<Tab_Grandeur_BaseH&>(*it->Grandeur_pointee());
  EXPECT_EQ(rep(1).RefConteneurBaseH()(1)(2), s->repere.Op_Htdt()(1)(2));
  ++it;
  const TenseurHH& eps = dynamic_cast<Tab_Grandeur_TenseurHH&>(*it->Grandeur_pointee()).Element(1).RefConteneurTenseur();
  EXPECT_EQ(eps(1, 2), (*s->eps_loc_HH)(1, 2));
  EXPECT_NE(eps(1, 2), 0.);
  ++it;
  ++it;
  const Vecteur& para = dynamic_cast<Tab_Grandeur_Vecteur&>(*it->Grandeur_pointee()).Element(1).ConteneurVecteur();
  EXPECT_EQ(para(1), 2.);
  EXPECT_EQ(para(6), 0.9);
  // a record without local quantities, into the same slots
  auto vide = Point(*loi, o1_biais, o2_biais);
  std::list<int> zero(li.size(), 0);
  loi->Grandeur_particuliere(true, li, vide.get(), zero);
  EXPECT_EQ(eps.MaxiComposante(), 0.);
  EXPECT_EQ(para(1), 0.);
}

// A weighting read from the law's restart record: its record round-trips, and a factor 0.5
// at the point halves the projected stress and its variation, not the internal stress.
TEST(Projection_anisotrope_3D, Ponderation)
{
  DonneesProj d(BlocProj(inegaux));
  auto loi = d.Loi();
  std::string record;
  auto lue = LoiPonderee(d, *loi, "f_A1", &record);
  ASSERT_NE(lue, nullptr);
  Projection_anisotrope_3D* pondere = lue.get();
  std::ostringstream e2;
  pondere->Ecriture_base_info_loi(e2, 1);
  EXPECT_EQ(e2.str(), record);

  auto s = Point(*loi, o1_biais, o2_biais);
  auto sp = Point(*pondere, o1_biais, o2_biais);
  sp->f_ponder = 0.5;
  PointOrtho p(G_biais_proj, g_biais_proj), q(G_biais_proj, g_biais_proj);
  DSigmaL(*loi, p);
  DSigmaL(*pondere, q);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
    {
      EXPECT_NEAR(q.sigHH(i, j), 0.5 * p.sigHH(i, j), 1e-9 * E_iso) << i << j;
      EXPECT_EQ(sp->l_sigoHH(i, j), s->l_sigoHH(i, j));
      for (int r = 1; r <= 9; ++r) EXPECT_NEAR((*q.d_sigHH(r))(i, j), 0.5 * (*p.d_sigHH(r))(i, j), 1e-8 * E_iso);
    }
}

// A1 given by a function of the point's equivalent strain: at each point the value of the
// function at that point's argument multiplies the frame component 11, the others stay
// those of unit coefficients.
TEST(Projection_anisotrope_3D, CoefficientParFonctionDuPoint)
{
  const std::string fct =
      "f_A1_pt FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= def_equivalente\n  fct= 1+100*def_equivalente\n"
      "fin_parametres_fonction_expression_litterale_\n";
  DonneesProj d(BlocProj("A1= A1_fonction_nD: f_A1_pt\n A2= 1 A3= 1 B12= 1 B13= 1 B23= 1", post), fct);
  auto loi = d.Loi();
  ASSERT_NE(loi->Fct_para(Projection_anisotrope_3D::iA1), nullptr);
  auto un = LoiProj(BlocProj(unites, post));
  PtIntegMecaInterne pt(3);
  DefVide def;
  loi->IndiquePtIntegMecaInterne(&pt);
  loi->IndiqueDef_en_cours(&def);
  for (const double x : {0.02, 0.05, 0.})
  {
    SCOPED_TRACE(x);
    pt.Deformation_equi()(1) = x;
    const double A1 = 1. + 100. * x;
    auto s = Point(*loi, o1_biais, o2_biais);
    auto su = Point(*un, o1_biais, o2_biais);
    PointOrtho p(G_biais_proj, g_biais_proj);
    Tenseur3HH sig, sig_u;
    SigmaL(*loi, p, sig);
    SigmaL(*un, p, sig_u);
    ASSERT_TRUE(s->Avec_locaux());
    EXPECT_NEAR((*s->para_loi)(1), A1, 1e-12 * A1);
    EXPECT_EQ((*s->para_loi)(2), 1.);
    ASSERT_GT(std::fabs((*su->sig_loc_HH)(1, 1)), 1.);
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= 3; ++b)
        EXPECT_NEAR((*s->sig_loc_HH)(a, b), (a == 1 && b == 1 ? A1 : 1.) * (*su->sig_loc_HH)(a, b), 1e-9 * E_iso)
            << a << b;
  }
}

// CalculGrandeurTravail with a weighting by a function of the time: the point's factor is
// the function's value at that time, and the internal law gets the working quantities
// (here its compressibility from the thermal data: Kc = 3/c); the stress that follows is
// the factor times the internal law's own stress.
TEST(Projection_anisotrope_3D, PonderationDansCalculGrandeurTravail)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  const std::string fct =
      "f_pond FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 0.25+temps_courant\n"
      "fin_parametres_fonction_expression_litterale_\n";
  DonneesProj d(
      BlocProjInterne(unites, " HYPO_ELAS3D\n Kc= Kc_avec_compressibilite_externe mu= 50000\n fin_loi_HYPO_ELAS3D\n"),
      fct);
  auto sans = d.Loi();
  auto loi = LoiPonderee(d, *sans, "f_pond");
  ASSERT_NE(loi, nullptr);
  PtIntegMecaInterne pt(3);
  DefVide def;
  ThermoDonnee thermo;
  const struct
  {
    double t, c;
  } cas[] = {{0.5, 0.5}, {1.25, 2e-5}, {0., 1e-4}};
  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.t);
    ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, c.t);
    thermo.ChangeCompressibilite(c.c);
    auto s = Point(*loi, o1_biais, o2_biais);
    PointOrtho p(G_biais_proj, g_biais_proj);
    p.DepsBB = p.epsBB;
    p.delta_epsBB = p.epsBB;
    loi->CalculGrandeurTravail(pt, def, TEMPS_tdt, thermo, nullptr, &p.ex_expli, nullptr, nullptr, nullptr);
    const double f = 0.25 + c.t;
    EXPECT_NEAR(s->f_ponder, f, 1e-14);
    const auto* hypo = dynamic_cast<const Hypo_hooke_commun*>(loi->Loi_interne());
    ASSERT_NE(hypo, nullptr);
    EXPECT_DOUBLE_EQ(hypo->Valeur_Kc(), 3. / c.c);
    Tenseur3HH sig;
    SigmaL(*loi, p, sig);
    // the internal law alone, with the same working quantities
    std::unique_ptr<Loi_comp_abstraite> interne(loi->Loi_interne()->Nouvelle_loi_identique());
    std::unique_ptr<Loi_comp_abstraite::SaveResul> si(interne->New_et_Initialise());
    interne->IndiqueSaveResult(si.get());
    Tenseur3HH sig_i;
    SigmaL(*interne, p, sig_i);
    ASSERT_GT(sig_i.MaxiComposante(), 1.);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), f * sig_i(i, j), 1e-9 * sig_i.MaxiComposante()) << i << j;
  }
}

// An internal ISOELAS whose E is a curve of the temperature: the temperatures the law is
// given reach the internal law, whichever time is put in force; the stress is that of the
// same law with E constant at that temperature.
TEST(Projection_anisotrope_3D, TemperaturesALaLoiInterne)
{
  auto lue = LoiProj(BlocProjInterne(
      inegaux, " ISOELAS\n thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 100000. 4000. fin_coef 0.3\n"));
  EXPECT_TRUE(lue->ThermoDependante());
  ProjTemperatures loi(*lue);
  loi.Temperatures(20., 25., 30.);
  const struct
  {
    Enum_dure temps;
    double T;
  } cas[] = {{TEMPS_tdt, 30.}, {TEMPS_t, 25.}, {TEMPS_0, 20.}, {TEMPS_tdt, 30.}};
  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.T);
    loi.RepercuteChangeTemperature(c.temps);
    std::ostringstream E;
    E << 100000. + 4000. * c.T;
    auto constante = LoiProj(BlocProjInterne(inegaux, " ISOELAS\n " + E.str() + " 0.3\n"));
    auto s = Point(loi, o1_biais, o2_biais);
    auto sc = Point(*constante, o1_biais, o2_biais);
    PointOrtho p(G_biais_proj, g_biais_proj);
    Tenseur3HH sig, sig_c;
    SigmaL(loi, p, sig);
    SigmaL(*constante, p, sig_c);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), sig_c(i, j), 1e-9 * E_iso) << i << j;
  }
}
