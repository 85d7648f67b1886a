// State of a thermal integration point: construction, commit and roll back, the restart
// record and the stream form (everything restored but the flux at t+dt), damaged
// records, and the transfers between dimensions.

#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "points/PtIntegThermiInterne.h"

namespace {

// A point of dimension dim whose fields all differ.
PtIntegThermiInterne PointRempli(int dim)
{
  // Accessors return references, so tests fill fields by assignment. Components run from 1 to dim,
  // hence the loop bounds here and in the transfer checks.
  PtIntegThermiInterne pt(dim);
  pt.Temperature() = 301.25;
  pt.Temperature_t() = 299.5;
  for (int i = 1; i <= dim; ++i)
  {
    // 1/3 here and i/7 in the flux have no finite decimal or binary form, so the exact comparisons
    // after a round trip hold only if the text carries enough digits.
    pt.GradTB()(i) = 0.1 * i + 1. / 3.;
    pt.DgradTB()(i) = -2. * i;
    pt.DeltaGradTB()(i) = 1.e-7 * i;
    pt.FluxH()(i) = 10. + i;
    pt.FluxH_t()(i) = -20. - i / 7.;
  }
  pt.Norme_gradT() = 2.75;
  pt.Norme_DGradT() = 1.e-3;
  pt.Norme_flux() = 0.125;
  // The measured time varies from run to run, so later checks compare it with the source point and
  // never with a constant.
  pt.TpsMetrique().Mise_en_route_du_comptage();
  pt.TpsMetrique().Arret_du_comptage();
  return pt;
}

// The text produced by Ecriture_base_info at level 1; LitRecord is its counterpart, reading with
// level 2.
std::string Record(const PtIntegThermiInterne& pt)
{
  std::ostringstream s;
  pt.Ecriture_base_info(s, 1);
  return s.str();
}

// Text of the stream operator. It shows the flux at t and omits the flux at t+dt, so equal texts
// say nothing about FluxH.
std::string Flot(const PtIntegThermiInterne& pt)
{
  std::ostringstream s;
  s << pt;
  return s.str();
}

void LitRecord(PtIntegThermiInterne& pt, const std::string& t)
{
  std::istringstream s(t);
  pt.Lecture_base_info(s, 2);
  // The stream tests true unless an extraction failed: reaching the end of the text on the last
  // value is accepted, a field that did not parse is not.
  EXPECT_TRUE(s);
}

void LitFlot(PtIntegThermiInterne& pt, const std::string& t)
{
  std::istringstream s(t);
  s >> pt;
  EXPECT_TRUE(s);
}

}  // namespace

TEST(PtIntegThermiInterne, ConstructionEtCopie)
{
  // Without a dimension the vectors have no components, while the scalars start at zero.
  const PtIntegThermiInterne vide;
  EXPECT_EQ(vide.GradTB_const().Dimension(), 0);
  EXPECT_EQ(vide.FluxH_t_const().Dimension(), 0);
  EXPECT_EQ(vide.Temperature_const(), 0.);
  EXPECT_EQ(vide.Norme_DGradT_const(), 0.);
  const PtIntegThermiInterne deux(2);
  for (const CoordonneeB* v : {&deux.GradTB_const(), &deux.DgradTB_const(), &deux.DeltaGradTB_const()})
    EXPECT_EQ(*v, CoordonneeB(0., 0.));
  // For the fluxes only the dimension is checked, not the initial components.
  for (const CoordonneeH* v : {&deux.FluxH_const(), &deux.FluxH_t_const()}) EXPECT_EQ(v->Dimension(), 2);

  // copy and assignment (to another dimension, with no message) copy every field
  const PtIntegThermiInterne source = PointRempli(3);
  PtIntegThermiInterne copie(source);
  // Dimension 1 differs from the 3 of the source, so the assignment has to change the size of the
  // vectors, and must do it silently.
  PtIntegThermiInterne affecte(1);
  const std::string sortie = kvtest::CaptureCout([&] { affecte = source; });
  EXPECT_EQ(sortie, "");
  for (const PtIntegThermiInterne* p : {&copie, &affecte})
  {
    EXPECT_EQ(Flot(*p), Flot(source));
    // Compared apart because the text form leaves this flux out.
    EXPECT_EQ(p->FluxH_const(), source.FluxH_const());
  }
}

