// 3D isotropic Hooke law: stress against the Cartesian closed form (Cauchy from Almansi)
// for the three cases, tangents against central differences, the fourth-order tangent
// against its closed form, reading of the block and its refusals, completeness, restart
// of the law and of its point record, particular quantities and equivalent moduli.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "ElastiqueEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "points/EnergieMeca.h"
#include "frame/ConstMath.h"
#include "functions/courbes/Courbe1D.h"
#include "Resolin/Mat_pleine.h"
#include "kinematics/Deformation.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "nodes/LesReferences.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"

using kvtest::Mat3;
using kvtest::PointMetriqueEssai;

namespace {

// Access to the temperature of the point being computed.
class LoiIso3D : public Loi_iso_elas3D
{
 public:
  using Loi_iso_elas3D::Loi_iso_elas3D;
  void Temperature(double T)
  {
    temperature_tdt = T;
    temperature = &temperature_tdt;
  }
};

const double LAMBDA = E0 * NU0 / ((1 + NU0) * (1 - 2 * NU0)), DEUX_MU = E0 / (1 + NU0),
             K0 = E0 / (3 * (1 - 2 * NU0));

// Weights (of tr(e) I, of e) of the closed form by case.
std::pair<double, double> PoidsCas(int cas)
{
  if (cas == 0) return {LAMBDA, DEUX_MU};
  if (cas == 1) return {-DEUX_MU / 3., DEUX_MU};
  return {K0, 0.};
}

// A law of case cas with E0, NU0, read from a block.
std::string Bloc(int cas)
{
  const char* mot[] = {"", " seule_deviatorique", " seule_spherique"};
  return std::string(" 200000. 0.3") + mot[cas] + "\n";
}

// A command file with the curves "c" (E = 1000 + 10 T) and the functions "f_T"
// (0.2 + TEMP/1000), "deux" (two components), then the block.
struct DonneesIso3D
{
  explicit DonneesIso3D(const std::string& bloc)
      : f("les_courbes_1D\nc COURBEPOLYNOMIALE\n debut_coef= 1000. 10. fin_coef\n"
          "les_fonctions_nD\n"
          "f_T FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 0.2+TEMP/1000\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "deux FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= TEMP, 2*TEMP\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "materiaux\nacier ISOELAS\n" +
          bloc + "suite\n")
  {
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
    while (f.lecteur->ligne_filtree.find("ISOELAS") == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  void Lit(Loi_iso_elas3D& loi) { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

std::unique_ptr<LoiIso3D> LoiLue(DonneesIso3D& d)
{
  auto loi = std::make_unique<LoiIso3D>();
  kvtest::CaptureCout([&] { d.Lit(*loi); });
  return loi;
}

std::unique_ptr<LoiIso3D> LoiCas(int cas)
{
  DonneesIso3D d(Bloc(cas));
  return LoiLue(d);
}

Resultats Sigma(Loi_iso_elas3D& loi, PointMetriqueEssai& p, Tenseur3HH& sig)
{
  Resultats r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, r.energ, EnergieMeca(), r.K,
                     r.G, p.ex_expli);
  return r;
}

Resultats DSigma(Loi_iso_elas3D& loi, PointMetriqueEssai& p)
{
  Resultats r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(), r.K, r.G, p.ex);
  return r;
}

Resultats DSigmaDeps(Loi_iso_elas3D& loi, PointMetriqueEssai& p, bool ortho, Tenseur3HH& sig, Tenseur3HHHH& D)
{
  Resultats r;
  loi.Calcul_dsigma_deps(ortho, p.sigHH_t, p.DepsBB, p.epsBB, p.delta_epsBB, p.jacobien_0, p.jacobien, sig, D,
                         r.energ, EnergieMeca(), r.K, r.G, p.ex_umat);
  return r;
}

double Contraction(const TenseurHH& s, const TenseurBB& e)
{
  double c = 0.;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      c += s(i, j) * e(i, j);
  return c;
}

}  // namespace

// The three computations give the Cartesian closed form of the case, the moduli whatever
// the case, and the energy 0.5 sigma : eps.
TEST(Loi_iso_elas3D, ContrainteFormeFermee)
{
  Tenseur3HH somme;
  for (int cas = 0; cas <= 2; ++cas)
  {
    auto loi = LoiCas(cas);
    ASSERT_EQ(loi->Cas_calcul(), cas);
    PointMetriqueEssai p(G_INIT, G_DEF);
    Tenseur3HH sig, sig_umat;
    Tenseur3HHHH D;
    const Resultats r = Sigma(*loi, p, sig);
    const Resultats ri = DSigma(*loi, p);
    const Resultats ru = DSigmaDeps(*loi, p, false, sig_umat, D);
    const auto poids = PoidsCas(cas);
    const Mat3 attendu = p.Cauchy(poids.first, poids.second);
    const std::string quoi = "cas " + std::to_string(cas);
    ExpectProche(p.Cartesien(sig), attendu, 1e-7 * E0, quoi);
    ExpectProche(p.Cartesien(p.sigHH), attendu, 1e-7 * E0, quoi + " implicite");
    ExpectProche(p.Cartesien(sig_umat), attendu, 1e-7 * E0, quoi + " umat");
    for (const Resultats* x : {&r, &ri, &ru})
    {
      EXPECT_DOUBLE_EQ(x->K, E0 / (3 * (1 - 2 * NU0))) << quoi;
      EXPECT_DOUBLE_EQ(x->G, E0 / (2 * (1 + NU0))) << quoi;
      EXPECT_NEAR(x->energ.EnergieElastique(), 0.5 * Contraction(sig, p.epsBB), 1e-9 * E0) << quoi;
    }
    EXPECT_EQ(r.energ.DissipationPlastique(), 0.);
    double trace = 0.;  // sigma^ij g_ij
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        trace += sig(i, j) * p.gijBB(i, j);
    if (cas == 1)
    {
      EXPECT_NEAR(trace, 0., 1e-9 * E0);
    }
    if (cas != 0)
      somme += sig;
    else
      somme -= sig;
  }
  // deviatoric + spherical = complete
  EXPECT_LT(somme.MaxiComposante(), 1e-9 * E0);
}

// d_sigHH against central differences of the stress over the nine degrees of freedom.
TEST(Loi_iso_elas3D, TangenteDifferencesFinies)
{
  for (int cas = 0; cas <= 2; ++cas)
  {
    auto loi = LoiCas(cas);
    PointMetriqueEssai p(G_INIT, G_DEF);
    DSigma(*loi, p);
    const double h = 1e-6;
    for (int r = 1; r <= 9; ++r)
    {
      PointMetriqueEssai plus(G_INIT, G_DEF), moins(G_INIT, G_DEF);
      plus.Bouge(r, h);
      moins.Bouge(r, -h);
      Tenseur3HH sp, sm;
      Sigma(*loi, plus, sp);
      Sigma(*loi, moins, sm);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          EXPECT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 1e-5 * E0)
              << "cas " << cas << " ddl " << r << " (" << i << "," << j << ")";
    }
  }
  // a table of variations shorter than the element's degrees of freedom stops the run
  auto loi = LoiCas(0);
  PointMetriqueEssai p(G_INIT, G_DEF);
  p.d_gijBB.Change_taille(8);
  KV_EXPECT_STOP(DSigma(*loi, p), "\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
                                  " Loi_iso_elas3D::Calcul_DsigmaHH_tdt\n");
  Tenseur3HH sig;
  KV_EXPECT_STOP(Sigma(*loi, p, sig), "\nErreur : le nb de ddl est != de la taille de d_gijBB_  !\n"
                                      " Loi_iso_elas3D::Calcul_SigmaHH\n");
}

// The stress of the explicit computation is that of the implicit one (whose products go
// through the tensor forms), for every case, and it does not need the metric variations.
// The explicit one forms g eps g on stored components in another order of operations:
// the two agree to a few roundings of the largest term, not to the last bit.
TEST(Loi_iso_elas3D, ContrainteExpliciteEgaleALImplicite)
{
  for (int cas = 0; cas <= 2; ++cas)
  {
    auto loi = LoiCas(cas);
    // the law says so to the elements, which then leave the variations out
    EXPECT_TRUE(loi->Explicite_sans_variations()) << "cas " << cas;
    PointMetriqueEssai p(G_INIT, G_DEF);
    Tenseur3HH sig;
    const Resultats r = Sigma(*loi, p, sig);
    const Resultats ri = DSigma(*loi, p);
    p.d_gijBB.Change_taille(0);
    Tenseur3HH sig_sans;
    const Resultats rs = Sigma(*loi, p, sig_sans);
    double maxi = 0., terme_energie = 0.;  // largest stress, sum of |sig^ij eps_ij| / 2
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        maxi = std::max(maxi, std::fabs(p.sigHH(i, j)));
        terme_energie += 0.5 * std::fabs(p.sigHH(i, j) * p.epsBB(i, j));
      }
    EXPECT_GT(maxi, 0.) << "cas " << cas;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        EXPECT_NEAR(sig(i, j), p.sigHH(i, j), 1e-14 * maxi) << "cas " << cas << " (" << i << "," << j << ")";
        EXPECT_EQ(sig_sans(i, j), sig(i, j)) << "cas " << cas << " (" << i << "," << j << ")";
      }
    EXPECT_NEAR(r.energ.EnergieElastique(), ri.energ.EnergieElastique(), 1e-14 * terme_energie) << "cas " << cas;
    EXPECT_EQ(rs.energ.EnergieElastique(), r.energ.EnergieElastique()) << "cas " << cas;
  }
}

