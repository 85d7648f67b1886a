// Strain of the plane beam: pure bending strain at mid-line and thickness points, the
// second derivatives handed to the metric at each selected point, copies and refusals.

#include <gtest/gtest.h>

#include <cmath>

#include "KvTestSupport.h"
#include "PiPoCoOutilsTest.h"
#include "kinematics/DeformationP2D.h"
#include "kinematics/Met_Pout2D.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/TenseurBB.h"

using namespace pipocotest;

namespace {

Tableau<Coordonnee> Trois(const Coordonnee& a, const Coordonnee& b, const Coordonnee& c)
{
  Tableau<Coordonnee> X(3);
  X(1) = a; X(2) = b; X(3) = c;
  return X;
}

// Mid-line points in the reference coordinate and distances from the mid-line; the expected values
// index both arrays, so their order must follow the order of the integration points.
const double xis[2] = {0., 0.5};
const double zs[2] = {-0.04, 0.04};

// Beam straight at 0 and t, nodes X at t+dt; mid-line points xis, thickness points zs.
struct Poutre
{
  // Members are built in declaration order: the space dimension has to be set before the nodes and
  // the metric are created.
  std::unique_ptr<ParaGlob> para = Dimension(2);
  mettest::Noeuds noeuds;
  Met_Pout2D met;
  Tableau<Mat_pleine> tabDphi, tabDphiH;
  Tableau<Vecteur> tabPhi, tabPhiH, tabD2phi;
  // Declared after the nodes, metric and tables it is built from, so it is destroyed before them.
  std::unique_ptr<DeformationP2D> def;
  std::unique_ptr<Deformation::SaveDefResul> save;
  std::unique_ptr<TenseurBB> eps, Deps, delta;
  Tableau<TenseurBB*> d_eps;
  Tableau<double> def_equi_t{4, 0.}, def_equi{4, 0.};

  explicit Poutre(const Tableau<Coordonnee>& X)
    : noeuds(Trois(Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)),
             Trois(Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)), X),
      met(2, 1, mettest::Disposition(3, 2), ListeCoque(), 3), tabDphi(2, Mat_pleine(1, 3)),
      tabDphiH(2, Mat_pleine(1, 2)), tabPhi(2, Vecteur(3)), tabPhiH(2, Vecteur(2)), tabD2phi(2, Vecteur(3)), d_eps(6)
  {
    // Fills the mid-line tables at each point, second derivatives included, since the curvature
    // comes from them.
    for (int s = 1; s <= 2; s++)
    {
      Ligne3 l(xis[s - 1]);
      tabDphi(s) = l.dphi; tabPhi(s) = l.phi; tabD2phi(s) = l.d2phi;
    }
    def = std::make_unique<DeformationP2D>(met, noeuds.tab, tabDphiH, tabPhiH, tabDphi, tabPhi, tabD2phi);
    save.reset(def->New_et_Initialise());
    eps.reset(NevezTenseurBB(1)); Deps.reset(NevezTenseurBB(1)); delta.reset(NevezTenseurBB(1));
    // Raw pointers, one per degree of freedom (three nodes, two displacements each), released in
    // the destructor.
    for (int b = 1; b <= 6; b++) d_eps(b) = NevezTenseurBB(1);
  }
  ~Poutre()
  {
    for (int b = 1; b <= 6; b++) delete d_eps(b);
  }
  // Must come before a point is selected, otherwise the selection stops.
  void Epaisseur()
  {
    Tableau<double> z(2);
    z(1) = zs[0]; z(2) = zs[1];
    def->Coordonnees_epaisseur(z);
  }
};

}  // namespace

// Compares the strain with the exact values for a parabolic mid-line. At xi = 0.5 and z = 0.04, a2
// = 1.04, kappa is about -0.392 and f about 1.0151, which gives a strain of about 0.0358.
TEST(DeformationP2D, FlexionPure)
{
  // nodes on the parabola y = h (1 - xi^2) at t+dt: a1 = (1, -2 h xi), S = (0, -2h)
  const double h = 0.2;
  Poutre p(Trois(Coordonnee(0., 0.), Coordonnee(1., h), Coordonnee(2., 0.)));
  p.Epaisseur();
  int vus = 0;
  // DernierPtInteg is the condition for going on: the loop runs while it returns true.
  for (p.def->PremierPtInteg(); p.def->DernierPtInteg(); p.def->NevezPtInteg(), vus++)
  {
    p.def->Mise_a_jour_data_specif(p.save.get());
    p.def->Cal_explicit_tdt(p.def_equi_t, *p.eps, p.d_eps, p.def_equi, *p.Deps, *p.delta, true);
    // Thickness points vary fastest: vus = 0 and 1 belong to xi = 0, 2 and 3 to xi = 0.5. The
    // thickness number is static and counts from 1.
    const double xi = xis[vus / 2], z = zs[DeformationPP::numInteg_ep - 1];
    const double a2 = 1. + 4. * h * h * xi * xi;   // |a1|^2
    const double kappa = -2. * h / std::sqrt(a2);  // S . N with S = (0, -2h)
    EXPECT_NEAR(p.met.Curb_tdt()(1), kappa, 1e-14);
    // g1 = a1 (1 - z kappa / |a1|^2)
    const double f = 1. - z * kappa / a2;
    EXPECT_NEAR((*p.eps)(1, 1), 0.5 * (a2 * f * f - 1.), 1e-14) << "xi " << xi << " z " << z;
    if (xi == 0.)  // the mid-line keeps its length: the bending strain alone
    {
      // Here |a1| = 1 and kappa = -0.4, so z = 0.04 gives 0.5 * (1.016 * 1.016 - 1) = 0.016128.
      EXPECT_NEAR((*p.eps)(1, 1), 0.5 * ((1. + 2. * h * z) * (1. + 2. * h * z) - 1.), 1e-14);
    }
  }
  // Two points along the line times two through the thickness; a loop that ended early would
  // otherwise pass unnoticed.
  EXPECT_EQ(vus, 4);
}

