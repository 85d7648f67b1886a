// Loads of the hexahedron scaled by functions whose arguments are quantities of the point:
// a pressure linear in the position gives the closed-form resultant and moment; a
// following load scaled by a function of the stress takes the stress of the element;
// the load stiffnesses, position terms included, are minus the derivative of the
// residual; an argument the element cannot give stops naming it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"

namespace {

using namespace hexatest;

const M3 F_fct = {{{1.10, 0.20, -0.05}, {0.05, 0.95, 0.10}, {-0.10, 0.08, 1.05}}};

// An expression function of the given arguments ("un_argument= .." records).
std::unique_ptr<Fonction_expression_litterale_nD> Fonction_args(const std::string& arguments,
                                                                const std::string& expression)
{
  FichierCourbes f("f FONCTION_EXPRESSION_LITTERALE_nD\n" + arguments + "\n  fct= " + expression +
                   "\nfin_parametres_fonction_expression_litterale_\n");
  auto fct = std::make_unique<Fonction_expression_litterale_nD>();
  kvtest::CaptureCout([&] { fct->LectDonnParticulieres_Fonction_nD("f", f.lecteur.get()); });
  return fct;
}

// Face of the element whose nodes all lie at coordinate i equal to v (initially).
int Face_fct(Element1& e, int i, double v)
{
  const Tableau<Tableau<int> >& nonf = e.el->ElementGeometrique_const().Nonf();
  for (int f = 1; f <= nonf.Taille(); f++)
  {
    bool dessus = true;
    for (int k = 1; k <= nonf(f).Taille(); k++) dessus = dessus && std::fabs(e.X0(nonf(f)(k))(i) - v) < 1e-12;
    if (dessus) return f;
  }
  return 0;
}

// Resultant and moment about the origin of a face residual (three components per face
// node), the face's nodes at their positions at t+dt.
void Torseur_fct(Element1& e, int f, const Vecteur& R, Coordonnee& S, Coordonnee& M)
{
  const Tableau<int>& nf = e.el->ElementGeometrique_const().Nonf()(f);
  S = Coordonnee(3);
  M = Coordonnee(3);
  for (int a = 1; a <= nf.Taille(); a++)
  {
    const Coordonnee& x = *e.noeuds[nf(a) - 1]->Coord2();
    double F[3];
    for (int i = 0; i < 3; i++) F[i] = R(3 * (a - 1) + i + 1);
    for (int i = 0; i < 3; i++) S(i + 1) += F[i];
    M(1) += x(2) * F[2] - x(3) * F[1];
    M(2) += x(3) * F[0] - x(1) * F[2];
    M(3) += x(1) * F[1] - x(2) * F[0];
  }
}

void Expect_proches_fct(const Coordonnee& a, const Coordonnee& b, double tol, const std::string& quoi)
{
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(a(i), b(i), tol) << quoi << " component " << i;
}

// Largest gap between the load stiffness and central differences of the load residual,
// relative to the largest term; noeud(k) is the element node of column group k.
double Ecart_raideur_fct(Element1& e, const std::function<Element::ResRaid()>& calcul,
                         const std::function<int(int)>& noeud)
{
  const Mat_pleine K(*calcul().raid);
  const int n = K.Nb_colonne();
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (int k = 1; k <= n / 3; k++)
    for (int i = 1; i <= 3; i++)
    {
      const int c = 3 * (k - 1) + i;
      e.Bouge(noeud(k), i, h);
      const Vecteur Rp(*calcul().res);
      e.Bouge(noeud(k), i, -2. * h);
      const Vecteur Rm(*calcul().res);
      e.Bouge(noeud(k), i, h);
      for (int l = 1; l <= K.Nb_ligne(); l++)
      {
        ecart = std::max(ecart, std::fabs(-(Rp(l) - Rm(l)) / (2. * h) - K(l, c)));
        maxi = std::max(maxi, std::fabs(K(l, c)));
      }
    }
  EXPECT_GT(maxi, 0.);
  return ecart / maxi;
}

}  // namespace