// d sigma / d eps: closed form in an orthonormal frame, lambda g(x)g + 2mu g(x)bar g at
// zero strain in the natural frame, and central differences at a finite strain (the
// metric moving with the strain, g_ij = G_ij + 2 eps_ij).
TEST(Loi_iso_elas3D, TangenteQuatriemeOrdre)
{
  auto delta = [](int i, int j) { return i == j ? 1. : 0.; };
  for (int cas = 0; cas <= 2; ++cas)
  {
    auto loi = LoiCas(cas);
    const auto poids = PoidsCas(cas);
    // orthonormal frame: a delta(x)delta + b (delta(x)bar delta)
    {
      const Mat3 I = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
      PointMetriqueEssai p(I, G_DEF);
      Tenseur3HH sig;
      Tenseur3HHHH D;
      DSigmaDeps(*loi, p, true, sig, D);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
        {
          double tr = p.epsBB(1, 1) + p.epsBB(2, 2) + p.epsBB(3, 3);
          EXPECT_NEAR(sig(i, j), poids.first * tr * delta(i, j) + poids.second * p.epsBB(i, j), 1e-9 * E0);
          for (int k = 1; k <= 3; ++k)
            for (int l = 1; l <= 3; ++l)
              EXPECT_NEAR(D(i, j, k, l),
                          poids.first * delta(i, j) * delta(k, l) +
                              poids.second * 0.5 * (delta(i, k) * delta(j, l) + delta(i, l) * delta(j, k)),
                          1e-9 * E0)
                  << cas << ": " << i << j << k << l;
        }
    }
    // natural frame, zero strain
    {
      PointMetriqueEssai p(G_DEF, G_DEF);
      Tenseur3HH sig;
      Tenseur3HHHH D;
      DSigmaDeps(*loi, p, false, sig, D);
      const TenseurHH& g = p.gijHH;
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          for (int k = 1; k <= 3; ++k)
            for (int l = 1; l <= 3; ++l)
              EXPECT_NEAR(D(i, j, k, l),
                          poids.first * g(i, j) * g(k, l) +
                              poids.second * 0.5 * (g(i, k) * g(j, l) + g(i, l) * g(j, k)),
                          1e-9 * E0)
                  << cas << ": " << i << j << k << l;
    }
    // natural frame, finite strain: central differences
    {
      PointMetriqueEssai p(G_INIT, G_DEF);
      Tenseur3HH sig;
      Tenseur3HHHH D;
      DSigmaDeps(*loi, p, false, sig, D);
      const Mat3 GB = kvtest::Gram(G_INIT);
      const double h = 1e-7;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= k; ++l)
        {
          Tenseur3HH s[2];
          for (int sgn = 0; sgn < 2; ++sgn)
          {
            PointMetriqueEssai q(G_INIT, G_DEF);
            q.epsBB.Coor(k, l) += sgn == 0 ? h : -h;
            Mat3 gB;
            for (int a = 0; a < 3; ++a)
              for (int b = 0; b < 3; ++b)
                gB[a][b] = GB[a][b] + 2. * q.epsBB(a + 1, b + 1);
            const Mat3 gH = kvtest::Inverse3(gB);
            for (int a = 1; a <= 3; ++a)
              for (int b = 1; b <= a; ++b)
                q.gijHH.Coor(a, b) = gH[a - 1][b - 1];
            Tenseur3HHHH Dq;
            DSigmaDeps(*loi, q, false, s[sgn], Dq);
          }
          // eps_kl and eps_lk move together: twice the component off the diagonal
          const double facteur = (k == l) ? 1. : 2.;
          for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
              EXPECT_NEAR(facteur * D(i, j, k, l), (s[0](i, j) - s[1](i, j)) / (2 * h), 1e-5 * E0)
                  << cas << ": " << i << j << k << l;
        }
    }
  }
}

