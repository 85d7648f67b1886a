// SFE metric: construction and lists, copy and assignment, the facet geometry of a flat
// facet and of facets on a sphere and a cylinder, the base at a height in the thickness,
// the variations against central differences, and the drivers on flat and curved patches.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "Resolin/Mat_pleine.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_Sfe1.h"
#include "nodes/Ddl.h"
#include "nodes/DdlElement.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

namespace {

using Fonction = std::function<Coordonnee(const Coordonnee&)>;

using mettest::Dimension3;

// What the SFE drivers need at the three times.
Tableau<Enum_variable_metrique> ListeSfe()
{
  return Liste({iM0, iMt, iMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt, igijBB_0, igijBB_t,
                igijBB_tdt, igijHH_0, igijHH_t, igijHH_tdt, id_giB_t, id_giB_tdt, id_giH_t, id_giH_tdt,
                id_gijBB_t, id_gijBB_tdt, id_gijHH_t, id_gijHH_tdt, id_jacobien_t, id_jacobien_tdt});
}

// The facet nodes carry X1 X2 X3 (and EPAIS when the thickness is a dof), the three
// outer nodes X1 X2 X3.
DdlElement Disposition_sfe(int nb_facette, bool epaisseur)
{
  Tableau<int> m(nb_facette + 3, 3);
  for (int r = 1; r <= nb_facette; r++) m(r) = epaisseur ? 4 : 3;
  DdlElement d(nb_facette + 3, m);
  for (int r = 1; r <= nb_facette + 3; r++)
  {
    for (int i = 1; i <= 3; i++) d.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
    if (epaisseur && r <= nb_facette) d.Change_Enum(r, 4, EPAIS);
  }
  return d;
}

// Linear triangle at (xi, eta): vertices (0,0), (1,0), (0,1).
struct Tri3
{
  Vecteur phi{3};
  Mat_pleine dphi{2, 3};
  Tri3(double x, double y)
  {
    phi(1) = 1. - x - y; phi(2) = x; phi(3) = y;
    dphi(1, 1) = -1.; dphi(1, 2) = 1.; dphi(1, 3) = 0.;
    dphi(2, 1) = -1.; dphi(2, 2) = 0.; dphi(2, 3) = 1.;
  }
};

// Quadratic triangle: vertices, then the middles of 1-2, 2-3, 3-1.
struct Tri6
{
  Vecteur phi{6};
  Mat_pleine dphi{2, 6};
  Tri6(double x, double y)
  {
    const double l[3] = {1. - x - y, x, y};
    const double dl[2][3] = {{-1., 1., 0.}, {-1., 0., 1.}};
    for (int i = 0; i < 3; i++)
    {
      phi(i + 1) = l[i] * (2. * l[i] - 1.);
      for (int a = 0; a < 2; a++) dphi(a + 1, i + 1) = dl[a][i] * (4. * l[i] - 1.);
    }
    const int p[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (int m = 0; m < 3; m++)
    {
      const int i = p[m][0], j = p[m][1];
      phi(4 + m) = 4. * l[i] * l[j];
      for (int a = 0; a < 2; a++) dphi(a + 1, 4 + m) = 4. * (dl[a][i] * l[j] + l[i] * dl[a][j]);
    }
  }
};

// Thickness segment at height z in [-1, 1]: z = phiH(2) - phiH(1).
struct Seg
{
  Vecteur phiH{2};
  Mat_pleine dphiH{1, 2};
  explicit Seg(double z)
  {
    phiH(1) = 0.5 * (1. - z); phiH(2) = 0.5 * (1. + z);
    dphiH(1, 1) = -0.5; dphiH(1, 2) = 0.5;
  }
};

// Nodes of a patch at 0, t and t+dt, with nodal thicknesses on the facet nodes when given.
struct Patch
{
  std::unique_ptr<ParaGlob> para = Dimension3();
  std::vector<std::unique_ptr<Noeud>> n;
  Tableau<Noeud*> tab;
  Patch(const Tableau<Coordonnee>& X, const Fonction& ft, const Fonction& ftdt, int nb_facette = 3,
        const std::vector<double>& h = {})
    : tab(X.Taille())
  {
    for (int r = 1; r <= X.Taille(); r++)
    {
      const bool epais = !h.empty() && r <= nb_facette;
      Tableau<Ddl> ddl(epais ? 4 : 3);
      for (int i = 1; i <= 3; i++) ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X(r)(i), LIBRE);
      if (epais) ddl(4) = Ddl(EPAIS, h[r - 1], LIBRE);
      n.push_back(std::make_unique<Noeud>(r, X(r), ft(X(r)), ftdt(X(r)), ddl, 1));
      tab(r) = n.back().get();
      if (epais)
      {
        tab(r)->Change_val_t(EPAIS, 1.1 * h[r - 1]);
        tab(r)->Change_val_tdt(EPAIS, 1.2 * h[r - 1]);
      }
    }
  }
  void Bouge_tdt(int r, int i, double d)
  {
    Coordonnee c = *tab(r)->Coord2();
    c(i) += d;
    tab(r)->Change_coord2(c);
  }
  void Bouge_t(int r, int i, double d)
  {
    Coordonnee c = tab(r)->Coord1();
    c(i) += d;
    tab(r)->Change_coord1(c);
  }
};

using mettest::Identite;

// A stretch, a shear and a bending of the patch.
Coordonnee Mouvement(const Coordonnee& p, double s)
{
  return Coordonnee(p(1) + s * (0.1 * p(1) + 0.05 * p(2)), p(2) + s * (-0.04 * p(1) + 0.08 * p(2)),
                    p(3) + s * (0.12 * p(1) * p(1) - 0.07 * p(1) * p(2) + 0.03 * p(2)));
}

// A curved patch: the triangle and, across each edge, the apex of the neighbour.
Tableau<Coordonnee> PatchCourbe()
{
  Tableau<Coordonnee> X(6);
  X(1) = Coordonnee(0., 0., 0.);
  X(2) = Coordonnee(1., 0.1, 0.05);
  X(3) = Coordonnee(0.2, 0.9, -0.03);
  X(4) = Coordonnee(0.95, 0.9, 0.12);    // across edge 1 (2-3)
  X(5) = Coordonnee(-0.6, 0.45, 0.08);   // across edge 2 (3-1)
  X(6) = Coordonnee(0.55, -0.7, 0.1);    // across edge 3 (1-2)
  return X;
}

// A flat patch in a tilted plane: each outer node is the reflection of the opposite vertex.
Tableau<Coordonnee> PatchPlan()
{
  const Coordonnee A1(1., 2., 0.5), A2(3., 2.2, 1.5), A3(1.3, 3., 0.2);
  Tableau<Coordonnee> X(6);
  X(1) = A1; X(2) = A2; X(3) = A3;
  X(4) = A2 + A3 - A1;
  X(5) = A3 + A1 - A2;
  X(6) = A1 + A2 - A3;
  return X;
}

double Scal(const Coordonnee& a, const Coordonnee& b) { return a(1) * b(1) + a(2) * b(2) + a(3) * b(3); }
Coordonnee Vect(const Coordonnee& a, const Coordonnee& b)
{
  return Coordonnee(a(2) * b(3) - a(3) * b(2), a(3) * b(1) - a(1) * b(3), a(1) * b(2) - a(2) * b(1));
}
Coordonnee Vb(const BaseB& b, int i) { return Coordonnee(b(i)(1), b(i)(2), b(i)(3)); }
Coordonnee Vh(const BaseH& b, int i) { return Coordonnee(b(i)(1), b(i)(2), b(i)(3)); }
Coordonnee Vc(const CoordonneeB& c) { return Coordonnee(c(1), c(2), c(3)); }

void ExpectProche(const Coordonnee& a, const Coordonnee& b, double tol, const char* quoi)
{
  for (int j = 1; j <= 3; j++) EXPECT_NEAR(a(j), b(j), tol) << quoi << " component " << j;
}

// The SFE metric with an imposed curvature b_ab = -a_a . K a_b (K: the shape operator of a
// sphere or a cylinder), exact variations, and the patch of the last curvature call.
class MetSfeEssai : public Met_Sfe1
{
 public:
  using Met_Sfe1::Met_Sfe1;
  void Impose(const double k[3][3])
  {
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) K[i][j] = k[i][j];
    pt_courbure = static_cast<Pt_courbure>(&MetSfeEssai::CourbureK);
    pt_dcourbure = static_cast<Pt_dcourbure>(&MetSfeEssai::DcourbureK);
  }
  int Variante() const
  {
    if (pt_courbure == &Met_Sfe1::Courbure2 && pt_dcourbure == &Met_Sfe1::Dcourbure2 &&
        pt_test_courbure_anormale == &Met_Sfe1::Test_courbure_anormale2)
      return 2;
    if (pt_courbure == &Met_Sfe1::Courbure3 && pt_dcourbure == &Met_Sfe1::Dcourbure3 &&
        pt_test_courbure_anormale == &Met_Sfe1::Test_courbure_anormale3)
      return 3;
    if (pt_courbure == &Met_Sfe1::Courbure4 && pt_dcourbure == &Met_Sfe1::Dcourbure4 &&
        pt_test_courbure_anormale == &Met_Sfe1::Test_courbure_anormale4)
      return 4;
    return 0;
  }
  Tableau<Coordonnee3> vu;  // patch of the last curvature call

