// Element complements common to the mechanical kinds: one block per keyword, the tables of
// the volume integrals a block creates or updates, the anisotropy block handed to the law
// record of each point, and the refusals (transverse stabilisation, short blocks).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElemMecaEssai.h"
#include "KvTestSupport.h"
#include "conditions/Bloc.h"
#include "enums/TypeQuelconque_enum_etendu.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// A point record that notes what the anisotropy block brought it.
struct RecordRepere : Loi_comp_abstraite::SaveResul
{
  int appels = 0;
  std::string mot;
  int nb_coor = -1, dim_coor = -1;
  const Loi_comp_abstraite* loi = nullptr;
  SaveResul* Nevez_SaveResul() const override { return new RecordRepere(*this); }
  SaveResul& operator=(const SaveResul&) override { return *this; }
  void Lecture_base_info(std::istream&, int) override {}
  void Ecriture_base_info(std::ostream&, int) override {}
  void Affiche() const override {}
  void ChBase_des_grandeurs(const Mat_pleine&, const Mat_pleine&) override {}
  void Complete_SaveResul(const BlocGen& bloc, const Tableau<Coordonnee>& tab, const Loi_comp_abstraite* l) override
  {
    ++appels;
    mot = bloc.Nom(1);
    nb_coor = tab.Taille();
    dim_coor = tab(1).Dimension();
    for (int i = 1; i <= tab.Taille(); ++i)
      for (int k = 1; k <= tab(i).Dimension(); ++k) EXPECT_EQ(tab(i)(k), 0.);
    loi = l;
  }
};

class LoiRepere : public elemtest::LoiElasEssai
{
 public:
  SaveResul* New_et_Initialise() override { return new RecordRepere; }
};

// The test element, with access to its records and its generic geometry.
class ElemComplete : public elemtest::HexaEssai
{
 public:
  ElemComplete(const Tableau<Noeud*>& tab, Loi_comp_abstraite* loi) : HexaEssai(tab, loi) {}
  RecordRepere* Record(int i) { return static_cast<RecordRepere*>(tab_save_loi(i)); }
  void Supprime_record(int i)
  {
    delete tab_save_loi(i);
    tab_save_loi(i) = nullptr;
  }
  void Change_geometrie(Enum_geom g) { id_geom = g; }
};

BlocGen Bloc(const std::vector<std::string>& noms, const std::vector<double>& vals)
{
  BlocGen b(static_cast<int>(noms.size()), static_cast<int>(vals.size()));
  for (size_t i = 0; i < noms.size(); ++i) b.Change_nom(static_cast<int>(i) + 1, noms[i]);
  for (size_t i = 0; i < vals.size(); ++i) b.Change_val(static_cast<int>(i) + 1, vals[i]);
  return b;
}

class ComplementsElemMeca : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    if (ParaGlob::param == nullptr) para = std::make_unique<ParaGlob>(3);
    GeomHexalin ref(8);
    noeuds = std::make_unique<mettest::Noeuds>(mettest::Positions(ref, mettest::Distordu),
                                               mettest::Positions(ref, mettest::Distordu),
                                               mettest::Positions(ref, mettest::Distordu));
    el = std::make_unique<ElemComplete>(noeuds->tab, &loi);
  }
  std::unique_ptr<ParaGlob> para;
  std::unique_ptr<mettest::Noeuds> noeuds;
  LoiRepere loi;
  std::unique_ptr<ElemComplete> el;
};

TEST_F(ComplementsElemMeca, MasseVolumiqueEtDilatation)
{
  struct Cas
  {
    const char* mot;
    double val;
    double masse;     // expected density (1 before)
    int dilatation;   // expected switch (1 before)
  };
  const Cas cas[] = {
      {"masse_volumique", 7.8e-9, 7.8e-9, 1},
      {"dilatation_thermique", 1., 1., 1},
      {"dilatation_thermique", 2., 1., 0},   // only 1 switches it on
      {"dilatation_thermique", 0.999, 1., 0},
      {"dilatation_thermique", 0., 1., 0},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.mot) + " " + std::to_string(c.val));
    el->Change_masse_volumique(1.);
    el->Change_dilatation(1);
    BlocGen b = Bloc({c.mot}, {c.val});
    EXPECT_EQ(el->Complete_ElemMeca(b, nullptr), el.get());
    EXPECT_EQ(el->Masse_volumique(), c.masse);
    EXPECT_EQ(el->Dilatation(), c.dilatation);
  }
}