// The tangent of the implicit route over a table of states, small to finite strain: against
// the fourth-order tangent of the natural frame chained with the strain variations
// (d sigma^ij = D^ijkl d eps_kl, to round-off) and against central differences of the stress.
TEST(Loi_iso_elas3D, TangenteTableDEtats)
{
  const Mat3 I = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  struct Etat
  {
    const char* nom;
    Mat3 G, g;
  };
  const Etat etats[] = {
      {"sans deformation", G_INIT, G_INIT},
      {"petite deformation", I, {{{1.001, 0.0005, 0.}, {0., 0.999, 0.0002}, {0.0001, 0., 1.0003}}}},
      {"cisaillement", I, {{{1., 0.3, 0.}, {0., 1., 0.}, {0., 0., 1.}}}},
      {"traction finie", I, {{{1.5, 0., 0.}, {0., 0.9, 0.}, {0., 0., 0.9}}}},
      {"compression finie", G_INIT, {{{0.6, 0.06, 0.}, {0.12, 0.54, 0.06}, {0., -0.06, 0.66}}}},
      {"rotation et etirement", I, {{{0.0, 1.2, 0.1}, {-1.1, 0.05, 0.}, {0.02, 0., 0.8}}}},
      {"base oblique", G_INIT, G_DEF},
  };
  for (int cas = 0; cas <= 2; ++cas)
  {
    auto loi = LoiCas(cas);
    for (const Etat& e : etats)
    {
      const std::string quoi = std::string(e.nom) + ", cas " + std::to_string(cas);
      PointMetriqueEssai p(e.G, e.g);
      DSigma(*loi, p);
      Tenseur3HH sig;
      Tenseur3HHHH D;
      DSigmaDeps(*loi, p, false, sig, D);
      for (int r = 1; r <= 9; ++r)
      {
        const TenseurBB& de = *p.d_epsBB(r);
        double echelle = 0.;
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j) echelle = std::max(echelle, std::fabs((*p.d_sigHH(r))(i, j)));
        echelle = std::max(echelle, 1e-3 * E0);
        PointMetriqueEssai plus(e.G, e.g), moins(e.G, e.g);
        const double h = 1e-6;
        plus.Bouge(r, h);
        moins.Bouge(r, -h);
        Tenseur3HH sp, sm;
        Sigma(*loi, plus, sp);
        Sigma(*loi, moins, sm);
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j)
          {
            double chaine = 0.;
            for (int k = 1; k <= 3; ++k)
              for (int l = 1; l <= 3; ++l) chaine += D(i, j, k, l) * de(k, l);
            const double ds = (*p.d_sigHH(r))(i, j);
            EXPECT_NEAR(ds, chaine, 1e-12 * echelle) << quoi << " ddl " << r << " (" << i << "," << j << ")";
            EXPECT_NEAR(ds, (sp(i, j) - sm(i, j)) / (2 * h), 1e-6 * echelle)
                << quoi << " ddl " << r << " (" << i << "," << j << ")";
          }
      }
    }
  }
}

