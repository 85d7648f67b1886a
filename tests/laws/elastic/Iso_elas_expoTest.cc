// The nonlinear elastic laws with a multiplicative curve, 3D and 1D: strain paths against
// the closed form, tangents against central differences, moduli, the point record and
// its quantities, reading of the block and its refusals, completeness and restart.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "ElastiqueEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "Resolin/Mat_pleine.h"
#include "PointMetriqueEssai.h"
#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "kinematics/Deformation.h"
#include "laws/elastic/Iso_elas_expo1D.h"
#include "laws/elastic/Iso_elas_expo3D.h"
#include "nodes/DdlElement.h"
#include "nodes/LesReferences.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

namespace {

// A command file with the curves "lin" (1 + 2x) and "un" (1), the functions "cinq_cents"
// (500) and "deux" (two components), then the block of the law named after "materiaux".
struct DonneesExpo
{
  // The block text is spliced straight between the law's keyword line and "suite", so bloc has to
  // end with its own newline; otherwise "suite" would be glued to the last line of the block.
  DonneesExpo(const std::string& loi, const std::string& bloc)
      : f("les_courbes_1D\nlin COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n"
          "un COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n"
          "les_fonctions_nD\n"
          "cinq_cents FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 500\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "materiaux\nmat " +
          loi + "\n" + bloc + "suite\n")
  {
    // The two readings follow the order of the sections in the text, curves first and then
    // functions, because both consume the same stream. Their printing is captured to keep the test
    // log readable.
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
    // The loop stops on the "materiaux" line itself. The next call moves to the line naming the
    // material and its law, and the one after it to the first line of the block, which is where
    // the law's own reading must begin.
    while (f.lecteur->ligne_filtree.find("materiaux") == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into loi; returns what was printed.
  std::string Lit(Loi_comp_abstraite& loi)
  {
    // A law that names a curve or function of the file keeps a pointer to it, so this object must
    // outlive such a law. A refusal by the law leaves here as an exception, which is why the
    // refusal tests call the reading directly to get at its output.
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  // The restart record of the law read back into a fresh law of the same kind, written again.
  template <class L>
  std::string Relu(L& loi, std::unique_ptr<L>& relue)
  {
    // Comparing the two written texts covers the whole record at once: a field that is lost,
    // reordered or rounded while reading shows up as a difference in the second writing. The text
    // is returned so that a caller can also check its wording.
    std::ostringstream sort;
    loi.Ecriture_base_info_loi(sort, 1);
    relue = std::make_unique<L>();
    std::istringstream ent(sort.str());
    kvtest::CaptureCout([&] { relue->Lecture_base_info_loi(ent, 1, refs, courbes, fonctions); });
    EXPECT_FALSE(ent.fail());
    std::ostringstream sort2;
    relue->Ecriture_base_info_loi(sort2, 1);
    EXPECT_EQ(sort2.str(), sort.str());
    return sort.str();
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  // Built from the address of courbes, so it has to stay declared after it: members are
  // constructed in declaration order and destroyed in reverse.
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

// These values are repeated as text in the 3D blocks (" E= 1000. nu= 0.3"), while the expected
// values are computed from the constants. A change here must be made in those strings too.
const double E0_EXPO = 1000., NU0_EXPO = 0.3;

// Uses the curve "lin" by name, so a law read from this block borrows it from the DonneesExpo
// object and may be used only while that object lives.
const std::string BLOC3D = " E= 1000. nu= 0.3\n f_coefficient lin\n";

// ------------------------------------------------------------------ 3D

Resultats Sigma(Loi_comp_abstraite& loi, PointMetriqueEssai& p, Tenseur3HH& sig)
{
  // The stress goes to the caller's sig and leaves p.sigHH untouched, so one point can serve the
  // explicit, implicit and UMAT routes and their results can be compared. The energy at t is a
  // default one, hence the energy in the result is this step's contribution.
  Resultats r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, EnergieMeca(), r.K, r.G,
                     p.ex_expli);
  return r;
}

// Unlike Sigma, this leaves its stress in p.sigHH and the variations in the tensors pointed to by
// p.d_sigHH; only the energy and the moduli come back in the result.
Resultats DSigma(Loi_comp_abstraite& loi, PointMetriqueEssai& p)
{
  Resultats r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(), r.K, r.G, p.ex);
  return r;
}

// The flag ortho tells the law whether the components of the strain refer to an orthonormal frame
// or to the natural one. Stress and fourth-order tangent are returned through sig and D, not
// stored in the point.
Resultats DSigmaDeps(Loi_comp_abstraite& loi, PointMetriqueEssai& p, bool ortho, Tenseur3HH& sig, Tenseur3HHHH& D)
{
  Resultats r;
  loi.Calcul_dsigma_deps(ortho, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig, D,
                         r.energ, EnergieMeca(), r.K, r.G, p.ex_umat);
  return r;
}

// Strain paths: the rows are the current base vectors g_i from the initial G_i.
struct Chemin
{
  const char* nom;
  Mat3 G, g;
};
// The order matters: ModulesEtZeroDeformation takes the first entry as the dilated case (J = 1.04)
// and the second as the compressed one (J = 0.97 x 0.99 x 0.99, about 0.951), and multiplies their
// diagonals to get J. The last path starts from a skew base, so its metric is not the identity
// even before straining.
const Chemin chemins[] = {
    {"traction", I3, {{{1.04, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"compression", I3, {{{0.97, 0, 0}, {0, 0.99, 0}, {0, 0, 0.99}}}},
    {"cisaillement", I3, {{{1, 0, 0}, {0.05, 1, 0}, {0, 0, 1}}}},
    {"quelconque", {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}},
     {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}}},
};

// Closed form with E(eps) = E0_EXPO (1 + 2 eps_eq) of the Cartesian Almansi strain.
Mat3 Attendu(const PointMetriqueEssai& p, double* E_cur = nullptr)
{
  // Cauchy(a, b) builds a tr(e) I + b e, so the weights 0 and 1 give back the Cartesian strain
  // itself.
  const Mat3 e = p.Cauchy(0., 1.);
  double ee = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) ee += e[i][j] * e[j][i];
  // The equivalent strain uses the full strain and not its deviator, so a pure volume change
  // stiffens the material too. For "traction", e = (1 - 1/1.04^2)/2 = 0.03772, eps_eq = 0.8165 x
  // 0.03772 = 0.03080 and E = 1000 x 1.0616 = 1061.6.
  const double E = E0_EXPO * (1. + 2. * std::sqrt(2. / 3. * ee));
  if (E_cur != nullptr) *E_cur = E;
  // Hooke's law with the secant modulus: the weights are lambda and 2 mu, for instance 576.9 and
  // 769.2 at E = 1000. The slope of the multiplier belongs to the tangent only and has no place
  // here.
  return p.Cauchy(NU0_EXPO * E / ((1 + NU0_EXPO) * (1 - 2 * NU0_EXPO)), E / (1 + NU0_EXPO));
}

// The law with its own (inline) curve 1 + 2x, which outlives the command file.
std::unique_ptr<Iso_elas_expo3D> Loi3D()
{
  // The curve is written inside the block because d is destroyed on return; a law using "lin"
  // would come back holding a pointer to a deleted curve.
  DonneesExpo d("ISO_ELAS_ESPO3D", " E= 1000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n");
  auto loi = std::make_unique<Iso_elas_expo3D>();
  d.Lit(*loi);
  return loi;
}

TEST(Iso_elas_expo3D, CheminsContreFormeFermee)
{
  auto loi = Loi3D();
  for (const Chemin& c : chemins)
  {
    PointMetriqueEssai p(c.G, c.g);
    Tenseur3HH sig, sig_umat;
    Tenseur3HHHH D;
    double E_cur = 0.;
    // The expected stress depends only on the geometry of the point, so this one value serves for
    // the three routes below. Agreement is asked to 1e-7 in stress units.
    const Mat3 attendu = Attendu(p, &E_cur);
    const Resultats r = Sigma(*loi, p, sig);
    const Resultats ri = DSigma(*loi, p);
    const Resultats ru = DSigmaDeps(*loi, p, false, sig_umat, D);
    ExpectProche(p.Cartesien(sig), attendu, 1e-10 * E0_EXPO, c.nom);
    ExpectProche(p.Cartesien(p.sigHH), attendu, 1e-10 * E0_EXPO, std::string(c.nom) + " implicite");
    ExpectProche(p.Cartesien(sig_umat), attendu, 1e-10 * E0_EXPO, std::string(c.nom) + " umat");
    for (const Resultats* x : {&r, &ri, &ru})
    {
      // no Jacobians in the records: the small-strain bulk modulus
      EXPECT_NEAR(x->K, E_cur / (3 * (1 - 2 * NU0_EXPO)), 1e-9 * E0_EXPO) << c.nom;
      EXPECT_NEAR(x->G, E_cur / (2 * (1 + NU0_EXPO)), 1e-9 * E0_EXPO) << c.nom;
    }
    // the explicit routes add 1/2 sigma : delta eps to the energy at t; UMAT 1/2 sigma : eps
    EXPECT_EQ(r.energ.EnergieElastique(), 0.);
    // Between tensors, && is the double contraction and not a logical and. This route starts from
    // the total strain, so its energy is not zero even though the increment in the point
    // contributes nothing to the explicit one.
    EXPECT_NEAR(ru.energ.EnergieElastique(), 0.5 * (sig_umat && p.epsBB), 1e-12 * E0_EXPO);
  }
  // uniaxial strain e in an orthonormal frame: eps_eq = sqrt(2/3) |e|
  PointMetriqueEssai p(I3, I3);
  // Writing the lower triangle sets the six independent components of a symmetric tensor. The
  // strain is then imposed by hand while the metric stays the identity, which is why the law is
  // called with ortho at true.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) p.epsBB.Coor(i, j) = 0.;
  p.epsBB.Coor(1, 1) = -0.03;
  Tenseur3HH sig;
  Tenseur3HHHH D;
  DSigmaDeps(*loi, p, true, sig, D);
  // With e = -0.03 the multiplier sees a positive eps_eq of 0.0245, so E = 1048.99 in compression
  // as well. It follows that sigma_11 = 1048.99 x 1.3462 x (-0.03) = -42.36 and sigma_22 = 1048.99
  // x 0.5769 x (-0.03) = -18.16.
  const double E_cur = E0_EXPO * (1. + 2. * std::sqrt(2. / 3.) * 0.03);
  EXPECT_NEAR(sig(1, 1), E_cur * (1 - NU0_EXPO) / ((1 + NU0_EXPO) * (1 - 2 * NU0_EXPO)) * -0.03, 1e-10 * E0_EXPO);
  EXPECT_NEAR(sig(2, 2), E_cur * NU0_EXPO / ((1 + NU0_EXPO) * (1 - 2 * NU0_EXPO)) * -0.03, 1e-10 * E0_EXPO);
}

// d_sigHH against central differences over the nine degrees of freedom: the variation
// of the multiplier is part of the tangent.
TEST(Iso_elas_expo3D, TangenteDifferencesFinies)
{
  auto loi = Loi3D();
  for (const Chemin& c : chemins)
  {
    PointMetriqueEssai p(c.G, c.g);
    DSigma(*loi, p);
    const double h = 1e-6;
    for (int r = 1; r <= 9; ++r)
    {
      // New points are built for each degree of freedom because Bouge changes the point it is
      // called on; reusing them would add up the displacements. The differences come from the
      // explicit route, so the test also ties the implicit tangent to the explicit stress.
      PointMetriqueEssai plus(c.G, c.g), moins(c.G, c.g);
      plus.Bouge(r, h);
      moins.Bouge(r, -h);
      Tenseur3HH sp, sm;
      Sigma(*loi, plus, sp);
      Sigma(*loi, moins, sm);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 1e-6 * E0_EXPO)
              << c.nom << " ddl " << r << " (" << i << "," << j << ")";
    }
  }
  PointMetriqueEssai p(I3, I3);
  // The point keeps nine degrees of freedom while the table of metric variations has eight
  // entries; the law has to stop on the mismatch before it indexes the table.
  p.d_gijBB.Change_taille(8);
  KV_EXPECT_STOP(DSigma(*loi, p), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
                                  " Iso_elas_expo3D::Calcul_SDsigmaHH_tdt\n");
}

// d sigma / d eps against central differences, in an orthonormal frame and in the
// natural frame (where the metric moves with the strain, g_ij = G_ij + 2 eps_ij).
TEST(Iso_elas_expo3D, TangenteQuatriemeOrdre)
{
  auto loi = Loi3D();
  for (bool ortho : {true, false})
    for (const Chemin& c : chemins)
    {
      // Only the last path is affected, since the others already start from the identity: an
      // orthonormal computation needs an orthonormal initial base.
      const Mat3 G = ortho ? I3 : c.G;
      PointMetriqueEssai p(G, c.g);
      Tenseur3HH sig;
      Tenseur3HHHH D;
      DSigmaDeps(*loi, p, ortho, sig, D);
      const Mat3 GB = kvtest::Gram(G);
      const double h = 1e-7;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= k; ++l)
        {
          Tenseur3HH s[2];
          for (int sgn = 0; sgn < 2; ++sgn)
          {
            PointMetriqueEssai q(G, c.g);
            // The tensor is symmetric, so for k = 2, l = 1 this single write shifts both eps_21
            // and eps_12 by h.
            q.epsBB.Coor(k, l) += sgn == 0 ? h : -h;
            if (!ortho)
            {
              // Moving the strain alone would leave out the part of the tangent that comes from
              // raising its indices. The metric is therefore rebuilt as G + 2 eps and inverted;
              // only gijHH is updated in q, so the differences account for a dependence of the
              // stress on the strain and on that tensor. The arrays count from 0 and the tensors
              // from 1.
              Mat3 gB;
              for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) gB[a][b] = GB[a][b] + 2. * q.epsBB(a + 1, b + 1);
              const Mat3 gH = kvtest::Inverse3(gB);
              for (int a = 1; a <= 3; ++a)
                for (int b = 1; b <= a; ++b) q.gijHH.Coor(a, b) = gH[a - 1][b - 1];
            }
            // The call requires a tangent, but the one at the shifted strain is not used.
            Tenseur3HHHH Dq;
            DSigmaDeps(*loi, q, ortho, s[sgn], Dq);
          }
          // Off the diagonal the difference yields D_ijkl + D_ijlk, which is 2 D_ijkl because D is
          // symmetric in its last two indices; on the diagonal a single component moves and the
          // factor is 1.
          const double facteur = (k == l) ? 1. : 2.;  // eps_kl and eps_lk move together
          for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
              EXPECT_NEAR(facteur * D(i, j, k, l), (s[0](i, j) - s[1](i, j)) / (2 * h), 1e-6 * E0_EXPO)
                  << (ortho ? "orthonorme " : "naturel ") << c.nom << ": " << i << j << k << l;
        }
    }
}

TEST(Iso_elas_expo3D, ModulesEtZeroDeformation)
{
  auto loi = Loi3D();
  PointMetriqueEssai p(I3, I3);
  Tenseur3HH sig;
  const Resultats r = Sigma(*loi, p, sig);
  EXPECT_EQ(sig.MaxiComposante(), 0.);
  // At zero strain eps_eq is 0 and the multiplier is 1, so K = 1000 / 1.2 = 833.33. The comparison
  // is exact: neither the zero strain nor the multiplier may leave a rounding residue.
  EXPECT_EQ(r.K, E0_EXPO / (3 * (1 - 2 * NU0_EXPO)));
  DefVide rien;
  EXPECT_EQ(loi->Module_young_equivalent(TEMPS_tdt, rien, nullptr), E0_EXPO);  // E f(0), no point needed
  EXPECT_EQ(loi->HsurH0(nullptr), ConstMath::tresgrand);
  // dilated: mean stress over ln(J/J0); compressed: E_cur / (3 (1 - 2 nu))
  for (const Chemin& c : {chemins[0], chemins[1]})
  {
    PointMetriqueEssai q(c.G, c.g);
    double J = c.g[0][0] * c.g[1][1] * c.g[2][2], J0 = 1.;
    // The record stores addresses of these local doubles, so they must stay alive until the call
    // to Sigma has returned.
    q.ex_expli.jacobien_tdt = &J;
    q.ex_expli.jacobien_0 = &J0;
    double E_cur = 0.;
    const Mat3 s = Attendu(q, &E_cur);
    const Resultats rq = Sigma(*loi, q, sig);
    // For "traction" the mean stress is 33.37 and ln(1.04) = 0.03922, giving K = 850.9, whereas
    // the small-strain formula would give 1061.6 / 1.2 = 884.7. The gap is far above the
    // tolerance, so the two branches cannot be confused.
    if (J > 1.)
      EXPECT_NEAR(rq.K, (s[0][0] + s[1][1] + s[2][2]) / 3. / std::log(J), 1e-9 * E0_EXPO) << c.nom;
    else
      EXPECT_NEAR(rq.K, E_cur / (3 * (1 - 2 * NU0_EXPO)), 1e-9 * E0_EXPO) << c.nom;
  }
}

TEST(Iso_elas_expo3D, LectureRefusEtCompletude)
{
  {
    // inline curve, then the common tail
    DonneesExpo d("ISO_ELAS_ESPO3D",
                  " E= 7. nu= 0.2\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n"
                  " type_de_deformation DEFORMATION_LOGARITHMIQUE\n");
    Iso_elas_expo3D loi;
    d.Lit(loi);
    EXPECT_EQ(loi.E_young(), 7.);
    EXPECT_EQ(loi.Nu(), 0.2);
    ASSERT_NE(loi.F_coefficient(), nullptr);
    EXPECT_EQ(loi.F_coefficient()->NomCourbe(), "_");
    EXPECT_EQ(loi.Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
    // A complete law must return 1 and also print nothing: the outer comparison is on the captured
    // output.
    EXPECT_EQ(kvtest::CaptureCout([&] { EXPECT_EQ(loi.TestComplet(), 1); }), "");
    // the copy owns its own inline curve
    std::unique_ptr<Loi_comp_abstraite> copie(loi.Nouvelle_loi_identique());
    // With distinct curves, destroying the law or its copy cannot leave the other with a dangling
    // pointer.
    EXPECT_NE(static_cast<Iso_elas_expo3D&>(*copie).F_coefficient(), loi.F_coefficient());
    std::unique_ptr<Iso_elas_expo3D> relue;
    d.Relu(loi, relue);
    // The restarted law must hold a curve with the same coefficients and not just the same name: 1
    // + 2 x 0.5 = 2.
    EXPECT_EQ(const_cast<Courbe1D*>(relue->F_coefficient())->Valeur(0.5), 2.);
  }
  {
    DonneesExpo d("ISO_ELAS_ESPO3D", BLOC3D);
    Iso_elas_expo3D loi;
    d.Lit(loi);
    EXPECT_EQ(loi.F_coefficient(), d.courbes.Trouve("lin"));  // a named curve is shared
    std::unique_ptr<Iso_elas_expo3D> relue;
    const std::string record = d.Relu(loi, relue);
    // rfind with position 0 compares the start of the text only, and 0 means a match. The 17
    // digits, which show 0.3 as 0.29999999999999999, are what lets a double be read back bit for
    // bit.
    EXPECT_EQ(record.rfind("  module_d'young 1000 nu 0.29999999999999999 \n fonction_multiplicative ", 0), 0u)
        << record;
    // The record carries only the name of a shared curve, so the list given on restart must
    // contain it; the law then points to that very object.
    EXPECT_EQ(relue->F_coefficient(), d.courbes.Trouve("lin"));
    std::istringstream faux("  module_d'young 1000 nu 0.3 fonction lin");
    KV_EXPECT_STOP(relue->Lecture_base_info_loi(faux, 1, d.refs, d.courbes, d.fonctions),
                   "\n erreur en lecture de la fonction epsilon, on attendait fonction_multiplicative et on a lue "
                   "fonction\n Iso_elas_expo3D::Lecture_base_info_loi(...");
  }
  // Each row spoils one keyword of an otherwise valid block: f_coefficient, E= and nu= in turn.
  const struct
  {
    const char* bloc;
    const char* message;
  } refus[] = {
      {" E= 1000. nu= 0.3\n lin\n", " on attendait la chaine : f_coefficient"},
      {" 1000. nu= 0.3\n f_coefficient lin\n", "\n erreur en lecture du module d'young  on attendait la chaine : E= "},
      {" E= 1000. 0.3\n f_coefficient lin\n", " on attendait la chaine : nu= "},
  };
  for (const auto& r : refus)
  {
    // Reading consumes the file, so a new one is built for each row. The law is called without Lit
    // because Leve has to see the exception and collect the printed message in sortie.
    DonneesExpo d("ISO_ELAS_ESPO3D", r.bloc);
    Iso_elas_expo3D loi;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); }, &sortie))
        << r.bloc;
    EXPECT_NE(sortie.find(r.message), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("\n Iso_elas_expo3D::LectureDonneesParticulieres  (UtilLecture * entreePrinc) "),
              std::string::npos);
  }
  Iso_elas_expo3D vide;
  std::string s;
  s = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  EXPECT_NE(s.find(" \n le ou les parametres de la loi ne sont pas definis,  pour  la loi ISO_ELAS_ESPO3D"),
            std::string::npos);
  EXPECT_NE(s.find(" \n la fonction de coefficient multiplicatif n'est pas defini pour  la loi ISO_ELAS_ESPO3D"),
            std::string::npos);
  // At nu = 0.5 the factor 1 - 2 nu, which divides both lambda and K, is zero. The value gets
  // through the reading and is refused by TestComplet, so a caller has to run that check before
  // computing.
  DonneesExpo d("ISO_ELAS_ESPO3D", " E= 1000. nu= 0.5\n f_coefficient lin\n");
  Iso_elas_expo3D incompressible;
  d.Lit(incompressible);
  s = kvtest::CaptureCout([&] { EXPECT_EQ(incompressible.TestComplet(), 0); });
  EXPECT_NE(s.find("est hors de l'intervalle ]-1, 0.5["), std::string::npos) << s;
}