TEST(PtIntegThermiInterne, ValidationEtRetour)
{
  PtIntegThermiInterne pt = PointRempli(2);
  // A copy taken before the commit, as the reference for both directions. The filled point holds
  // 11 and 12 at t+dt but about -20.14 and -20.29 at t, so a commit that did nothing would be
  // seen.
  const CoordonneeH flux = pt.FluxH();
  // commit then roll back: flux and temperature at t+dt unchanged
  pt.TdtversT();
  EXPECT_EQ(pt.FluxH_t(), flux);
  EXPECT_EQ(pt.Temperature_t(), 301.25);
  pt.TversTdt();
  EXPECT_EQ(pt.FluxH(), flux);
  EXPECT_EQ(pt.Temperature(), 301.25);
  // the law changes them: the roll back gives the values of t back
  pt.FluxH()(1) = 99.;
  pt.Temperature() = 400.;
  // The gradient has no stored counterpart at t, so the roll back must leave this 5 in place
  // whereas flux and temperature return to their committed values.
  pt.GradTB()(1) = 5.;
  pt.TversTdt();
  EXPECT_EQ(pt.FluxH(), flux);
  EXPECT_EQ(pt.Temperature(), 301.25);
  EXPECT_EQ(pt.GradTB()(1), 5.);  // no value at t
}

TEST(PtIntegThermiInterne, TexteDuRecord)
{
  PtIntegThermiInterne pt(1);
  // The values chosen have short exact decimal forms, so the expected text does not depend on the
  // number of digits printed.
  pt.Temperature() = 1.5;
  pt.Temperature_t() = 1.25;
  pt.GradTB()(1) = 2.;
  pt.DgradTB()(1) = 0.5;
  pt.DeltaGradTB()(1) = -1.;
  // Flux 9 at t+dt against 4 at t: the 4 in the expected texts proves which of the two is written.
  pt.FluxH()(1) = 9.;
  pt.FluxH_t()(1) = 4.;
  pt.Norme_gradT() = 4.;
  pt.Norme_DGradT() = 0.25;
  // In each vector the number after "dim=" is the dimension and the components follow: "dim= 1 2"
  // is one component worth 2.
  const std::string corps = "\n temperature= 1.5 temperature_t= 1.25"
                            "\n gradTB= CoordonneeB  dim= 1 2  dgradTB= CoordonneeB  dim= 1 0.5  deltaGradTB= "
                            "CoordonneeB  dim= 1 -1 ";
  const std::string fin = "\n norme_gradT 4 norme_dGradT= 0.25 ";
  // Both forms share corps and fin; they differ in the leading class name and in the labels of the
  // flux and its norm. The norm and the times read 0 because this test never sets them.
  EXPECT_EQ(Record(pt), corps + "\n fluxDH= CoordonneeH  dim= 1 4 " + fin +
                            "norme_fluxD= 0\n tpsmetrique=  U= 0 tpsLoiComp=  U= 0");
  EXPECT_EQ(Flot(pt), "PtIntegThermiInterne " + corps + "\n fluxH= CoordonneeH  dim= 1 4 " + fin +
                          "norme_flux= 0\n tpsmetrique=  U= 0 tpsLoiComp=  U= 0");
}

// Both forms, written, read into a fresh point and written again, are identical; the
// flux at t+dt of the reader is left as it was.
TEST(PtIntegThermiInterne, AllerRetour)
{
  // One entry per text form, pairing a writer with its reader, so that both go through the same
  // checks.
  struct Forme
  {
    const char* nom;
    std::function<std::string(const PtIntegThermiInterne&)> ecrit;
    std::function<void(PtIntegThermiInterne&, const std::string&)> lit;
  };
  const Forme formes[] = {{"base_info", Record, LitRecord}, {"flot", Flot, LitFlot}};
  for (const Forme& f : formes)
    for (int dim : {1, 3})
    {
      SCOPED_TRACE(std::string(f.nom) + " dim " + std::to_string(dim));
      const PtIntegThermiInterne source = PointRempli(dim);
      const std::string texte = f.ecrit(source);
      // The reader starts at dimension 0, so the dimension of the vectors must come from the text.
      PtIntegThermiInterne lu;
      // Dimension 2 matches neither source, 1 or 3, so a read that resized or overwrote this flux
      // would be caught.
      lu.FluxH() = CoordonneeH(7., 8.);
      f.lit(lu, texte);
      EXPECT_EQ(f.ecrit(lu), texte);
      EXPECT_EQ(lu.FluxH(), CoordonneeH(7., 8.));
      EXPECT_EQ(lu.FluxH_t(), source.FluxH_t_const());
      EXPECT_EQ(lu.GradTB(), source.GradTB_const());
      EXPECT_EQ(lu.DeltaGradTB(), source.DeltaGradTB_const());
      EXPECT_EQ(lu.Temperature(), 301.25);
      EXPECT_EQ(lu.Temperature_t(), 299.5);
      EXPECT_EQ(lu.Norme_flux(), 0.125);
      EXPECT_EQ(lu.TpsMetrique().Temps_CPU_User(), source.TpsMetrique_const().Temps_CPU_User());
    }
}

