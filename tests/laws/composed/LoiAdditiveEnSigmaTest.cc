// Computations of the additive law: the sum of two ISOELAS is the ISOELAS of the summed
// modulus along four paths in the three entries; a weight f(t) on one law; keeping only
// the stress or only the tangent of a law; tangents against central differences over a
// nonlinear law; a law weighted only by a local function; no allocation once warm.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AdditiveEssai.h"
#include "DeformationVide.h"
#include "NombreAllocations.h"
#include "PointThermique.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "laws/thermal/ThermoDonnee.h"
#include "nodes/Noeud.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"

using additest::AdditiveLue;
using additest::Calcule;
using additest::LoiAuPoint;
using additest::Reponses;

namespace {

const char* const deux_iso_add = " ISOELAS\n 100. 0.3\n ISOELAS\n 250. 0.3\n fin_liste_lois_elementaires\n";

// The first law weighted only by the function of the time ft, the second by a constant
// curve of value 1.
const char* const pondere_temps_add =
    " avec_fonction_de_ponderation_\n"
    " avec_ponder_grandeur_locale_\n deb_fonct_= ft fin_fonct_\n ISOELAS\n 100. 0.3\n"
    " les_grandeur_ponderation= def_equivalente AuPti_ fin_grandeur_ponderation_\n"
    " deb_fonct_ponder= un fin_fonct_ponder_\n ISOELAS\n 250. 0.3\n fin_liste_lois_elementaires\n";

std::unique_ptr<Loi_iso_elas3D> Iso(const std::string& donnees)
{
  auto l = std::make_unique<Loi_iso_elas3D>();
  FichierCourbes f("materiaux\nmat ISOELAS\n" + donnees + "suite\n");
  LesCourbes1D c;
  LesFonctions_nD fo(&c);
  f.lecteur->NouvelleDonnee();
  f.lecteur->NouvelleDonnee();
  kvtest::CaptureCout([&] { l->LectureDonneesParticulieres(f.lecteur.get(), c, fo); });
  return l;
}

struct GlobalesAdd
{
  std::unique_ptr<ParaGlob> para{ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr};
};

// The weights of the point: CalculGrandeurTravail at a point of no particular state.
struct PointDePoids
{
  PtIntegMecaInterne pt{3};
  kvtest::DeformationVide def;
  ThermoDonnee thermo;
  void Poids(Loi_comp_abstraite& loi, PointHyper& p)
  {
    loi.IndiquePtIntegMecaInterne(&pt);
    loi.IndiqueDef_en_cours(&def);
    loi.CalculGrandeurTravail(pt, def, TEMPS_tdt, thermo, nullptr, &p.ex_expli, nullptr, nullptr, nullptr);
  }
};

}  // namespace

// Two ISOELAS of moduli E1 and E2 (same nu) answer as one ISOELAS of modulus E1 + E2:
// stresses, variations, d sigma / d eps, energies and moduli, along four paths, at a skew
// point.
TEST(LoiAdditiveEnSigma, DeuxIsoelasCommeUnSeul)
{
  GlobalesAdd g;
  AdditiveLue a(deux_iso_add);
  a.Lit();
  ASSERT_EQ(a.loi.Lois_internes().size(), 2u);
  EXPECT_EQ(a.loi.Dimension_loi(), 3);
  EXPECT_EQ(a.loi.Id_categorie(), CAT_MECANIQUE);
  auto ref = Iso(" 350. 0.3\n");
  LoiAuPoint la(a.loi), lr(*ref);
  for (CheminH c : {uniaxial, equibiaxial, cisaillement, dilatation})
    for (double t : {1.02, 1.1})
    {
      SCOPED_TRACE(std::string(NomChemin(c)) + " " + std::to_string(t));
      PointHyper p(G_biais, GradientH(c, c == cisaillement ? t - 1. : t));
      const Reponses ra = Calcule(la, p), rr = Calcule(lr, p);
      const double n = std::max(1., NormeMax(rr.sig_expli));
      EXPECT_LT(EcartMax(ra.sig_expli, rr.sig_expli), 1e-12 * n);
      EXPECT_LT(EcartMax(ra.sig_impli, rr.sig_impli), 1e-12 * n);
      EXPECT_LT(EcartMax(ra.sig_umat, rr.sig_umat), 1e-12 * n);
      EXPECT_GT(NormeMax(ra.sig_expli), 1e-3);
      for (int k = 0; k < 9; ++k)
        EXPECT_LT(EcartMax(ra.d_sig[k], rr.d_sig[k]), 1e-12 * std::max(1., NormeMax(rr.d_sig[k]))) << k;
      EXPECT_LT(additest::EcartD(ra.D, rr.D), 1e-12 * additest::NormeD(rr.D));
      EXPECT_NEAR(ra.r_expli.energ.EnergieElastique(), rr.r_expli.energ.EnergieElastique(),
                  1e-12 * std::fabs(rr.r_expli.energ.EnergieElastique()) + 1e-15);
      EXPECT_NEAR(ra.r_impli.energ.EnergieElastique(), rr.r_impli.energ.EnergieElastique(),
                  1e-12 * std::fabs(rr.r_impli.energ.EnergieElastique()) + 1e-15);
      EXPECT_NEAR(ra.r_impli.K, rr.r_impli.K, 1e-12 * rr.r_impli.K);
      EXPECT_NEAR(ra.r_expli.G, rr.r_expli.G, 1e-12 * std::fabs(rr.r_expli.G) + 1e-15);
    }
  kvtest::DeformationVide def;
  EXPECT_NEAR(a.loi.Module_young_equivalent(TEMPS_tdt, def, la.save.get()), 350., 1e-12);
  EXPECT_NEAR(a.loi.Module_compressibilite_equivalent(TEMPS_tdt, def, la.save.get()),
              ref->Module_compressibilite_equivalent(TEMPS_tdt, def, lr.save.get()), 1e-10);
  EXPECT_TRUE(a.loi.Compressibilite_equivalente_connue());
}

