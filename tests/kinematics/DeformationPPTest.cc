// Strain object with surface and thickness points, on a 9-node shell with 2 surface points
// and 3 thickness points: the walk, the selection of the point's data, the strain of a
// membrane stretch and of pure bending at every point, the change of base of a surface.

#include <gtest/gtest.h>

#include <cmath>

#include "KvTestSupport.h"
#include "PiPoCoOutilsTest.h"
#include "kinematics/DeformationPP.h"
#include "reference_elements/GeomQuadrangle.h"
#include "reference_elements/GeomSeg.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

using namespace pipocotest;

namespace {

// Hands the test shell metric the second derivatives of the selected surface point.
class DefCoque : public DeformationPP
{
 public:
  // The thickness functions dH, pH go to the base before the surface ones d, p. The second
  // derivatives d2 are held by reference, so the caller's table must outlive this object.
  DefCoque(MetCoque& m, Tableau<Noeud*>& tab, const Tableau<Mat_pleine>& dH, const Tableau<Vecteur>& pH,
           const Tableau<Mat_pleine>& d, const Tableau<Vecteur>& p, const Tableau<Mat_pleine>& d2)
    : DeformationPP(m, tab, dH, pH, d, p), coque(m), D2(d2) {}
  void AppliquePtInteg() override
  {
    // The base call stops the run when no thickness coordinates were given, so in that case the
    // metric receives no second derivatives. The point number is already set on entry.
    DeformationPP::AppliquePtInteg();
    // Indexed by the surface point alone: the second derivatives of the mid-surface are the same
    // at each thickness point above it.
    coque.DeriveeSeconde(D2(numInteg));
  }
  int Num() const { return numInteg; }

 private:
  MetCoque& coque;
  const Tableau<Mat_pleine>& D2;
};

// Plain C array counted from 0, while the Tableau indices count from 1, hence the k - 1 wherever
// it is read. The middle value lies on the mid-surface.
const double zs_coque[3] = {-0.05, 0., 0.05};

// Shell moved by f at t+dt; surface points (0, -0.5) and (0, 0.5); thickness points at zs_coque.
struct Coque
{
  // Declared first so that the space dimension is set before the nodes and the metric are built,
  // and released after them.
  std::unique_ptr<ParaGlob> para = Dimension(3);
  mettest::Noeuds noeuds;
  MetCoque met;
  // The strain object points into these tables (the walk test compares addresses), so they must
  // not be resized or moved while def exists.
  Tableau<Mat_pleine> tabDphi, tabD2phi, tabDphiH;
  Tableau<Vecteur> tabPhi, tabPhiH;
  std::unique_ptr<DefCoque> def;
  std::unique_ptr<Deformation::SaveDefResul> save;
  std::unique_ptr<TenseurBB> eps, Deps, delta;
  // One tensor per degree of freedom, 9 nodes times 3 coordinates = 27. The pointers are owned
  // here: allocated in the constructor, deleted in the destructor.
  Tableau<TenseurBB*> d_eps;
  Tableau<double> def_equi_t{4, 0.}, def_equi{4, 0.};