 private:
  double K[3][3] = {};
  double Forme(const Coordonnee& x, const Coordonnee& y) const
  {
    double s = 0.;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) s += x(i + 1) * K[i][j] * y(j + 1);
    return s;
  }
  Tenseur_ns2BB CourbureK(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const BaseH&,
                          const Tableau<EnuTypeCL>&, const Tableau<Coordonnee3>&)
  {
    vu = tab_coor;
    Tenseur_ns2BB b;
    for (int a = 1; a <= 2; a++)
      for (int c = 1; c <= 2; c++) b.Coor(a, c) = -Forme(Vb(aiB, a), Vb(aiB, c));
    return b;
  }
  void DcourbureK(const Tableau<Coordonnee3>& tab_coor, const BaseB& aiB, const Tableau<BaseB>& DaiB,
                  const BaseH& aiH, const Tableau<BaseH>&, Tenseur_ns2BB& curb, TabOper<Tenseur_ns2BB>& dcurb,
                  const Tableau<EnuTypeCL>& cl, const Tableau<Coordonnee3>& vplan)
  {
    curb = CourbureK(tab_coor, aiB, aiH, cl, vplan);
    for (int q = 1; q <= dcurb.Taille(); q++)
      for (int a = 1; a <= 2; a++)
        for (int c = 1; c <= 2; c++)
          dcurb(q).Coor(a, c) = -(Forme(Vb(DaiB(q), a), Vb(aiB, c)) + Forme(Vb(aiB, a), Vb(DaiB(q), c)));
  }
};

const double K_sphere_2[3][3] = {{0.5, 0., 0.}, {0., 0.5, 0.}, {0., 0., 0.5}};  // R = 2

// Edge data of an element with no edge condition.
struct Bords
{
  Tableau<EnuTypeCL> cl{3, RIEN_TYPE_CL};
  Tableau<Coordonnee3> vplan{3};
};

}  // namespace

// ---------------------------------------------------------------------------- construction

TEST(MetSfe1, VarianteSelonInterpolation)
{
  auto para = Dimension3();
  const struct { Enum_interpol i; int variante; } cas[] = {
      {SFE1, 2}, {QSFE1, 2}, {SFE1_3D, 2}, {SFE2, 3}, {SFE2_3D, 3}, {SFE3, 4},
      {SFE3C, 4}, {QSFE3, 4}, {SFE3_3D, 4}, {SFE3C_3D, 4}};
  for (const auto& c : cas)
  {
    MetSfeEssai met(Disposition_sfe(3, false), 2, Liste({igiB_0}), c.i, 3);
    EXPECT_EQ(met.Variante(), c.variante) << Nom_interpol(c.i);
    MetSfeEssai copie(met);
    EXPECT_EQ(copie.Variante(), c.variante) << Nom_interpol(c.i);
  }
  MetSfeEssai vide;
  EXPECT_EQ(vide.Variante(), 2);
  EXPECT_EQ(Met_Sfe1::indi.Taille(), 5);
  const int indi[5] = {1, 2, 3, 1, 2};
  for (int i = 1; i <= 5; i++) EXPECT_EQ(Met_Sfe1::indi(i), indi[i - 1]);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) EXPECT_EQ(vide.Tab_vec_unitaire()(i)(j), i == j ? 1. : 0.);
  KV_EXPECT_STOP(Met_Sfe1(Disposition_sfe(3, false), 2, Liste({igiB_0}), LINEAIRE, 3),
                 "\n erreur!!! cas d'interpolation sfe non connu, cas = ");
}

