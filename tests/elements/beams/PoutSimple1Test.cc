// The plane beam in a 2D problem: creation by the factory, element data, law check, the
// internal forces of a stretched and of a bent beam against their closed forms, the
// tangent against central differences, the mass, the restart cases.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "control/ParaAlgoControle.h"
#include "elements/beams/PoutSimple1.h"
#include "frame/ParaGlob.h"
#include "geometry/Vecteur.h"
#include "laws/elastic/Loi_iso_elas1D.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

namespace {

constexpr double E_essai = 210000.;
constexpr double largeur = 0.1;
constexpr double epaisseur = 0.02;
constexpr double L_essai = 2.;  // nodes at x = 0, 1, 2

// A 2D problem and the beam's prototype, built first as the program does, for the life of
// the test program.
void Dimension2()
{
  static std::unique_ptr<ParaGlob> para;
  static std::unique_ptr<PoutSimple1> prototype;
  if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(2);
  if (prototype == nullptr) prototype = std::make_unique<PoutSimple1>();
}

BlocGen Bloc(const char* nom, double val, const char* fonction = "_")
{
  BlocGen b(2, 1);
  b.Change_nom(1, nom);
  b.Change_nom(2, fonction);
  b.Change_val(1, val);
  return b;
}

// One beam made by the factory on three nodes of its own at (0,0), (1,0), (2,0), with a 1D
// Hooke law, a width and a thickness.
struct Poutre
{
  std::vector<std::unique_ptr<Noeud>> noeuds;
  std::unique_ptr<PoutSimple1> el;
  Loi_iso_elas1D loi{E_essai, 0.3};
  ParaAlgoControle pa;

  explicit Poutre(bool avec_donnees = true)
  {
    Dimension2();
    Element* e = Element::Choix_element(1, 1, PS1, CUBIQUE, MECA_SOLIDE_DEFORMABLE, "");
    el.reset(dynamic_cast<PoutSimple1*>(e));
    if (el == nullptr)
    {
      delete e;
      return;
    }
    for (int r = 1; r <= 3; r++)
    {
      const Coordonnee X(static_cast<double>(r - 1), 0.);
      Tableau<Ddl> ddl(2);
      for (int i = 1; i <= 2; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), LIBRE);
      noeuds.push_back(std::make_unique<Noeud>(r, X, X, X, ddl, 1));
      el->Tab_noeud()(r) = noeuds.back().get();
    }
    el->ConstTabDdl();
    if (!avec_donnees) return;
    BlocGen l = Bloc("largeurs", largeur), h = Bloc("epaisseurs", epaisseur);
    el->Complete(l, nullptr);
    el->Complete(h, nullptr);
    el->DefLoi(&loi);
  }
  ~Poutre() { el.reset(); }

  // Positions at t+dt: X + f(X) for each node.
  template <class F>
  void Deforme(F f)
  {
    for (auto& n : noeuds)
    {
      const Coordonnee X = n->Coord0();
      n->Change_coord2(X + f(X));
    }
  }
  Vecteur Residu() { return *el->Calcul_implicit(pa).res; }
};

TEST(PoutSimple1, GenreDeLaFabrique)
{
  Poutre p;
  ASSERT_NE(p.el, nullptr);
  EXPECT_TRUE(PoutSimple1::construcElementPoutSimple1.Element_possible());
  const DdlElement& t = p.el->TableauDdl();
  ASSERT_EQ(t.NbDdl(), 6);
  for (int r = 1; r <= 3; r++)
  {
    ASSERT_EQ(t.NbDdl(r), 2);
    EXPECT_EQ(t(r, 1), X1);
    EXPECT_EQ(t(r, 2), X2);
    ASSERT_EQ(p.el->Tableau_de_Sig1().NbDdl(r), 1);
    EXPECT_EQ(p.el->Tableau_de_Sig1()(r, 1), SIG11);
  }
  EXPECT_TRUE(p.el->AreteExiste(1));
  EXPECT_FALSE(p.el->AreteExiste(2));
  EXPECT_FALSE(p.el->SurfExiste(1));
  EXPECT_EQ(p.el->Dim_sig_eps(), 1);
  EXPECT_EQ(p.el->Nb_pt_int_surf(), 2);
  EXPECT_EQ(p.el->Nb_pt_int_epai(), 2);
  EXPECT_DOUBLE_EQ(p.el->KSIepais(1), -1. / std::sqrt(3.));
  EXPECT_EQ(p.el->Pt_integ_meca().NbPti(), 4);
}