  // Positions at 0 and t are the reference ones, so f alone produces the strain at t+dt. The
  // thickness coordinates are left out on purpose: a test calls Epaisseur() when it needs them.
  explicit Coque(const std::function<Coordonnee(const Coordonnee&)>& f)
    : noeuds(Positions9(mettest::Identite), Positions9(mettest::Identite), Positions9(f)),
      met(mettest::Disposition(9, 3), ListeCoque(), 9), tabDphi(2, Mat_pleine(2, 9)), tabD2phi(2, Mat_pleine(3, 9)),
      tabDphiH(3, Mat_pleine(1, 2)), tabPhi(2, Vecteur(9)), tabPhiH(3, Vecteur(2)), d_eps(27)
  {
    for (int s = 1; s <= 2; s++)
    {
      // Both surface points lie on x = 0, where a deflection in x^2 has zero slope. The bending
      // test relies on this to have an unstretched mid-surface.
      Quad9 q(0., s == 1 ? -0.5 : 0.5);
      tabDphi(s) = q.dphi; tabPhi(s) = q.phi; tabD2phi(s) = q.d2phi;
    }
    for (int k = 1; k <= 3; k++)
    {
      // Scales the height to -1, 0, 1. The two linear functions are then (1, 0), (0.5, 0.5) and
      // (0, 1), with constant derivatives -0.5 and 0.5.
      const double x = zs_coque[k - 1] / 0.05;
      tabPhiH(k)(1) = 0.5 * (1. - x); tabPhiH(k)(2) = 0.5 * (1. + x);
      tabDphiH(k)(1, 1) = -0.5; tabDphiH(k)(1, 2) = 0.5;
    }
    def = std::make_unique<DefCoque>(met, noeuds.tab, tabDphiH, tabPhiH, tabDphi, tabPhi, tabD2phi);
    save.reset(def->New_et_Initialise());
    eps.reset(NevezTenseurBB(2)); Deps.reset(NevezTenseurBB(2)); delta.reset(NevezTenseurBB(2));
    for (int b = 1; b <= 27; b++) d_eps(b) = NevezTenseurBB(2);
  }
  ~Coque()
  {
    for (int b = 1; b <= 27; b++) delete d_eps(b);
  }
  void Epaisseur()
  {
    Tableau<double> z(3);
    for (int k = 1; k <= 3; k++) z(k) = zs_coque[k - 1];
    def->Coordonnees_epaisseur(z);
  }
  const Met_abstraite::Expli_t_tdt& Deformation_tdt()
  {
    // The saved state must be attached before the computation. A single one serves all the points
    // here, so it holds no separate history per point.
    def->Mise_a_jour_data_specif(save.get());
    return def->Cal_explicit_tdt(def_equi_t, *eps, d_eps, def_equi, *Deps, *delta, true);
  }
};

}  // namespace

TEST(DeformationPP, SansCoordonneesEpaisseurToutDeplacementArrete)
{
  Coque c(mettest::Identite);
  EXPECT_EQ(c.def->Num(), 0);
  EXPECT_EQ(c.def->Type_de_deformation(), DEFORMATION_POUTRE_PLAQUE_STANDART);
  const char* texte = "\n pour l'instant la méthode n'est pas disponible cf le listing void DeformationPP::AppliquePtInteg()";
  // The stop comes after the counters are set: the totals and the point numbers checked next are
  // those of a walk that has started, although no data could be selected.
  KV_EXPECT_STOP(c.def->PremierPtInteg(), texte);
  EXPECT_EQ(DeformationPP::nbtotalaxpl, 2);
  EXPECT_EQ(DeformationPP::nbtotalep, 3);
  EXPECT_EQ(c.def->Num(), 1);
  EXPECT_EQ(DeformationPP::numInteg_ep, 1);
  KV_EXPECT_STOP(c.def->ChangeNumIntegSH(2, 3), texte);
  EXPECT_EQ(c.def->Num(), 2);
  EXPECT_EQ(DeformationPP::numInteg_ep, 3);
  // The numbers read 2 and 3, yet the interrupted selection does not count as a selected point, so
  // the computation stops as well.
  KV_EXPECT_STOP(c.def->Cal_explicit_tdt(true), "aucun point d'integration n'est selectionne");
}

TEST(DeformationPP, ParcoursDesPoints)
{
  Coque c(mettest::Identite);
  c.Epaisseur();
  int vus = 0;
  for (c.def->PremierPtInteg(); c.def->DernierPtInteg(); c.def->NevezPtInteg())
  {
    // Thickness runs fastest: vus = 4 gives s = 4 / 3 + 1 = 2 and k = 4 % 3 + 1 = 2.
    const int s = vus / 3 + 1, k = vus % 3 + 1;
    EXPECT_EQ(c.def->Num(), s);
    EXPECT_EQ(DeformationPP::numInteg_ep, k);
    // Slot 1 holds the surface data and slot 2 the thickness data. Comparing addresses proves that
    // the tables are referred to, not duplicated.
    EXPECT_EQ(DeformationPP::taPhi()(1), &c.tabPhi(s));
    EXPECT_EQ(DeformationPP::taDphi()(1), &c.tabDphi(s));
    EXPECT_EQ(DeformationPP::taDphi()(2), &c.tabDphiH(k));
    // The second function slot carries the height of the point itself, not the interpolation
    // values of tabPhiH.
    EXPECT_EQ((*DeformationPP::taPhi()(2))(1), zs_coque[k - 1]);
    vus++;
  }
  EXPECT_EQ(vus, 6);
  // The end of the walk leaves the surface number one past the last point and the thickness number
  // back at 1, so a point must be selected again before any computation.
  EXPECT_EQ(c.def->Num(), 3);
  EXPECT_EQ(DeformationPP::numInteg_ep, 1);

  // Two heights for three thickness points: the size must match the thickness table.
  Tableau<double> deux(2, 0.);
  KV_EXPECT_STOP(c.def->Coordonnees_epaisseur(deux), "DeformationPP::Coordonnees_epaisseur");
}