// Blocks: constant with the case keywords, a named or inline curve of temperature, named
// and inline functions, where the record is left.
TEST(Loi_iso_elas3D, LectureDuBloc)
{
  const struct
  {
    const char* bloc;
    int cas;
  } cas[] = {
      {" 200000. 0.3\n", 0},
      {" 200000. 0.3 seule_deviatorique\n", 1},
      {" 200000. 0.3 seule_spherique\n", 2},
      {" 200000. 0.3 seule_spherique seule_deviatorique\n", 0},
  };
  for (const auto& c : cas)
  {
    DonneesIso3D d(c.bloc);
    auto loi = LoiLue(d);
    EXPECT_EQ(loi->E_young(), 200000.) << c.bloc;
    EXPECT_EQ(loi->Nu(), 0.3) << c.bloc;
    EXPECT_EQ(loi->Cas_calcul(), c.cas) << c.bloc;
    EXPECT_FALSE(loi->ThermoDependante());
    EXPECT_EQ(loi->TestComplet(), 1);
    EXPECT_NE(d.f.lecteur->ligne_filtree.find("suite"), std::string::npos);
  }
  {
    DonneesIso3D d(" thermo_dependant_ c 0.25\n type_de_deformation DEFORMATION_LOGARITHMIQUE\n");
    auto loi = LoiLue(d);
    EXPECT_TRUE(loi->ThermoDependante());
    EXPECT_EQ(loi->E_fonction_temperature(), d.courbes.Trouve("c"));
    EXPECT_EQ(loi->Nu(), 0.25);
    EXPECT_EQ(loi->Type_de_deformation(), DEFORMATION_LOGARITHMIQUE);
    EXPECT_EQ(loi->TestComplet(), 1);
    const std::string aff = kvtest::CaptureCout([&] { loi->Affiche(); });
    EXPECT_NE(aff.find("\n loi de comportement isoelastique 3D thermodependante courbe E=f(T): c  nu= 0.25"),
              std::string::npos)
        << aff;
    // a copy shares the named curve
    LoiIso3D copie(*loi);
    EXPECT_EQ(copie.E_fonction_temperature(), loi->E_fonction_temperature());
  }
  {
    // an inline curve belongs to the law; a copy owns a clone
    DonneesIso3D d(" thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50. 2. fin_coef 0.2\n");
    auto loi = LoiLue(d);
    ASSERT_NE(loi->E_fonction_temperature(), nullptr);
    EXPECT_EQ(loi->E_fonction_temperature()->NomCourbe(), "_");
    EXPECT_EQ(loi->Nu(), 0.2);
    auto copie = std::make_unique<LoiIso3D>(*loi);
    EXPECT_NE(copie->E_fonction_temperature(), loi->E_fonction_temperature());
    loi.reset();
    copie->Temperature(10.);
    PointMetriqueEssai p(G_INIT, G_DEF);
    Tenseur3HH sig;
    Sigma(*copie, p, sig);
    EXPECT_DOUBLE_EQ(copie->E_young(), 70.);
  }
  {
    DonneesIso3D d(" E= E_fonction_nD: f_T nu= nu_fonction_nD: f_T seule_deviatorique\n");
    auto loi = LoiLue(d);
    EXPECT_EQ(loi->E_fonction_nD(), d.fonctions.Trouve("f_T"));
    EXPECT_EQ(loi->Nu_fonction_nD(), d.fonctions.Trouve("f_T"));
    EXPECT_TRUE(loi->ThermoDependante());
    EXPECT_EQ(loi->Cas_calcul(), 1);
    EXPECT_EQ(loi->TestComplet(), 1);
    const std::string aff = kvtest::CaptureCout([&] { loi->Affiche(); });
    EXPECT_NE(aff.find("\n loi de comportement isoelastique avec E fonction nD:  E_fonction_nD: f_T, "
                       "nu_fonction_nD: f_T calcul uniquement deviatorique "),
              std::string::npos)
        << aff;
  }
  {
    DonneesIso3D d(" 1000. nu= nu_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n"
                   "  fct= TEMP/100\n fin_parametres_fonction_expression_litterale_\n");
    auto loi = LoiLue(d);
    ASSERT_NE(loi->Nu_fonction_nD(), nullptr);
    EXPECT_EQ(loi->Nu_fonction_nD()->NomFonction(), "_");
    EXPECT_TRUE(loi->ThermoDependante());
    auto copie = std::make_unique<LoiIso3D>(*loi);
    EXPECT_NE(copie->Nu_fonction_nD(), loi->Nu_fonction_nD());
  }
  // a record with both forms of E: the curve is taken, then "E=" is no Poisson's ratio
  {
    DonneesIso3D d(" thermo_dependant_ c E= E_fonction_nD: f_T 0.3\n");
    LoiIso3D loi;
    KV_EXPECT_EXCEPTION(d.Lit(loi), UtilLecture::ErrNouvelleDonnee, "erreur en lecture du coefficient de poisson");
    EXPECT_EQ(loi.E_fonction_temperature(), d.courbes.Trouve("c"));
    EXPECT_EQ(loi.E_fonction_nD(), nullptr);
  }
}

TEST(Loi_iso_elas3D, RefusDuBloc)
{
  {
    DonneesIso3D d(" 200000. thermo_dependant_ c 0.3\n");
    LoiIso3D loi;
    KV_EXPECT_EXCEPTION(d.Lit(loi), UtilLecture::ErrNouvelleDonnee,
                        "\n erreur en lecture de la thermodependance, on aurait du lire le mot cle thermo_dependant_"
                        " suivi du nom d'une courbe de charge ou de la courbe elle meme ");
    DonneesIso3D d2(" 200000. thermo_dependant_ c 0.3\n");
    KV_EXPECT_EXCEPTION(d2.Lit(loi), UtilLecture::ErrNouvelleDonnee, "**erreur 01**");
  }
  const std::string vect = " FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  fct= x, 2*x\n"
                           " fin_parametres_fonction_expression_litterale_\n";
  {
    DonneesIso3D d(" E= E_fonction_nD:" + vect);
    LoiIso3D loi;
    KV_EXPECT_EXCEPTION(d.Lit(loi), UtilLecture::ErrNouvelleDonnee,
                        "\n erreur en lecture, la fonction FONCTION_EXPRESSION_LITTERALE_nD est une fonction "
                        "vectorielle a   2 composante alors qu'elle devrait etre scalaire !  elle n'est donc pas "
                        "utilisable !! ");
  }
  {
    DonneesIso3D d(" E= E_fonction_nD:" + vect);
    LoiIso3D loi;
    KV_EXPECT_EXCEPTION(d.Lit(loi), UtilLecture::ErrNouvelleDonnee,
                        "\n**erreur03** \nLoi_iso_elas3D::LectureDonneesParticulieres(...");
  }
  {
    DonneesIso3D d(" 1000. nu= nu_fonction_nD:" + vect);
    LoiIso3D loi;
    KV_EXPECT_EXCEPTION(d.Lit(loi), UtilLecture::ErrNouvelleDonnee, "\n**erreur05** \n");
  }
  {
    // a registered vector function is accepted at reading
    DonneesIso3D d(" E= E_fonction_nD: deux 0.3\n");
    auto loi = LoiLue(d);
    EXPECT_EQ(loi->E_fonction_nD(), d.fonctions.Trouve("deux"));
  }
  {
    // "E=" must come first
    DonneesIso3D d(" E_fonction_nD: f_T E= 0.3\n");
    LoiIso3D loi;
    KV_EXPECT_STOP(d.Lit(loi), "\n erreur en lecture du mot cle E=");
  }
  // the word read in place of E or nu is named with its place, after a curve given in place too
  const struct
  {
    const char* bloc;
    const char* message;
  } illisibles[] = {
      {" deux_cent_mille 0.3\n", "erreur en lecture du module d'young de la loi ISOELAS : on attendait un nombre, mot lu : "
                                 "\"deux_cent_mille\", fichier "},
      {" 200000. zzz\n", "erreur en lecture du coefficient de poisson de la loi ISOELAS : on attendait un nombre, mot lu : "
                         "\"zzz\", fichier "},
      {" 200000.\n", "erreur en lecture du coefficient de poisson de la loi ISOELAS : on attendait un nombre, mot lu : "
                     "\"\", fichier "},
      {" thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50. 2. fin_coef zzz 0.2\n",
       "erreur en lecture du coefficient de poisson de la loi ISOELAS : on attendait un nombre, mot lu : \"zzz\", fichier "},
  };
  for (const auto& c : illisibles)
  {
    SCOPED_TRACE(c.bloc);
    DonneesIso3D d(c.bloc);
    LoiIso3D loi;
    KV_EXPECT_EXCEPTION(d.Lit(loi), UtilLecture::ErrNouvelleDonnee, c.message);
  }
}