// The first law weighted by f(t) only (a local function, no curve), the second by a
// curve of value 1: sigma = f(t) sigma1 + sigma2 at several times, in the three entries;
// the weights are recomputed at each evaluation (not cumulated) and each law keeps its
// own stress in the record.
TEST(LoiAdditiveEnSigma, PonderationParLeTemps)
{
  GlobalesAdd g;
  AdditiveLue a(pondere_temps_add);
  a.Lit();
  ASSERT_EQ(a.loi.Lois_internes().size(), 2u);
  // one curve weighting per law, the first one empty (factor 1)
  ASSERT_EQ(a.loi.List_ponderation().size(), 2u);
  EXPECT_EQ(a.loi.List_ponderation()[0].Const_Type_grandeur().Taille(), 0);
  EXPECT_EQ(a.loi.List_ponderation()[1].Const_Type_grandeur().Taille(), 1);
  ASSERT_EQ(a.loi.List_ponder_locale().size(), 2u);
  EXPECT_NE(a.loi.List_ponder_locale()[0], nullptr);
  EXPECT_EQ(a.loi.List_ponder_locale()[1], nullptr);
  auto l1 = Iso(" 100. 0.3\n"), l2 = Iso(" 250. 0.3\n");
  LoiAuPoint la(a.loi), p1(*l1), p2(*l2);
  PointDePoids w;
  PointHyper p(G_biais, GradientH(uniaxial, 1.05));
  for (double t : {0., 0.5, 2.})
  {
    SCOPED_TRACE(t);
    additest::Temps(t);
    for (int fois = 0; fois < 2; ++fois)
    {
      la.Courant();
      w.Poids(a.loi, p);
      auto& s = dynamic_cast<LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma&>(*la.save);
      ASSERT_EQ(s.f_ponder.size(), 2u);
      EXPECT_DOUBLE_EQ(s.f_ponder[0], additest::Ft(t));
      EXPECT_DOUBLE_EQ(s.f_ponder[1], 1.);
      const Reponses ra = Calcule(la, p), r1 = Calcule(p1, p), r2 = Calcule(p2, p);
      const double f = additest::Ft(t);
      EXPECT_LT(additest::EcartCombine(ra.sig_expli, f, r1.sig_expli, 1., r2.sig_expli), 1e-12);
      EXPECT_LT(additest::EcartCombine(ra.sig_impli, f, r1.sig_impli, 1., r2.sig_impli), 1e-12);
      EXPECT_LT(additest::EcartCombine(ra.sig_umat, f, r1.sig_umat, 1., r2.sig_umat), 1e-12);
      for (int k = 0; k < 9; ++k)
        EXPECT_LT(additest::EcartCombine(ra.d_sig[k], f, r1.d_sig[k], 1., r2.d_sig[k]), 1e-12) << k;
      EXPECT_LT(EcartMax(VersMat(*s.l_sigoHH[0]), r1.sig_umat), 1e-12 * NormeMax(r1.sig_umat));
      EXPECT_LT(EcartMax(VersMat(*s.l_sigoHH[1]), r2.sig_umat), 1e-12 * NormeMax(r2.sig_umat));
    }
  }
}