TEST(MetSfe1, ConteneursSelonLaListe)
{
  auto para = Dimension3();
  // two vectors: no nodal thickness, tables of the 18 position dof
  Met_Sfe1 deux(Disposition_sfe(3, false), 2, ListeSfe(), SFE1, 3);
  EXPECT_FALSE(deux.Avec_ddl_epaisseur());
  EXPECT_EQ(deux.D_epais(), nullptr);
  ASSERT_NE(deux.D_aiB_tdt(), nullptr);
  EXPECT_EQ(deux.D_aiB_tdt()->Taille(), 18);
  EXPECT_EQ(deux.D_aiH_t()->Taille(), 18);
  EXPECT_EQ(deux.D_aijBB_tdt().Taille(), 18);
  EXPECT_EQ(deux.D_ajacobien_tdt().Taille(), 18);
  EXPECT_EQ(deux.Dcurb_tdt().Taille(), 18);
  EXPECT_EQ((*deux.AiB_0())(1).Dimension(), 3);
  EXPECT_EQ(deux.AiB_0()->NbVecteur(), 2);
  // three vectors: the EPAIS dof of the 3 facet nodes follow the 18 position dof
  Met_Sfe1 trois(Disposition_sfe(3, true), 3, ListeSfe(), SFE3, 3);
  EXPECT_TRUE(trois.Avec_ddl_epaisseur());
  ASSERT_NE(trois.D_epais(), nullptr);
  EXPECT_EQ(trois.D_epais()->Taille(), 3);
  EXPECT_EQ(trois.D_aiB_t()->Taille(), 21);
  EXPECT_EQ(trois.D_aiH_tdt()->Taille(), 21);
  EXPECT_EQ(trois.D_aijHH_t().Taille(), 21);
  EXPECT_EQ(trois.D_ajacobien_t().Taille(), 21);
  EXPECT_EQ(trois.D_N_tdt()->Taille(), 18);
  EXPECT_EQ(trois.D_N_alpha_t_2()->Taille(), 18);
  EXPECT_EQ(trois.Dcurb_t().Taille(), 18);
  EXPECT_EQ(trois.D_giB_tdt_tab().Taille(), 21);

  // the base variation at t alone brings the normal variations at t, nothing at t+dt
  Met_Sfe1 t_seul(Disposition_sfe(3, false), 2, Liste({igiB_0, id_giB_t}), SFE1, 3);
  EXPECT_NE(t_seul.D_aiB_t(), nullptr);
  EXPECT_NE(t_seul.D_N_t(), nullptr);
  EXPECT_NE(t_seul.D_N_alpha_t_1(), nullptr);
  EXPECT_NE(t_seul.D_N_alpha_t_2(), nullptr);
  EXPECT_EQ(t_seul.D_aiB_tdt(), nullptr);
  EXPECT_EQ(t_seul.D_N_tdt(), nullptr);
  EXPECT_EQ(t_seul.AiB_t(), nullptr);
  EXPECT_EQ(t_seul.P_0(), nullptr);

  // adding quantities creates both sets once; a second time changes nothing
  Tableau<Enum_variable_metrique> plus = Liste({igiB_0, iMtdt, id_giB_tdt, id_gijBB_tdt});
  t_seul.PlusInitVariables(plus);
  const int n = t_seul.Tab_var().Taille();
  EXPECT_EQ(n, 5);
  EXPECT_NE(t_seul.P_tdt(), nullptr);
  EXPECT_TRUE(t_seul.Existe_conteneur(iMtdt));
  EXPECT_EQ(t_seul.D_aiB_tdt()->Taille(), 18);
  EXPECT_EQ(t_seul.D_aijBB_tdt().Taille(), 18);
  EXPECT_EQ(t_seul.D_gijBB_tdt_tab().Taille(), 18);
  const BaseB* avant = t_seul.D_aiB_tdt() ? &(*t_seul.D_aiB_tdt())(1) : nullptr;
  t_seul.PlusInitVariables(plus);
  EXPECT_EQ(t_seul.Tab_var().Taille(), n);
  EXPECT_EQ(&(*t_seul.D_aiB_tdt())(1), avant);
  // the records follow the new containers
  EXPECT_EQ(t_seul.Conteneur_Expli_tdtFac().d_gijBB_tdt, &t_seul.D_aijBB_tdt());
  EXPECT_EQ(t_seul.Conteneur_Expli_tdtFac().giB_0, t_seul.AiB_0());
}

TEST(MetSfe1, CopieEtAffectation)
{
  const Tableau<Coordonnee> X = PatchCourbe();
  Patch p(X, [](const Coordonnee& x) { return Mouvement(x, 0.5); }, [](const Coordonnee& x) { return Mouvement(x, 1.); },
          3, {0.1, 0.12, 0.14});
  Met_Sfe1 met(Disposition_sfe(3, true), 3, ListeSfe(), SFE1, 3);
  Tri3 s(0.3, 0.25);
  Seg e(0.5);
  Bords b;
  met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, nullptr, b.cl, b.vplan);
  ASSERT_GT(met.Epaisseurs().epaisseur_tdt, 0.);

  Met_Sfe1 copie(met);
  ASSERT_NE(copie.AiB_tdt(), met.AiB_tdt());
  for (int a = 1; a <= 3; a++)
    for (int j = 1; j <= 3; j++) EXPECT_EQ((*copie.AiB_tdt())(a)(j), (*met.AiB_tdt())(a)(j));
  EXPECT_NE(copie.D_epais(), met.D_epais());
  EXPECT_EQ((*copie.D_epais())(2).epaisseur_tdt, (*met.D_epais())(2).epaisseur_tdt);
  EXPECT_EQ(copie.Curb_tdt()(1, 2), met.Curb_tdt()(1, 2));
  EXPECT_EQ(copie.Dcurb_tdt()(7)(2, 1), met.Dcurb_tdt()(7)(2, 1));
  EXPECT_EQ(copie.Normale_tdt()(3), met.Normale_tdt()(3));
  EXPECT_EQ(copie.Epaisseurs().epaisseur_tdt, 0.);  // the thickness is not copied
  EXPECT_EQ(copie.RecupCourbure().aiB_tdt, copie.AiB_tdt());
  EXPECT_EQ(copie.RecupCourbure().curb_tdt, &copie.Curb_tdt());

  // Assignment into a metric that had fewer containers: the records point at the
  // containers the assignment created, not at released ones.
  Met_Sfe1 petite(Disposition_sfe(3, true), 3, Liste({igiB_0, igiH_0}), SFE1, 3);
  petite = met;
  ASSERT_NE(petite.AiB_tdt(), nullptr);
  EXPECT_EQ(petite.RecupCourbure().aiB_tdt, petite.AiB_tdt());
  EXPECT_EQ(petite.RecupCourbure().aijBB_tdt, petite.AijBB_tdt());
  EXPECT_EQ(petite.Conteneur_Expli_tdtFac().giB_tdt, petite.AiB_tdt());
  EXPECT_EQ(petite.Conteneur_Expli_tdtFac().d_gijBB_tdt, &petite.D_aijBB_tdt());
  EXPECT_EQ((*petite.AiB_tdt())(2)(1), (*met.AiB_tdt())(2)(1));
  // and back to fewer containers: the records no longer designate the released ones
  Met_Sfe1 vide(Disposition_sfe(3, true), 3, Liste({igiB_0, igiH_0}), SFE1, 3);
  petite = vide;
  EXPECT_EQ(petite.AiB_tdt(), nullptr);
  EXPECT_EQ(petite.RecupCourbure().aiB_tdt, nullptr);
  EXPECT_EQ(petite.Conteneur_Expli_tdtFac().giB_tdt, nullptr);

  Met_abstraite& base = petite;
  KV_EXPECT_STOP(base = static_cast<const Met_abstraite&>(met),
                 " de la classe Met_Sfe1 \n Met_abstraite& Met_Sfe1::operator= (const Met_abstraite& met) \n");
}

TEST(MetSfe1, TypeDeJacobienEtAffichage)
{
  auto para = Dimension3();
  Met_Sfe1 met(Disposition_sfe(3, false), 2, Liste({igiB_0}), SFE1, 3);
  EXPECT_EQ(met.TypeCalculJacobien(), 1);
  for (int t : {2, 3, 1})
  {
    met.ChangeTypeCalculJacobien(t);
    EXPECT_EQ(met.TypeCalculJacobien(), t);
  }
  for (int t : {0, 4})
    KV_EXPECT_STOP(met.ChangeTypeCalculJacobien(t),
                   " le nouveau type demande est " + std::to_string(t) + " alors que seuls les types 1 2 et 3 ");
  EXPECT_EQ(met.TypeCalculJacobien(), 1);
  const std::string s = kvtest::CaptureCout([&] { met.Affiche(); });
  EXPECT_NE(s.find("\n -- 1) info elements de base de la metrique SFE : partie membrane -- \n aiB_0: "),
            std::string::npos);
  EXPECT_EQ(s.find("aiB_t:"), std::string::npos);
  EXPECT_NE(s.find("\n epaisseurs:  0 0 0 \n -- fin info elements de metrique sfe : partie membrane--"),
            std::string::npos);
  EXPECT_NE(s.find("\n -- 2) info elements de base de la metrique SFE : partie dans l'epaisseur (via la courbure) -- "),
            std::string::npos);
}