// ------------------------------------------------------------------ 1D

// One bar point: its single degree of freedom is the current length l of g_1 (initial
// length L): g_11 = l^2, eps_11 = (l^2 - L^2)/2, g^11 = 1/l^2.
struct Barre
{
  explicit Barre(double l_, double L_ = 1.) : l(l_), L(L_)
  {
    // For l = 1.1 and L = 1: g_11 = 1.21, eps_11 = 0.105 and g^11 = 0.8264, so the mixed strain is
    // 0.0868. The variations below are the derivatives of these expressions with respect to l and
    // must change along with them.
    gijBB.Coor(1, 1) = l * l;
    gijHH.Coor(1, 1) = 1. / (l * l);
    epsBB.Coor(1, 1) = 0.5 * (l * l - L * L);
    // The increment equals the total strain: unless a test says otherwise, a bar goes from zero
    // stress to its final state in one step.
    delta_epsBB = epsBB;
    dgBB.Coor(1, 1) = 2. * l;
    dgHH.Coor(1, 1) = -2. / (l * l * l);
    deps.Coor(1, 1) = l;
    // The tables hold the addresses of this object's own tensors. A copied Barre would still point
    // to those of the original, so bars are built in place and not copied.
    d_gijBB(1) = &dgBB;
    d_gijHH(1) = &dgHH;
    d_epsBB(1) = &deps;
    d_sigHH(1) = &dsig;
  }
  double l, L;
  DdlElement ddl{1, 1};
  Tenseur1BB gijBB, epsBB, delta_epsBB, DepsBB, gijBB_t, dgBB, deps;
  Tenseur1HH gijHH, sigHH, sigHH_t, gijHH_t, dgHH, dsig;
  Tableau<TenseurBB*> d_gijBB{1}, d_epsBB{1};
  Tableau<TenseurHH*> d_gijHH{1}, d_sigHH{1};
  BaseB giB{1, 1}, giB_t{1, 1};
  BaseH giH{1, 1};
  Tableau<BaseB> d_giB;
  Tableau<BaseH> d_giH;
  Vecteur d_jacobien{1};
  double jacobien_0 = 1., jacobien = 1.;
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt ex_expli;
  double K = 0., G = 0.;
  EnergieMeca energ;