// Two identical laws weighted 0.25 and 0.75 by curves of a point quantity give the
// stress of one law.
TEST(LoiAdditiveEnSigma, PoidsDeCourbesDeSommeUn)
{
  GlobalesAdd g;
  AdditiveLue a(" avec_fonction_de_ponderation_\n"
                " les_grandeur_ponderation= def_equivalente AuPti_ fin_grandeur_ponderation_\n"
                " deb_fonct_ponder= quart fin_fonct_ponder_\n ISOELAS\n 100. 0.3\n"
                " les_grandeur_ponderation= def_equivalente AuPti_ fin_grandeur_ponderation_\n"
                " deb_fonct_ponder= trois_quarts fin_fonct_ponder_\n ISOELAS\n 100. 0.3\n"
                " fin_liste_lois_elementaires\n");
  a.Lit();
  EXPECT_TRUE(a.loi.List_ponder_locale().empty());
  auto l1 = Iso(" 100. 0.3\n");
  LoiAuPoint la(a.loi), p1(*l1);
  PointDePoids w;
  PointHyper p(G_biais, GradientH(cisaillement, 0.07));
  la.Courant();
  w.Poids(a.loi, p);
  const Reponses ra = Calcule(la, p), r1 = Calcule(p1, p);
  EXPECT_LT(additest::EcartCombine(ra.sig_expli, 1., r1.sig_expli, 0., r1.sig_expli), 1e-12);
  EXPECT_LT(additest::EcartCombine(ra.sig_impli, 1., r1.sig_impli, 0., r1.sig_impli), 1e-12);
  EXPECT_LT(additest::EcartD(ra.D, r1.D), 1e-12 * additest::NormeD(r1.D));
}

// Keeping only the stress (or only the tangent) of the second law: the stress is that of
// the sum (of the first law) and the tangent that of the first law (of the sum), in the
// implicit and the d sigma / d eps entries; the explicit entry follows the stress part.
TEST(LoiAdditiveEnSigma, SeulementContrainteOuTangent)
{
  GlobalesAdd g;
  struct Cas
  {
    const char* mot;
    bool sigma_somme, tangent_somme;
  } const cas[] = {{"sigma_seulement_", true, false}, {"tangent_seulement_", false, true}, {"", true, true}};
  auto l1 = Iso(" 100. 0.3\n"), l2 = Iso(" 250. 0.3\n");
  LoiAuPoint p1(*l1), p2(*l2);
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.mot);
    AdditiveLue a(std::string(" ISOELAS\n 100. 0.3\n ISOELAS ") + c.mot + "\n 250. 0.3\n fin_liste_lois_elementaires\n");
    a.Lit();
    LoiAuPoint la(a.loi);
    PointHyper p(G_biais, GradientH(equibiaxial, 1.04));
    const Reponses ra = Calcule(la, p), r1 = Calcule(p1, p), r2 = Calcule(p2, p);
    const double ys = c.sigma_somme ? 1. : 0., yt = c.tangent_somme ? 1. : 0.;
    EXPECT_LT(additest::EcartCombine(ra.sig_expli, 1., r1.sig_expli, ys, r2.sig_expli), 1e-12);
    EXPECT_LT(additest::EcartCombine(ra.sig_impli, 1., r1.sig_impli, ys, r2.sig_impli), 1e-12);
    EXPECT_LT(additest::EcartCombine(ra.sig_umat, 1., r1.sig_umat, ys, r2.sig_umat), 1e-12);
    for (int k = 0; k < 9; ++k)
      EXPECT_LT(additest::EcartCombine(ra.d_sig[k], 1., r1.d_sig[k], yt, r2.d_sig[k]), 1e-12) << k;
    Tenseur3HHHH D = r1.D;
    if (c.tangent_somme)
      D += r2.D;
    EXPECT_LT(additest::EcartD(ra.D, D), 1e-12 * additest::NormeD(D));
    EXPECT_NEAR(ra.r_impli.energ.EnergieElastique(),
                r1.r_impli.energ.EnergieElastique() + ys * r2.r_impli.energ.EnergieElastique(),
                1e-12 * r1.r_impli.energ.EnergieElastique());
  }
}