TEST(PoutSimple1, LargeurEtEpaisseur)
{
  Poutre p;
  EXPECT_DOUBLE_EQ(p.el->SectionMoyenne(TEMPS_0), largeur * epaisseur);
  EXPECT_DOUBLE_EQ(p.el->H(), epaisseur);
  EXPECT_DOUBLE_EQ(p.el->Largeur(), largeur);

  Poutre sans(false);
  BlocGen l = Bloc("largeurs", largeur);
  sans.el->Complete(l, nullptr);
  std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(sans.el->TestComplet(), 0); });
  EXPECT_NE(sortie.find("l'epaisseur ou la largeur de la PoutSimple1 ne sont pas defini"), std::string::npos);

  // a thickness given by a function that no store holds: refused, the thickness kept unset
  BlocGen f = Bloc("epaisseurs", 0., "f_epai");
  KV_EXPECT_STOP(sans.el->Complete(f, nullptr),
                 "l'epaisseur via la fonction nD f_epai, a priori cette fonction n'est pas disponible!! ");
}

TEST(PoutSimple1, DimensionDeLaLoi)
{
  Poutre p(false);
  Loi_iso_elas3D loi3D(E_essai, 0.3);
  KV_EXPECT_STOP(p.el->DefLoi(&loi3D), "\n Erreur, la loi de comportement a utiliser avec des PoutSimple1s"
                                       " doit etre de type 1D, \n ici est de type = 3 !!! ");
  p.el->DefLoi(&p.loi);
  EXPECT_EQ(p.el->LoiDeComportement(), &p.loi);
}

// Uniform stretch: the end nodes carry -+ E A eps, the middle one nothing.
TEST(PoutSimple1, TractionUniforme)
{
  Poutre p;
  const double eps = 1e-6;
  p.Deforme([&](const Coordonnee& X) { return Coordonnee(eps * X(1), 0.); });
  const Vecteur R = p.Residu();
  const double N = E_essai * largeur * epaisseur * eps;
  EXPECT_NEAR(R(1), N, 1e-4 * N);
  EXPECT_NEAR(R(3), 0., 1e-6 * N);
  EXPECT_NEAR(R(5), -N, 1e-4 * N);
  for (int k = 2; k <= 6; k += 2) EXPECT_NEAR(R(k), 0., 1e-6 * N);
}

// Pure bending y = c x^2: the energy is EI kappa^2 L / 2 with kappa = (y1 - 2 y2 + y3) / h^2
// (h = 1, the node spacing), so the vertical forces are EI kappa L (1, -2, 1) / h^2.
TEST(PoutSimple1, FlexionPure)
{
  Poutre p;
  const double c = 1e-5;
  p.Deforme([&](const Coordonnee& X) { return Coordonnee(0., c * X(1) * X(1)); });
  const Vecteur R = p.Residu();
  const double EI = E_essai * largeur * epaisseur * epaisseur * epaisseur / 12.;
  const double kappa = 2. * c;
  const double F = EI * kappa * L_essai;
  EXPECT_NEAR(R(2), -F, 1e-4 * F);
  EXPECT_NEAR(R(4), 2. * F, 1e-4 * F);
  EXPECT_NEAR(R(6), -F, 1e-4 * F);
  // the energy of the element
  EXPECT_NEAR(p.el->EnergieTotaleElement().EnergieElastique(), 0.5 * EI * kappa * kappa * L_essai,
              1e-4 * 0.5 * EI * kappa * kappa * L_essai);
}

// The tangent is the opposite of the residual's derivative, in a state stretched and bent.
TEST(PoutSimple1, TangenteDifferencesCentrees)
{
  Poutre p;
  auto etat = [](const Coordonnee& X) { return Coordonnee(2e-4 * X(1), 3e-3 * X(1) * X(1) - 1e-3 * X(1)); };
  p.Deforme(etat);
  Element::ResRaid rr = p.el->Calcul_implicit(p.pa);
  const Mat_pleine K(*rr.raid);
  double maxi = 0.;
  for (int i = 1; i <= 6; i++)
    for (int j = 1; j <= 6; j++) maxi = std::max(maxi, std::fabs(K(i, j)));
  const double d = 1e-7;
  for (int j = 1; j <= 6; j++)
  {
    Noeud& n = *p.noeuds[(j - 1) / 2];
    const int comp = (j - 1) % 2 + 1;
    const Coordonnee x = *n.Coord2();
    Coordonnee xp = x, xm = x;
    xp(comp) += d;
    xm(comp) -= d;
    n.Change_coord2(xp);
    const Vecteur Rp = p.Residu();
    n.Change_coord2(xm);
    const Vecteur Rm = p.Residu();
    n.Change_coord2(x);
    for (int i = 1; i <= 6; i++)
      EXPECT_NEAR(K(i, j), -(Rp(i) - Rm(i)) / (2. * d), 1e-4 * maxi) << "terme " << i << " " << j;
  }
}