  // The energy at t is given three different values so that the tests can tell its parts apart in
  // the result: 1 elastic, 2 plastic and 3 viscous.
  void Sigma(Loi_comp_abstraite& loi)
  {
    loi.Calcul_SigmaHH(sigHH_t, DepsBB, ddl, gijBB_t, gijHH_t, giB, giH, epsBB, delta_epsBB, gijBB, gijHH, d_gijBB,
                       jacobien_0, jacobien, sigHH, energ, EnergieMeca(1., 2., 3.), K, G, ex_expli);
  }
  void DSigma(Loi_comp_abstraite& loi)
  {
    loi.Calcul_DsigmaHH_tdt(sigHH_t, DepsBB, ddl, giB_t, gijBB_t, gijHH_t, giB, d_giB, giH, d_giH, epsBB, d_epsBB,
                            delta_epsBB, gijBB, gijHH, d_gijBB, d_gijHH, jacobien_0, jacobien, d_jacobien, sigHH,
                            d_sigHH, energ, EnergieMeca(1., 2., 3.), K, G, ex);
  }
};

// The command file disappears on return, so bloc must define its curve inline and give E and nu as
// constants, not refer to the named curves or functions.
std::unique_ptr<Iso_elas_expo1D> LoiExpo1D(const std::string& bloc)
{
  DonneesExpo d("ISO_ELAS_ESPO1D", bloc);
  auto loi = std::make_unique<Iso_elas_expo1D>();
  d.Lit(*loi);
  return loi;
}