TEST(DeformationPP, EtirementMembraneAChaquePoint)
{
  const double l1 = 1.2, l2 = 0.9;
  // The constant 0.3 only translates the shell and gives no strain. With these values eps_11 = 0.5
  // (1.44 + 0.01 - 1) = 0.225, eps_22 = 0.5 (0.81 - 1) = -0.095 and eps_12 = 0.045.
  Coque c([&](const Coordonnee& p) { return Coordonnee(l1 * p(1), l2 * p(2) + 0.1 * p(1), 0.3); });
  c.Epaisseur();
  int vus = 0;
  for (c.def->PremierPtInteg(); c.def->DernierPtInteg(); c.def->NevezPtInteg(), vus++)
  {
    c.Deformation_tdt();
    // g1 = (l1, 0.1, 0), g2 = (0, l2, 0) at every z
    EXPECT_NEAR((*c.eps)(1, 1), 0.5 * (l1 * l1 + 0.01 - 1.), 1e-14);
    EXPECT_NEAR((*c.eps)(2, 2), 0.5 * (l2 * l2 - 1.), 1e-14);
    EXPECT_NEAR((*c.eps)(1, 2), 0.5 * 0.1 * l2, 1e-14);
  }
  EXPECT_EQ(vus, 6);
}

TEST(DeformationPP, FlexionPureAChaquePoint)
{
  // flat at 0, bent to z = -kappa x^2 / 2 at t+dt: on x = 0 the fibre at thickness z is
  // stretched by (1 + kappa z), the mid-surface not at all
  const double kappa = 0.6;
  Coque c([&](const Coordonnee& p) { return Coordonnee(p(1), p(2), -0.5 * kappa * p(1) * p(1)); });
  c.Epaisseur();
  for (c.def->PremierPtInteg(); c.def->DernierPtInteg(); c.def->NevezPtInteg())
  {
    const Met_abstraite::Expli_t_tdt& ex = c.Deformation_tdt();
    const double z = zs_coque[DeformationPP::numInteg_ep - 1];
    // For z = 0.05, kappa z = 0.03 and e = 0.5 (1.0609 - 1) = 0.03045; for z = -0.05, e =
    // -0.02955. The two differ in size because the strain is quadratic in the stretch.
    const double e = 0.5 * ((1. + kappa * z) * (1. + kappa * z) - 1.);
    EXPECT_NEAR((*c.eps)(1, 1), e, 1e-14) << "z = " << z;
    EXPECT_NEAR((*c.eps)(2, 2), 0., 1e-14);
    EXPECT_NEAR((*c.eps)(1, 2), 0., 1e-14);
    // the variations are those of the metric at the point
    for (int b : {1, 14, 27}) EXPECT_DOUBLE_EQ((*c.d_eps(b))(1, 1), 0.5 * (*(*ex.d_gijBB_tdt)(b))(1, 1));
    // equivalent strain of the mixed tensor eps_1^1 = e / (1 + kappa z)^2 alone: (2/3) |eps_1^1|
    EXPECT_NEAR(c.def_equi(2), 2. / 3. * std::fabs(e) / ((1. + kappa * z) * (1. + kappa * z)), 1e-12);
  }
}

