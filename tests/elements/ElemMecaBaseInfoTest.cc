// The mechanical element's section of the restart record: written, read into a fresh
// element of the same kind, written again; what the reader sets and leaves; the records
// this build refuses.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElemMecaEssai.h"
#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "control/ParaAlgoControle.h"
#include "nodes/Noeud.h"

namespace {

using elemtest::HexaEssai;
using elemtest::LoiElasEssai;

using elemtest::Cube;
Coordonnee Etire(const Coordonnee& p)
{
  const Coordonnee X = Cube(p);
  return Coordonnee(1.1 * X(1) + 0.05 * X(2), 0.95 * X(2), X(3) + 0.02 * X(1));
}

// One computed and committed hexahedron (nodes 1 to 8, the mesh's table), and the text
// of its section.
struct Source
{
  std::unique_ptr<ParaGlob> para;
  GeomHexalin ref;
  mettest::Noeuds noeuds;
  LoiElasEssai loi;
  std::unique_ptr<HexaEssai> el;
  ParaAlgoControle pa;

  Source()
    : para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)), ref(8),
      noeuds(mettest::Positions(ref, Cube), mettest::Positions(ref, Cube), mettest::Positions(ref, Etire)),
      el(std::make_unique<HexaEssai>(noeuds.tab, &loi))
  {
    el->Calcul_implicit(pa);
    Valide(*el);
    el->Change_masse_volumique(2.5);
    el->Change_dilatation(1);
  }
  // Commit of the kind: points, strain records, element quantities.
  static void Valide(HexaEssai& e)
  {
    e.Points().TdtversT();
    for (int i = 1; i <= 8; ++i)
      if (e.Save_def(i)) e.Save_def(i)->TdtversT();
    e.TdtversT_();
  }
  // Roll back of the kind.
  static void Retour(HexaEssai& e)
  {
    e.Points().TversTdt();
    for (int i = 1; i <= 8; ++i)
      if (e.Save_def(i)) e.Save_def(i)->TversTdt();
    e.TversTdt_();
  }
  std::unique_ptr<HexaEssai> Neuf() { return std::make_unique<HexaEssai>(noeuds.tab, &loi); }
};

// The kind's record: the section, then the points.
std::string Ecrit(HexaEssai& e, int cas)
{
  std::ostringstream s;
  e.Ecriture_bas_inf(s, cas);
  e.Points().Ecriture_base_info(s, cas);
  return s.str();
}
void Lit(HexaEssai& e, const std::string& texte, const Tableau<Noeud*>& maillage, int cas)
{
  std::istringstream ent(texte);
  e.Lecture_bas_inf(ent, &maillage, cas);
  e.Points().Lecture_base_info(ent, cas);
  EXPECT_FALSE(ent.fail());
}

}  // namespace