const std::string BLOC1D = " E= 100. nu= 0.25\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 1. fin_coef\n";

// sigma = E f(|eps|) eps with f(x) = 1 + x, for traction and compression, unit and
// stretched metrics; tangent E (f + f' |eps|) and central differences in the length.
TEST(Iso_elas_expo1D, CheminsEtTangente)
{
  auto loi = LoiExpo1D(BLOC1D);
  // The law writes the E and nu it used into the record attached to it, so the record is created
  // and attached before the first computation and must live as long as the law uses it.
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  // unit metric, eps = 0.01: sigma = 1.01, tangent 102 (dsig / deps_11 with g^11 = 1)
  {
    // The bar's own variations are overridden to isolate the material part: with dg^11 = 0 and
    // deps = 1, the stress is 100 x 1.01 x 0.01 = 1.01 and the tangent 100 x (1.01 + 0.01) = 102.
    Barre b(1.);
    b.epsBB.Coor(1, 1) = 0.01;
    b.deps.Coor(1, 1) = 1.;
    b.dgHH.Coor(1, 1) = 0.;
    b.DSigma(*loi);
    EXPECT_NEAR(b.sigHH(1, 1), 1.01, 1e-14);
    EXPECT_NEAR(b.dsig(1, 1), 102., 1e-12);
  }
  const double longueurs[] = {1.05, 0.93, 1.3, 1.0};
  for (double l : longueurs)
  {
    Barre b(l);
    b.DSigma(*loi);
    // For l = 1.05 the mixed strain is 0.05125 / 1.1025 = 0.04649 and the mixed stress 100 x
    // 1.04649 x 0.04649 = 4.865. The law returns the contravariant component, hence the further
    // division by l^2 in the check, which gives 4.412.
    const double eps = b.epsBB(1, 1) / (l * l);  // mixed strain
    const double sig = 100. * (1. + std::fabs(eps)) * eps;
    EXPECT_NEAR(b.sigHH(1, 1), sig / (l * l), 1e-13) << l;
    // the record holds the secant modulus
    const double E_f = 100. * (1. + std::fabs(eps));
    // The record is shared by the bars computed with this law, so it is read here, before the next
    // ones are run.
    auto& s = static_cast<Loi_iso_elas_commun::SaveResul_iso_elas&>(*rec);
    EXPECT_NEAR(s.E, E_f, 1e-12);
    EXPECT_EQ(s.nu, 0.25);
    Barre e(l);
    e.Sigma(*loi);
    // Exact equality is intended: the explicit and implicit routes must yield the same stress to
    // the last bit.
    EXPECT_EQ(e.sigHH(1, 1), b.sigHH(1, 1)) << l;
    const double h = 1e-6;
    Barre plus(l + h), moins(l - h);
    plus.Sigma(*loi);
    moins.Sigma(*loi);
    // at zero strain the kink of |eps| leaves a difference of the order of E h
    EXPECT_NEAR(b.dsig(1, 1), (plus.sigHH(1, 1) - moins.sigHH(1, 1)) / (2 * h), l == 1. ? 2e-4 : 1e-7) << l;
    // moduli: E f / (3 (1 - 2 nu)) and E f / (4 (1 + nu)); energy of t plus 1/2 sigma : delta eps
    EXPECT_NEAR(b.K, E_f / 1.5, 1e-12);
    EXPECT_NEAR(b.G, E_f / 5., 1e-12);
    EXPECT_NEAR(b.energ.EnergieElastique(), 1. + 0.5 * b.sigHH(1, 1) * b.epsBB(1, 1), 1e-13);
    EXPECT_EQ(b.energ.DissipationPlastique(), 2.);
  }
  // odd in the strain
  Barre t(1.1), c(1.1);
  // Only the strain changes sign while the metric stays that of l = 1.1. A bar really shortened
  // would also have another g^11, and its stress would not be the exact opposite.
  c.epsBB.Coor(1, 1) = -t.epsBB(1, 1);
  t.Sigma(*loi);
  c.Sigma(*loi);
  EXPECT_NEAR(c.sigHH(1, 1), -t.sigHH(1, 1), 1e-13);
  Barre b(1.);
  b.d_gijBB.Change_taille(2);
  KV_EXPECT_STOP(b.Sigma(*loi), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
                                " Iso_elas_expo1D::Calcul_SigmaHH\n");
}