TEST_F(ComplementsElemMeca, MotsClesQuiNeSontPasLesSiens)
{
  for (const char* mot : {"epaisseur", "epaisseurs", "sections", "largeurs", "hourglass_gestion_", ""})
  {
    SCOPED_TRACE(mot);
    BlocGen b = Bloc({mot, "E_tout"}, {1.});
    EXPECT_EQ(el->Complete_ElemMeca(b, nullptr), nullptr);
  }
  EXPECT_EQ(el->Integ_vol_typeQuel(), nullptr);
  EXPECT_EQ(el->Integ_vol_t_typeQuel(), nullptr);
}

// The two families of integrals: creation, update of the index of an integral already
// held (its quantity stays), addition of another name, and a kind of quantity that is
// neither a degree of freedom nor a function.
TEST_F(ComplementsElemMeca, TablesDesIntegrales)
{
  struct Famille
  {
    const char* mot;
    const char* base;
    const Tableau<TypeQuelconque>* (Element::*valeurs)() const;
    const Tableau<int>* (Element::*index)() const;
  };
  const Famille familles[] = {
      {"integrale_sur_volume_", "INTEG_SUR_VOLUME", &Element::Integ_vol_typeQuel, &Element::Index_Integ_vol_typeQuel},
      {"integrale_sur_vol_et_temps_", "INTEG_SUR_VOLUME_ET_TEMPS", &Element::Integ_vol_t_typeQuel,
       &Element::Index_Integ_vol_t_typeQuel},
  };
  for (const Famille& f : familles)
  {
    SCOPED_TRACE(f.mot);
    BlocGen autre = Bloc({f.mot, "une_grandeur_", "X1", "rien"}, {1.});
    EXPECT_EQ(el->Complete_ElemMeca(autre, nullptr), el.get());
    EXPECT_EQ((el.get()->*f.valeurs)(), nullptr);

    BlocGen b1 = Bloc({f.mot, "un_ddl_etendu_", "X1", "vx"}, {2.});
    EXPECT_EQ(el->Complete_ElemMeca(b1, nullptr), el.get());
    const Tableau<TypeQuelconque>* val = (el.get()->*f.valeurs)();
    ASSERT_NE(val, nullptr);
    ASSERT_EQ(val->Taille(), 1);
    EXPECT_EQ((*(el.get()->*f.index)())(1), 2);
    EXPECT_EQ((*val)(1).EnuTypeQuelconque().NomPlein(), std::string(f.base) + "_vx_");
    EXPECT_EQ((*val)(1).EnuTypeQuelconque().EnumTQ(), Id_nomTypeQuelconque(f.base));
    EXPECT_EQ((*val)(1).EnuTypeQuelconque().TypeDeGrandeurTG(), SCALAIRE_DOUBLE);
    EXPECT_EQ((*val)(1).Enum(), EPS11);
    const auto* g = dynamic_cast<const Grandeur_Ddl_etendu*>((*val)(1).Const_Grandeur_pointee());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GrandeurNumOrdre(1), 0.);
    EXPECT_EQ(*g->Nom_ref(), "vx");

    // the same name again, of another kind and index: one entry, the second index, the
    // first quantity
    BlocGen b2 = Bloc({f.mot, "un_ddl_etendu_", "X2", "vx"}, {5.7});
    el->Complete_ElemMeca(b2, nullptr);
    val = (el.get()->*f.valeurs)();
    ASSERT_EQ(val->Taille(), 1);
    EXPECT_EQ((*(el.get()->*f.index)())(1), 5);
    EXPECT_EQ(dynamic_cast<Grandeur_Ddl_etendu*>(const_cast<TypeQuelconque&>((*val)(1)).Grandeur_pointee())
                  ->ConteneurDdl_etendu()
                  .DdlEnumEtendu(),
              Ddl_enum_etendu("X1"));

    BlocGen b3 = Bloc({f.mot, "un_ddl_etendu_", "contrainte_mises", "mises"}, {3.});
    el->Complete_ElemMeca(b3, nullptr);
    val = (el.get()->*f.valeurs)();
    ASSERT_EQ(val->Taille(), 2);
    EXPECT_EQ((*(el.get()->*f.index)())(2), 3);
    EXPECT_EQ((*val)(2).EnuTypeQuelconque().NomPlein(), std::string(f.base) + "_mises_");
    // the entry already held is kept as it was
    EXPECT_EQ((*val)(1).EnuTypeQuelconque().NomPlein(), std::string(f.base) + "_vx_");
    EXPECT_EQ((*(el.get()->*f.index)())(1), 5);
    EXPECT_EQ(*(*val)(1).Const_Grandeur_pointee()->Nom_ref(), "vx");
  }
  // the two families stay apart
  EXPECT_EQ(el->Integ_vol_typeQuel()->Taille(), 2);
  EXPECT_EQ(el->Integ_vol_t_typeQuel()->Taille(), 2);
}