TEST(DeformationPP, ChangementDeBase)
{
  auto para = Dimension(3);
  // Column j of A gives the frame vector t_j on the base, t_j = A(1,j) g1 + A(2,j) g2. In the
  // first case t2 = -0.5 (2,0,0) + (1,1,0) = (0,1,0).
  struct Cas { Coordonnee g1, g2; double A[2][2]; };
  // skewed base in (x, y); a surface normal to e1 takes the fallback frame t1 = (0,0,-1),
  // t2 = (0,1,0)
  const Cas cas[] = {{Coordonnee(2., 0., 0.), Coordonnee(1., 1., 0.), {{0.5, -0.5}, {0., 1.}}},
                     {Coordonnee(0., 1., 0.), Coordonnee(0., 0., 1.), {{0., 1.}, {-1., 0.}}}};
  Coque c(mettest::Identite);
  for (const Cas& k : cas)
  {
    BaseB gB(3, 2);
    gB.CoordoB(1).Change_val(k.g1);
    gB.CoordoB(2).Change_val(k.g2);
    Tenseur2BB gBB;
    Met_abstraite::Calcul_gijBB(gB, gBB);
    Tenseur2HH gHH;
    gHH = gBB.Inverse();
    BaseH gH(3, 2);
    Met_abstraite::Calcul_giH(&gB, &gHH, &gH);
    LibereTenseur();
    Mat_pleine A0(2, 2), Af(2, 2);
    // No point is selected at this stage: the bases all come as arguments. The same base is passed
    // for both times, so both matrices must equal the expected one.
    c.def->BasePassage(true, gB, gB, gH, gH, A0, Af);
    for (int a = 1; a <= 2; a++)
      for (int j = 1; j <= 2; j++)
      {
        EXPECT_NEAR(A0(a, j), k.A[a - 1][j - 1], 1e-15);
        EXPECT_NEAR(Af(a, j), k.A[a - 1][j - 1], 1e-15);
      }
  }
  // through the record of the current point
  c.Epaisseur();
  c.def->ChangeNumIntegSH(1, 3);
  Mat_pleine A0(2, 2), Af(2, 2);
  const Met_abstraite::InfoImp ex = c.def->RemontImp(false, A0, Af);
  EXPECT_NEAR((*ex.M0)(3), 0.05, 1e-15);
  EXPECT_NEAR(A0(1, 1), 1., 1e-15);
  EXPECT_NEAR(Af(2, 2), 1., 1e-15);
  EXPECT_NEAR(A0(1, 2), 0., 1e-15);
}

TEST(DeformationPP, CopiesEtAffectations)
{
  Coque c(mettest::Identite);
  c.Epaisseur();
  c.def->ChangeNumIntegSH(2, 1);
  mettest::Noeuds autres(Positions9(mettest::Identite), Positions9(mettest::Identite), Positions9(mettest::Identite));
  std::unique_ptr<DeformationPP> copie(c.def->Nevez_deformation(autres.tab));
  EXPECT_EQ(copie->Type_de_deformation(), DEFORMATION_POUTRE_PLAQUE_STANDART);
  EXPECT_EQ(copie->Nb_pt_epaisseur(), 3);
  // the copy selects its points in the shared tables
  copie->ChangeNumIntegSH(1, 2);
  // The selection is static, shared by all strain objects, so selecting on the copy replaces the
  // one made through c.
  EXPECT_EQ(DeformationPP::taDphi()(2), &c.tabDphiH(2));
  EXPECT_EQ((*DeformationPP::taPhi()(2))(1), 0.);

  // DefCoque has reference members and therefore no assignment of its own; the cast assigns the
  // DeformationPP part only.
  Coque d(mettest::Identite);
  *static_cast<DeformationPP*>(d.def.get()) = *copie;
  EXPECT_EQ(d.def->Num(), 1);
  d.def->ChangeNumIntegSH(2, 3);  // thickness coordinates came with the assignment
  EXPECT_EQ((*DeformationPP::taPhi()(2))(1), 0.05);

  // a strain object that goes away takes its selection with it
  copie.reset();
  // The last selection was made by d, so destroying the copy leaves it in place; destroying d
  // clears it.
  EXPECT_NE(DeformationPP::taPhi()(2), nullptr);
  d.def.reset();
  EXPECT_EQ(DeformationPP::taPhi()(2), nullptr);
  EXPECT_EQ(DeformationPP::taDphi()(1), nullptr);

  // The reference to the base type picks the overload taking a Deformation, which refuses even
  // though the object behind it is a DeformationPP.
  const Deformation& base = *c.def;
  KV_EXPECT_STOP(static_cast<DeformationPP&>(*c.def) = base, " de la classe DeformationPP \n Deformation& DeformationPP::operator= (const Deformation& def) \n");

  Met_abstraite plein(3, 2, mettest::Disposition(9, 3), ListeCoque(), 9);
  KV_EXPECT_STOP(DeformationPP(plein, c.noeuds.tab, c.tabDphiH, c.tabPhiH, c.tabDphi, c.tabPhi),
                 "la metrique associee doit etre de type Met_PiPoCo");
}