// ---------------------------------------------------------------------------- geometry

// A flat patch: every variant gives a zero curvature; the base at any height is the facet
// base, a_3 = (h/2) N, the point is P + zeta N, and the Jacobian the facet's.
TEST(MetSfe1, FacettePlane)
{
  const Tableau<Coordonnee> X = PatchPlan();
  const Coordonnee a1 = X(2) - X(1), a2 = X(3) - X(1);
  const Coordonnee V = Vect(a1, a2);
  const double aire2 = std::sqrt(Scal(V, V));
  const Coordonnee N = V * (1. / aire2);
  const Tri3 s(1. / 3., 1. / 3.);
  const Coordonnee P = (X(1) + X(2) + X(3)) * (1. / 3.);
  for (Enum_interpol interpol : {SFE1, SFE2, SFE3})
    for (bool nodale : {false, true})
    {
      SCOPED_TRACE(Nom_interpol(interpol) + (nodale ? " nodal thickness" : " element thickness"));
      Patch p(X, Identite, Identite, 3, nodale ? std::vector<double>{0.1, 0.2, 0.3} : std::vector<double>{});
      Met_Sfe1 met(Disposition_sfe(3, nodale), nodale ? 3 : 2, ListeSfe(), interpol, 3);
      const Epai epai(0.2, 0.2, 0.2);
      const double h = nodale ? 0.24 : 0.2;  // EPAIS at t+dt are 1.2 times those at 0
      Bords b;
      const Seg e(0.7);
      const Met_abstraite::Impli& ex = met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH,
                                                            nodale ? nullptr : &epai, b.cl, b.vplan);
      for (const Tenseur_ns2BB* c : {&met.Curb_0(), &met.Curb_t(), &met.Curb_tdt()})
        for (int a = 1; a <= 2; a++)
          for (int d = 1; d <= 2; d++) EXPECT_NEAR((*c)(a, d), 0., 1e-12);
      ExpectProche(Vb(*met.AiB_tdt(), 1), a1, 1e-14, "a_1");
      ExpectProche(Vb(*met.AiB_tdt(), 2), a2, 1e-14, "a_2");
      ExpectProche(Vb(*ex.giB_tdt, 1), a1, 1e-12, "g_1");
      ExpectProche(Vb(*ex.giB_tdt, 2), a2, 1e-12, "g_2");
      if (nodale)
      {
        EXPECT_NEAR(met.Epaisseurs().epaisseur_tdt, h, 1e-14);
        ExpectProche(Vc(met.Normale_tdt()), N, 1e-14, "N");
        ExpectProche(Vb(*ex.giB_tdt, 3), N * (0.5 * h), 1e-14, "g_3");
        EXPECT_NEAR(*ex.jacobien_tdt, 0.5 * h * aire2, 1e-13);
      }
      else
        EXPECT_NEAR(*ex.jacobien_tdt, aire2, 1e-13);
      EXPECT_EQ(*ex.jacobien_tdt, met.Ajacobien_tdt());
      // dual base: g^a . g_b = delta
      for (int a = 1; a <= 2; a++)
        for (int d = 1; d <= 2; d++) EXPECT_NEAR(Scal(Vh(*ex.giH_tdt, a), Vb(*ex.giB_tdt, d)), a == d ? 1. : 0., 1e-12);
      // the point at the height, and the mass data at 0
      const Coordonnee M = met.PointSfe1M_tdt(p.tab, s.phi, s.dphi, nodale ? nullptr : &epai, e.phiH);
      ExpectProche(M, P + N * (0.7 * 0.5 * h), 1e-13, "M");
      const Met_abstraite::Dynamiq& dyn = met.Cal_pourMatMass(p.tab, s.dphi, 3, s.phi);
      EXPECT_NEAR(*dyn.jacobien_0, nodale ? 0.5 * 0.2 * aire2 : aire2, 1e-13);
      EXPECT_EQ(met.Test_courbure_anormale(TEMPS_0, 1e-10, p.tab, s.dphi, 3, s.phi), 1);
    }
}