// An integral name given on two elements registers its identifier once, and both
// elements hold the same identifier.
TEST_F(ComplementsElemMeca, IdentifiantEnregistreUneFois)
{
  ElemComplete autre(noeuds->tab, &loi);
  BlocGen b = Bloc({"integrale_sur_volume_", "un_ddl_etendu_", "X3", "partage_deux_elements"}, {1.});
  const int avant = TypeQuelconque_enum_etendu::taillTab();
  el->Complete_ElemMeca(b, nullptr);
  EXPECT_EQ(TypeQuelconque_enum_etendu::taillTab(), avant + 1);
  autre.Complete_ElemMeca(b, nullptr);
  EXPECT_EQ(TypeQuelconque_enum_etendu::taillTab(), avant + 1);
  EXPECT_EQ((*el->Integ_vol_typeQuel())(1).EnuTypeQuelconque(), (*autre.Integ_vol_typeQuel())(1).EnuTypeQuelconque());
}

// Every point whose law record exists receives the block with d zero vectors of dimension
// d and the element's law; a point without record is passed over.
TEST_F(ComplementsElemMeca, RepereAnisotropieVersLesRecordsDesPoints)
{
  el->Supprime_record(3);
  BlocGen b = Bloc({"repere_anisotropie_", "rep1", "orthonormee", "par_fonction_nD_", "f_rep"}, {});
  EXPECT_EQ(el->Complete_ElemMeca(b, nullptr), el.get());
  for (int i = 1; i <= 8; ++i)
  {
    SCOPED_TRACE(i);
    if (i == 3)
    {
      EXPECT_EQ(el->Record(i), nullptr);
      continue;
    }
    const RecordRepere& r = *el->Record(i);
    EXPECT_EQ(r.appels, 1);
    EXPECT_EQ(r.mot, "repere_anisotropie_");
    EXPECT_EQ(r.nb_coor, 3);
    EXPECT_EQ(r.dim_coor, 3);
    EXPECT_EQ(r.loi, &loi);
  }
}

TEST_F(ComplementsElemMeca, StabilisationTransversale)
{
  BlocGen b = Bloc({"stabilisation_transvers_membrane_biel_", "STABMEMBRANE_BIEL_PREMIER_ITER",
                    "une_valeur_numerique_", "0.1"},
                   {});
  // a volume element cannot have it
  KV_EXPECT_STOP(el->Complete_ElemMeca(b, nullptr), "\n **** erreur, la stabilisation n'est pas prevue pour ce type d'element: ");
  // a membrane or a bar would: not available in this build
  for (Enum_geom g : {QUADRANGLE, TRIANGLE, POUT})
  {
    SCOPED_TRACE(Nom_geom(g));
    el->Change_geometrie(g);
    KV_EXPECT_STOP(el->Complete_ElemMeca(b, nullptr), "stabilisation transversale : non disponible dans cette version");
  }
}

TEST_F(ComplementsElemMeca, BlocTropCourt)
{
  BlocGen sans_reel = Bloc({"masse_volumique"}, {});
  KV_EXPECT_STOP(el->Complete_ElemMeca(sans_reel, nullptr), "le bloc de donnees masse_volumique de l'element");
  BlocGen trois_noms = Bloc({"integrale_sur_volume_", "un_ddl_etendu_", "X1"}, {1.});
  KV_EXPECT_STOP(el->Complete_ElemMeca(trois_noms, nullptr), "il en faut au moins 4 et 1");
  EXPECT_EQ(el->Integ_vol_typeQuel(), nullptr);
}

}  // namespace