TEST(PtIntegThermiInterne, RecordsAbimes)
{
  const std::string texte = Record(PointRempli(2));
  // a vector dimension beyond 3
  std::string abime = texte;
  // The searched text is 28 characters long and replaced by one of equal length. The lower-case
  // "dgradTB=" matches only the second vector, so the first one is still read normally before the
  // stop.
  abime.replace(abime.find("dgradTB= CoordonneeB  dim= 2"), 28, "dgradTB= CoordonneeB  dim= 9");
  PtIntegThermiInterne pt;
  KV_EXPECT_STOP(LitRecord(pt, abime), "\n *** erreur en lecture: la dimension lue n'est pas comprise entre 0 et 3 ");
  // The stream form begins with the class name; another name there must stop the read with a
  // message quoting the word found.
  KV_EXPECT_STOP(LitFlot(pt, "PtIntegMecaInterne " + texte),
                 "\nErreur, en lecture d'une instance  PtIntegThermiInterne  on attendait PtIntegThermiInterne et on a "
                 "lue: PtIntegMecaInterneistream & operator >> (istream & entree, PtIntegThermiInterne & pti)\n");
}

TEST(PtIntegThermiInterne, Transferts)
{
  const PtIntegThermiInterne p1 = PointRempli(1), p2 = PointRempli(2), p3 = PointRempli(3);
  struct Cas
  {
    const char* nom;
    int dim_cible;
    const PtIntegThermiInterne* src;
    std::function<void(PtIntegThermiInterne&, const PtIntegThermiInterne&)> transfert;
    int n;          // components copied
    // True when components beyond n must become zero, false when the target must keep its own.
    bool plusZero;
  };
  const Cas cas[] = {
      {"2D_a_3D zero", 3, &p2, [](PtIntegThermiInterne& c, const PtIntegThermiInterne& s) { c.Affectation_2D_a_3D(s, true); }, 2, true},
      {"2D_a_3D", 3, &p2, [](PtIntegThermiInterne& c, const PtIntegThermiInterne& s) { c.Affectation_2D_a_3D(s, false); }, 2, false},
      {"1D_a_3D zero", 3, &p1, [](PtIntegThermiInterne& c, const PtIntegThermiInterne& s) { c.Affectation_1D_a_3D(s, true); }, 1, true},
      {"1D_a_3D", 3, &p1, [](PtIntegThermiInterne& c, const PtIntegThermiInterne& s) { c.Affectation_1D_a_3D(s, false); }, 1, false},
      {"3D_a_2D", 2, &p3, [](PtIntegThermiInterne& c, const PtIntegThermiInterne& s) { c.Affectation_3D_a_2D(s); }, 2, false},
      {"3D_a_1D", 1, &p3, [](PtIntegThermiInterne& c, const PtIntegThermiInterne& s) { c.Affectation_3D_a_1D(s); }, 1, false}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nom);
    PtIntegThermiInterne cible(c.dim_cible);
    for (int i = 1; i <= c.dim_cible; ++i)
    {
      // Markers such as 53 and 63 for component 3 differ from zero and from the source values, so
      // copied, zeroed and untouched components can be told apart.
      cible.GradTB()(i) = cible.DgradTB()(i) = cible.DeltaGradTB()(i) = 50. + i;
      cible.FluxH()(i) = cible.FluxH_t()(i) = 60. + i;
    }
    c.transfert(cible, *c.src);
    // A non-const copy, since the checks below use the modifiable accessors.
    PtIntegThermiInterne src(*c.src);
    for (int i = 1; i <= c.dim_cible; ++i)
    {
      const bool copie = i <= c.n;
      // Expected value where nothing is copied. For 2D to 3D, component 3 gives 0 for both b and h
      // with zeroing, and 53 and 63 without. In the reductions n equals the target dimension, so
      // neither is used.
      const double b = copie ? 0. : (c.plusZero ? 0. : 50. + i), h = copie ? 0. : (c.plusZero ? 0. : 60. + i);
      EXPECT_EQ(cible.GradTB()(i), copie ? src.GradTB()(i) : b) << i;
      EXPECT_EQ(cible.DgradTB()(i), copie ? src.DgradTB()(i) : b) << i;
      EXPECT_EQ(cible.DeltaGradTB()(i), copie ? src.DeltaGradTB()(i) : b) << i;
      EXPECT_EQ(cible.FluxH()(i), copie ? src.FluxH()(i) : h) << i;
      EXPECT_EQ(cible.FluxH_t()(i), copie ? src.FluxH_t()(i) : h) << i;
    }
    EXPECT_EQ(cible.GradTB().Dimension(), c.dim_cible);
    // Scalars and times do not depend on the dimension and are copied in each transfer, with or
    // without zeroing.
    EXPECT_EQ(cible.Temperature(), 301.25);
    EXPECT_EQ(cible.Temperature_t(), 299.5);
    EXPECT_EQ(cible.Norme_gradT(), 2.75);
    EXPECT_EQ(cible.Norme_flux(), 0.125);
    EXPECT_EQ(cible.TpsMetrique().Temps_CPU_User(), src.TpsMetrique().Temps_CPU_User());
  }

  // wrong dimensions: this point is checked first, nothing is copied
  PtIntegThermiInterne cible2(2), cible3(3), cible1(1);
  struct Erreur
  {
    std::function<void()> appel;
    const char* texte;
  };
  // For each transfer, first a target of the wrong dimension, then a right target with a wrong
  // source. In the first entry both are wrong (2 for 3, 3 for 2) and the message names this, which
  // shows the order of the tests.
  const Erreur erreurs[] = {
      {[&] { cible2.Affectation_2D_a_3D(p3, true); },
       "\n *** erreur la dimension de this->gradTB (2) est different de 3\n PtIntegThermiInterne::Affectation_2D_a_3D(.."},
      {[&] { cible3.Affectation_2D_a_3D(p1, true); },
       "\n *** erreur la dimension de ptintmec.gradTB (1) est different de 2\n PtIntegThermiInterne::Affectation_2D_a_3D(.."},
      {[&] { cible3.Affectation_3D_a_2D(p3); },
       "\n *** erreur la dimension de this.gradTB (3) est different de 2\n PtIntegThermiInterne::Affectation_3D_a_2D(.."},
      {[&] { cible2.Affectation_3D_a_2D(p2); },
       "\n *** erreur la dimension de ptintmec.gradTB (2) est different de 3\n PtIntegThermiInterne::Affectation_3D_a_2D(.."},
      {[&] { cible1.Affectation_1D_a_3D(p1, false); },
       "\n *** erreur la dimension de this.gradTB (1) est different de 3\n PtIntegThermiInterne::Affectation_1D_a_3D(.."},
      {[&] { cible3.Affectation_1D_a_3D(p3, false); },
       "\n *** erreur la dimension de ptintmec.gradTB (3) est different de 1\n PtIntegThermiInterne::Affectation_1D_a_3D(.."},
      {[&] { cible3.Affectation_3D_a_1D(p3); },
       "\n *** erreur la dimension de this.gradTB (3) est different de 1\n PtIntegThermiInterne::Affectation_3D_a_1D(.."},
      {[&] { cible1.Affectation_3D_a_1D(p1); },
       "\n *** erreur la dimension de ptintmec.gradTB (1) est different de 3\n PtIntegThermiInterne::Affectation_3D_a_1D(.."}};
  for (const Erreur& e : erreurs) KV_EXPECT_STOP(e.appel(), e.texte);
  // cible3 took part in four refused calls and still has its initial values; a copy made before
  // the dimension tests would have left 301.25 here.
  EXPECT_EQ(cible3.Temperature(), 0.);
  EXPECT_EQ(cible3.GradTB(), CoordonneeB(0., 0., 0.));
}