// The tangents against central differences of the stress, over a nonlinear law and an
// ISOELAS kept for its stress only; then the same through d sigma / d eps
// (tangent_ddl_via_eps= 1).
TEST(LoiAdditiveEnSigma, TangentesDifferencesCentrees)
{
  GlobalesAdd g;
  const std::string lois = " ISO_ELAS_ESPO3D\n E= 1000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n"
                           " debut_coef= 1. 2. fin_coef\n ISOELAS\n 300. 0.25\n fin_liste_lois_elementaires\n";
  for (const std::string tete : {"", " tangent_ddl_via_eps= 1\n"})
  {
    SCOPED_TRACE(tete);
    AdditiveLue a(tete + lois);
    a.Lit();
    EXPECT_EQ(a.loi.Tangent_ddl_via_eps(), tete.empty() ? 0 : 1);
    LoiAuPoint la(a.loi);
    for (CheminH c : {uniaxial, cisaillement})
    {
      SCOPED_TRACE(NomChemin(c));
      PointHyper p(G_biais, GradientH(c, c == cisaillement ? 0.08 : 1.06));
      la.Courant();
      EXPECT_LT(EcartTangenteDdl(a.loi, p, 1e-6), 1e-6);
      la.Courant();
      EXPECT_LT(EcartTangenteEps(a.loi, p, false, 1e-6), 1e-6);
    }
  }
}

// Stress, variations and d sigma / d eps, with the weights of the point, allocate nothing
// once warm.
TEST(LoiAdditiveEnSigma, SansAllocationAChaud)
{
  GlobalesAdd g;
  AdditiveLue a(pondere_temps_add);
  a.Lit();
  LoiAuPoint la(a.loi);
  PointDePoids w;
  PointHyper p(G_biais, GradientH(uniaxial, 1.05));
  Tenseur3HH sig;
  Tenseur3HHHH D;
  additest::Temps(0.5);
  const long n = kvtest::AllocationsAChaud([&] {
    la.Courant();
    w.Poids(a.loi, p);
    SigmaH(a.loi, p, sig);
    DSigmaH(a.loi, p);
    DSigmaDepsH(a.loi, p, false, sig, D);
  });
  EXPECT_EQ(n, 0);
  EXPECT_GT(NormeMax(VersMat(sig)), 1e-3);
}

// The curve factor of each point quantity (curve lin: 1 + 2x): the strain component,
// the crystallinity (missing: message, factor left out), the equivalent strain, its rate
// over a zero time step (1e16 as 1/dt); the product with a local function of the time.
TEST(LoiAdditiveEnSigma, PoidsDesGrandeursDuPoint)
{
  thermotest::Probleme pb(0.);  // a zero time step
  additest::Temps(0.5);
  struct Cas
  {
    const char* grandeur;
    bool crista, locale;
    double x;  // the quantity's value at the point
    const char* message;
  } const cas[] = {
      {"EPS11", false, false, 0.02, ""},
      {"PROP_CRISTA", true, false, 0.3, ""},
      {"PROP_CRISTA", false, false, 0., "\n erreur, le taux de cristalinite n'est pas disponible au point d'integration "},
      {"def_equivalente", false, true, 0.04, ""},
      {"vitesse_def_equivalente", false, false, 0.1, ""},
      {"Spherique_sig", false, false, 0., ""},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.grandeur);
    AdditiveLue a(std::string(" avec_fonction_de_ponderation_\n les_grandeur_ponderation= ") + c.grandeur +
                  " AuPti_ fin_grandeur_ponderation_\n deb_fonct_ponder= lin fin_fonct_ponder_\n" +
                  (c.locale ? " avec_ponder_grandeur_locale_\n deb_fonct_= ft fin_fonct_\n" : "") +
                  " ISOELAS\n 100. 0.3\n fin_liste_lois_elementaires\n");
    a.Lit();
    LoiAuPoint la(a.loi);
    PointDePoids w;
    PointHyper p(G_biais, GradientH(uniaxial, 1.05));
    w.pt.Change_statut_Invariants_contrainte(true);
    w.pt.EpsBB().Inita(0.);
    w.pt.EpsBB().Coor(1, 1) = std::string(c.grandeur) == "EPS11" ? c.x : 0.;
    w.pt.Deformation_equi()(1) = c.x;
    w.pt.Deformation_equi()(4) = c.x * 1e-16;  // over a zero step: times 1e16
    if (c.crista)
      w.thermo.ChangeTauxCrista(c.x);
    la.Courant();
    const std::string sortie = kvtest::CaptureCout([&] { w.Poids(a.loi, p); });
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    auto& s = dynamic_cast<LoiAdditiveEnSigma::SaveResul_LoiAdditiveEnSigma&>(*la.save);
    const double attendu = (1. + 2. * c.x) * (c.locale ? additest::Ft(0.5) : 1.);
    EXPECT_NEAR(s.f_ponder[0], attendu, 1e-12);
  }
}