// The consistent mass carries rho A L in each direction; the width doubles it.
TEST(PoutSimple1, MasseConsistante)
{
  Poutre p;
  BlocGen rho = Bloc("masse_volumique", 7800.);
  p.el->Complete(rho, nullptr);
  // a copy: the matrix is the kind's, the next computation overwrites it
  const Mat_pleine M = *p.el->CalculMatriceMasse(MASSE_CONSISTANTE);
  ASSERT_EQ(M.Nb_ligne(), 6);
  ASSERT_EQ(M.Nb_colonne(), 6);
  double mx = 0., my = 0., croise = 0.;
  for (int i = 1; i <= 6; i++)
    for (int j = 1; j <= 6; j++)
    {
      if (i % 2 == 1 && j % 2 == 1) mx += M(i, j);
      if (i % 2 == 0 && j % 2 == 0) my += M(i, j);
      if (i % 2 != j % 2) croise += std::fabs(M(i, j));
    }
  const double m = 7800. * largeur * epaisseur * L_essai;
  EXPECT_NEAR(mx, m, 1e-12 * m);
  EXPECT_NEAR(my, m, 1e-12 * m);
  EXPECT_EQ(croise, 0.);
  BlocGen l2 = Bloc("largeurs", 2. * largeur);
  p.el->Complete(l2, nullptr);
  const Mat_pleine& M2 = *p.el->CalculMatriceMasse(MASSE_CONSISTANTE);
  EXPECT_NEAR(M2(1, 1), 2. * M(1, 1), 1e-12 * M2(1, 1));
}

// A lumped mass asked first keeps one row; a consistent one asked later gets its square
// matrix, with the same total.
TEST(PoutSimple1, MasseDiagonalePuisConsistante)
{
  Poutre p;
  BlocGen rho = Bloc("masse_volumique", 7800.);
  p.el->Complete(rho, nullptr);
  const Mat_pleine D = *p.el->CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX);
  ASSERT_EQ(D.Nb_colonne(), 6);
  // the lumped terms are row 1 (the whole matrix for a kind whose first mass is this one)
  const double dx = D(1, 1) + D(1, 3) + D(1, 5);
  const double m = 7800. * largeur * epaisseur * L_essai;
  EXPECT_NEAR(dx, m, 1e-12 * m);
  EXPECT_NEAR(D(1, 1), m / 3., 1e-12 * m);  // equal shares
  const Mat_pleine& M = *p.el->CalculMatriceMasse(MASSE_CONSISTANTE);
  ASSERT_EQ(M.Nb_ligne(), 6);
  double mx = 0.;
  for (int i = 1; i <= 6; i += 2)
    for (int j = 1; j <= 6; j += 2) mx += M(i, j);
  EXPECT_NEAR(mx, m, 1e-12 * m);
}

TEST(PoutSimple1, CasDeReprise)
{
  Poutre p;
  std::ostringstream sortie;
  KV_EXPECT_STOP(p.el->Ecriture_base_info(sortie, 3), "\nErreur : valeur incorrecte du type d'écriture !\n"
                                                      "PoutSimple1::Ecriture_base_info(ostream& sort,const int cas)"
                                                      " cas= 3");
  // a complete record read back gives the same point stresses
  p.Deforme([](const Coordonnee& X) { return Coordonnee(1e-4 * X(1), 0.); });
  p.Residu();
  p.el->TdtversT();
  std::ostringstream ecrit;
  ecrit.precision(17);
  p.el->Ecriture_base_info(ecrit, 1);
  Poutre q;
  std::istringstream lu(ecrit.str());
  Tableau<Noeud*> noeuds(3);
  for (int r = 1; r <= 3; r++) noeuds(r) = q.noeuds[r - 1].get();
  q.el->Lecture_base_info(lu, &noeuds, 1);
  for (int i = 1; i <= 4; i++)
  {
    const double s = p.el->Pt_integ_meca()(i).SigHH_t_const()(1, 1);
    EXPECT_NE(s, 0.);
    EXPECT_DOUBLE_EQ(q.el->Pt_integ_meca()(i).SigHH_t_const()(1, 1), s);
  }
}

}  // namespace