// p(x) = p0 (1 + 2 x) on the face z = 1 of the unit cube (outward normal +z): resultant
// -p0 (1 + 1) e_z = -2 p0 e_z; moment about the origin of x x (-p e_z) = (-p y, p x, 0):
// (-p0 (1/2 + 1/2), p0 (1/2 + 2/3), 0) = (-p0, 7/6 p0, 0). On the face x = 1 the
// pressure is 3 p0 everywhere: resultant -3 p0 e_x. Explicit at t and t+dt, implicit.
TEST(HexaChargesFct, PressionLineaireEnPosition)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  const double p0 = 2.5;
  auto f = Fonction_args("  un_argument= X1 un_argument= X2 un_argument= X3", "1. + 2.*X1 + 0.*X2*X3");
  ASSERT_EQ(f->Li_equi_Quel_evolue().size(), 1u);
  EXPECT_EQ(f->Li_equi_Quel_evolue().front().EnuTypeQuelconque().EnumTQ(), POSITION_GEOMETRIQUE);
  EXPECT_TRUE(f->Li_enu_etendu_scalaire().empty());
  const int haut = Face_fct(e, 3, 1.), droite = Face_fct(e, 1, 1.);
  ASSERT_GT(haut, 0);
  ASSERT_GT(droite, 0);
  const Coordonnee S_haut(0., 0., -2. * p0), M_haut(-p0, 7. / 6. * p0, 0.), S_droite(-3. * p0, 0., 0.);
  Coordonnee S, M;
  const Vecteur Rt = e.el->SM_charge_pression_E_t(p0, f.get(), haut, e.pa);
  Torseur_fct(e, haut, Rt, S, M);
  Expect_proches_fct(S, S_haut, 1e-12, "resultant at t");
  Expect_proches_fct(M, M_haut, 1e-12, "moment at t");
  const Vecteur Rtdt = e.el->SM_charge_pression_E_tdt(p0, f.get(), haut, e.pa);
  Torseur_fct(e, haut, Rtdt, S, M);
  Expect_proches_fct(S, S_haut, 1e-12, "resultant at t+dt");
  Expect_proches_fct(M, M_haut, 1e-12, "moment at t+dt");
  Torseur_fct(e, haut, *e.el->SMR_charge_pression_I(p0, f.get(), haut, e.pa).res, S, M);
  Expect_proches_fct(S, S_haut, 1e-12, "resultant implicit");
  Expect_proches_fct(M, M_haut, 1e-12, "moment implicit");
  Torseur_fct(e, droite, *e.el->SMR_charge_pression_I(p0, f.get(), droite, e.pa).res, S, M);
  Expect_proches_fct(S, S_droite, 1e-12, "resultant on x = 1");
  // the same law of position as a force per unit volume: integral of (1 + 2 x) F0 is 2 F0
  const Coordonnee F0(1., -2., 0.5);
  Coordonnee s(3);
  const Vecteur Rv = e.el->SM_charge_volumique_E_t(F0, f.get(), e.pa, true);
  for (int r = 1; r <= Rv.Taille(); r++) s((r - 1) % 3 + 1) += Rv(r);
  Expect_proches_fct(s, 2. * F0, 1e-12, "volume");
}

// On a distorted body moved at t+dt, the stiffness of the loads scaled by a function of
// the position holds the change of the function with the point's position.
TEST(HexaChargesFct, RaideursAvecFonctionDeLaPosition)
{
  Element1 e(Genres()[0], Distordu);
  ASSERT_TRUE(e.el);
  e.Deforme(F_fct);
  auto f = Fonction_args("  un_argument= X1 un_argument= X2 un_argument= X3", "1. + 0.5*X1 - 0.3*X2*X3");
  auto f3 = Fonction_args("  un_argument= X1 un_argument= X3", "1. + X1, 2. - X3*X3, 0.5*X1*X3");
  auto fu = Fonction_args("  un_argument= UX un_argument= UZ", "1. + 3.*UX - UZ");
  const Tableau<Tableau<int> >& nonf = e.el->ElementGeometrique_const().Nonf();
  const Tableau<Tableau<int> >& nons = e.el->ElementGeometrique_const().NonS();
  const Coordonnee F0(0.3, -1.2, 0.7);
  auto face = [&](int k) { return nonf(4)(k); };
  EXPECT_LT(Ecart_raideur_fct(e, [&] { return e.el->SMR_charge_pression_I(2.5, f.get(), 4, e.pa); }, face), 1e-6)
      << "pressure";
  EXPECT_LT(Ecart_raideur_fct(e, [&] { return e.el->SMR_charge_pression_I(2.5, fu.get(), 4, e.pa); }, face), 1e-6)
      << "pressure, displacement";
  EXPECT_LT(Ecart_raideur_fct(e, [&] { return e.el->SMR_charge_surfacique_I(F0, f3.get(), 4, e.pa); }, face), 1e-6)
      << "surface density, three values";
  EXPECT_LT(Ecart_raideur_fct(e, [&] { return e.el->SMR_charge_lineique_I(F0, f.get(), 5, e.pa); },
                              [&](int k) { return nons(5)(k); }),
            1e-6)
      << "line density";
  EXPECT_LT(Ecart_raideur_fct(e, [&] { return e.el->SMR_charge_volumique_I(F0, f3.get(), e.pa, true); },
                              [](int k) { return k; }),
            1e-6)
      << "volume density";
}