TEST(ElemMecaRedemarrage, EcritLuReecritALIdentique)
{
  Source s;
  s.el->Change_erreur(0.125);
  s.el->Change_E_el_bulk_t(0.75);
  for (int cas : {1, 2})
  {
    SCOPED_TRACE(cas);
    const std::string texte = Ecrit(*s.el, cas);
    if (cas == 1)
      EXPECT_NE(texte.find("masse_volumique 2.5 \ndilatation_thermique 1 \n hourglass: STABHOURGLASS_NON_DEFINIE "
                           "\n pas_de_stabilisation_transversale erreur_de_contrainte 0.125 \n"),
                std::string::npos)
          << texte;
    else
      EXPECT_EQ(texte.find("masse_volumique"), std::string::npos);
    // the elastic test law keeps no point record: only the strain records are written
    EXPECT_EQ(texte.find("data_spec_loi_comp_meca"), std::string::npos);
    EXPECT_NE(texte.find("\n\n +-+-+-data_spec_def-+-+-+ \n...pt_int= 1 "), std::string::npos);
    EXPECT_NE(texte.find("\n E_el_bulk= 0.75 P_el_bulk= 0\n StabTrans 0 \n lesChargesExt 0 "), std::string::npos);

    std::unique_ptr<HexaEssai> lu = s.Neuf();
    // the incremental record is read after the complete one, as in a restart
    if (cas == 2) Lit(*lu, Ecrit(*s.el, 1), s.noeuds.tab, 1);
    Lit(*lu, texte, s.noeuds.tab, cas);
    EXPECT_EQ(lu->Masse_volumique(), 2.5);
    EXPECT_EQ(lu->Dilatation(), 1);
    EXPECT_EQ(lu->Erreur_sigma(), 0.125);
    // the element energies go to the state at t; t+dt keeps its previous value
    EXPECT_NE(s.el->EnergieTotaleElement().EnergieElastique(), 0.);
    EXPECT_EQ(lu->Energie_totale_t().EnergieElastique(), s.el->EnergieTotaleElement().EnergieElastique());
    EXPECT_EQ(lu->EnergieTotaleElement().EnergieElastique(), 0.);
    EXPECT_EQ(lu->E_bulk_t(), 0.75);
    EXPECT_EQ(lu->Energie_Bulk(), 0.75);
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(lu->Energ_t()(i).EnergieElastique(), s.el->Energ_t()(i).EnergieElastique()) << i;
    // a restart goes back to the state at t before computing: then the record is the same
    Source::Retour(*lu);
    EXPECT_EQ(Ecrit(*lu, cas), texte);
  }
}

TEST(ElemMecaRedemarrage, SansErreurNiPremierEnregistrement)
{
  Source s;
  s.el->Retire_save_def(1);
  const std::string texte = Ecrit(*s.el, 1);
  EXPECT_NE(texte.find(" pas_de_stabilisation_transversale pas_d'erreur_contrainte \n"), std::string::npos) << texte;
  // point 1 has no strain record: no header, and the later records are not written
  EXPECT_EQ(texte.find("data_spec_def"), std::string::npos);
  EXPECT_EQ(texte.find("pt_int="), std::string::npos);

  std::unique_ptr<HexaEssai> lu = s.Neuf();
  lu->Retire_save_def(1);
  lu->Change_erreur(3.);
  Lit(*lu, texte, s.noeuds.tab, 1);
  EXPECT_EQ(lu->Erreur_sigma(), 3.);  // the reader's value stays
  Source::Retour(*lu);
  std::string attendu = texte;
  attendu.replace(attendu.find("pas_d'erreur_contrainte"), 23, "erreur_de_contrainte 3");
  EXPECT_EQ(Ecrit(*lu, 1), attendu);
}

TEST(ElemMecaRedemarrage, EnregistrementsRefuses)
{
  Source s;
  const std::string texte = Ecrit(*s.el, 1);
  struct Cas
  {
    const char* ecrit;
    const char* remplace;
    const char* message;
  };
  const std::vector<Cas> table = {
      // a stabilisation record announced but absent: its first word is no kind
      {"pas_de_stabilisation_transversale", "stabilisation_transversale:", "pas_d'erreur_contrainte"},
      {"lesChargesExt 0", "lesChargesExt 1", " on attendait LesChargeExtSurElement et on a lue: "},
      {"STABHOURGLASS_NON_DEFINIE", "STABHOURGLASS_INCONNU", "STABHOURGLASS_INCONNU"},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.remplace);
    std::string faux = texte;
    const size_t p = faux.find(c.ecrit);
    ASSERT_NE(p, std::string::npos);
    faux.replace(p, std::string(c.ecrit).size(), c.remplace);
    std::unique_ptr<HexaEssai> lu = s.Neuf();
    std::istringstream ent(faux);
    KV_EXPECT_STOP(lu->Lecture_bas_inf(ent, &s.noeuds.tab, 1), c.message);
  }
  std::ostringstream sort;
  KV_EXPECT_STOP(s.el->Ecriture_bas_inf(sort, 3), "\nErreur : valeur incorrecte du type d'écriture !\n");
}