// The activation puts the nodal quantities in service (a node without one stops), and
// switches on the invariants the point quantities need.
TEST(LoiAdditiveEnSigma, ActivationDesDonnees)
{
  GlobalesAdd g;
  AdditiveLue a(" avec_fonction_de_ponderation_\n les_grandeur_ponderation= def_equivalente AuPti_"
                " Spherique_sig AuPti_ fin_grandeur_ponderation_\n deb_fonct_ponder= lin lin fin_fonct_ponder_\n"
                " ISOELAS\n 100. 0.3\n fin_liste_lois_elementaires\n");
  a.Lit();
  LesPtIntegMecaInterne pts(2, 3);
  Tableau<Noeud*> aucun;
  a.loi.Activation_donnees(aucun, false, pts);
  for (int k = 1; k <= 2; ++k)
  {
    EXPECT_TRUE(pts(k).Statut_Invariants_deformation());
    EXPECT_TRUE(pts(k).Statut_Invariants_contrainte());
  }
  LesPtIntegMecaInterne vide;
  KV_EXPECT_STOP(a.loi.Activation_donnees(aucun, false, vide),
                 "\n *** erreur la loi additive ponderee ne peut pas s'utiliser ici telle quelle ***");

  AdditiveLue n(" avec_fonction_de_ponderation_\n les_grandeur_ponderation= TEMP AuxNoeuds_ fin_grandeur_ponderation_\n"
                " deb_fonct_ponder= lin fin_fonct_ponder_\n ISOELAS\n 100. 0.3\n fin_liste_lois_elementaires\n");
  n.Lit();
  Noeud noeud(1, 3, 1);
  Tableau<Noeud*> noeuds(1, &noeud);
  KV_EXPECT_STOP(n.loi.Activation_donnees(noeuds, false, pts),
                 "\n erreur: la grandeur TEMP n'existe pas  il n'est pas possible d'utiliser une loi additive ponderee");
}

// A tangent-only law placed first, weighted 0.25, does not shift the weight 0.75 of the
// law after it: stress and moduli 0.75 of the second law's, tangent 0.25 T1 + 0.75 T2.
TEST(LoiAdditiveEnSigma, TangentSeulPremierEtPoids)
{
  GlobalesAdd g;
  AdditiveLue a(" avec_fonction_de_ponderation_\n"
                " les_grandeur_ponderation= def_equivalente AuPti_ fin_grandeur_ponderation_\n"
                " deb_fonct_ponder= quart fin_fonct_ponder_\n ISOELAS tangent_seulement_\n 100. 0.3\n"
                " les_grandeur_ponderation= def_equivalente AuPti_ fin_grandeur_ponderation_\n"
                " deb_fonct_ponder= trois_quarts fin_fonct_ponder_\n ISOELAS\n 250. 0.25\n"
                " fin_liste_lois_elementaires\n");
  a.Lit();
  auto l1 = Iso(" 100. 0.3\n"), l2 = Iso(" 250. 0.25\n");
  LoiAuPoint la(a.loi), p1(*l1), p2(*l2);
  PointDePoids w;
  PointHyper p(G_biais, GradientH(uniaxial, 1.03));
  la.Courant();
  w.Poids(a.loi, p);
  const Reponses ra = Calcule(la, p), r1 = Calcule(p1, p), r2 = Calcule(p2, p);
  EXPECT_LT(additest::EcartCombine(ra.sig_expli, 0., r1.sig_expli, 0.75, r2.sig_expli), 1e-12);
  EXPECT_LT(additest::EcartCombine(ra.sig_impli, 0., r1.sig_impli, 0.75, r2.sig_impli), 1e-12);
  EXPECT_LT(additest::EcartCombine(ra.sig_umat, 0., r1.sig_umat, 0.75, r2.sig_umat), 1e-12);
  for (int k = 0; k < 9; ++k)
    EXPECT_LT(additest::EcartCombine(ra.d_sig[k], 0.25, r1.d_sig[k], 0.75, r2.d_sig[k]), 1e-12) << k;
  Tenseur3HHHH D1 = r1.D, D2 = r2.D;
  D1 *= 0.25;
  D2 *= 0.75;
  D1 += D2;
  EXPECT_LT(additest::EcartD(ra.D, D1), 1e-12 * additest::NormeD(D1));
  EXPECT_NEAR(ra.r_impli.K, 0.75 * r2.r_impli.K, 1e-12 * r2.r_impli.K);
  kvtest::DeformationVide def;
  EXPECT_NEAR(a.loi.Module_young_equivalent(TEMPS_tdt, def, la.save.get()), 0.75 * 250., 1e-12);
}