// Facets on a sphere (radius 2) and on a cylinder (radius 1, axis along x), with the
// curvature of the surface imposed: N,a = P(K a_a) (P the projection on the facet), so
// g_a = a_a + zeta N,a; on the sphere g_a = (1 + zeta/R) a_a.
TEST(MetSfe1, FacettesSphereEtCylindre)
{
  auto sph = [](double u, double v) {
    return Coordonnee(2. * std::cos(v) * std::cos(u), 2. * std::cos(v) * std::sin(u), 2. * std::sin(v));
  };
  auto cyl = [](double x, double u) { return Coordonnee(x, std::sin(u), std::cos(u)); };
  Tableau<Coordonnee> S(6), C(6);
  S(1) = sph(0.1, 0.2); S(2) = sph(0.35, 0.22); S(3) = sph(0.15, 0.45);
  S(4) = sph(0.4, 0.47); S(5) = sph(-0.1, 0.4); S(6) = sph(0.3, -0.05);
  C(1) = cyl(0., 0.1); C(2) = cyl(0.3, 0.15); C(3) = cyl(0.05, 0.4);
  C(4) = cyl(0.35, 0.45); C(5) = cyl(-0.25, 0.3); C(6) = cyl(0.2, -0.2);
  const double Kcyl[3][3] = {{0., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}};  // R = 1 about x
  const struct { const Tableau<Coordonnee>* X; const double (*K)[3]; const char* nom; } cas[] = {
      {&S, K_sphere_2, "sphere"}, {&C, Kcyl, "cylindre"}};
  const Tri3 s(0.2, 0.3);
  const double z = -0.8, h = 0.1;
  const Seg e(z);
  const Epai epai(h, h, h);
  Bords b;
  for (const auto& c : cas)
  {
    SCOPED_TRACE(c.nom);
    Patch p(*c.X, Identite, Identite);
    MetSfeEssai met(Disposition_sfe(3, false), 2, ListeSfe(), SFE1, 3);
    met.Impose(c.K);
    const Met_abstraite::Expli_t_tdt& ex =
        met.CalSfe1_explicit_tdt(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
    const Coordonnee a1 = (*c.X)(2) - (*c.X)(1), a2 = (*c.X)(3) - (*c.X)(1);
    const Coordonnee V = Vect(a1, a2);
    const Coordonnee N = V * (1. / std::sqrt(Scal(V, V)));
    // outward normal for both
    const Coordonnee P = (*c.X)(1) * s.phi(1) + (*c.X)(2) * s.phi(2) + (*c.X)(3) * s.phi(3);
    EXPECT_GT(Scal(N, P), 0.);
    const double zeta = 0.5 * z * h;
    for (int a = 1; a <= 2; a++)
    {
      const Coordonnee aa = a == 1 ? a1 : a2;
      Coordonnee Ka(0., 0., 0.);
      for (int i = 1; i <= 3; i++)
        for (int j = 1; j <= 3; j++) Ka(i) += c.K[i - 1][j - 1] * aa(j);
      const Coordonnee Na = Ka - N * Scal(Ka, N);
      ExpectProche(Vc(met.N_alpha_tdt_tab()(a)), Na, 1e-13, "N,a");
      ExpectProche(Vb(*ex.giB_tdt, a), aa + Na * zeta, 1e-13, "g_a");
      if (c.X == &S) ExpectProche(Vb(*ex.giB_tdt, a), aa * (1. + zeta / 2.), 1e-13, "g_a sphere");
      // Weingarten: N,a . a_b = -b_ab
      for (int d = 1; d <= 2; d++)
        EXPECT_NEAR(Scal(Vc(met.N_alpha_tdt_tab()(a)), d == 1 ? a1 : a2), -met.Curb_tdt()(a, d), 1e-13);
    }
    // the metric tensor at the point is g_a . g_b
    for (int a = 1; a <= 2; a++)
      for (int d = 1; d <= 2; d++)
        EXPECT_NEAR((*ex.gijBB_tdt)(a, d), Scal(Vb(*ex.giB_tdt, a), Vb(*ex.giB_tdt, d)), 1e-13);
    // the point at the height, through the information driver and the point driver
    const Met_abstraite::InfoImp& inf =
        met.CalSfe1_InfoImp(p.tab, s.dphi, 3, s.phi, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
    ExpectProche(*inf.Mtdt, P + N * zeta, 1e-13, "M info");
    ExpectProche(*met.P_tdt(), P, 1e-14, "P");
    ExpectProche(met.PointSfe1M_0(p.tab, s.phi, s.dphi, &epai, e.phiH), P + N * zeta, 1e-13, "M0");
    // the patch handed to the curvature: nodes 1 to 6
    for (int k = 1; k <= 6; k++) ExpectProche(Coordonnee(met.vu(k)), (*c.X)(k), 0., "patch");
  }
}

// A quadratic facet takes its outer nodes after its 6 own nodes.
TEST(MetSfe1, PatchDUneFacetteQuadratique)
{
  Tableau<Coordonnee> X(9);
  const Tableau<Coordonnee> Y = PatchCourbe();
  for (int k = 1; k <= 3; k++) X(k) = Y(k);
  X(4) = (Y(1) + Y(2)) * 0.5; X(5) = (Y(2) + Y(3)) * 0.5; X(6) = (Y(3) + Y(1)) * 0.5;
  for (int k = 7; k <= 9; k++) X(k) = Y(k - 3);
  Patch p(X, Identite, Identite, 6);
  MetSfeEssai met(Disposition_sfe(6, false), 2, ListeSfe(), QSFE1, 6);
  met.Impose(K_sphere_2);
  const Tri6 s(0.25, 0.2);
  const Seg e(0.);
  const Epai epai(0.1, 0.1, 0.1);
  Bords b;
  met.CalSfe1_implicit(p.tab, false, s.dphi, 6, s.phi, true, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
  EXPECT_EQ(met.Dcurb_tdt().Taille(), 27);
  for (int k = 1; k <= 6; k++) ExpectProche(Coordonnee(met.vu(k)), Y(k), 0., "patch");
  // the facet base of the straight-sided quadratic triangle is the linear one
  ExpectProche(Vb(*met.AiB_tdt(), 1), Y(2) - Y(1), 1e-14, "a_1");
  ExpectProche(Vb(*met.AiB_tdt(), 2), Y(3) - Y(1), 1e-14, "a_2");
}

// ---------------------------------------------------------------------------- variations

namespace {

// Values of the point base, metric and Jacobian at t+dt (or t) as one flat list, then the
// same for each dof from the variation tables of the record.
struct ReleveVariations
{
  std::vector<double> v;
  // With N, the vectors g_1, g_2 are taken in the plane normal to N.
  void Prend(const BaseB& g, const TenseurBB& gBB, double J, const BaseH* gH, const TenseurHH* gHH,
             const Coordonnee* N = nullptr)
  {
    v.clear();
    for (int a = 1; a <= g.NbVecteur(); a++)
    {
      Coordonnee x = Vb(g, a);
      if (N != nullptr && a <= 2) x = x - *N * Scal(x, *N);
      for (int j = 1; j <= 3; j++) v.push_back(x(j));
    }
    for (int a = 1; a <= g.NbVecteur(); a++)
      for (int d = 1; d <= g.NbVecteur(); d++) v.push_back(gBB(a, d));
    v.push_back(J);
    if (gH != nullptr)
      for (int a = 1; a <= g.NbVecteur(); a++)
        for (int j = 1; j <= 3; j++) v.push_back((*gH)(a)(j));
    if (gHH != nullptr)
      for (int a = 1; a <= g.NbVecteur(); a++)
        for (int d = 1; d <= g.NbVecteur(); d++) v.push_back((*gHH)(a, d));
  }
};

}  // namespace

// The implicit driver's variations (base, metric, Jacobian, dual base with three vectors,
// contravariant metric, curvature, normal) against central differences of the driver itself,
// for every dof (positions of the 6 patch nodes, and the nodal thicknesses), on a curved
// patch with an imposed curvature and with the curvature variants.
TEST(MetSfe1, VariationsImplicitesDifferencesCentrees)
{
  const Tableau<Coordonnee> X = PatchCourbe();
  const Tri3 s(0.3, 0.25);
  const Seg e(0.6);
  Bords b;
  const struct { Enum_interpol interpol; bool imposee; bool nodale; int type_J; } cas[] = {
      {SFE1, true, false, 1}, {SFE1, true, true, 2}, {SFE1, false, false, 1}, {SFE1, false, true, 1},
      {SFE2, false, false, 2}, {SFE3, false, true, 2}, {SFE3, false, false, 1}};
  for (const auto& c : cas)
  {
    SCOPED_TRACE(Nom_interpol(c.interpol) + (c.imposee ? " imposed" : "") + (c.nodale ? " nodal" : "") +
                 " J" + std::to_string(c.type_J));
    Patch p(X, [](const Coordonnee& x) { return Mouvement(x, 0.5); }, [](const Coordonnee& x) { return Mouvement(x, 1.); },
            3, c.nodale ? std::vector<double>{0.1, 0.12, 0.14} : std::vector<double>{});
    MetSfeEssai met(Disposition_sfe(3, c.nodale), c.nodale ? 3 : 2, ListeSfe(), c.interpol, 3);
    if (c.imposee) met.Impose(K_sphere_2);
    met.ChangeTypeCalculJacobien(c.type_J);
    const Epai epai(0.1, 0.11, 0.12);
    const Epai* pe = c.nodale ? nullptr : &epai;
    auto calcul = [&](bool premier) -> const Met_abstraite::Impli& {
      return met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, premier, e.dphiH, e.phiH, pe, b.cl, b.vplan);
    };
    const Met_abstraite::Impli& ex = calcul(true);
    const int nbvec = c.nodale ? 3 : 2;
    // With two vectors the dual-base variation of the facet is its part in the facet plane,
    // so the variation of N,a, hence of g_a, leaves out a component along N, which the
    // metric tensors and the Jacobian do not see: g_a is compared in the facet plane.
    const Coordonnee Va = Vect(Vb(*met.AiB_tdt(), 1), Vb(*met.AiB_tdt(), 2));
    const Coordonnee Nf = Va * (1. / std::sqrt(Scal(Va, Va)));
    const Coordonnee* plan = c.nodale ? nullptr : &Nf;
    const int ntot = c.nodale ? 21 : 18;
    ASSERT_EQ(ex.d_giB_tdt->Taille(), ntot);
    // analytic values, copied before the differences overwrite them
    std::vector<ReleveVariations> analytique(ntot + 1);
    std::vector<std::vector<double>> dcurb(19), dN(19);
    for (int q = 1; q <= ntot; q++)
    {
      const BaseH* dgH = c.nodale ? &(*ex.d_giH_tdt)(q) : nullptr;
      analytique[q].Prend((*ex.d_giB_tdt)(q), *(*ex.d_gijBB_tdt)(q), (*ex.d_jacobien_tdt)(q), dgH,
                          (*ex.d_gijHH_tdt)(q), plan);
      if (q <= 18)
      {
        for (int a = 1; a <= 2; a++)
          for (int d = 1; d <= 2; d++) dcurb[q].push_back(met.Dcurb_tdt()(q)(a, d));
        if (c.nodale)
          for (int j = 1; j <= 3; j++) dN[q].push_back((*met.D_N_tdt())(q)(j));
      }
    }
    const double d = 1e-6;
    for (int q = 1; q <= ntot; q++)
    {
      ReleveVariations plus, moins;
      std::vector<double> cp, cm, Np, Nm;
      for (int signe : {1, -1})
      {
        if (q <= 18) p.Bouge_tdt((q - 1) / 3 + 1, (q - 1) % 3 + 1, signe * d);
        else p.tab(q - 18)->Change_val_tdt(EPAIS, p.tab(q - 18)->Valeur_tdt(EPAIS) + signe * d);
        const Met_abstraite::Impli& r = calcul(false);
        ReleveVariations& rel = signe > 0 ? plus : moins;
        rel.Prend(*r.giB_tdt, *r.gijBB_tdt, *r.jacobien_tdt, c.nodale ? r.giH_tdt : nullptr, r.gijHH_tdt, plan);
        std::vector<double>& cc = signe > 0 ? cp : cm;
        for (int a = 1; a <= 2; a++)
          for (int k = 1; k <= 2; k++) cc.push_back(met.Curb_tdt()(a, k));
        std::vector<double>& nn = signe > 0 ? Np : Nm;
        for (int j = 1; j <= 3; j++) nn.push_back(met.Normale_tdt()(j));
        if (q <= 18) p.Bouge_tdt((q - 1) / 3 + 1, (q - 1) % 3 + 1, -signe * d);
        else p.tab(q - 18)->Change_val_tdt(EPAIS, p.tab(q - 18)->Valeur_tdt(EPAIS) - signe * d);
      }
      ASSERT_EQ(plus.v.size(), analytique[q].v.size());
      for (size_t k = 0; k < plus.v.size(); k++)
        EXPECT_NEAR((plus.v[k] - moins.v[k]) / (2. * d), analytique[q].v[k], 2e-6)
            << "dof " << q << " value " << k << " (" << nbvec << " vectors)";
      if (q <= 18)
      {
        for (size_t k = 0; k < 4; k++) EXPECT_NEAR((cp[k] - cm[k]) / (2. * d), dcurb[q][k], 2e-6) << "dcurb dof " << q;
        if (c.nodale)
        {
          for (size_t k = 0; k < 3; k++) EXPECT_NEAR((Np[k] - Nm[k]) / (2. * d), dN[q][k], 2e-6) << "dN dof " << q;
        }
      }
    }
  }
}

// The explicit driver at t: base and metric variations at t against central differences.
TEST(MetSfe1, VariationsExplicitesAuTemps_t)
{
  const Tableau<Coordonnee> X = PatchCourbe();
  Patch p(X, [](const Coordonnee& x) { return Mouvement(x, 0.5); }, [](const Coordonnee& x) { return Mouvement(x, 1.); },
          3, {0.1, 0.12, 0.14});
  const Tri3 s(0.2, 0.5);
  const Seg e(-0.4);
  Bords b;
  Met_Sfe1 met(Disposition_sfe(3, true), 3, ListeSfe(), SFE1, 3);
  auto calcul = [&](bool premier) -> const Met_abstraite::Expli& {
    return met.CalSfe1_explicit_t(p.tab, false, s.dphi, 3, s.phi, premier, e.dphiH, e.phiH, nullptr, b.cl, b.vplan);
  };
  const Met_abstraite::Expli& ex = calcul(true);
  std::vector<ReleveVariations> an(22);
  for (int q = 1; q <= 21; q++) an[q].Prend(met.D_giB_t_tab()(q), *(*ex.d_gijBB_t)(q), 0., nullptr, nullptr);
  const double d = 1e-6;
  for (int q = 1; q <= 21; q++)
  {
    ReleveVariations r[2];
    for (int k = 0; k < 2; k++)
    {
      const double sg = k == 0 ? 1. : -1.;
      if (q <= 18) p.Bouge_t((q - 1) / 3 + 1, (q - 1) % 3 + 1, sg * d);
      else p.tab(q - 18)->Change_val_t(EPAIS, p.tab(q - 18)->Valeur_t(EPAIS) + sg * d);
      const Met_abstraite::Expli& x = calcul(false);
      r[k].Prend(*x.giB_t, *x.gijBB_t, 0., nullptr, nullptr);
      if (q <= 18) p.Bouge_t((q - 1) / 3 + 1, (q - 1) % 3 + 1, -sg * d);
      else p.tab(q - 18)->Change_val_t(EPAIS, p.tab(q - 18)->Valeur_t(EPAIS) - sg * d);
    }
    for (size_t k = 0; k < r[0].v.size(); k++)
      EXPECT_NEAR((r[0].v[k] - r[1].v[k]) / (2. * d), an[q].v[k], 2e-6) << "dof " << q << " value " << k;
  }
}

// The finite-difference check of the curvature variations finds nothing to report after
// an implicit computation of the metric, for the variants of the SFE kinds.
TEST(MetSfe1, VerificationDesVariationsDeCourbure)
{
  const Tableau<Coordonnee> X = PatchCourbe();
  const Tri3 s(0.3, 0.25);
  const Seg e(0.6);
  const Epai epai(0.1, 0.11, 0.12);
  Bords b;
  for (Enum_interpol interpol : {SFE1, SFE2, SFE3})
  {
    Patch p(X, [](const Coordonnee& x) { return Mouvement(x, 0.5); }, [](const Coordonnee& x) { return Mouvement(x, 1.); });
    Met_Sfe1 met(Disposition_sfe(3, false), 2, ListeSfe(), interpol, 3);
    met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
    const int avant = Met_Sfe1::indic_Verif_DcourbureSFE;
    const std::string sortie = kvtest::CaptureCout(
        [&] { met.Verif_Dcourbure(p.tab, false, s.dphi, 3, s.phi, e.dphiH, e.phiH, &epai, b.cl, b.vplan); });
    EXPECT_EQ(Met_Sfe1::indic_Verif_DcourbureSFE, avant + 1);
    EXPECT_EQ(sortie.find("erreur"), std::string::npos) << Nom_interpol(interpol) << sortie;
  }
}

// ---------------------------------------------------------------------------- drivers

// A simple driver after a full one at the same surface point gives the full driver's
// result at its own height, for the three drivers.
TEST(MetSfe1, PiloteSimpleEgalPiloteComplet)
{
  const Tableau<Coordonnee> X = PatchCourbe();
  Patch p(X, [](const Coordonnee& x) { return Mouvement(x, 0.5); }, [](const Coordonnee& x) { return Mouvement(x, 1.); });
  const Tri3 s(0.3, 0.3);
  const Seg e1(-0.57), e2(0.57);
  const Epai epai(0.1, 0.11, 0.12);
  Bords b;
  Met_Sfe1 met(Disposition_sfe(3, false), 2, ListeSfe(), SFE1, 3);
  met.ChangeTypeCalculJacobien(2);
  for (int pilote = 0; pilote < 3; pilote++)
  {
    SCOPED_TRACE(pilote);
    ReleveVariations complet, simple;
    std::vector<double> dcomplet, dsimple;
    auto releve = [&](const Seg& e, bool plein, ReleveVariations& r, std::vector<double>& dv) {
      const BaseB* g = nullptr;
      const TenseurBB* gBB = nullptr;
      const Tableau<BaseB>* dg = nullptr;
      double J = 0.;
      if (pilote == 0)
      {
        const Met_abstraite::Impli& x =
            plein ? met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, false, e.dphiH, e.phiH, &epai, b.cl, b.vplan)
                  : met.CalSfe1_implicit_simple(p.tab, false, s.dphi, 3, s.phi, false, e.dphiH, e.phiH, &epai);
        g = x.giB_tdt; gBB = x.gijBB_tdt; dg = x.d_giB_tdt; J = *x.jacobien_tdt;
      }
      else if (pilote == 1)
      {
        const Met_abstraite::Expli_t_tdt& x =
            plein ? met.CalSfe1_explicit_tdt(p.tab, false, s.dphi, 3, s.phi, false, e.dphiH, e.phiH, &epai, b.cl, b.vplan)
                  : met.CalSfe1_explicit_simple_tdt(p.tab, false, s.dphi, 3, s.phi, false, e.dphiH, e.phiH, &epai);
        g = x.giB_tdt; gBB = x.gijBB_tdt; dg = &met.D_giB_tdt_tab(); J = *x.jacobien_tdt;
      }
      else
      {
        const Met_abstraite::Expli& x =
            plein ? met.CalSfe1_explicit_t(p.tab, false, s.dphi, 3, s.phi, false, e.dphiH, e.phiH, &epai, b.cl, b.vplan)
                  : met.CalSfe1_explicit_simple_t(p.tab, false, s.dphi, 3, s.phi, false, e.dphiH, e.phiH, &epai);
        g = x.giB_t; gBB = x.gijBB_t; dg = &met.D_giB_t_tab(); J = *x.jacobien_t;
      }
      r.Prend(*g, *gBB, J, nullptr, nullptr);
      dv.clear();
      for (int q = 1; q <= 18; q++)
        for (int a = 1; a <= 2; a++)
          for (int j = 1; j <= 3; j++) dv.push_back((*dg)(q)(a)(j));
    };
    met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, true, e1.dphiH, e1.phiH, &epai, b.cl, b.vplan);
    releve(e2, true, complet, dcomplet);
    releve(e1, true, simple, dsimple);  // the full call at the first height
    releve(e2, false, simple, dsimple);  // then the simple one at the second
    ASSERT_EQ(complet.v.size(), simple.v.size());
    for (size_t k = 0; k < complet.v.size(); k++) EXPECT_NEAR(simple.v[k], complet.v[k], 1e-14) << k;
    for (size_t k = 0; k < dcomplet.size(); k++) EXPECT_NEAR(dsimple[k], dcomplet[k], 1e-14) << k;
  }
}

