// The scalar results through a mechanical element: the small hexahedron kind of this
// folder, computed by its implicit loop with the small elastic law, then asked for its
// names and for the values at its points.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ElemMecaEssai.h"
#include "KvTestSupport.h"
#include "enums/Ddl_enum_etendu.h"

using elemtest::HexaEssai;
using elemtest::LoiElasEssai;

namespace {

// The kind with the error estimate and the law records the element's own steps would set.
class HexaResultats : public HexaEssai
{
 public:
  using HexaEssai::HexaEssai;
  void Estime(double e)
  {
    delete erreur_sig;
    erreur_sig = new double(e);
  }
  void Record(int i, Loi_comp_abstraite::SaveResul* s)
  {
    delete tab_save_loi(i);
    tab_save_loi(i) = s;
  }
};

// A point record with a cumulated plastic strain.
class SavePlastique : public Loi_comp_abstraite::SaveResul
{
 public:
  explicit SavePlastique(double p) : epsp(p) {}
  SaveResul* Nevez_SaveResul() const override { return new SavePlastique(*this); }
  SaveResul& operator=(const SaveResul& a) override
  {
    epsp = static_cast<const SavePlastique&>(a).epsp;
    return *this;
  }
  void Lecture_base_info(std::istream&, int) override {}
  void Ecriture_base_info(std::ostream&, int) override {}
  void Affiche() const override {}
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  void Complete_SaveResul(const BlocGen&, const Tableau<Coordonnee>&, const Loi_comp_abstraite*) override {}
  double Deformation_plastique() override { return epsp; }
  double epsp;
};

using elemtest::F;
using elemtest::Homogene;

struct EssaiResultats
{
  std::unique_ptr<ParaGlob> para = ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3);
  GeomHexalin ref{8};
  mettest::Noeuds noeuds{mettest::Positions(ref, mettest::Identite), mettest::Positions(ref, mettest::Identite),
                         mettest::Positions(ref, Homogene)};
  LoiElasEssai loi;
  HexaResultats el;
  explicit EssaiResultats(Enum_comp id = ISOELAS) : loi(id), el(noeuds.tab, &loi) {}
};

List_io<Ddl_enum_etendu> Liste(std::initializer_list<const char*> noms)
{
  List_io<Ddl_enum_etendu> li;
  for (const char* s : noms) li.push_back(Ddl_enum_etendu::RecupDdl_enum_etendu(s));
  return li;
}

TEST(ElemMecaResultats, NomsSelonLElement)
{
  EssaiResultats iso;
  // the kind of this folder answers its own (empty) list: ask the element core's
  EXPECT_EQ(iso.el.ElemMeca::Les_type_de_ddl_internes(true).size(), 82u);
  EssaiResultats prandtl(PRANDTL_REUSS);
  prandtl.el.Change_dilatation(1);
  EXPECT_EQ(prandtl.el.ElemMeca::Les_type_de_ddl_internes(true).size(), 101u);
  prandtl.el.Estime(0.5);
  const List_io<Ddl_enum_etendu> li = prandtl.el.ElemMeca::Les_type_de_ddl_internes(true);
  EXPECT_EQ(li.size(), 102u);
  const List_io<Ddl_enum_etendu> li2 = prandtl.el.ElemMeca::Les_type_de_ddl_internes(false);
  EXPECT_TRUE(std::equal(li.begin(), li.end(), li2.begin(), li2.end()));
  EXPECT_TRUE(Ddl_enum_etendu::Existe_dans_la_liste(li, Ddl_enum_etendu(ERREUR, "-")));
  EXPECT_TRUE(Ddl_enum_etendu::Existe_dans_la_liste(li, Ddl_enum_etendu(std::string("def_plastique_cumulee"))));
}

// After the implicit loop, each point's stress is the law's closed form of the Almansi
// strain in Cartesian components, sigma = lambda tr(A) I + 2 mu A, and its energy
// sigma:A / 2.
TEST(ElemMecaResultats, ValeursApresLaBoucleImplicite)
{
  EssaiResultats e;
  ParaAlgoControle pa;
  e.el.Calcul_implicit(pa);
  const List_io<Ddl_enum_etendu> li =
      Liste({"SIG11", "SIG22", "SIG33", "SIG12", "SIG23", "SIG13", "Almansi11", "Almansi22", "Almansi33",
             "Almansi12", "Almansi23", "Almansi13", "energie_elastique", "contrainte_mises"});
  const int ii[6] = {0, 1, 2, 0, 1, 0}, jj[6] = {0, 1, 2, 1, 2, 2};
  for (int p = 1; p <= 8; ++p)
  {
    SCOPED_TRACE(p);
    // the first output after a computation (cas 1), then the metric as held (cas -1)
    for (int cas : {1, -1})
    {
      const Tableau<double> v = e.el.Valeur_multi(true, TEMPS_tdt, li, p, cas);
      double A[3][3];
      for (int c = 0; c < 6; ++c) A[ii[c]][jj[c]] = A[jj[c]][ii[c]] = v(7 + c);
      const double tr = A[0][0] + A[1][1] + A[2][2];
      double travail = 0.;
      for (int c = 0; c < 6; ++c)
      {
        const double s = e.loi.lambda * tr * (ii[c] == jj[c] ? 1. : 0.) + 2. * e.loi.mu * A[ii[c]][jj[c]];
        EXPECT_NEAR(v(1 + c), s, 1e-12);
        travail += (ii[c] == jj[c] ? 1. : 2.) * v(1 + c) * A[ii[c]][jj[c]];
      }
      EXPECT_NEAR(v(13), 0.5 * travail, 1e-12);
      EXPECT_GT(v(14), 0.);
    }
  }
  // the strain computer is back on its point; the error is 0 before any estimate
  EXPECT_EQ(e.el.Erreur(), 0.);
  EXPECT_EQ(e.el.Valeur_multi(true, TEMPS_tdt, Liste({"ERREUR"}), 1, -1)(1), 0.);
  e.el.Estime(0.125);
  EXPECT_EQ(e.el.Erreur(), 0.125);
  EXPECT_EQ(e.el.Valeur_multi(true, TEMPS_tdt, Liste({"ERREUR"}), 1, -1)(1), 0.125);
  KV_EXPECT_STOP(e.el.Valeur_multi(true, TEMPS_tdt, li, 9, 11), " sans doute, que l'element n'a pas ce nombre de point");
}

TEST(ElemMecaResultats, DeformationPlastiqueCumulee)
{
  // a law of the Prandtl-Reuss kind gives the point record's value
  EssaiResultats p(PRANDTL_REUSS);
  p.el.Record(2, new SavePlastique(0.25));
  ParaAlgoControle pa;
  p.el.Calcul_implicit(pa);
  EXPECT_EQ(p.el.Valeur_multi(true, TEMPS_tdt, Liste({"def_plastique_cumulee"}), 2, -1)(1), 0.25);
  // another law has none: 0 with the message, the run goes on
  EssaiResultats iso;
  iso.el.Record(2, new SavePlastique(0.25));
  Tableau<double> v(0);
  const std::string s = kvtest::CaptureCout(
      [&] { v = iso.el.Valeur_multi(true, TEMPS_tdt, Liste({"def_plastique_cumulee", "X1"}), 2, 1); });
  EXPECT_EQ(v(1), 0.);
  EXPECT_NE(v(2), 0.);
  EXPECT_NE(s.find("\n pas de ddl def_plastique_cumulee  dans l'element "), std::string::npos) << s;
}

}  // namespace