// A pressure scaled by 1 + SIG12 / s: under a homogeneous deformation every point has
// the same stress, and the force is that factor times the force without function. At
// zero stress the factor of 2 + SIG11 + SIG12 is 2 and the load stiffness, which takes
// the material state as held, is minus the derivative of the residual.
TEST(HexaChargesFct, FonctionDeLaContrainte)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  e.Deforme(F_fct);
  e.el->Calcul_implicit(e.pa);
  const double s = 50.;
  auto f = Fonction_args("  un_argument= SIG12", "1. + SIG12/" + std::to_string(s));
  ASSERT_EQ(f->Li_equi_Quel_evolue().size(), 1u);
  EXPECT_EQ(f->Li_equi_Quel_evolue().front().EnuTypeQuelconque().EnumTQ(), CONTRAINTE_COURANTE);
  const M3 sigma = e.Contrainte(1);
  ASSERT_GT(std::fabs(sigma[0][1]), 1.);  // a stress that the factor shows
  const double facteur = 1. + sigma[0][1] / s;
  const int haut = Face_fct(e, 3, 1.);
  const Vecteur R0(*e.el->SMR_charge_pression_I(2., nullptr, haut, e.pa).res);
  const Vecteur R(*e.el->SMR_charge_pression_I(2., f.get(), haut, e.pa).res);
  const Vecteur Re(e.el->SM_charge_pression_E_tdt(2., f.get(), haut, e.pa));
  ASSERT_EQ(R.Taille(), R0.Taille());
  for (int r = 1; r <= R.Taille(); r++)
  {
    EXPECT_NEAR(R(r), facteur * R0(r), 1e-12 * (1. + std::fabs(R0(r)))) << r;
    EXPECT_NEAR(Re(r), R(r), 1e-12 * (1. + std::fabs(R0(r)))) << r;
  }

  Element1 z(Genres()[0], Distordu);
  z.Deforme(F_fct);
  auto deux = Fonction_args("  un_argument= SIG11 un_argument= SIG12", "2. + SIG11 + SIG12");
  const Tableau<Tableau<int> >& nonf = z.el->ElementGeometrique_const().Nonf();
  const Tableau<Tableau<int> >& nons = z.el->ElementGeometrique_const().NonS();
  const Coordonnee G0(0.3, -1.2, 0.7);
  EXPECT_LT(Ecart_raideur_fct(z, [&] { return z.el->SMR_charge_pression_I(1.5, deux.get(), 2, z.pa); },
                              [&](int k) { return nonf(2)(k); }),
            1e-6)
      << "pressure";
  EXPECT_LT(Ecart_raideur_fct(z, [&] { return z.el->SMR_charge_lineique_I(G0, deux.get(), 3, z.pa); },
                              [&](int k) { return nons(3)(k); }),
            1e-6)
      << "line density";
}

// Arguments taken together: position and stress in one function, put back in the
// function's order; an argument no mechanical element gives stops naming it.
TEST(HexaChargesFct, ArgumentsMelesEtArgumentRefuse)
{
  Element1 e(Genres()[0], Cube);
  ASSERT_TRUE(e.el);
  e.Deforme(F_fct);
  e.el->Calcul_implicit(e.pa);
  const M3 sigma = e.Contrainte(1);
  auto f = Fonction_args("  un_argument= SIG11 un_argument= X1 un_argument= EPS22", "1. + SIG11/100. + 0.*X1 + 0.*EPS22");
  const int haut = Face_fct(e, 3, 1.);
  const Vecteur R0(*e.el->SMR_charge_pression_I(1., nullptr, haut, e.pa).res);
  for (int fois = 0; fois < 2; fois++)
  {
    const Vecteur R(*e.el->SMR_charge_pression_I(1., f.get(), haut, e.pa).res);
    for (int r = 1; r <= R.Taille(); r++)
      EXPECT_NEAR(R(r), (1. + sigma[0][0] / 100.) * R0(r), 1e-12 * (1. + std::fabs(R0(r)))) << r;
    auto il = f->Li_equi_Quel_evolue().begin();
    EXPECT_EQ((il++)->EnuTypeQuelconque().EnumTQ(), CONTRAINTE_COURANTE);
    EXPECT_EQ((il++)->EnuTypeQuelconque().EnumTQ(), POSITION_GEOMETRIQUE);
    EXPECT_EQ((il++)->EnuTypeQuelconque().EnumTQ(), DEFORMATION_COURANTE);
  }
  auto g = Fonction_args("  un_argument= GRADT1", "1. + GRADT1");
  KV_EXPECT_STOP(e.el->SMR_charge_pression_I(1., g.get(), haut, e.pa), " : l'argument GRADT");
  KV_EXPECT_STOP(e.el->SM_charge_volumique_E_t(Coordonnee(1., 0., 0.), g.get(), e.pa, true), " : l'argument GRADT");
}