// Jacobian types: 1 the facet's at every height; 2 the point's own, the facet's at
// mid-thickness; 3 as 1, with the facet's variation rather than what an earlier
// computation left.
TEST(MetSfe1, TypesDeJacobien)
{
  const Tableau<Coordonnee> X = PatchCourbe();
  Patch p(X, Identite, [](const Coordonnee& x) { return Mouvement(x, 1.); });
  const Tri3 s(0.3, 0.3);
  const Epai epai(0.1, 0.1, 0.1);
  Bords b;
  Met_Sfe1 met(Disposition_sfe(3, false), 2, ListeSfe(), SFE1, 3);
  auto J = [&](double z, int type, Vecteur* dJ) {
    met.ChangeTypeCalculJacobien(type);
    const Seg e(z);
    const Met_abstraite::Impli& x =
        met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
    if (dJ != nullptr) *dJ = *x.d_jacobien_tdt;
    return *x.jacobien_tdt;
  };
  Vecteur dJ1, dJ2, dJ3;
  const double J1 = J(0.9, 1, &dJ1);
  EXPECT_EQ(J1, met.Ajacobien_tdt());
  EXPECT_EQ(J(-0.9, 1, nullptr), J1);
  for (int q = 1; q <= 18; q++) EXPECT_EQ(dJ1(q), met.D_ajacobien_tdt()(q));
  EXPECT_NEAR(J(0., 2, nullptr), J1, 1e-14);
  const double J2 = J(0.9, 2, &dJ2);
  EXPECT_GT(std::fabs(J2 - J1), 1e-6);
  EXPECT_EQ(J(0.9, 3, &dJ3), J1);
  double ecart = 0.;
  for (int q = 1; q <= 18; q++)
  {
    EXPECT_EQ(dJ3(q), dJ1(q));
    ecart += std::fabs(dJ2(q) - dJ1(q));
  }
  EXPECT_GT(ecart, 1e-6);  // the type-2 variation that type 3 must not keep
}