// Completeness: missing parameters, the range of a constant nu, an explicit E = 0.
TEST(Loi_iso_elas3D, TestComplet)
{
  LoiIso3D neuve;
  std::string sortie;
  int verdict = -1;
  sortie = kvtest::CaptureCout([&] { verdict = neuve.TestComplet(); });
  EXPECT_EQ(verdict, 0);
  EXPECT_NE(sortie.find(" \n le module d'young n'est pas defini pour  la loi ISOELAS\n"), std::string::npos);
  EXPECT_NE(sortie.find(" \n le coefficient de poisson n'est pas défini pour  la loi ISOELAS\n"), std::string::npos);

  const struct
  {
    double E, nu;
    int verdict;
  } cas[] = {{0., 0.3, 1}, {1., 0.49, 1}, {1., -0.99, 1}, {1., 0.5, 0}, {1., -1., 0}, {1., 0.7, 0}, {1., -3., 0}};
  for (const auto& c : cas)
  {
    LoiIso3D loi(c.E, c.nu);
    sortie = kvtest::CaptureCout([&] { verdict = loi.TestComplet(); });
    EXPECT_EQ(verdict, c.verdict) << c.nu << sortie;
    EXPECT_EQ(sortie.find("module d'young"), std::string::npos) << sortie;
    if (c.verdict == 0)
    {
      EXPECT_NE(sortie.find("est hors de l'intervalle ]-1, 0.5[ admissible pour  la loi ISOELAS"), std::string::npos)
          << sortie;
    }
  }
  LoiIso3D deux(1., 0.3);
  EXPECT_EQ(deux.Id_categorie(), CAT_THERMO_MECANIQUE);
  EXPECT_EQ(neuve.Id_categorie(), CAT_MECANIQUE);
  EXPECT_EQ(neuve.Dimension_loi(), 3);
  EXPECT_EQ(neuve.HsurH0(nullptr), ConstMath::tresgrand);
  EXPECT_EQ(neuve.ListdeTouslesQuelc_dispo_localement(), (std::list<EnumTypeQuelconque>{E_YOUNG, NU_YOUNG}));
}

// E from a curve of temperature: two points at different temperatures; nu from a
// function leaving ]-1, 0.5[ at a point refuses the step.
TEST(Loi_iso_elas3D, ParametresAuPoint)
{
  DonneesIso3D d(" thermo_dependant_ c nu= nu_fonction_nD: f_T\n");
  auto loi = LoiLue(d);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  PointMetriqueEssai p(G_INIT, G_DEF);
  Tenseur3HH sig1, sig2;
  loi->Temperature(20.);
  Sigma(*loi, p, sig1);
  EXPECT_DOUBLE_EQ(loi->E_young(), 1200.);
  EXPECT_DOUBLE_EQ(loi->Nu(), 0.22);
  auto& s = static_cast<Loi_iso_elas3D::SaveResulLoi_iso_elas3D&>(*rec);
  EXPECT_DOUBLE_EQ(s.E, 1200.);
  EXPECT_DOUBLE_EQ(s.nu, 0.22);
  loi->Temperature(100.);
  DSigma(*loi, p);
  EXPECT_DOUBLE_EQ(loi->E_young(), 2000.);
  EXPECT_DOUBLE_EQ(s.nu, 0.3);
  // nu = 0.2 + T/1000 reaches 0.5 at T = 300
  loi->Temperature(300.);
  KV_EXPECT_EXCEPTION(Sigma(*loi, p, sig2), ErrNonConvergence_loiDeComportement,
                      "est hors de l'intervalle ]-1, 0.5[ pour la loi ISOELAS");
  Tenseur3HHHH D;
  loi->Temperature(-1300.);
  KV_EXPECT_EXCEPTION(DSigmaDeps(*loi, p, true, sig2, D), ErrNonConvergence_loiDeComportement, "nu= -1.1");
  // E = 1000 + 10 T is not positive below T = -100: the step is refused too
  {
    DonneesIso3D d3(" thermo_dependant_ c 0.3\n");
    auto l3 = LoiLue(d3);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> r3(l3->New_et_Initialise());
    l3->IndiqueSaveResult(r3.get());
    for (double T : {-100., -150.})
    {
      l3->Temperature(T);
      KV_EXPECT_EXCEPTION(Sigma(*l3, p, sig2), ErrNonConvergence_loiDeComportement,
                          "\n erreur : le module d'young E= " + std::to_string(static_cast<int>(1000. + 10. * T)) +
                              " donne par la courbe c n'est pas strictement positif pour la loi ISOELAS");
    }
    l3->Temperature(-99.);
    Sigma(*l3, p, sig2);
    EXPECT_DOUBLE_EQ(l3->E_young(), 10.);
  }
  // a function that does not give one value, one that asks for a value the law cannot
  // give at a point
  {
    DonneesIso3D d2(" E= E_fonction_nD: deux 0.3\n");
    auto l2 = LoiLue(d2);
    l2->Temperature(20.);
    KV_EXPECT_STOP(Sigma(*l2, p, sig2), "\nErreur : la fonction nD relative  deux doit calculer 1 or le tableau "
                                        "de retour est de taille 2 ce n'est pas normal !\n");
  }
  {
    DonneesIso3D d5(" E= E_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1\n  fct= 1000*X1\n"
                    " fin_parametres_fonction_expression_litterale_ 0.3\n");
    auto l5 = LoiLue(d5);
    KV_EXPECT_STOP(Sigma(*l5, p, sig2), "\n erreur : la fonction nD _ demande des coordonnees ou des tenseurs");
  }
  {
    // without a temperature at the point, a curve of temperature cannot be used
    DonneesIso3D d4(" thermo_dependant_ c 0.3\n");
    auto l4 = LoiLue(d4);
    KV_EXPECT_STOP(Sigma(*l4, p, sig2), "la temperature du point n'est pas definie pour la loi ISOELAS");
  }
}