// Summed over the increments from the stress at t to the new one, the energy with a
// constant multiplier is 1/2 sigma : eps at the end whatever the number of increments, in
// both routes, in 3D (uniaxial strain) and in 1D.
TEST(Iso_elas_expo, EnergieSurPlusieursIncrements)
{
  // This law borrows the named curve "un", so d3 is declared before loi3 and destroyed after it.
  DonneesExpo d3("ISO_ELAS_ESPO3D", " E= 1000. nu= 0.3\n f_coefficient un\n");
  Iso_elas_expo3D loi3;
  d3.Lit(loi3);
  auto loi1 = LoiExpo1D(" E= 1000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. fin_coef\n");
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi1->New_et_Initialise());
  loi1->IndiqueSaveResult(rec.get());
  const double e = 0.004;
  for (int n : {1, 3, 6})
    for (bool implicite : {false, true})
    {
      PointMetriqueEssai p(I3, I3);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= i; ++j) p.epsBB.Coor(i, j) = p.delta_epsBB.Coor(i, j) = 0.;
      Barre b(1.);
      EnergieMeca energ3(0., 2., 3.), energ1(0., 2., 3.);
      double K = 0., G = 0.;
      for (int k = 1; k <= n; ++k)
      {
        // The strain is cumulative and the increment is its share of one step, so after n steps
        // the increments add up to e. Both are imposed directly while the metric stays the
        // identity.
        p.epsBB.Coor(1, 1) = b.epsBB.Coor(1, 1) = e * k / n;
        p.delta_epsBB.Coor(1, 1) = b.delta_epsBB.Coor(1, 1) = e / n;
        EnergieMeca nouv3, nouv1;
        if (implicite)
        {
          loi3.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                                   p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB,
                                   p.d_gijHH, p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, nouv3,
                                   energ3, K, G, p.ex);
          loi1->Calcul_DsigmaHH_tdt(b.sigHH_t, b.DepsBB, b.ddl, b.giB_t, b.gijBB_t, b.gijHH_t, b.giB, b.d_giB, b.giH,
                                    b.d_giH, b.epsBB, b.d_epsBB, b.delta_epsBB, b.gijBB, b.gijHH, b.d_gijBB,
                                    b.d_gijHH, b.jacobien_0, b.jacobien, b.d_jacobien, b.sigHH, b.d_sigHH, nouv1,
                                    energ1, K, G, b.ex);
        }
        else
        {
          loi3.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB,
                              p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, p.sigHH, nouv3,
                              energ3, K, G, p.ex_expli);
          loi1->Calcul_SigmaHH(b.sigHH_t, b.DepsBB, b.ddl, b.gijBB_t, b.gijHH_t, b.giB, b.giH, b.epsBB,
                               b.delta_epsBB, b.gijBB, b.gijHH, b.d_gijBB, b.jacobien_0, b.jacobien, b.sigHH, nouv1,
                               energ1, K, G, b.ex_expli);
        }
        // The new state becomes the state at t of the next step. In 1D with n = 3 the mean
        // stresses 0.667, 2 and 3.333 times 0.001333 add up to 0.008 = 1/2 x 4 x 0.004; with the
        // stress at t left at zero the sum would be only 0.00533.
        energ3 = nouv3;
        energ1 = nouv1;
        p.sigHH_t = p.sigHH;
        b.sigHH_t = b.sigHH;
      }
      EXPECT_NEAR(b.sigHH(1, 1), 1000. * e, 1e-10) << n;
      EXPECT_NEAR(energ1.EnergieElastique(), 0.5 * 1000. * e * e, 1e-12) << n << " " << implicite;
      // Lateral strain is blocked in the 3D point, so it is stiffer than the bar: 1346.2 x 0.004 =
      // 5.38 against 4.
      EXPECT_GT(p.sigHH(1, 1), 1000. * e);
      EXPECT_NEAR(energ3.EnergieElastique(), 0.5 * (p.sigHH && p.epsBB), 1e-12) << n << " " << implicite;
      EXPECT_EQ(energ3.DissipationPlastique(), 2.);
      EXPECT_EQ(energ1.DissipationVisqueuse(), 3.);
    }
}