TEST(DeformationPP, DeformationAT)
{
  // the explicit strain at t reads the coordinates at t
  const double kappa = -0.4;
  auto f = [&](const Coordonnee& p) { return Coordonnee(p(1), p(2), -0.5 * kappa * p(1) * p(1)); };
  Coque c(mettest::Identite);
  // Only the coordinates at t are bent. Those at t+dt stay flat, so a computation reading the
  // wrong time would find zero strain.
  for (int r = 1; r <= 9; r++) c.noeuds.tab(r)->Change_coord1(f(Quad9::Noeud_ref(r)));
  c.Epaisseur();
  c.def->ChangeNumIntegSH(2, 1);
  c.def->Mise_a_jour_data_specif(c.save.get());
  const Met_abstraite::Expli& ex = c.def->Cal_explicit_t(c.def_equi_t, *c.eps, c.d_eps, c.def_equi, *c.Deps, *c.delta, true);
  // Here kappa z = (-0.4)(-0.05) = 0.02, so eps_11 = 0.5 (1.0404 - 1) = 0.0202.
  const double z = zs_coque[0];
  EXPECT_NEAR((*c.eps)(1, 1), 0.5 * ((1. + kappa * z) * (1. + kappa * z) - 1.), 1e-14);
  EXPECT_NEAR((*c.eps)(2, 2), 0., 1e-14);
  EXPECT_DOUBLE_EQ((*c.d_eps(7))(1, 2), 0.5 * (*(*ex.d_gijBB_t)(7))(1, 2));
}

TEST(DeformationPP, CoqueQuadrangle4NoeudsAuRepos)
{
  // a flat 4-node shell of thickness 0.2 on the reference elements: 4 surface points, 2
  // thickness points whose coordinates come from the thickness interpolation
  auto para = Dimension(3);
  GeomQuadrangle surf(4, 4, 0);
  GeomSeg ep(2, 2, PTI_GAUSS);
  const double h = 0.2;
  Tableau<Coordonnee> X(4);
  // Nodes placed at their reference coordinates make the base vectors unit and orthogonal, hence
  // the identity metric expected below.
  for (int r = 1; r <= 4; r++) X(r) = Coordonnee(surf.PtelemRef()(r)(1), surf.PtelemRef()(r)(2), 0.);
  mettest::Noeuds noeuds(X, X, X);
  Tableau<Mat_pleine> d2(4, Mat_pleine(3, 4));
  // A bilinear function (1 + x xr)(1 + y yr) / 4 has the mixed derivative xr yr / 4 as its only
  // non-zero second derivative; it goes in row 2.
  for (int p = 1; p <= 4; p++)
    for (int r = 1; r <= 4; r++) d2(p)(2, r) = 0.25 * surf.PtelemRef()(r)(1) * surf.PtelemRef()(r)(2);
  MetCoque met(mettest::Disposition(4, 3), ListeCoque(), 4);
  DefCoque def(met, noeuds.tab, ep.TaDphi(), ep.TaPhi(), surf.TaDphi(), surf.TaPhi(), d2);
  Tableau<double> z(2, 0.);
  for (int k = 1; k <= 2; k++)
    for (int r = 1; r <= 2; r++) z(k) += 0.5 * h * ep.TaPhi()(k)(r) * ep.PtelemRef()(r)(1);
  // Half the thickness, 0.1, times the Gauss abscissa 1/sqrt(3), about 0.0577. The absolute value
  // avoids depending on the order of the two points.
  EXPECT_NEAR(std::fabs(z(1)), 0.1 / std::sqrt(3.), 1e-15);
  def.Coordonnees_epaisseur(z);
  int vus = 0;
  for (def.PremierPtInteg(); def.DernierPtInteg(); def.NevezPtInteg(), vus++)
  {
    const Met_abstraite::InfoImp ex = def.RemontImp();
    for (int a = 1; a <= 2; a++)
      for (int b = 1; b <= 2; b++)
      {
        EXPECT_NEAR((*ex.gijBB_0)(a, b), a == b ? 1. : 0., 1e-14);
        EXPECT_NEAR((*ex.gijHH_tdt)(a, b), a == b ? 1. : 0., 1e-14);
      }
    EXPECT_NEAR(met.N0()(1), 0., 1e-15);
    EXPECT_NEAR(met.N0()(3), 1., 1e-15);
    const double zp = z(DeformationPP::numInteg_ep);
    EXPECT_NEAR((*ex.M0)(3), zp, 1e-15);
    // The normal is along z, so moving through the thickness leaves the in-plane position equal to
    // that of the mid-surface point.
    EXPECT_NEAR((*ex.M0)(1), (*met.AM0())(1), 1e-15);
  }
  EXPECT_EQ(vus, 8);
}