// A computation at t+dt leaves the quantities at 0 and t as they were.
TEST(MetSfe1, UnCalculATdtGardeLesAutresTemps)
{
  const Tableau<Coordonnee> X = PatchCourbe();
  Patch p(X, [](const Coordonnee& x) { return Mouvement(x, 0.5); }, [](const Coordonnee& x) { return Mouvement(x, 1.); });
  const Tri3 s(0.3, 0.3);
  const Seg e(0.4);
  const Epai epai(0.1, 0.11, 0.12);
  Bords b;
  Met_Sfe1 met(Disposition_sfe(3, false), 2, ListeSfe(), SFE3, 3);
  met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
  ReleveVariations avant0, avantt, apres0, aprest;
  avant0.Prend(met.GiB_0(), met.GijBB_0(), met.Jacobien_0_val(), nullptr, nullptr);
  avantt.Prend(met.GiB_t(), met.GijBB_t(), met.Jacobien_t_val(), nullptr, nullptr);
  const double b0 = met.Curb_0()(1, 2), bt = met.Curb_t()(2, 1), a0 = (*met.AiB_0())(1)(3), at = (*met.AiB_t())(2)(1);
  p.Bouge_tdt(2, 3, 0.05);
  p.Bouge_tdt(5, 1, -0.03);
  const Seg e2(-0.9);
  met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, false, e2.dphiH, e2.phiH, &epai, b.cl, b.vplan);
  met.CalSfe1_explicit_tdt(p.tab, false, s.dphi, 3, s.phi, false, e2.dphiH, e2.phiH, &epai, b.cl, b.vplan);
  apres0.Prend(met.GiB_0(), met.GijBB_0(), met.Jacobien_0_val(), nullptr, nullptr);
  aprest.Prend(met.GiB_t(), met.GijBB_t(), met.Jacobien_t_val(), nullptr, nullptr);
  EXPECT_EQ(apres0.v, avant0.v);
  EXPECT_EQ(aprest.v, avantt.v);
  EXPECT_EQ(met.Curb_0()(1, 2), b0);
  EXPECT_EQ(met.Curb_t()(2, 1), bt);
  EXPECT_EQ((*met.AiB_0())(1)(3), a0);
  EXPECT_EQ((*met.AiB_t())(2)(1), at);
}