TEST(Iso_elas_expo1D, EnregistrementModulesEtGrandeurs)
{
  auto loi = LoiExpo1D(" E= 200. nu= 0.25\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 3. fin_coef\n");
  std::list<EnumTypeQuelconque> demande{E_YOUNG, NU_YOUNG};
  // The request for stored quantities comes before the record is created, since the new record
  // must already hold its two entries.
  loi->Activation_stockage_grandeurs_quelconques(demande);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> r(loi->New_et_Initialise());
  auto& s = static_cast<Loi_iso_elas_commun::SaveResul_iso_elas&>(*r);
  EXPECT_EQ(s.E, 0.);
  EXPECT_EQ(s.nu_t, 0.);
  ASSERT_EQ(s.Map_type_quelconque()->size(), 2u);
  DefVide rien;
  // before any computation: E f(0) at 0
  EXPECT_EQ(loi->Module_young_equivalent(TEMPS_0, rien, r.get()), 200.);
  EXPECT_EQ(loi->Module_compressibilite_equivalent(TEMPS_0, rien, r.get()), 200. / 1.5);
  loi->IndiqueSaveResult(r.get());
  Barre b(1.1);
  b.DSigma(*loi);
  // The bar is stretched, so the strain is positive and needs no absolute value: 0.105 / 1.21 =
  // 0.08678, hence E = 200 x 1.2603 = 252.07.
  const double eps = b.epsBB(1, 1) / 1.21;
  const double E_f = 200. * (1. + 3. * eps);
  EXPECT_NEAR(loi->Module_young_equivalent(TEMPS_tdt, rien, r.get()), E_f, 1e-12);
  // The computation fills only the values at t+dt; those at t keep their initial zero until
  // TdtversT copies them over.
  EXPECT_EQ(loi->Module_young_equivalent(TEMPS_t, rien, r.get()), 0.);
  s.TdtversT();
  EXPECT_NEAR(loi->Module_young_equivalent(TEMPS_t, rien, r.get()), E_f, 1e-12);
  EXPECT_NEAR(loi->Module_compressibilite_equivalent(TEMPS_t, rien, r.get()), E_f / 1.5, 1e-12);
  EXPECT_NEAR(s.Map_type_quelconque()->at(E_YOUNG).Const_Grandeur_pointee()->GrandeurNumOrdre(1), E_f, 1e-12);
  // the shear modulus returned is E f / (4 (1 + nu)), the quantity E / (2 (1 + nu))
  EXPECT_NEAR(b.G, E_f / 5., 1e-12);
  List_io<TypeQuelconque> liste;
  loi->ListeGrandeurs_particulieres(true, liste);
  // One offset per listed quantity, starting at 0, so the law fills the first slot of each table,
  // the one read below with index 1.
  std::list<int> decal(liste.size(), 0);
  loi->Grandeur_particuliere(true, liste, r.get(), decal);
  // The values follow the order in which the law lists its quantities: E, nu, K, then the shear
  // modulus. A change in that order breaks the comparison.
  const double attendu[] = {E_f, 0.25, E_f / 1.5, E_f / 2.5};
  int k = 0;
  for (TypeQuelconque& q : liste)
    EXPECT_NEAR(dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee())(1), attendu[k++], 1e-12);
  KV_EXPECT_STOP(loi->HsurH0(r.get()), "\n Iso_elas_expo1D::HsurH0(.. , methode non implante pour l'instant ");
  Tenseur3HH sig;
  Tenseur3HHHH D;
  PointMetriqueEssai p(I3, I3);
  // the stop prints the law, whose curve's coefficients leave their 17 digits on the
  // stream: standard output gets its precision back for the tests that follow
  const std::streamsize precision = std::cout.precision();
  KV_EXPECT_STOP(DSigmaDeps(*loi, p, true, sig, D), "\n methode  Loi_comp_abstraite::Calcul_dsigma_deps (...");
  std::cout.precision(precision);
}