// The coefficients are kept from one call to the next: after each change of E (by the
// temperature), of nu alone (by a function) or back to earlier values, the stress, the
// energy and the moduli are those of a new law at the same temperature, to the last bit.
TEST(Loi_iso_elas3D, ContrainteSuitLesChangementsDeEEtNu)
{
  const char* blocs[] = {" thermo_dependant_ c 0.3\n", " 200000. nu= nu_fonction_nD: f_T\n",
                         " thermo_dependant_ c nu= nu_fonction_nD: f_T seule_deviatorique\n"};
  for (const char* bloc : blocs)
  {
    DonneesIso3D d(bloc);
    auto loi = LoiLue(d);
    PointMetriqueEssai p(G_INIT, G_DEF);
    Tenseur3HH premier;
    for (double T : {20., 100., 100., 20., 50.})
    {
      const std::string quoi = std::string(bloc) + " T= " + std::to_string(T);
      loi->Temperature(T);
      Tenseur3HH sig;
      const Resultats r = Sigma(*loi, p, sig);
      DonneesIso3D d_neuve(bloc);
      auto neuve = LoiLue(d_neuve);
      neuve->Temperature(T);
      Tenseur3HH sig_neuve;
      const Resultats rn = Sigma(*neuve, p, sig_neuve);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(sig(i, j), sig_neuve(i, j)) << quoi << " (" << i << "," << j << ")";
      EXPECT_EQ(r.energ.EnergieElastique(), rn.energ.EnergieElastique()) << quoi;
      EXPECT_EQ(r.K, rn.K) << quoi;
      EXPECT_EQ(r.G, rn.G) << quoi;
      if (T == 20.)
        premier = sig;
      else
        EXPECT_NE(sig(1, 2), premier(1, 2)) << quoi;  // the change is seen
    }
  }
}

// Restart of the law for each form of E and nu and each case; the record reads back
// identically.
TEST(Loi_iso_elas3D, RepriseDeLaLoi)
{
  const char* blocs[] = {
      " 200000. 0.3\n",
      " 210000.123456789 0.2999999 seule_deviatorique\n",
      " 200000. 0.3 seule_spherique\n",
      " thermo_dependant_ c 0.25\n",
      " thermo_dependant_ COURBEPOLYNOMIALE\n debut_coef= 50. 2. fin_coef 0.2\n",
      " E= E_fonction_nD: f_T nu= nu_fonction_nD: f_T\n",
      " E= E_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 3*TEMP\n"
      " fin_parametres_fonction_expression_litterale_ 0.1 seule_spherique\n",
  };
  for (const char* bloc : blocs)
  {
    DonneesIso3D d(bloc);
    auto loi = LoiLue(d);
    std::ostringstream sort;
    loi->Ecriture_base_info_loi(sort, 1);
    const std::string ecrit = sort.str();
    EXPECT_EQ(ecrit.rfind(" ISOELAS3D,thermodependance= ", 0), 0u) << ecrit;
    LoiIso3D relue;
    std::istringstream ent(ecrit);
    kvtest::CaptureCout([&] { relue.Lecture_base_info_loi(ent, 1, d.refs, d.courbes, d.fonctions); });
    std::ostringstream sort2;
    relue.Ecriture_base_info_loi(sort2, 1);
    EXPECT_EQ(sort2.str(), ecrit) << bloc;
    EXPECT_EQ(relue.Cas_calcul(), loi->Cas_calcul()) << bloc;
    EXPECT_EQ(relue.ThermoDependante(), loi->ThermoDependante()) << bloc;
    EXPECT_EQ(relue.E_young(), loi->E_young()) << bloc;
    EXPECT_EQ(relue.Nu(), loi->Nu()) << bloc;
    EXPECT_EQ(relue.E_fonction_temperature() != nullptr, loi->E_fonction_temperature() != nullptr) << bloc;
    EXPECT_EQ(relue.E_fonction_nD() != nullptr, loi->E_fonction_nD() != nullptr) << bloc;
    EXPECT_EQ(relue.Nu_fonction_nD() != nullptr, loi->Nu_fonction_nD() != nullptr) << bloc;
    // cas 2: only the base's counter
    std::ostringstream sort3;
    loi->Ecriture_base_info_loi(sort3, 2);
    EXPECT_EQ(sort3.str().find("ISOELAS3D"), std::string::npos);
  }
  LoiIso3D loi;
  std::istringstream code(" ISOELAS3D,thermodependance= 0  module Young:  4 12.");
  DonneesIso3D d(" 1. 0.2\n");
  KV_EXPECT_STOP(loi.Lecture_base_info_loi(code, 1, d.refs, d.courbes, d.fonctions),
                 "\n erreur type 4 non prevu, pour l'instant, les types ");
}