TEST(MetSfe1, Almansi)
{
  const Tableau<Coordonnee> X = PatchCourbe();
  Patch p(X, Identite, [](const Coordonnee& x) { return Mouvement(x, 1.); });
  const Tri3 s(0.3, 0.3);
  const Seg e(0.4);
  const Epai epai(0.1, 0.1, 0.1);
  Bords b;
  Met_Sfe1 met(Disposition_sfe(3, false), 2, ListeSfe(), SFE3, 3);
  Met_abstraite::Pour_def_Almansi r0 =
      met.CalSfe1_pour_def_Almansi_au_temps(TEMPS_0, p.tab, s.dphi, 3, s.phi, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
  EXPECT_EQ(r0.gijBB, nullptr);
  EXPECT_EQ(r0.gijBB_0, &met.GijBB_0());
  Met_abstraite::Pour_def_Almansi r =
      met.CalSfe1_pour_def_Almansi_au_temps(TEMPS_tdt, p.tab, s.dphi, 3, s.phi, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
  ASSERT_EQ(r.gijBB, &met.GijBB_tdt());
  // the same metric as the full driver at that height
  const Met_abstraite::Expli_t_tdt& x =
      met.CalSfe1_explicit_tdt(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
  Tenseur_ns2BB attendu;
  for (int a = 1; a <= 2; a++)
    for (int d = 1; d <= 2; d++) attendu.Coor(a, d) = (*x.gijBB_tdt)(a, d);
  met.CalSfe1_pour_def_Almansi_au_temps(TEMPS_tdt, p.tab, s.dphi, 3, s.phi, e.dphiH, e.phiH, &epai, b.cl, b.vplan);
  for (int a = 1; a <= 2; a++)
    for (int d = 1; d <= 2; d++) EXPECT_NEAR((*r.gijBB)(a, d), attendu(a, d), 1e-14);
}

TEST(MetSfe1, ArretsDesPilotes)
{
  const Tableau<Coordonnee> X = PatchPlan();
  Patch p(X, Identite, Identite);
  const Tri3 s(0.3, 0.3);
  const Seg e(0.4);
  const Epai epai(0.1, 0.1, 0.1);
  Bords b;
  Met_Sfe1 met(Disposition_sfe(3, false), 2, ListeSfe(), SFE1, 3);
  // the element's thickness is required with two vectors: the metric is shared, a kept
  // thickness would be another element's
  KV_EXPECT_STOP(met.CalSfe1_implicit(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, nullptr, b.cl, b.vplan),
                 "\nErreur : l'epaisseur de l'element n'est pas fournie a la metrique SFE");
  KV_EXPECT_STOP(met.CalSfe1_explicit_simple_t(p.tab, false, s.dphi, 3, s.phi, false, e.dphiH, e.phiH, nullptr),
                 "Met_Sfe1::CalSfe1_explicit_simple_t(...");
  KV_EXPECT_STOP(met.PointSfe1M_t(p.tab, s.phi, s.dphi, nullptr, e.phiH),
                 "\nErreur : l'epaisseur de l'element n'est pas fournie a la metrique SFE (epaisseur non nodale) "
                 "\n Met_Sfe1::PointSfe1M_t(...");
  KV_EXPECT_STOP(met.CalSfe1_implicit_simple(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, &epai),
                 "\nErreur : cette fonction n'est pas a etre utilisee lors d'un premier calcul !! "
                 "\n  Met_abstraite::Impli& Met_Sfe1::CalSfe1_implicit_simple(...");
  KV_EXPECT_STOP(met.CalSfe1_explicit_simple_tdt(p.tab, false, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, &epai),
                 "\n  Met_abstraite::Expli_t_tdt& Met_Sfe1::CalSfe1_explicit_simple_tdt(...");
  KV_EXPECT_STOP(met.CalSfe1_explicit_t(p.tab, true, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, &epai, b.cl, b.vplan),
                 "\nErreur : pas de  calcul du gradient instantanne pour l'instant avec la metrique SFE"
                 "\n  Met_abstraite::Expli_t_t&  Met_Sfe1::CalSfe1_explicit_t(...");
  KV_EXPECT_STOP(met.CalSfe1_implicit(p.tab, true, s.dphi, 3, s.phi, true, e.dphiH, e.phiH, &epai, b.cl, b.vplan),
                 "Met_Sfe1::CalSfe1_implicit");
  KV_EXPECT_STOP(met.CalSfe1_pour_def_log_au_temps(TEMPS_t, p.tab, s.dphi, 3, s.phi, e.dphiH, e.phiH, &epai, b.cl,
                                                   b.vplan),
                 "\n erreur, calcul non fonctionnelle !! "
                 "\n Met_abstraite::Pour_def_log Met_Sfe1::CalSfe1_pour_def_log_au_temps(..");
  KV_EXPECT_STOP(met.Test_courbure_anormale(static_cast<Enum_dure>(7), 1e-10, p.tab, s.dphi, 3, s.phi),
                 "\nErreur : valeur incorrecte du type Enum_dure : = 7 !\n\n Met_Sfe1::Test_courbure_anormale(... \n");
  // a facet of zero area at 0 has no normal
  Tableau<Coordonnee> D = PatchPlan();
  D(3) = D(1) * 0.5 + D(2) * 0.5;
  Patch pd(D, Identite, Identite);
  KV_EXPECT_STOP(met.Cal_pourMatMass(pd.tab, s.dphi, 3, s.phi), "\n erreur, division par zero ");
  Met_Sfe1 sans_base(Disposition_sfe(3, false), 2, Liste({igiH_0}), SFE1, 3);
  KV_EXPECT_STOP(sans_base.Calcul_a_alpha_B_0(p.tab, s.dphi, 3, s.phi),
                 "\nErreur : la base a t=0 n'est pas dimensionne !\nvoid Met_Sfe1::Calcul_aiB_0 \n");
}