TEST(Iso_elas_expo1D, FonctionsLectureReprise)
{
  {
    // E from a named function, nu from an inline one
    DonneesExpo d("ISO_ELAS_ESPO1D",
                  " E= E_fonction_nD: cinq_cents nu= nu_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n"
                  "   fct= 0.1\n fin_parametres_fonction_expression_litterale_\n f_coefficient un\n");
    Iso_elas_expo1D loi;
    d.Lit(loi);
    ASSERT_NE(loi.E_fonction_nD(), nullptr);
    EXPECT_EQ(loi.E_fonction_nD()->NomFonction(), "cinq_cents");
    ASSERT_NE(loi.Nu_fonction_nD(), nullptr);
    EXPECT_EQ(loi.Nu_fonction_nD()->NomFonction(), "_");
    std::unique_ptr<Loi_comp_abstraite::SaveResul> r(loi.New_et_Initialise());
    loi.IndiqueSaveResult(r.get());
    Barre b(1.02);
    b.DSigma(loi);
    // E and nu are read from the law after a point has been computed, when the functions have been
    // evaluated.
    EXPECT_EQ(loi.E_young(), 500.);
    EXPECT_NEAR(loi.Nu(), 0.1, 1e-15);
    // 1.0404 is 1.02^2, the g_11 of the bar. Both sides are mixed components: 500 x 0.0202 /
    // 1.0404 = 9.708, the curve "un" leaving the modulus unchanged.
    EXPECT_NEAR(b.sigHH(1, 1) * 1.0404, 500. * b.epsBB(1, 1) / 1.0404, 1e-12);
    std::unique_ptr<Iso_elas_expo1D> relue;
    const std::string record = d.Relu(loi, relue);
    EXPECT_EQ(record.rfind("\nISO_ELAS_ESPO1D: module Young:  2 E_fonction_nD: ", 0), 0u) << record;
    // A named function is found again by name in the list passed on restart, so the restarted law
    // points to the same object as the fixture.
    EXPECT_EQ(relue->E_fonction_nD(), d.fonctions.Trouve("cinq_cents"));
  }
  {
    DonneesExpo d("ISO_ELAS_ESPO1D", BLOC1D);
    Iso_elas_expo1D loi;
    d.Lit(loi);
    std::unique_ptr<Iso_elas_expo1D> relue;
    d.Relu(loi, relue);
    EXPECT_EQ(relue->E_young(), 100.);
    std::istringstream faux("\nISO_ELAS_ESPO1D: module Young:  3 100 nu_type_et_val=  3 0.25 fonction un");
    KV_EXPECT_STOP(relue->Lecture_base_info_loi(faux, 1, d.refs, d.courbes, d.fonctions),
                   "\n erreur en lecture de la fonction epsilon, on attendait fonction_multiplicative et on a lue "
                   "fonction");
  }
  const struct
  {
    const char* bloc;
    const char* message;
  } refus[] = {
      {" E= 100. nu= 0.25\n un\n", " on devait avoir la presence de la chaine : f_coefficient"},
      {" E= 100. nuu= 0.25\n f_coefficient un\n", "\n erreur en lecture, on attendait le mot cle nu=  et on a lue  nuu="},
      {" 100. nu= 0.25\n f_coefficient un\n", "\n erreur en lecture du module d'young  on attendait la chaine : E= "},
  };
  for (const auto& r : refus)
  {
    DonneesExpo d("ISO_ELAS_ESPO1D", r.bloc);
    Iso_elas_expo1D loi;
    std::string sortie;
    EXPECT_TRUE(kvtest::Leve<UtilLecture::ErrNouvelleDonnee>(
        [&] { loi.LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions); }, &sortie))
        << r.bloc;
    EXPECT_NE(sortie.find(r.message), std::string::npos) << sortie;
  }
  Iso_elas_expo1D vide;
  const std::string s = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  // The messages are matched byte for byte, accents included: the first has "defini" and the other
  // two "défini", so this source must keep the same character encoding as the law's messages.
  for (const char* m : {" \n le module d'young n'est pas defini pour  la loi ISO_ELAS_ESPO1D",
                        " \n le coefficient de poisson n'est pas défini pour  la loi ISO_ELAS_ESPO1D",
                        " \n la fonction de coefficient multiplicatif n'est pas défini pour  la loi ISO_ELAS_ESPO1D"})
    EXPECT_NE(s.find(m), std::string::npos) << s;
}

}  // namespace