// The point record: restart, commit, roll back, the map of quantities in access.
TEST(Loi_iso_elas3D, EnregistrementDuPoint)
{
  LoiIso3D loi(1000., 0.25);
  std::list<EnumTypeQuelconque> demande{NU_YOUNG, ALMANSI, E_YOUNG};
  loi.Activation_stockage_grandeurs_quelconques(demande);
  EXPECT_EQ(loi.ListQuelc_mis_en_acces_localement(), (std::list<EnumTypeQuelconque>{E_YOUNG, NU_YOUNG}));
  std::unique_ptr<Loi_comp_abstraite::SaveResul> r(loi.New_et_Initialise());
  auto& s = static_cast<Loi_iso_elas3D::SaveResulLoi_iso_elas3D&>(*r);
  EXPECT_EQ(s.E, -ConstMath::trespetit);
  EXPECT_EQ(s.nu, -2 * ConstMath::trespetit);
  ASSERT_EQ(s.Map_type_quelconque()->size(), 2u);

  loi.IndiqueSaveResult(r.get());
  PointMetriqueEssai p(G_INIT, G_DEF);
  Tenseur3HH sig;
  Sigma(loi, p, sig);
  EXPECT_EQ(s.E, 1000.);
  EXPECT_EQ(s.nu_t, -2 * ConstMath::trespetit);
  s.TdtversT();
  EXPECT_EQ(s.E_t, 1000.);
  EXPECT_EQ(s.nu_t, 0.25);
  auto valeur = [&](EnumTypeQuelconque e) {
    return s.Map_type_quelconque()->at(e).Const_Grandeur_pointee()->GrandeurNumOrdre(1);
  };
  EXPECT_EQ(valeur(E_YOUNG), 1000.);
  EXPECT_EQ(valeur(NU_YOUNG), 0.25);
  s.E = 7.;
  s.nu = 0.1;
  s.TversTdt();
  EXPECT_EQ(s.E, 1000.);
  EXPECT_EQ(s.nu, 0.25);

  s.E = 1.0 / 3.0;
  std::ostringstream sort;
  s.Ecriture_base_info(sort, 1);
  EXPECT_EQ(sort.str().rfind("\n E= 0.33333333333333331 nu= 0.25 ", 0), 0u) << sort.str();
  std::unique_ptr<Loi_comp_abstraite::SaveResul> lu(loi.New_et_Initialise());
  std::istringstream ent(sort.str());
  lu->Lecture_base_info(ent, 1);
  auto& l = static_cast<Loi_iso_elas3D::SaveResulLoi_iso_elas3D&>(*lu);
  EXPECT_EQ(l.E, s.E);
  EXPECT_EQ(l.E_t, s.E);
  EXPECT_EQ(l.nu_t, 0.25);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> copie(s.Nevez_SaveResul());
  EXPECT_EQ(static_cast<Loi_iso_elas3D::SaveResulLoi_iso_elas3D&>(*copie).E, s.E);
  *lu = s;
  EXPECT_EQ(l.E_t, 1000.);
  EXPECT_EQ(kvtest::CaptureCout([&] { s.Affiche(); }), "\n E= 0.333333 nu= 0.25 ");

  // a quantity the law cannot store stops the run when inserted
  std::list<EnumTypeQuelconque> rien;
  LoiIso3D autre(1., 0.2);
  autre.Activation_stockage_grandeurs_quelconques(rien);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> r2(autre.New_et_Initialise());
  EXPECT_TRUE(r2->Map_type_quelconque()->empty());
}

// Two laws at one point: tables of two slots, filled in turn through the offsets.
TEST(Loi_iso_elas3D, GrandeursParticulieres)
{
  LoiIso3D a(1000., 0.25), b(3000., 0.0);
  List_io<TypeQuelconque> liste;
  a.ListeGrandeurs_particulieres(true, liste);
  b.ListeGrandeurs_particulieres(true, liste);
  ASSERT_EQ(liste.size(), 4u);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> ra(a.New_et_Initialise()), rb(b.New_et_Initialise());
  PointMetriqueEssai p(G_INIT, G_DEF);
  Tenseur3HH sig;
  a.IndiqueSaveResult(ra.get());
  Sigma(a, p, sig);
  b.IndiqueSaveResult(rb.get());
  Sigma(b, p, sig);
  std::list<int> decal(liste.size(), 0);
  a.Grandeur_particuliere(true, liste, ra.get(), decal);
  b.Grandeur_particuliere(true, liste, rb.get(), decal);
  const double attendu[4][2] = {{1000., 3000.}, {0.25, 0.}, {1000. / 1.5, 1000.}, {400., 1500.}};
  int k = 0;
  for (TypeQuelconque& q : liste)
  {
    auto& tab = dynamic_cast<Tab_Grandeur_scalaire_double&>(*q.Grandeur_pointee());
    ASSERT_EQ(tab.Taille(), 2);
    EXPECT_DOUBLE_EQ(tab(1), attendu[k][0]) << k;
    EXPECT_DOUBLE_EQ(tab(2), attendu[k][1]) << k;
    ++k;
  }
  EXPECT_EQ(decal, (std::list<int>{2, 2, 2, 2}));
}

// The command template on a fresh law leaves E = 210000 and nu = 0.3 in it.
TEST(Loi_iso_elas3D, ModeleDeCommande)
{
  LoiIso3D loi;
  kvtest::CinScript reponses("\n\n");
  FichierCourbes f("rien\n");
  kvtest::CaptureCout([&] { loi.Info_commande_LoisDeComp(*f.lecteur); });
  EXPECT_EQ(loi.E_young(), 210000.);
  EXPECT_EQ(loi.Nu(), 0.3);
  EXPECT_EQ(loi.TestComplet(), 1);
}

namespace {

// A strain object that only gives the temperature of the point, by time.
class DefTemperature : public Deformation
{
 public:
  DefTemperature() : Deformation(met_, noeuds_, dphi_, phi_, DEFORMATION_STANDART) {}
  double DonneeInterpoleeScalaire(Enum_ddl enu, Enum_dure temps) const override
  {
    EXPECT_EQ(enu, TEMP);
    return temps == TEMPS_0 ? 0. : (temps == TEMPS_t ? 10. : 20.);
  }

 private:
  static inline Met_abstraite met_;
  static inline Tableau<Noeud*> noeuds_;
  static inline Tableau<Mat_pleine> dphi_;
  static inline Tableau<Vecteur> phi_{1, Vecteur(8)};
};

}  // namespace