TEST(DeformationP2D, SelectionSansCoordonneesEpaisseur)
{
  Poutre p(Trois(Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)));
  // The point numbers are stored before the stop is raised, so the checks below find the new
  // selection in place.
  KV_EXPECT_STOP(p.def->ChangeNumIntegSH(2, 1), "void DeformationPP::AppliquePtInteg()");
  EXPECT_EQ(p.def->NumInteg(), 2);
  EXPECT_EQ(DeformationPP::numInteg_ep, 1);
}

TEST(DeformationP2D, RecordsDeBaseDUnePoutre)
{
  // a one-vector base goes to the general change of base, at t as at t+dt
  Poutre p(Trois(Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)));
  p.Epaisseur();
  p.def->ChangeNumIntegSH(1, 2);
  Mat_pleine A0(2, 2), At(2, 2);
  const Met_abstraite::InfoExp_t ex = p.def->RemontExp_t(true, A0, At);
  // Point 1 along the line is xi = 0, the middle node at x = 1, and thickness point 2 lies at z =
  // 0.04. The beam is straight and fixed, so the position is the same at t+dt.
  EXPECT_NEAR((*ex.Mt)(1), 1., 1e-15);
  EXPECT_NEAR((*ex.Mt)(2), zs[1], 1e-15);
  EXPECT_NEAR(A0(1, 1), 1., 1e-15);
  EXPECT_NEAR(At(1, 2), 0., 1e-15);
  const Met_abstraite::InfoExp_tdt ex2 = p.def->RemontExp_tdt(true, A0, At);
  EXPECT_NEAR((*ex2.Mtdt)(2), zs[1], 1e-15);
}

TEST(DeformationP2D, CopiesAffectationsEtRefus)
{
  Poutre p(Trois(Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)));
  mettest::Noeuds autres(Trois(Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)),
                         Trois(Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)),
                         Trois(Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)));
  std::unique_ptr<DeformationP2D> copie(p.def->Nevez_deformation(autres.tab));
  // Addresses are compared: the copy works on other nodes but refers to the same table of second
  // derivatives, which must outlive both objects.
  EXPECT_EQ(&copie->TabD2phi(), &p.tabD2phi);
  // The number of thickness points is known although no thickness coordinates were given.
  EXPECT_EQ(copie->Nb_pt_epaisseur(), 2);
  EXPECT_EQ(copie->Nb_pt_surface(), 2);

  Poutre q(Trois(Coordonnee(0., 0.), Coordonnee(1., 0.), Coordonnee(2., 0.)));
  Tableau<Vecteur> d2(2, Vecteur(3, 1.));
  DeformationP2D r(q.met, q.noeuds.tab, q.tabDphiH, q.tabPhiH, q.tabDphi, q.tabPhi, d2);
  // r was built on d2; assignment makes it refer to the table of p instead of copying values into
  // d2.
  r = *p.def;
  EXPECT_EQ(&r.TabD2phi(), &p.tabD2phi);

  // Both references designate a DeformationP2D, but the overload is chosen from the static type,
  // so assigning through a base class is refused even then.
  const Deformation& base = *copie;
  const DeformationPP& pp = *copie;
  KV_EXPECT_STOP(r = base, " Deformation& DeformationP2D::operator= (const Deformation& def) \n");
  KV_EXPECT_STOP(r = pp,
                 " de la classe DeformationP2D \n DeformationPP& DeformationP2D::operator= (const DeformationPP& def) \n");

  // A shell metric is refused at construction, before any strain is computed.
  MetCoque coque(mettest::Disposition(3, 3), ListeCoque(), 3);
  KV_EXPECT_STOP(DeformationP2D(coque, q.noeuds.tab, q.tabDphiH, q.tabPhiH, q.tabDphi, q.tabPhi, d2),
                 "la metrique associee doit etre de type Met_Pout2D");
}