// Equivalent moduli: the record's values once computed, else the curve at the point's
// temperature of that time, the function at zero arguments, or the constant.
TEST(Loi_iso_elas3D, ModulesEquivalents)
{
  DefTemperature def;
  {
    DonneesIso3D d(" thermo_dependant_ c 0.25\n");
    auto loi = LoiLue(d);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
    // never computed: the curve E = 1000 + 10 T
    EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_0, def, rec.get()), 1000.);
    EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_t, def, rec.get()), 1100.);
    EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_tdt, def, nullptr), 1200.);
    loi->IndiqueSaveResult(rec.get());
    loi->Temperature(50.);
    PointMetriqueEssai p(G_INIT, G_DEF);
    Tenseur3HH sig;
    Sigma(*loi, p, sig);
    EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_tdt, def, rec.get()), 1500.);
    EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_t, def, rec.get()), 1100.);
    EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_0, def, rec.get()), 1000.);
    EXPECT_DOUBLE_EQ(loi->Module_compressibilite_equivalent(TEMPS_tdt, def, rec.get()), 1500. / 1.5);
  }
  {
    DonneesIso3D d(" E= E_fonction_nD: f_T nu= nu_fonction_nD: f_T\n");
    auto loi = LoiLue(d);
    // at zero arguments: 0.2 for both
    EXPECT_DOUBLE_EQ(loi->Module_young_equivalent(TEMPS_tdt, def, nullptr), 0.2);
    EXPECT_DOUBLE_EQ(loi->Module_compressibilite_equivalent(TEMPS_t, def, nullptr), 0.2 / (3. * 0.6));
  }
  {
    DonneesIso3D d(" E= E_fonction_nD: deux 0.3\n");
    auto loi = LoiLue(d);
    KV_EXPECT_STOP(loi->Module_young_equivalent(TEMPS_tdt, def, nullptr),
                   "\nErreur : la fonction nD relative au module d'Young "
                   " doit calculer un scalaire or le tableau de retour est de taille 2 ce n'est pas normal !\n");
  }
  LoiIso3D constante(900., 0.35);
  EXPECT_DOUBLE_EQ(constante.Module_young_equivalent(TEMPS_tdt, def, nullptr), 900.);
  EXPECT_DOUBLE_EQ(constante.Module_compressibilite_equivalent(TEMPS_tdt, def, nullptr), 900. / (3. * 0.3));
}

// Display level above 5: the trace lines of the three computations.
TEST(Loi_iso_elas3D, TracesDeCalcul)
{
  DonneesIso3D d(" 200000. 0.3\n permet_affichage_ 6\n");
  auto loi = LoiLue(d);
  PointMetriqueEssai p(G_INIT, G_DEF);
  p.ex_umat.giB_tdt = &p.giB;
  Tenseur3HH sig;
  Tenseur3HHHH D;
  const std::string s1 = kvtest::CaptureCout([&] { Sigma(*loi, p, sig); });
  EXPECT_NE(s1.find("\n  --- loi de comportement iso elas 3D  Calcul_SigmaHH  --- "), std::string::npos) << s1;
  EXPECT_NE(s1.find(" module_compressibilite= "), std::string::npos) << s1;
  EXPECT_NE(s1.find("\n Ieps = "), std::string::npos) << s1;
  // the traces printed are those of the strain and stress of this point (6 digits)
  const auto valeur_apres = [](const std::string& s, const std::string& cle) {
    const size_t i = s.find(cle);
    return i == std::string::npos ? std::nan("") : std::stod(s.substr(i + cle.size()));
  };
  const double Ieps = Contraction(p.gijHH, p.epsBB), Isig = Contraction(sig, p.gijBB);
  ASSERT_GT(std::fabs(Ieps), 1e-6);
  EXPECT_NEAR(valeur_apres(s1, "\n Ieps = "), Ieps, 1e-5 * std::fabs(Ieps)) << s1;
  EXPECT_NEAR(valeur_apres(s1, " Isig= "), Isig, 1e-5 * std::fabs(Isig)) << s1;
  const std::string s2 = kvtest::CaptureCout([&] { DSigma(*loi, p); });
  EXPECT_NE(s2.find("\n  --- loi de comportement iso elas 3D  Calcul_DsigmaHH_tdt  --- "), std::string::npos);
  const std::string s3 = kvtest::CaptureCout([&] { DSigmaDeps(*loi, p, false, sig, D); });
  EXPECT_NE(s3.find("\n ---- Loi_iso_elas3D::Calcul_dsigma_deps ---- "), std::string::npos);
  EXPECT_NE(s3.find("\n dans le repere locale d_sigma_depsHHHH=  \n(1,1,1,1)= "), std::string::npos) << s3;
  EXPECT_NE(s3.find("\n dans le repere orthonormee d_sigma_depsHHHH=  \n"), std::string::npos);
  EXPECT_NE(s3.find(" trace eps: Ieps= "), std::string::npos);
  // a strain of another dimension stops the run
  EnergieMeca energ;
  Tenseur2BB eps2;
  KV_EXPECT_STOP(loi->Calcul_dsigma_deps(true, p.sigHH_t, p.DepsBB, eps2, p.delta_epsBB, p.jacobien_0, p.jacobien,
                                         sig, D, energ, EnergieMeca(), p.jacobien, p.jacobien, p.ex_umat),
                 "\nErreur : la dimension devrait etre 3 !\n Loi_iso_elas3D::Calcul_dsigma_deps\n");
}

// A function of nu reading the E_YOUNG last committed at the point from the record.
TEST(Loi_iso_elas3D, FonctionDesGrandeursDuPoint)
{
  DonneesIso3D d(" thermo_dependant_ c nu= nu_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= E_YOUNG\n"
                 "  fct= 0.1+E_YOUNG/10000\n fin_parametres_fonction_expression_litterale_\n");
  auto loi = LoiLue(d);
  std::list<EnumTypeQuelconque> demande{E_YOUNG};
  loi->Activation_stockage_grandeurs_quelconques(demande);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi->New_et_Initialise());
  loi->IndiqueSaveResult(rec.get());
  PointMetriqueEssai p(G_INIT, G_DEF);
  Tenseur3HH sig;
  loi->Temperature(100.);  // E = 2000
  Sigma(*loi, p, sig);
  EXPECT_DOUBLE_EQ(loi->Nu(), 0.1);  // nothing committed yet: E_YOUNG is 0
  rec->TdtversT();
  Sigma(*loi, p, sig);
  EXPECT_DOUBLE_EQ(loi->Nu(), 0.3);
  // a record without the quantity in access
  LoiIso3D autre(*loi);
  std::unique_ptr<Loi_comp_abstraite::SaveResul> vide(new Loi_iso_elas3D::SaveResulLoi_iso_elas3D());
  autre.IndiqueSaveResult(vide.get());
  autre.Temperature(100.);
  KV_EXPECT_STOP(Sigma(autre, p, sig), "\n erreur fatale dans l'utilisation de grandeurs quelconque, E_YOUNG");
}
